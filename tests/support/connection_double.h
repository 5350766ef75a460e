#pragma once
// The connection object NRV4CAD3D behind the interface the application core uses, for the
// application core's tests (header only, as session_double.h). Configuration values come from a
// map by key; Finish is written into the shared journal.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "nrv/INRV4CAD3D.h"

namespace nrvtest {

class ConnectionDouble : public nrvsw::INRV4CAD3D {
 public:
  explicit ConnectionDouble(std::shared_ptr<std::vector<std::string>> journal)
      : journal_(std::move(journal)) {}

  std::string workPath;
  std::map<std::string, platform::automation::Variant> config;  // by key
  std::int32_t tracerMode = -1;
  bool appDebug = true;
  std::string icon;
  std::string helpFile;
  bool forceVisible = false;
  int configReads = 0;

  void SetLogMode(std::int32_t& mode) override { tracerMode = mode; }
  std::string WorkPath() override { return workPath; }
  platform::automation::Variant ConfigValue(const std::string& key, std::int32_t keyType,
                                            const std::string& parent, const std::string&,
                                            bool) override {
    ++configReads;
    journal_->push_back("ConfigValue " + key + " " + std::to_string(keyType) + " " + parent);
    const auto it = config.find(key);
    return it == config.end() ? platform::automation::Variant() : it->second;
  }
  void SetAppDebug(bool value) override { appDebug = value; }
  void Finish() override { journal_->push_back("connection finished"); }
  std::string Icon() override { return icon; }
  std::string Helpfile() override { return helpFile; }
  bool ForceVisibleDocOnOpening(const std::string& fileName, std::string&) override {
    journal_->push_back("ForceVisibleDocOnOpening " + fileName);
    return forceVisible;
  }

 private:
  std::shared_ptr<std::vector<std::string>> journal_;
};

}  // namespace nrvtest
