/*
 * Makes a callback object reachable from outside, typed through QueryInterface or late-bound
 * through the member table, and leads both to the virtual Call and Prep.
 */
#include "platform/norvane/OxaCallback.h"

#include "platform/automation/Convert.h"

namespace platform::norvane {

using automation::Args;
using automation::CStr;
using automation::MemberList;
using automation::MemberTable;
using automation::Variant;

void* OxaCallback::QueryInterface(const automation::Guid& iid) {
  if (iid == kIid) return this;
  return AutomationObject::QueryInterface(iid);
}

const MemberTable& OxaCallback::Members() const {
  // Built at the first use and shared by the callback objects, so the handlers get their object as
  // a parameter.
  static const MemberTable table =
      MemberList<OxaCallback>("OxaCallback")
          .Method("Call", {3, 0},
                  [](OxaCallback& cb, Args& a) {
                    return Variant(cb.Call(CStr(a[0]), CStr(a[1]), CStr(a[2])));
                  })
          .Method("Prep", {1, 0},
                  [](OxaCallback& cb, Args& a) { return Variant(cb.Prep(CStr(a[0]))); });
  return table;
}

}  // namespace platform::norvane
