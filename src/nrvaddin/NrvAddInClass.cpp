/*
 * Makes the do-nothing add-in reachable both by interface pointer and by member name; the table's
 * lambdas give the same False and 0 as the overrides.
 */
#include "nrvaddin/NrvAddInClass.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::MemberList;
using platform::automation::Variant;

void* NrvAddInClass::QueryInterface(const platform::automation::Guid& iid) {
  // The cast selects the NrvAddIn base, whose address can differ from the object's own; a void
  // pointer could not be corrected later.
  if (iid == NrvAddIn::kIid) return static_cast<NrvAddIn*>(this);
  return AutomationObject::QueryInterface(iid);
}

const platform::automation::MemberTable& NrvAddInClass::Members() const {
  using Self = NrvAddInClass;
  // Built on the first call and never freed, so the returned reference stays valid.
  static const auto* table =
      &(*new MemberList<Self>("NrvAddIn"))
           .Method("ConnectToNRV", {1, 0}, [](Self&, Args&) { return Variant(false); })
           .Method("DisconnectFromNRV", [](Self&, Args&) { return Variant(false); })
           .Method("CallBackAddIn", {2, 0},
                   [](Self&, Args&) { return Variant(static_cast<std::int32_t>(0)); });
  return *table;
}

}  // namespace nrvsw
