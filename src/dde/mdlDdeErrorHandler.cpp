#include "dde/mdlDdeErrorHandler.h"

#include "dde/ErrRefObject.h"
#include "dde/clsDDE.h"
#include "dde/mdlDDE_state.h"
#include "foundation/Err.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::GetProperty;
using platform::automation::RuntimeError;
using platform::automation::Variant;

void DdeErrorHandler(const std::string& module, const std::string& procName,
                     const Variant& procArgs, const Variant& procVars) {
  using platform::automation::CLng;
  using platform::automation::CStr;
  Variant errObject(ErrRefObject::New());
  if (auto current = detail::Dde().current) {
    // No error branch here: an error of a listener leaves the handler and travels on.
    current->RaiseDdeEvent("DdeErrRaised", Variant(module), Variant(procName), procArgs, procVars,
                           Variant::Missing(), Variant::Missing(), errObject);
  }
  if (!errObject.IsObject() || errObject.IsNothing()) {  // a listener dropped the error
    Err().Clear();
    return;
  }
  const auto& object = errObject.AsObject();
  const std::int32_t number = CLng(GetProperty(object, "Number"));
  RuntimeError error(
      number, CStr(GetProperty(object, "Source")), CStr(GetProperty(object, "Description")),
      CStr(GetProperty(object, "HelpFile")), CLng(GetProperty(object, "HelpContext")));
  Err().Clear();
  if (number == 0) return;  // a listener handled it
  throw error;
}

}  // namespace nrvsw
