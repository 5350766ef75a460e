#pragma once
// The logging wrapper of one Document Manager search option (MyOpt): search paths and filters.
// The application wrapper makes it and refills it through the accessor; the document wrapper
// hands the held object on to the Document Manager.
#include <cstdint>
#include <memory>
#include <string>

#include "docmgr/DmWrapper.h"
#include "docmgr/ISwDMSearchOption.h"

namespace nrvsw {

class SwDMSearchOption : public DmWrapper, public ISwDMSearchOption {
 public:
  static std::shared_ptr<SwDMSearchOption> New();

  void AddSearchPath(const std::string& newPath) override;
  void RemoveSearchPath(const std::string& remPath) override;
  Variant GetAllSearchPaths() override;
  void ClearAllSearchPaths() override;
  std::int32_t SearchFilters() override;
  void SetSearchFilters(std::int32_t filters) override;

  void* QueryInterface(const platform::automation::Guid& iid) override;
  const platform::automation::MemberTable& Members() const override;

 private:
  friend class DmWrapper;
  SwDMSearchOption();
  // Calls a member with one argument on the held object, when it is held.
  void CallWithPath(const std::string& member, const std::string& label, const std::string& path);
};

}  // namespace nrvsw
