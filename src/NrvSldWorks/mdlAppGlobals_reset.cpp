// The resets at the end of the stop of the Norvane-side library, each assignment a step of its own.
#include "app/AppSeams.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_lifecycle.h"
#include "app/mdlAppGlobals_state.h"

namespace nrvsw {

using detail::AppGlobals;

void ResetLocalVars() {
  auto& s = AppGlobals();
  detail::ResetSharedLocalVars();
  detail::RunEachStep("ResetLocalVars",
                      {[&] { s.CAD_CLSID = CLSID{}; }, [&] { s.CAD_NoExitApp = false; },
                       [&] { s.EDM_NoUnloadAddIn = false; }});
}

// The diagnostic log mode survives a stop in this library.
void ResetGlobalVars() {
  auto& neighbours = TheAppSeams();
  detail::RunEachStep("ResetGlobalVars", {[&] {
                        if (neighbours.ReleaseSendkeys) neighbours.ReleaseSendkeys();
                      }});
  detail::ResetSharedGlobalVars();
}

}  // namespace nrvsw
