/*
 * Turns the error pending in Err() into a log entry and, for a file error or a lost server, into a
 * message box of the registered manager. Callers in a catch block go through ORX_ReportCaught,
 * which first puts the exception into Err(); the handler then copies and clears it, builds its
 * texts and ends in ORX_LogMsg. The wording comes from nine strings in the shared log state, which
 * ORX_SetErrText must have loaded beforehand. The same state holds the flag that keeps a nested
 * error from opening a second box.
 */
#include "nrvaddin/mdlORX_ErrorHandler.h"

#include "foundation/Err.h"
#include "foundation/ScopeGuards.h"
#include "foundation/ErrorKinds.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrvaddin/OxaAddInMgr.h"
#include "nrvaddin/mdlNrvAddInMgr.h"
#include "nrvaddin/mdlORX_LogHandler.h"
#include "nrvaddin/mdlORX_LogHandler_state.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "foundation/SessionCadApp.h"

namespace nrvsw {

using detail::kOrxErrorModule;
using detail::OrxLog;
using platform::automation::Variant;

namespace {
constexpr std::int32_t kCritical = 16;
}  // namespace

void ORX_ReportCaught(const std::string& Module, const std::string& ProcName) {
  Err().SetFromCurrentException();
  ORX_ErrorHandler(Module, ProcName);
}

void ORX_ErrorHandler(const std::string& Module, const std::string& ProcName,
                      const Variant& ProcArgs, const Variant& ProcVars) {
  auto& state = OrxLog();
  const auto& texts = state.errTexts;
  // A copy, because the calls below can raise and handle errors of their own through the same
  // Err().
  const platform::automation::RuntimeError pending = Err().ToError();
  Err().Clear();
  const std::int32_t number = pending.Number();
  const std::string& description = pending.Description();

  try {
    const std::string quotedPath = "\"" + state.logFilePath + "\"";
    std::string firstLine;
    std::string message;
    if (IsFileError(number)) {
      // texts[0] to texts[8] are the manager's texts 559 to 567 when loaded from 559. So texts[1]
      // (560) points to the log file, and texts[2] (561) says that it cannot be written.
      firstLine = texts[0];
      message = firstLine + "\r\n" + (state.logEnabled ? texts[1] : texts[2]) + "\r\n (" +
                texts[3] + ": " + quotedPath + ")";
    } else if (IsLostServer(number)) {
      firstLine = texts[4];
      message = firstLine + "\r\n" + texts[1] + " (" + quotedPath + ")";
    } else if (number == kErrRpcBadStubData) {
      // Drops the session's application reference. No message is composed, so this error goes to
      // the log without a box.
      SessionCadApp() = nullptr;
    }
    // An error on the way to the box comes back here: it is only logged then.
    if (!message.empty() && ORX_ManagerRegistered() && !state.inErrorBox) {
      state.inErrorBox = true;
      // The guard ends with this block, also when MsgToUser raises, so the flag covers just the
      // manager's call.
      ClearOnExit clear(state.inErrorBox);
      ORX_Manager()->MsgToUser(Variant(message), Module, ProcName, kCritical, Variant(description),
                               Variant(pending.HelpFile()),
                               Variant(std::to_string(pending.HelpContext())), 1);
    }

    // The parts are optional and joined in this order: first line, DLL error, error number. With
    // the fallback texts, number 9 adds "VBA-Fehler Nr. 9:", then the description in quotes and
    // this handler's name.
    std::string logText = firstLine.empty() ? std::string() : firstLine + "\r\n";
    if (pending.LastDllError() != 0) {
      logText += texts[6] + " " + std::to_string(pending.LastDllError()) + "\r\n\r\n";
    }
    if (number != 0) {
      logText += texts[5] + " " + std::to_string(number) + ":\r\n'" + description + "'\r\n(" +
                 kOrxErrorModule + ".ORX_ErrorHandler)";
    }
    // Level 0 passes ORX_NeedLog in every log mode, so errors are not filtered out by the mode.
    ORX_LogMsg(0, logText, Module, ProcName, ProcArgs, ProcVars, pending.Source());
  } catch (...) {
    // The handler is the end of every error road.
    Err().Clear();
  }
}

void ORX_SetErrText(const Variant& TextArray, std::int32_t FirstIndex) {
  try {
    if (!TextArray.IsArray() || IsEmptyOrUnDim(TextArray)) return;
    const auto& texts = TextArray.AsArray();
    // All nine texts must be there, or the old ones stay. In a table from 500 to 599 the last
    // usable FirstIndex is 591; 592 would need text 600.
    if (FirstIndex < texts.LBound() || texts.UBound() < FirstIndex + 8) return;
    for (std::int32_t i = 0; i < 9; ++i) {
      OrxLog().errTexts[i] = platform::automation::CStr(texts.At(FirstIndex + i));
    }
  } catch (...) {
    ORX_ReportCaught(kOrxErrorModule, "ORX_SetErrText");
  }
}

}  // namespace nrvsw
