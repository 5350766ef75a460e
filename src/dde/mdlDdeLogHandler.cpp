// The DDE log and the DDE client's message box.
#include "dde/mdlDdeLogHandler.h"

#include "dde/clsDDE.h"
#include "dde/clsDDEconst.h"
#include "dde/mdlDDE_state.h"
#include "dde/mdlDdeErrorHandler.h"
#include "foundation/Err.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/ui/MessageBox.h"

namespace nrvsw {

using detail::Dde;
using platform::automation::Variant;

namespace {
constexpr char kModule[] = "mdlDdeLogHandler";
constexpr std::int32_t kForeground = 65536;
// The foreground flag 65536 plus 1, the OK and Cancel buttons.
constexpr std::int32_t kOkCancelForeground = 65537;

bool NeedLog(const detail::DdeState& s, std::int32_t condition) {
  return LogModeAdmits(s.logMode, condition);
}
bool NeedLog(std::int32_t condition) { return NeedLog(Dde(), condition); }

// Whether a line goes to the current object's listeners and one of them may take it.
bool RaisedToListeners(const detail::DdeState& s = Dde()) {
  // The pointer is tested before the call, since there may be no current object.
  return NeedLog(s, DdeLogRaiseEvent) && s.current && s.current->LogLinesTaken();
}

void Report(const char* procName) {
  // Works only inside a catch block, where there is a current exception to move into Err(). The
  // handler then offers it to the listeners and may raise it again, so the lines after a call of
  // Report run only when the error was ended.
  Err().SetFromCurrentException();
  DdeErrorHandler(kModule, procName);
}

// Gives DDE_LogMsg a form with four parameters for the channel's function pointer, as default
// arguments are not part of a function's type.
void ChannelLog(std::int32_t condition, const LogText& msg, const std::string& module,
                const std::string& proc) {
  DDE_LogMsg(condition, msg, module, proc);
}
}  // namespace

const LogChannel& DdeLogChannel() {
  // The address of logMode stays valid for good: the state object is never replaced, and
  // ResetDdeState only assigns new contents to it.
  static const LogChannel channel{&ChannelLog, &DdeErrorHandler, &Dde().logMode};
  return channel;
}

bool DdeLinesHeard() {
  const auto& s = Dde();  // fetched once: a request asks this about ten times
  // Must stay in step with the tests in DDE_LogMsg, or callers would leave out lines that it would
  // deliver.
  return NeedLog(s, DdeLogShowInMsgBox) || RaisedToListeners(s);
}

void DDE_SetLogMode(std::int32_t mode) {
  try {
    if (mode != 0 && (mode & (DdeLogRaiseEvent | DdeLogShowInMsgBox)) == 0) {
      // Adding equals setting the bit here, because the test has just shown that it is clear. A
      // mode of 0 stays 0.
      mode += DdeLogRaiseEvent;
    }
    Dde().logMode = mode;
  } catch (...) {
    Report("DDE_SetLogMode");
  }
}

Variant DDE_NeedLog(std::int32_t condition) {
  try {
    return Variant(NeedLog(condition));
  } catch (...) {
    Report("DDE_NeedLog");
    return Variant();
  }
}

void DDE_LogMsg(std::int32_t condition, const LogText& text, const std::string& module,
                const std::string& procName, const Variant& procArgs, const Variant& procVars) {
  try {
    if (!NeedLog(condition)) return;
    // A message to the user is not boxed again. DDE_MsgToUser logs its own text under that
    // condition, so boxing it would make the two procedures call each other without end.
    const bool boxed = condition != DdeLogMsgToUser && NeedLog(DdeLogShowInMsgBox);
    // A line that no box shows and no listener takes goes nowhere: it is not made.
    if (!boxed && !RaisedToListeners()) return;
    std::string message = text.Make();
    const std::string marked = MarkedProcName(condition, procName);
    if (boxed) {
      std::int32_t buttons = kOkCancelForeground;
      if (DDE_MsgToUser(Variant(message), module, marked, buttons, Variant("NORVANE-API Tracer")) ==
          platform::ui::answer::kCancel) {
        // Cancel turns off the boxes only; the other bits stay, and lines can still reach
        // listeners.
        Dde().logMode &= ~DdeLogShowInMsgBox;
      }
    }
    // Asked again because a box may have been open in between, and because a boxed line gets here
    // even with no listener.
    if (NeedLog(DdeLogRaiseEvent) && Dde().current) {
      auto current = Dde().current;  // a listener may end the current object
      Variant noError;
      current->RaiseDdeEvent("DdeLogMsg", Variant(std::move(message)), Variant(module),
                             Variant(marked), procArgs, procVars, Variant::Missing(), noError);
    }
  } catch (...) {
    Report("DDE_LogMsg");
  }
}

std::int32_t DDE_MsgToUser(const Variant& message, const std::string& module,
                           const std::string& procName, std::int32_t& buttons, const Variant& title,
                           const Variant& helpFile, const Variant& helpContext) {
  using platform::automation::CLng;
  using platform::automation::CStr;
  try {
    const std::string boxTitle = title.IsMissing() ? "NORVANE-API" : CStr(title);
    // The sum is written back to the caller's variable: 37 becomes 65573. The test keeps a second
    // call with the same variable from adding the flag twice.
    if ((buttons & kForeground) == 0) buttons += kForeground;
    const std::string text = CStr(message);
    std::string prompt = text;
    if (Dde().logMode != 0) prompt += "\r\n[" + module + "." + procName + "] ";
    const std::int32_t answer = platform::ui::ShowMessageBox(
        prompt, boxTitle, buttons, helpFile.IsMissing() ? std::string() : CStr(helpFile),
        helpContext.IsMissing() ? 0 : CLng(helpContext));
    if (NeedLog(DdeLogMsgToUser)) {
      // Logged only after the box has closed, and without the bracketed module and procedure that
      // the prompt may show, since both are passed separately.
      DDE_LogMsg(DdeLogMsgToUser, "[" + boxTitle + ":] " + text, module, procName);
    }
    return answer;
  } catch (...) {
    Report("DDE_MsgToUser");
    return 0;
  }
}

}  // namespace nrvsw
