#include "dde/mdlDdeErrorHandler.h"

#include "dde/ErrRefObject.h"
#include "dde/clsDDE.h"
#include "dde/mdlDDE_state.h"
#include "foundation/Err.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::Variant;

void DdeErrorHandler(const std::string& module, const std::string& procName,
                     const Variant& procArgs, const Variant& procVars) {
  Variant errObject(ErrRefObject::New());
  if (auto current = detail::Dde().current) {
    // No error branch here: an error of a listener leaves the handler and travels on.
    current->RaiseDdeEvent("DdeErrRaised", Variant(module), Variant(procName), procArgs, procVars,
                           Variant::Missing(), Variant::Missing(), errObject);
  }
  RaiseErrorLeftByListeners(errObject);
}

}  // namespace nrvsw
