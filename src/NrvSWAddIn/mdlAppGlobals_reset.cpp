// The resets at the end of the stop: every module value and public value back to its state after
// loading, each assignment a step of its own.
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_lifecycle.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/mdlAppErrorHandler.h"

namespace nrvsw {

using detail::AppGlobals;

void ResetLocalVars() {
  auto& s = AppGlobals();
  detail::RunEachStep("ResetLocalVars",
           {[&] { s.gAppTitle.clear(); },
            [&] { s.AppPath.clear(); },
            [&] { s.gLibFile.clear(); },
            [&] { s.gLibVersion.clear(); },
            [&] { s.gAppThreadID.clear(); },
            [&] { s.gInterimLogFile.clear(); },
            [&] { s.gAllAddIns.clear(); },
            [&] { s.gStartUpAddIns.clear(); },
            [&] { s.gCadExeFile.clear(); },
            [&] { s.CAD_IsAddInSession = false; },
            [&] { s.CAD_MainVersion = 0; },
            [&] { s.CAD_ShutDown = false; },
            [&] { s.CAD_NoServer = false; },
            [&] { s.gAllAddInsRead = false; },
            [&] { s.gStartUpAddInsRead = false; },
            [&] { s.gCadStartOptionsRead = false; },
            [&] { s.DisableCreateObject = false; },
            [&] { s.AutomaticAppStart = false; },
            [&] { s.ShowProcessViewer = false; },
            [&] { s.WaitAfterAddInConnectedOnAppStart = 0; },
            [&] { s.gNrvCallback = nullptr; },
            [&] { s.EDM_MainVersion = 0; },
            [&] { s.EDM_hWnd = 0; },
            [&] { s.EDM_ShutDown = false; },
            [&] { s.EDM_NoServer = false; },
            [&] { s.gNrvLogFolderSet = false; },
            [&] { s.gEdmConnectionInit = false; },
            [&] { s.gAppStarted = false; },
            [&] { s.App_UnattendedApp = false; }});
}

void ResetGlobalVars() {
  detail::RunEachStep("ResetGlobalVars", {[] { gLibFolder.clear(); },
                               [] { EDM_DefaultConnectType = 0; },
                               [] { SetErrLogFileNo(0); },
                               [] { SetErrLogOpen(false); },
                               [] { gAppDebug = false; },
                               [] { DiagnosticLogMode = 0; }});
}

}  // namespace nrvsw
