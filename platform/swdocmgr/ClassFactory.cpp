/*
 * Checks a class id, hands out the factory for it, and has that factory make a new application
 * object on each GetApplication call, whether made directly or by name through the member table.
 */
#include "platform/swdocmgr/ClassFactory.h"

#include "platform/automation/Error.h"
#include "platform/swdocmgr/Application.h"
#include "platform/swdocmgr/Settings.h"

namespace platform::swdocmgr {

using automation::Args;
using automation::Variant;

std::shared_ptr<SwDMClassFactory> CreateClassFactory(const automation::Guid& classId) {
  // A wrong class id and the failure setting raise the same error, so a caller cannot tell the two
  // apart.
  if (classId != clsid::kClassFactory || TheSettings().factoryCreationFails)
    automation::Raise(automation::err::kCannotCreateObject);
  return std::make_shared<SwDMClassFactory>();
}

std::shared_ptr<SwDMApplication> SwDMClassFactory::GetApplication() {
  Enter("GetApplication");
  return std::make_shared<SwDMApplication>();
}

void* SwDMClassFactory::QueryInterface(const automation::Guid& iid) {
  return iid == kIid ? this : DmObject::QueryInterface(iid);
}

const automation::MemberTable& SwDMClassFactory::Members() const {
  using F = SwDMClassFactory;
  static const automation::MemberList<F> table = [] {
    automation::MemberList<F> m("SwDMClassFactory");
    m.Method("GetApplication",
             [](F& f, Args&) { return Variant(automation::ObjectRef(f.GetApplication())); });
    return m;
  }();
  return table;
}

}  // namespace platform::swdocmgr
