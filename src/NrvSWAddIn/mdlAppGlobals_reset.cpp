// The resets at the end of the stop: every module value and public value back to its state after
// loading, each assignment a step of its own.
#include <functional>
#include <initializer_list>

#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/mdlAppErrorHandler.h"

namespace nrvsw {

using detail::AppGlobals;

namespace {
void RunSteps(const char* procName, std::initializer_list<std::function<void()>> steps) {
  for (const auto& step : steps) {
    try {
      step();
    } catch (...) {
      detail::ReportAppGlobalsError(procName);
    }
  }
}
}  // namespace

void ResetLocalVars() {
  auto& s = AppGlobals();
  RunSteps("ResetLocalVars",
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
  RunSteps("ResetGlobalVars", {[] { gLibFolder.clear(); },
                               [] { gConnectType = 0; },
                               [] { SetErrLogFileNo(0); },
                               [] { SetErrLogOpen(false); },
                               [] { gAppDebug = false; },
                               [] { DiagnosticLogMode = 0; }});
}

}  // namespace nrvsw
