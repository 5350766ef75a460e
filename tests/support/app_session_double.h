#pragma once
// The session object as the application core's connection step, notices, add-in loading and
// stored calls ask it, for the application core's tests (header only). It extends SessionDouble
// and writes what it is asked into the same journal.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/automation/Convert.h"
#include "support/session_double.h"

namespace nrvtest {

class AppSessionDouble : public SessionDouble {
 public:
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;

  explicit AppSessionDouble(Journal journal) : SessionDouble(journal), log_(std::move(journal)) {}

  std::set<std::string> addInFuncs;  // the functions that run in the CAD add-in
  std::int32_t callFuncResult = 1;
  Variant lastFuncArgs;
  ObjectRef addInObject;
  std::map<std::string, ObjectRef> addInObjectsByClassId;
  std::set<std::string> loadedClassIds;             // IsCOMAddInLoaded
  std::map<std::string, std::int32_t> loadResults;  // LoadAddIn2 by file, 0 by default

  ObjectRef AddInObject() override { return addInObject; }
  void SetAddInObject(const ObjectRef& object) override { addInObject = object; }
  ObjectRef GetAddInObject(const std::string& clsid) override {
    log_->push_back("GetAddInObject " + clsid);
    const auto it = addInObjectsByClassId.find(clsid);
    return it == addInObjectsByClassId.end() ? nullptr : it->second;
  }
  bool IsCOMAddInLoaded(const std::string& clsid) override {
    return loadedClassIds.count(clsid) > 0;
  }
  std::int32_t LoadAddIn2(const std::string& file) override {
    log_->push_back("LoadAddIn2 " + file);
    const auto it = loadResults.find(file);
    return it == loadResults.end() ? 0 : it->second;
  }
  std::int32_t WakeUpAddIn(const std::string& name) override {
    log_->push_back("WakeUpAddIn " + name);
    return 0;
  }
  void SetActiveDoc() override { log_->push_back("SetActiveDoc"); }
  void RefreshGUI() override { log_->push_back("RefreshGUI"); }
  void ExecStoredFuncs() override {
    log_->push_back("ExecStoredFuncs");
    if (whileExecStoredFuncs) whileExecStoredFuncs();
  }
  std::function<void()> whileExecStoredFuncs;
  bool IsAddInFunc(const std::string& name, bool&) override { return addInFuncs.count(name) > 0; }
  std::int32_t CallFunc(const std::string& name, Variant& args, const ObjectRef&,
                        std::int32_t context, bool inContext, const std::string& file,
                        const std::string& key, std::int32_t returnType) override {
    lastFuncArgs = args;
    log_->push_back("CallFunc " + name + " " + std::to_string(context) + " " +
                    (inContext ? "True" : "False") + " " + file + " " + key + " " +
                    std::to_string(returnType));
    return callFuncResult;
  }

 private:
  Journal log_;
};

}  // namespace nrvtest
