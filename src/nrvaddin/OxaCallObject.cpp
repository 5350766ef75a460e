/*
 * Makes a call object reachable in two ways: QueryInterface hands out IOXA_Call, and the member
 * table offers IOXA_Call_Run by name, which leads to the derived class's Run.
 */
#include "nrvaddin/OxaCallObject.h"

namespace nrvsw {

using platform::automation::ObjectRef;

void* OxaCallObject::QueryInterface(const platform::automation::Guid& iid) {
  if (iid == platform::norvane::IOXA_Call::kIid) {
    return static_cast<platform::norvane::IOXA_Call*>(this);
  }
  return AutomationObject::QueryInterface(iid);
}

const platform::automation::MemberTable* OxaCallObject::NewRunOnlyMembers(const char* typeName) {
  auto* list = new platform::automation::MemberList<OxaCallObject>(typeName);
  list->Method("IOXA_Call_Run", {2, 0}, [](OxaCallObject& self, platform::automation::Args& args) {
    // A first argument that is no object becomes a null callback, so Run is still called.
    const ObjectRef callback = args[0].IsObject() ? args[0].AsObject() : nullptr;
    return self.Run(callback, args[1]);
  });
  return list;
}

}  // namespace nrvsw
