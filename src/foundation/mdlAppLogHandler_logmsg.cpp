// App_LogMsg: filter, markers, pairs, the tracer box, writing and the print-failure box.
#include "foundation/Err.h"
#include "foundation/LibraryModule.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlAppLogHandler_state.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using detail::kLogHandlerModule;
using detail::LogHandler;
using platform::automation::Variant;

namespace detail {
// The seven arguments select the full overload below, not the inline one that calls this function,
// so the two do not call each other in a circle.
void App_LogAdmittedMsg(std::int32_t LogCondition, const LogText& Msg, std::string_view Module,
                        std::string_view ProcName) {
  App_LogMsg(LogCondition, Msg, std::string(Module), std::string(ProcName), Variant::Missing(),
             Variant::Missing(), std::string());
}
}  // namespace detail

void App_LogMsg(std::int32_t LogCondition, const LogText& Text, const std::string& Module,
                const std::string& ProcName, const Variant& ProcArgs, const Variant& ProcVars,
                const std::string& SourceApp) {
  auto& state = LogHandler();
  try {
    // Asked before Make() so that a rejected line costs no text; it also applies the source rule,
    // which the inline overloads do not check.
    if (!detail::LineAdmitted(LogCondition, SourceApp)) return;

    std::string Msg = Text.Make();
    const std::string procField = MarkedProcName(LogCondition, ProcName);

    const std::string argText = RenderNameValueList(ProcArgs);
    const std::string varText = RenderNameValueList(ProcVars);
    if (!argText.empty()) Msg += "\r\n" + argText;
    if (!varText.empty()) Msg += "\r\n" + varText;

    // A line of condition 1 reports a message App_MsgToUser has already dealt with, so it counts
    // as shown. This also ends the recursion: both boxes below log themselves with condition 1 and
    // so cannot open another box.
    bool shown = LogCondition == NrvLogMsgToUser;
    if (LogCondition != NrvLogMsgToUser && App_NeedLog(NrvLogShowInMsgBox)) {
      const std::string title = LibraryVersion().fileDescription + " - Tracer";
      const std::int32_t answer =
          App_MsgToUser(Variant(Msg), Module, procField, vbOKCancel, Variant(title),
                        Variant::Missing(), Variant::Missing(), MsgBoxTypeWindows);
      // Clear the bit rather than subtract it: a nested line may have cleared it already.
      if (answer == vbCancel) detail::appLogMode &= ~NrvLogShowInMsgBox;
      shown = true;
    }

    // Condition 0 goes on to the log even when the mode lacks the write bit.
    if (LogCondition != 0 && !App_NeedLog(LogModeWriteFile)) return;
    App_PrintLogMsg(LogCondition, Msg, Module, procField, SourceApp);

    // Read only after the print call, because a failed reopening of the log file in there sets
    // this flag.
    if (LogPrintDisabled() && !shown && !state.PrintFailureBoxOff) {
      std::string text = state.textsLoaded
                             ? state.LogTexts[0] + "(" + state.LogTexts[1] + "):"
                             : std::string("LogMessage (Print in LogFile is not enabled):");
      text += "\r\n\r\n";
      if (!Msg.empty()) text += Msg + "\r\n\r\n";
      text +=
          "[" + Module + "." + procField + "; LogCondition=" + std::to_string(LogCondition) + "]";
      const std::int32_t answer =
          App_MsgToUser(Variant(text), Module, procField, vbOKCancel, Variant::Missing(),
                        Variant::Missing(), Variant::Missing(), MsgBoxTypeWindows);
      // Cancel silences this box for later lines too, while OK lets the next unprinted line show
      // it again.
      if (answer == vbCancel) state.PrintFailureBoxOff = true;
    }
  } catch (...) {
    ReportCaughtError(kLogHandlerModule, "App_LogMsg");
  }
}

}  // namespace nrvsw
