#pragma once
// A Document Manager object for the cases the stand-in does not fake: it carries a class name,
// answers the interface ids it is given (and no other), answers members by name from a table of
// values (any other member raises 438) and records the members called.
//
//   auto config = std::make_shared<nrvtest::DmObjectDouble>("SwDMConfiguration",
//                                                            std::vector{dm::iid::kConfiguration});
//   config->answers["GetComponents"] = componentsFromIndexOne;
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Dispatch.h"

namespace nrvtest {

class DmObjectDouble : public platform::automation::Dispatch {
 public:
  DmObjectDouble(std::string typeName, std::vector<platform::automation::Guid> iids)
      : typeName_(std::move(typeName)), iids_(std::move(iids)) {}

  std::map<std::string, platform::automation::Variant> answers;  // by member name, exact case
  std::vector<std::string> calls;

  std::string TypeName() const override { return typeName_; }
  void* QueryInterface(const platform::automation::Guid& iid) override;
  platform::automation::Variant Invoke(std::string_view name, platform::automation::InvokeKind kind,
                                       platform::automation::Args& args) override;

 private:
  std::string typeName_;
  std::vector<platform::automation::Guid> iids_;
};

}  // namespace nrvtest
