// The resets at the end of the stop: every module value and public value back to its state after
// loading, each assignment a step of its own.
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_lifecycle.h"
#include "app/mdlAppGlobals_state.h"
#include "gui/mdlswToolBars.h"

namespace nrvsw {

void ResetLocalVars() {
  detail::ResetSharedLocalVars();
  // The library stays loaded after the stop: the toolbars of this run are gone with SolidWorks'.
  detail::RunEachStep("ResetLocalVars", {[] { ResetToolBarsState(); }});
}

void ResetGlobalVars() {
  detail::ResetSharedGlobalVars();
  detail::RunEachStep("ResetGlobalVars", {[] { DiagnosticLogMode = 0; }});
}

}  // namespace nrvsw
