// The resets at the end of the stop of the Norvane-side library, each assignment a step of its own.
#include "app/AppNeighbours.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_lifecycle.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/mdlAppErrorHandler.h"

namespace nrvsw {

using detail::AppGlobals;

void ResetLocalVars() {
  auto& s = AppGlobals();
  detail::RunEachStep("ResetLocalVars",
           {[&] { s.gAppStarted = false; },
            [&] { s.AppPath.clear(); },
            [&] { s.gAppTitle.clear(); },
            [&] { s.gLibFile.clear(); },
            [&] { s.gLibVersion.clear(); },
            [&] { s.gAppThreadID.clear(); },
            [&] { s.gInterimLogFile.clear(); },
            [&] { s.CAD_CLSID = CLSID{}; },
            [&] { s.gCadExeFile.clear(); },
            [&] { s.App_UnattendedApp = false; },
            [&] { s.CAD_NoExitApp = false; },
            [&] { s.EDM_NoUnloadAddIn = false; },
            [&] { s.EDM_MainVersion = 0; },
            [&] { s.EDM_hWnd = 0; },
            [&] { s.EDM_ShutDown = false; },
            [&] { s.EDM_NoServer = false; },
            [&] { s.CAD_IsAddInSession = false; },
            [&] { s.CAD_MainVersion = 0; },
            [&] { s.CAD_ShutDown = false; },
            [&] { s.CAD_NoServer = false; },
            [&] { s.gEdmConnectionInit = false; },
            [&] { s.gNrvLogFolderSet = false; },
            [&] { s.gNrvCallback = nullptr; },
            [&] { s.gAllAddIns.clear(); },
            [&] { s.gStartUpAddIns.clear(); },
            [&] { s.gAllAddInsRead = false; },
            [&] { s.gStartUpAddInsRead = false; },
            [&] { s.gCadStartOptionsRead = false; },
            [&] { s.DisableCreateObject = false; },
            [&] { s.AutomaticAppStart = false; },
            [&] { s.ShowProcessViewer = false; },
            [&] { s.WaitAfterAddInConnectedOnAppStart = 0; }});
}

void ResetGlobalVars() {
  auto& neighbours = TheAppNeighbours();
  detail::RunEachStep("ResetGlobalVars", {[&] {
                                 if (neighbours.ReleaseSendkeys) neighbours.ReleaseSendkeys();
                               },
                               [] { gLibFolder.clear(); },
                               [] { EDM_DefaultConnectType = 0; },
                               [] { SetErrLogFileNo(0); },
                               [] { SetErrLogOpen(false); },
                               [] { gAppDebug = false; }});
}

}  // namespace nrvsw
