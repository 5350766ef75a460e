/*
 * Presents the pending Err as an automation object and turns such an object back into a thrown
 * error. The object stores nothing: its getters read Err at the moment of the call.
 */
#include "dde/ErrRefObject.h"

#include <memory>

#include "foundation/Err.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::MemberList;
using platform::automation::MemberTable;
using platform::automation::ObjectRef;
using platform::automation::Variant;

ObjectRef ErrRefObject::New() { return std::make_shared<ErrRefObject>(); }

const MemberTable& ErrRefObject::Members() const {
  static const MemberTable table =
      MemberList<ErrRefObject>("ErrObject")
          .Get("Number", [](ErrRefObject&, Args&) { return Variant(Err().Number()); })
          .Default()
          .Get("Source", [](ErrRefObject&, Args&) { return Variant(Err().Source()); })
          .Get("Description", [](ErrRefObject&, Args&) { return Variant(Err().Description()); })
          .Get("HelpFile", [](ErrRefObject&, Args&) { return Variant(Err().HelpFile()); })
          .Get("HelpContext", [](ErrRefObject&, Args&) { return Variant(Err().HelpContext()); })
          .Get("LastDllError", [](ErrRefObject&, Args&) { return Variant(Err().LastDllError()); })
          .Method("Clear", [](ErrRefObject&, Args&) { Err().Clear(); });
  return table;
}

platform::automation::RuntimeError ErrorHeldBy(const ObjectRef& errObject) {
  using platform::automation::CLng;
  using platform::automation::CStr;
  using platform::automation::GetProperty;
  // Reads by property name instead of casting, so a listener's own object serves as well if it has
  // these five properties. LastDllError is not carried over.
  return platform::automation::RuntimeError(
      CLng(GetProperty(errObject, "Number")), CStr(GetProperty(errObject, "Source")),
      CStr(GetProperty(errObject, "Description")), CStr(GetProperty(errObject, "HelpFile")),
      CLng(GetProperty(errObject, "HelpContext")));
}

void RaiseErrorLeftByListeners(const platform::automation::Variant& errObject) {
  if (!errObject.IsObject() || errObject.IsNothing()) {  // a listener dropped the error
    Err().Clear();
    return;
  }
  // The error is copied before Err is cleared. An ErrRefObject reads Err live, so after the Clear
  // its number would be 0 and the error would be taken for handled.
  const platform::automation::RuntimeError error = ErrorHeldBy(errObject.AsObject());
  Err().Clear();
  if (error.Number() == 0) return;  // a listener handled it
  throw error;
}

}  // namespace nrvsw
