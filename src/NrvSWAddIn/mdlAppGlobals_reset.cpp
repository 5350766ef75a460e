// The resets at the end of the stop: every module value and public value back to its state after
// loading, each assignment a step of its own.
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_lifecycle.h"
#include "app/mdlAppGlobals_state.h"

namespace nrvsw {

void ResetLocalVars() { detail::ResetSharedLocalVars(); }

void ResetGlobalVars() {
  detail::ResetSharedGlobalVars();
  detail::RunEachStep("ResetGlobalVars", {[] { DiagnosticLogMode = 0; }});
}

}  // namespace nrvsw
