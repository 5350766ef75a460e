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
  // The wrapper of a late-bound argument: none for Nothing, Empty or a missing argument; error 13
  // for anything else that is no search option wrapper.
  static std::shared_ptr<ISwDMSearchOption> FromArg(const Variant& value);
  // The Document Manager search option that `option` holds, read through the accessor; none for
  // no wrapper. Error 13 for a search option that is none of these wrappers.
  static ObjectRef HeldBy(const std::shared_ptr<ISwDMSearchOption>& option);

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
