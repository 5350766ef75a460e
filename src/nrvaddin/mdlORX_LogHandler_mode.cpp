// The manager's log mode, its log calls and its message boxes.
#include "app/clsApp.h"
#include "foundation/Err.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "nrvaddin/mdlNrvAddInMgr.h"
#include "nrvaddin/mdlORX_ErrorHandler.h"
#include "nrvaddin/mdlORX_LogHandler.h"
#include "nrvaddin/mdlORX_LogHandler_state.h"
#include "platform/automation/Convert.h"
#include "platform/ui/MessageBox.h"

namespace nrvsw {

using detail::kOrxLogModule;
using detail::OrxLog;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::Variant;
namespace answer = platform::ui::answer;

namespace detail {
OrxLogState& OrxLog() {
  // Not deleted, so errors reported late during unload still find their state. The writer, the
  // mode functions and the error handler all work on this one object.
  static auto* state = new OrxLogState;
  return *state;
}

// Does not close the log file. fileNo goes back to 0, so an open file has to be closed through
// ORX_DisableErrLogging before this call.
void ResetOrxLogHandler() { OrxLog() = OrxLogState{}; }
}  // namespace detail

namespace {

// A box shown without a title while the application's texts cannot be reached.
constexpr const char* kFallbackTitle = "NrvSldWorks";

std::string DefaultTitle() {
  // Both globals are needed: the connection object decides between texts 92 and 93, and the
  // application supplies them.
  if (!ThisApp || !gNRV4CAD3D) return kFallbackTitle;
  return ThisApp->Text(gNRV4CAD3D->IsOxaAddIn() ? 92 : 93);
}

// The user's decision as the log shows it.
std::string DecisionText(const std::string& msg, const std::string& boxText,
                         std::int32_t answered) {
  static constexpr struct {
    std::int32_t answer;
    std::int32_t managerText;
    const char* word;
  } kAnswers[] = {{answer::kOk, 545, "OK"},       {answer::kCancel, 597, "Cancel"},
                  {answer::kRetry, 598, "Retry"}, {answer::kIgnore, 599, "Ignore"},
                  {answer::kYes, 595, "Yes"},     {answer::kNo, 596, "No"}};
  for (const auto& known : kAnswers) {
    if (known.answer != answered) continue;
    // With a manager the words come from its text table, where 540 and 595 have no fallback: "Go?"
    // answered with Yes is logged as "Go? -", then "Text_540=Text_595" until the table is filled.
    // Without a manager the lines read "Go?:" and "User decision=Yes".
    if (ORX_ManagerRegistered()) {
      return msg + " -\r\n" + ORX_GetText(540) + "=" + ORX_GetText(known.managerText);
    }
    return msg + (answered == answer::kOk ? " -" : ":") + "\r\nUser decision=" + known.word;
  }
  // An answer not in the list, such as kNone when no box was shown, logs the full box text with
  // its module and procedure.
  return boxText;
}

void LogToChannel(std::int32_t condition, const LogText& msg, const std::string& module,
                  const std::string& proc) {
  ORX_LogMsg(condition, msg.Make(), module, proc);
}

void ErrorToChannel(const std::string& module, const std::string& proc, const Variant& args,
                    const Variant& vars) {
  ORX_ErrorHandler(module, proc, args, vars);
}

}  // namespace

void ORX_SetLogMode(std::int32_t mode) {
  auto& state = OrxLog();
  try {
    // A log level without a destination would write nothing, so the file is added: 33 becomes 161.
    // Mode 65 already has the tracer box and stays, and so does 256, which sets a layout but no
    // level.
    if ((mode & 0xFF) != 0 && (mode & (kOrxLogToFile | kOrxLogTracerBox)) == 0) {
      mode += kOrxLogToFile;
    }
    state.logMode = mode;
    // Layout 1 wins when both layout bits are set, so 768 gives 1.
    state.lineLayout = (mode & kOrxLogLayout1) ? 1 : (mode & kOrxLogLayout2) ? 2 : 0;
    if (gNRV4CAD3D) {
      std::int32_t low = mode & 0xFF;
      gNRV4CAD3D->SetLogMode(low);
    }
  } catch (...) {
    Err().SetFromCurrentException();
    if (ORX_NeedLog(NrvLogHiddenMsg)) {
      // The box can log the user's decision and run into errors of its own. The error is therefore
      // saved and put back, so that the handler below reports the original one.
      const auto saved = Err().ToError();
      ORX_MsgToUser(
          Variant("Will call ORX_ErrorHandler; Err.Number = " + std::to_string(saved.Number())),
          kOrxLogModule, "ORX_SetLogMode", 0);
      Err().Set(saved);
    }
    ORX_ErrorHandler(kOrxLogModule, "ORX_SetLogMode");
  }
}

std::int32_t ORX_GetLogMode() { return OrxLog().logMode; }
std::int32_t ORX_LineLayout() { return OrxLog().lineLayout; }

// With mode 129, level 1 passes and level 2 does not.
bool ORX_NeedLog(std::int32_t level) { return level == 0 || (level & OrxLog().logMode) != 0; }

// A line passes up to three stations: the tracer box, the file, and a last box if it was neither
// written nor shown. Level 0 goes to the file even when the mode lacks bit 128.
void ORX_LogMsg(std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
                const std::string& ProcName, const Variant&, const Variant&,
                const std::string& SourceApp) {
  auto& state = OrxLog();
  try {
    if (!ORX_NeedLog(LogCondition)) return;
    // A line of this level counts as seen and opens no tracer box. This ends the recursion with
    // ORX_MsgToUser, which logs the decision made in a box at exactly this level.
    bool shown = LogCondition == NrvLogMsgToUser;
    if (LogCondition != NrvLogMsgToUser && ORX_NeedLog(kOrxLogTracerBox)) {
      if (ORX_MsgToUser(Variant(Msg), Module, ProcName, vbOKCancel | vbMsgBoxSetForeground,
                        Variant(kOrxTracerTitle)) == answer::kCancel) {
        // Cancel ends the tracer boxes for later lines; the current line still goes on to the
        // file. The mode is changed directly, so the connection object is not told.
        state.logMode &= ~kOrxLogTracerBox;
      }
      shown = true;
    }
    if (LogCondition != 0 && !ORX_NeedLog(kOrxLogToFile)) return;
    ORX__PrintLogMsg(Msg, Module, ProcName, SourceApp);
    // Read after the print call, because the writer switches logEnabled off when it fails.
    if (state.logEnabled || shown || state.declined) return;
    // Neither written nor seen: the user is told, in a box with a head of its own.
    const std::string head =
        ORX_ManagerRegistered()
            ? ORX_GetText(568) + "(" + ORX_GetText(569) + "):\r\n\r\n"
            : std::string("LogMessage (Print in LogFile is not enabled):\r\n\r\n");
    if (ORX_MsgToUser(Variant(head + Msg), Module, ProcName, vbOKCancel) == answer::kCancel) {
      // Stays set until the state is reset, so later lines that cannot be written are dropped
      // without a box. OK lets such boxes go on appearing.
      state.declined = true;
    }
  } catch (...) {
    Err().SetFromCurrentException();
    ORX_ErrorHandler(kOrxLogModule, "ORX_LogMsg");
  }
}

std::int32_t ORX_MsgToUser(const Variant& Msg, const std::string& Module, const std::string& Proc,
                           std::int32_t Buttons, const Variant& Title, const Variant& Helpfile,
                           const Variant& Context, std::int32_t MsgBoxType) {
  try {
    const std::string title = Title.IsMissing() ? DefaultTitle() : CStr(Title);
    const std::string msg = CStr(Msg);
    const std::string boxText = msg + "\r\n\r\n[" + Module + "." + Proc + "] ";
    if (MsgBoxType == 0) MsgBoxType = 1;
    std::int32_t answered = answer::kNone;
    if (MsgBoxType == 1) {
      answered = platform::ui::ShowMessageBox(boxText, title, Buttons | vbMsgBoxSetForeground,
                                              Helpfile.IsMissing() ? std::string() : CStr(Helpfile),
                                              Context.IsMissing() ? 0 : CLng(Context));
    }
    // Boxes about a line carry the module and procedure of that line. This is true only for lines
    // naming ORX_LogMsg itself, such as the report of an error caught there; their decisions are
    // not logged.
    const bool fromTheLog = Module == kOrxLogModule && Proc == "ORX_LogMsg";
    if (!fromTheLog && ORX_NeedLog(NrvLogMsgToUser)) {
      ORX_LogMsg(NrvLogMsgToUser, DecisionText(msg, boxText, answered), Module, Proc);
    }
    return answered;
  } catch (...) {
    Err().SetFromCurrentException();
    ORX_ErrorHandler(kOrxLogModule, "ORX_MsgToUser");
    return 0;
  }
}

const LogChannel& OrxLogChannel() {
  static const LogChannel channel{&LogToChannel, &ErrorToChannel};
  return channel;
}

}  // namespace nrvsw
