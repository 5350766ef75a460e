// Norvane's call: the arguments cleaned and split, the built-in names, and the result handed back
// as Run's answer and as Norvane's variable "OxaCallReturn".
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/Err.h"
#include "foundation/ProcScope.h"
#include "foundation/WhileAppLogChannel.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrvaddin/SplitFirstArg.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NRV4CAD3D.h"
#include "nrvaddin/ClsNrvSW.h"
#include "nrvaddin/ClsNrvSW_log.h"
#include "nrvaddin/ClsNrvSW_state.h"
#include "nrvaddin/OxaCounters.h"
#include "nrvaddin/mdlNrvAddInMgr.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/norvane/OxaCallback.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;
using platform::norvane::OxaCallback;

namespace {
constexpr const char* kRunProc = "IOXA_Call_Run";
constexpr std::int32_t kNoUsableArgsText = 594;

// The run count, also where the connection object keeps it for the call layer.
void CountRun(std::int32_t step) {
  gOxaRunCount += step;
  if (gNrvSwConnection) gNrvSwConnection->SetOXARunCount(gOxaRunCount);
}

// The call as the hidden-message log shows it.
std::string CallLines(const std::string& name, const Variant& rest) {
  std::string lines = "Function = \"" + name + "\"";
  if (rest.IsArray()) {
    const auto& args = rest.AsArray();
    for (std::int32_t i = 0; i <= args.UBound(); ++i) {
      lines += "\r\nArg(" + std::to_string(i) + ") = \"" + CStr(args.At(i)) + "\"";
    }
  }
  return lines;
}

Variant LongResult(bool success) { return Variant(static_cast<std::int32_t>(success ? 0 : -1)); }

// Norvane's variable OxaCallReturn takes the result; a failing call changes no result.
void HandBackResult(const std::shared_ptr<OxaCallback>& callback, const std::string& fnName,
                    const Variant& result) {
  if (!callback) return;
  try {
    callback->Call("___Environment", "OxaCallReturn=" + CStr(result), "");
  } catch (...) {
    ReportCaughtError(kClsNrvSWModule, std::string(kRunProc) + "(" + fnName + ")-OnDataClosure");
  }
}

// In job-server mode the outermost call ends with the add-in unloaded, unless Norvane's
// configuration keeps it; without a connection the question cannot be asked.
bool UnloadAfterOuterCall() {
  return gOxaRunCount == 0 && gNRV4CAD3D && gNRV4CAD3D->IsJobserver() && ThisApp &&
         !ThisApp->EDM_NoUnloadAddIn();
}
}  // namespace

Variant ClsNrvSW::Run(const ObjectRef& Callback, const Variant& Args) {
  // An unload during the call may end the application: the exit line is written only while it
  // exists, and nothing may end this instance under its own call.
  auto self = shared_from_this();
  Variant result = Variant::Integer(-1);
  std::string fnName;
  std::shared_ptr<OxaCallback> callback;
  ProcScope scope(kClsNrvSWModule, kRunProc, {}, ScopeLines::EntryAndExit, WhileAppLogChannel());
  try {
    CountRun(+1);
    callback = platform::automation::Query<OxaCallback>(Callback);
    if (Callback && !callback)
      platform::automation::Raise(platform::automation::err::kTypeMismatch);
    if (ThisApp) {
      Variant args = Args;
      ORX_CleanArgsFromEmptyArg(args);
      if (args.IsNull()) {
        ClsNrvSW_Log(NrvLogRaiseEvent, ThisApp->Text(kNoUsableArgsText), kRunProc);
      } else {
        Variant rest;
        fnName = SplitFirstArg(args, rest);
        if (platform::automation::CBool(ThisApp->NeedLog(NrvLogHiddenMsg))) {
          ClsNrvSW_Log(NrvLogRaiseEvent, CallLines(fnName, rest), kRunProc);
        }
        result = RunFunction(fnName, rest, Callback);
      }
    }
  } catch (...) {
    scope.ReportErrorAs(std::string(kRunProc) + "(" + fnName + ")", ReportLists::Without);
  }
  HandBackResult(callback, fnName, result);
  callback = nullptr;
  CountRun(-1);
  if (!ResumeNext([] {
        if (UnloadAfterOuterCall()) ClsNrvSW_UnLoadAddIn();
      })) {
    CentralErrorHandler(kClsNrvSWModule, std::string(kRunProc) + "(" + fnName + ")");
  }
  return result;
}

Variant ClsNrvSW::RunFunction(const std::string& FnName, const Variant& Rest,
                              const ObjectRef& Callback) {
  const std::string name = platform::automation::UCase(FnName);
  if (name == "LOADOXAADDIN") return LongResult(ClsNrvSW_LoadAddIn(kSwOxaAddInProgID, Callback));
  if (name == "UNLOADOXAADDIN") {
    // A job server's add-in is connected first, so that its unload reaches the connection.
    if (gNrvSwConnection && gNrvSwConnection->IsJobserver()) {
      ClsNrvSW_LoadAddIn(kSwOxaAddInProgID, Callback);
    }
    return LongResult(ClsNrvSW_UnLoadAddIn());
  }
  if (name == "CBEXTPREP") return LongResult(ClsNrvSW_SetNoneCbPrepVar(Callback, Rest));
  if (name == "CBPREP") return Variant(ClsNrvSW_OxaCbPrep(Callback, Rest));
  if (name == "ORXDESTROY") {
    ClsNrvSW_OnNrvDestroy(Callback);
    return Variant::Integer(0);
  }
  if (FnName.empty()) return Variant::Integer(-1);
  // The name as Norvane wrote it: the event table compares exactly.
  return Variant(ClsNrvSW_CallBackAddIn(FnName, Rest, Callback));
}

}  // namespace nrvsw
