// The resets at the end of the stop: every module value and public value back to its state after
// loading, each assignment a step of its own.
#include "app/AppSeams.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_lifecycle.h"
#include "app/mdlAppGlobals_state.h"
#include "gui/mdlswPopUpMenus.h"
#include "gui/mdlswPullDownMenus.h"
#include "gui/mdlswToolBars.h"

namespace nrvsw {

void ResetLocalVars() {
  detail::ResetSharedLocalVars();
  // The library stays loaded after the stop: the menus and toolbars of this run are gone with
  // SolidWorks', so a new run builds them again.
  detail::RunEachStep("ResetLocalVars",
                      {[] { ResetToolBarsState(); }, [] { SW_ClearPullDownMenusBuilt(); },
                       [] { SW_ClearPopUpMenusBuilt(); }});
}

void ResetGlobalVars() {
  detail::ResetSharedGlobalVars();
  auto& neighbours = TheAppSeams();
  detail::RunEachStep("ResetGlobalVars", {[&] {
                                            if (neighbours.ReleaseSendkeys)
                                              neighbours.ReleaseSendkeys();
                                          },
                                          [] { DiagnosticLogMode = 0; }});
}

}  // namespace nrvsw
