// Norvane's call into the manager: the argument array split into add-in, function and arguments,
// and the manager's functions.
#include "nrvaddin/SplitFirstArg.h"
#include "foundation/Err.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/NRV4CAD3D.h"
#include "nrvaddin/OxaAddInMgr.h"
#include "nrvaddin/OxaCounters.h"
#include "nrvaddin/mdlNrvAddInMgr.h"
#include "nrvaddin/mdlORX_ErrorHandler.h"
#include "nrvaddin/mdlORX_LogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/norvane/OxaCallback.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
constexpr const char* kRunProc = "IOXA_Call_Run";
constexpr std::int32_t kNoUsableArgsText = 594;

// The run count, also where the manager's connection object keeps it for the call layer.
void ShowRunCount() {
  if (auto connection = ORX_Connection()) connection->SetOXARunCount(gOxaRunCount);
}

// The call as the hidden-message log shows it.
std::string CallLines(const std::string& progId, const std::string& name, const Variant& rest) {
  // With ProgID "My.AddIn", function "Open" and one argument "x" the text has three lines:
  // AddIn-ProgId = "My.AddIn", Function = "Open" and Arg(0) = "x".
  std::string lines = "AddIn-ProgId = \"" + progId + "\"\r\nFunction = \"" + name + "\"";
  if (rest.IsArray()) {
    const auto& args = rest.AsArray();
    // UBound is the last valid index, not a count, hence the comparison with <=.
    for (std::int32_t i = 0; i <= args.UBound(); ++i) {
      lines += "\r\nArg(" + std::to_string(i) + ") = \"" + CStr(args.At(i)) + "\"";
    }
  }
  return lines;
}

// These functions run without a ProgID. The name must already be in upper case, as the comparison
// is exact.
bool IsManagerFunction(const std::string& name) {
  return name == "LOADOXAADDINMANAGER" || name == "UNLOADOXAADDINMANAGER" || name == "CBPREP" ||
         name == "ORXDESTROY";
}

Variant LongResult(bool success) { return Variant(static_cast<std::int32_t>(success ? 0 : -1)); }
}  // namespace

Variant OxaAddInMgr::Run(const ObjectRef& Callback, const Variant& Args) {
  // Unloading drops the registration, which may hold the last reference to this instance.
  auto self = shared_from_this();
  // Null stays the answer when no usable arguments arrive, when a function that needs a ProgID
  // comes without one, and after an error.
  Variant result = Variant::Null();
  std::string fnName;
  {
    ProcScope scope(kOxaAddInMgrModule, kRunProc, {}, ScopeLines::EntryAndExit, OrxLogChannel());
    ++gOxaRunCount;
    ShowRunCount();
    try {
      Variant args = Args;
      ORX_CleanArgsFromEmptyArg(args);
      if (args.IsNull()) {
        ORX_LogMsg(kOrxLogToFile, ORX_GetText(kNoUsableArgsText), kOxaAddInMgrModule, kRunProc);
      } else {
        Variant rest;
        std::string progId;
        std::string first = SplitFirstArg(args, rest);
        fnName = first;
        // A dot with at least one character before it marks a ProgID: "My.AddIn" gives 3, so the
        // next element is the function. "CBPREP" gives 0 and ".Open" gives 1, and both are taken
        // as function names.
        if (platform::automation::InStr(first, ".") >= 2) {
          progId = first;
          // A copy, because rest receives the output of the second split and must not be its input
          // as well.
          Variant functionAndArgs = rest;
          fnName = SplitFirstArg(functionAndArgs, rest);
        }
        // The text is built only when hidden messages are logged, which spares converting each
        // argument on other calls.
        if (ORX_NeedLog(NrvLogHiddenMsg)) {
          ORX_LogMsg(kOrxLogToFile, CallLines(progId, fnName, rest), kOxaAddInMgrModule, kRunProc);
        }
        if (IsManagerFunction(platform::automation::UCase(fnName)) ||
            !platform::automation::Trim(progId).empty()) {
          result = Dispatch(fnName, progId, rest, Callback);
        }
      }
    } catch (...) {
      // fnName is still empty here if the error came before the arguments were split.
      scope.ReportErrorAs(std::string(kRunProc) + "(" + fnName + ")", ReportLists::Without);
    }
    // Placed after the handler, so a failed call lowers the count as well and it returns to its
    // value before the call.
    --gOxaRunCount;
    ShowRunCount();
  }
  return result;
}

Variant OxaAddInMgr::Dispatch(const std::string& fnName, const std::string& progId,
                              const Variant& rest, const ObjectRef& callback) {
  // Upper case serves only the comparisons below; fnName keeps its spelling for the add-in.
  const std::string name = platform::automation::UCase(fnName);
  // Only Norvane's callback object serves as one.
  if (callback && !platform::automation::Query<platform::norvane::OxaCallback>(callback)) {
    platform::automation::Raise(platform::automation::err::kTypeMismatch);
  }
  if (name == "LOADOXAADDIN") return LongResult(LoadAddIn(progId, callback));
  if (name == "UNLOADOXAADDIN") {
    // The add-in goes first, while the manager is still registered. UnLoadAddIn reports its own
    // errors, so the manager is unloaded in either case.
    UnLoadAddIn(progId);
    UnLoadAddInManager();
    return Variant::Null();
  }
  if (name == "UNLOADOXAADDINMANAGER") {
    UnLoadAddInManager();
    return Variant::Null();
  }
  // Not one of the manager's own functions, so Run lets it through only with a ProgID.
  if (name == "CBEXTPREP") return LongResult(SetNoneCbPrepVar(progId, callback, rest));
  if (name == "CBPREP") return Variant(OxaCbPrep(callback, rest));
  if (name == "ORXDESTROY") {
    OnNrvDestroy();
    return Variant::Null();
  }
  // Without a ProgID the call ends here with 0. With one, as in "My.AddIn" and
  // "LoadOxaAddInManager", it goes on to the add-in under that function name.
  if (name == "LOADOXAADDINMANAGER") {
    ConnectToNRV(callback);
    if (progId.empty()) return Variant(static_cast<std::int32_t>(0));
  }
  // The name as Norvane wrote it: the add-in tells its functions apart by exact names.
  return Variant(CallBackAddIn(progId, fnName, rest, callback));
}

}  // namespace nrvsw
