// The DDE time-outs around long functions and the run of the function calls stored while the DDE
// connection was blocked.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "dde/clsDDE.h"
#include "dde/clsDDEconst.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::AppGlobals;
using detail::kAppGlobalsModule;
using platform::automation::Variant;

namespace {

// The connection's DDE client object while the connection is a DDE connection; null otherwise.
std::shared_ptr<clsDDE> DdeClient() {
  if (!gNRV4CAD3D || gNRV4CAD3D->ConnectType() != NrvDdeConnection) return nullptr;
  return gNRV4CAD3D->DDEObject();
}

std::int32_t TimeOut(clsDDE& dde, std::int32_t parameter) {
  return platform::automation::CLng(dde.DDE_Parameter(parameter, 0));
}

// A maximum of the definitions in seconds; missing gives 0.
std::int32_t MaxTimeOut(const char* key) {
  // Raised inside the try block of AppEDM_SetLongTimeOut, which reports it and still writes its
  // log line.
  if (!ThisApp) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  std::int32_t action = 2, defsType = 0;
  const Variant value = ThisApp->Def(key, "", "", action, defsType, 0, 0, false);
  // The caller takes 0 as "no maximum defined" and leaves that time-out as it is.
  return value.IsEmpty() ? 0 : platform::automation::CLng(value);
}

// Writes one line per value, for instance "New_DDE_Execute_TimeOut=60seconds".
void LogTimeOuts(const char* procName, std::int32_t newExecute, std::int32_t newRequest,
                 std::int32_t oldExecute, std::int32_t oldRequest) {
  const auto line = [](const char* name, std::int32_t seconds) {
    return std::string(name) + "=" + std::to_string(seconds) + "seconds";
  };
  AppLogChannel().logMsg(NrvLogProcExit,
                         line("New_DDE_Execute_TimeOut", newExecute) + "\r\n" +
                             line("New_DDE_Request_TimeOut", newRequest) + "\r\n" +
                             line("Old_DDE_Execute_TimeOut", oldExecute) + "\r\n" +
                             line("Old_DDE_Request_TimeOut", oldRequest),
                         kAppGlobalsModule, procName);
}

}  // namespace

// Keeps the current time-outs and raises them to the defined maxima until AppEDM_ReSetTimeOut.
// Calls do not nest: a second one changes nothing, and a single reset ends the long period.
void AppEDM_SetLongTimeOut() {
  ProcScope scope(kAppGlobalsModule, "AppEDM_SetLongTimeOut");
  scope.SkipExitLine();
  auto& state = AppGlobals();
  std::int32_t newExecute = 0, newRequest = 0;
  try {
    // Without this test a second call would keep the long values as the old ones. With 10 seconds
    // raised to 60, it would store 60 and the 10 would be lost.
    if (!state.gLongTimeOutSet) {
      if (const auto dde = DdeClient()) {
        state.gOldExecuteTimeOut = TimeOut(*dde, DDE_Execute_TimeOut);
        state.gOldRequestTimeOut = TimeOut(*dde, DDE_Request_TimeOut);
        // Set once both old values are kept but before either is changed, so that an error further
        // down still leaves AppEDM_ReSetTimeOut able to restore them.
        state.gLongTimeOutSet = true;
        const std::int32_t maxExecute = MaxTimeOut("DDE_Execute_MaxTimeOut");
        if (maxExecute > 0) dde->SetDDE_Parameter(DDE_Execute_TimeOut, 0, Variant(maxExecute));
        const std::int32_t maxRequest = MaxTimeOut("DDE_Request_MaxTimeOut");
        if (maxRequest > 0) dde->SetDDE_Parameter(DDE_Request_TimeOut, 0, Variant(maxRequest));
        // Read back from the client, so the log shows what is in force, also where no maximum was
        // defined.
        newExecute = TimeOut(*dde, DDE_Execute_TimeOut);
        newRequest = TimeOut(*dde, DDE_Request_TimeOut);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  // Written even when nothing was changed; the new values are then 0.
  LogTimeOuts("AppEDM_SetLongTimeOut", newExecute, newRequest, state.gOldExecuteTimeOut,
              state.gOldRequestTimeOut);
}

void AppEDM_ReSetTimeOut() {
  ProcScope scope(kAppGlobalsModule, "AppEDM_ReSetTimeOut");
  scope.SkipExitLine();
  auto& state = AppGlobals();
  std::int32_t restoredExecute = 0, restoredRequest = 0, longExecute = 0, longRequest = 0;
  try {
    if (state.gLongTimeOutSet) {
      // Without a DDE client the flag and the kept values stay, and a later call can still restore
      // them.
      if (const auto dde = DdeClient()) {
        longExecute = TimeOut(*dde, DDE_Execute_TimeOut);
        longRequest = TimeOut(*dde, DDE_Request_TimeOut);
        dde->SetDDE_Parameter(DDE_Execute_TimeOut, 0, Variant(state.gOldExecuteTimeOut));
        dde->SetDDE_Parameter(DDE_Request_TimeOut, 0, Variant(state.gOldRequestTimeOut));
        // Cleared only after both values were written back; an error before this point leaves the
        // restore open for another call.
        state.gLongTimeOutSet = false;
        restoredExecute = state.gOldExecuteTimeOut;
        restoredRequest = state.gOldRequestTimeOut;
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  // Here the "New" entries are the restored values and the "Old" entries the long ones just ended.
  LogTimeOuts("AppEDM_ReSetTimeOut", restoredExecute, restoredRequest, longExecute, longRequest);
}

void AppExecBlockedFuncs() {
  ProcScope scope(kAppGlobalsModule, "AppExecBlockedFuncs", {}, ScopeLines::None);
  auto& depth = AppGlobals().gExecBlockedDepth;
  // Counted before the test, so a call arriving while stored functions run sees a depth of 2 and
  // runs nothing.
  ++depth;
  try {
    // Only the outermost of nested calls runs the stored calls, and only on a free connection.
    if (depth == 1 && gNRV4CAD3D && !gNRV4CAD3D->ConnectionIsBlocked(true) && gSldWorks4EDM) {
      gSldWorks4EDM->SetActiveDoc();
      gSldWorks4EDM->ExecStoredFuncs();
    }
  } catch (...) {
    scope.ReportError();
  }
  // Placed after the catch block so that a reported error also lowers the depth; a count left at 1
  // would keep all later calls from running.
  --depth;
}

}  // namespace nrvsw
