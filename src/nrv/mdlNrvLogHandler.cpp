/*
 * Filters the connection layer's trace lines by the bits of one mode and shows, raises or holds
 * those that pass. NRV_LogMsg is the centre: it makes the text, may show it through NRV_MsgToUser,
 * then sends it to the event or the buffer. NRV_MsgToUser in turn logs the user's answer through
 * NRV_LogMsg. NRV_SetLogMode decides what becomes of held lines when the mode changes. Mode,
 * buffer and connection sit in one shared state.
 */
#include "nrv/mdlNrvLogHandler.h"

#include <vector>

#include "dde/clsDDE.h"
#include "dde/clsDDEconst.h"
#include "foundation/Err.h"
#include "foundation/FoundationSeams.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvErrorHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/ui/MessageBox.h"

namespace nrvsw {

using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "mdlNrvLogHandler";

using TracerState = detail::NrvTracerState;

TracerState& Tracer() { return detail::NrvTracer(); }

// The error branch of the tracer's procedures: set Err, hand it to the layer's error handler.
void ReportToNrvErrorHandler(const char* procName) {
  // Needs an exception in flight, so this may be called only from a catch block. Err must be
  // filled first, as NrvErrorHandler returns early when its number is 0.
  Err().SetFromCurrentException();
  NrvErrorHandler(kModule, procName);
}

// An entry of the connection text table; empty where the table has none.
std::string ConnectionText(std::int32_t index) {
  const auto& globals = detail::NrvState().globals;
  const Variant& table = globals.TxTable;
  if (!table.IsArray()) return {};
  const SafeArray& texts = table.AsArray();
  // The index counts from the connection texts' own offset in a larger table: with an offset of
  // 500, index 45 reads entry 545. A position outside the table's bounds gives an empty text.
  const std::int32_t at = globals.TxNrvOffset + index;
  if (!texts.IsDimensioned() || at < texts.LBound() || at > texts.UBound()) return {};
  return CStr(texts.At(at));
}

std::string AnswerName(std::int32_t answer) {
  switch (answer) {
    case 1: return ConnectionText(45);  // OK
    case 2: return ConnectionText(57);  // Cancel
    case 4: return ConnectionText(68);  // Retry
    case 5: return ConnectionText(69);  // Ignore
    case 6: return ConnectionText(55);  // Yes
    case 7: return ConnectionText(56);  // No
    // Abort, 3, has no text here, and NRV_MsgToUser adds no answer for it either.
    default: return {};
  }
}

void RaiseLine(const char* eventName, const std::string& message, const std::string& module,
               const std::string& procName, const Variant& procArgs, const Variant& procVars) {
  // A copy of the pointer, so the connection outlives the event even if a listener calls
  // SetNrvObject.
  auto connection = Tracer().connection;
  if (!connection) return;
  Variant noError = Variant::Nothing();
  connection->RaiseNrvEvent(eventName, Variant(message), Variant(module), Variant(procName),
                            procArgs, procVars, noError);
}

// Fits the channel's function pointer, which takes four arguments and can't use the default ones
// of NRV_LogMsg.
void LogToChannel(std::int32_t condition, const LogText& msg, const std::string& module,
                  const std::string& proc) {
  NRV_LogMsg(condition, msg, module, proc);
}

void ErrorToChannel(const std::string& module, const std::string& proc, const Variant& args,
                    const Variant& vars) {
  NrvErrorHandler(module, proc, args, vars);
}

}  // namespace

namespace mdlNrvLogHandler {
void SetNrvObject(const std::shared_ptr<NRV4CAD3D>& connection) {
  Tracer().connection = connection;
}
std::shared_ptr<NRV4CAD3D> NrvObject() { return Tracer().connection; }
}  // namespace mdlNrvLogHandler

void NRV_SetLogMode(std::int32_t mode) {
  try {
    auto& tracer = Tracer();
    const std::int32_t oldMode = tracer.mode;
    // Stored before the replay below, because NrvLogMsgFromBuffer picks lines by the mode in
    // force.
    tracer.mode = mode;
    // Held lines are touched only when the old mode was non-zero and didn't raise: they are
    // replayed if the new mode raises, otherwise dropped. Coming from mode 0 or from a raising
    // mode, the buffer stays as it is.
    if (oldMode != 0 && (oldMode & NrvLogRaiseEvent) == 0) {
      if (mode & NrvLogRaiseEvent) {
        NrvLogMsgFromBuffer();
      } else {
        tracer.buffer.clear();
      }
    }
    if (tracer.connection) {
      if (auto dde = tracer.connection->DDEObject()) {
        // The DDE object gets the full mode only when calls or preparations are traced; otherwise
        // the NrvLogAnyMsg bits are taken out first.
        const bool tracesCalls = (mode & (NrvLogCalls | NrvLogPreps)) != 0;
        dde->SetDDE_Parameter(DDE_Logmode, 0, Variant(tracesCalls ? mode : (mode & ~NrvLogAnyMsg)));
      }
    }
  } catch (...) {
    Err().SetFromCurrentException();
    if ((Tracer().mode & NrvLogHiddenMsg) || detail::NrvState().globals.NrvIsDebug) {
      // The box can itself change Err, so the error is saved and put back for NrvErrorHandler to
      // see the original one.
      const platform::automation::RuntimeError saved = Err().ToError();
      std::int32_t buttons = 0;
      NRV_MsgToUser(
          Variant("Will call NrvErrorHandler; Err.Number = " + std::to_string(saved.Number())),
          kModule, "NRV_SetLogMode", buttons);
      Err().Set(saved);
    }
    NrvErrorHandler(kModule, "NRV_SetLogMode");
  }
}

std::int32_t NRV_GetLogMode() { return Tracer().mode; }

bool NRV_NeedLog(std::int32_t condition) { return LogModeAdmits(Tracer().mode, condition); }

void NRV_LogMsg(std::int32_t condition, const LogText& text, const std::string& module,
                const std::string& procName, const Variant& procArgs, const Variant& procVars) {
  try {
    // A line nothing takes is not made: the buffer, once full, drops the lines that reach it.
    if (!NRV_TakesLine(condition)) return;
    // The text is made only after the check above, which spares the work for lines nobody takes.
    const std::string message = text.Make();
    const std::string marked = MarkedProcName(condition, procName);
    // The mode is read anew at each step: a Cancel in a nested box counts here too.
    if (condition != NrvLogMsgToUser && (Tracer().mode & NrvLogShowInMsgBox)) {
      std::int32_t buttons = vbOKCancel | vbMsgBoxSetForeground;
      if (NRV_MsgToUser(Variant(message), module, marked, buttons, Variant(kNrvTracerTitle)) ==
          vbCancel) {
        // Cancel takes away only the box bit. The current line still goes on to the event or the
        // buffer.
        Tracer().mode &= ~NrvLogShowInMsgBox;
      }
    }
    if ((Tracer().mode & NrvLogRaiseEvent) == 0) {
      // The result is ignored, so a line that no longer fits is lost without an error.
      NrvLogMsgToBuffer(condition, message, module, marked, procArgs, procVars);
      return;
    }
    RaiseLine("NrvLogMsg", message, module, marked, procArgs, procVars);
  } catch (...) {
    ReportToNrvErrorHandler("NRV_LogMsg");
  }
}

std::int32_t NRV_MsgToUser(const Variant& message, const std::string& module,
                           const std::string& procName, std::int32_t& buttons, const Variant& title,
                           const Variant& helpFile, const Variant& helpContext) {
  try {
    std::string caption;
    if (!title.IsMissing()) {
      caption = CStr(title);
    } else {
      auto connection = Tracer().connection;
      // The default caption needs both the connection, to choose between texts 92 and 93, and the
      // application object that supplies them. The error raised here lands in this function's own
      // catch; callers that pass a title avoid the condition.
      if (!connection || !AppExists()) {
        platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
      }
      caption = AppGetText(connection->IsOxaAddIn() ? 92 : 93);
    }
    if ((buttons & vbMsgBoxSetForeground) == 0) buttons |= vbMsgBoxSetForeground;
    const std::string text = CStr(message);
    const std::int32_t answer = platform::ui::ShowMessageBox(
        text, caption, buttons, helpFile.IsMissing() ? std::string() : CStr(helpFile),
        helpContext.IsMissing() ? 0 : CLng(helpContext));
    if (NRV_NeedLog(NrvLogMsgToUser)) {
      std::string logText = text;
      // Only answers from OK to No, Abort excepted, have a name to add. An answer of 6 logs the
      // text, a colon, a line break and connection text 55.
      if (answer != vbAbort && answer >= vbOK && answer <= vbNo) {
        logText += ":\r\n" + AnswerName(answer);
      }
      NRV_LogMsg(NrvLogMsgToUser, "[" + caption + ":] " + logText, module, procName);
    }
    return answer;
  } catch (...) {
    ReportToNrvErrorHandler("NRV_MsgToUser");
    // Reached only if the error handler returns; an error that listeners leave pending is raised
    // again and goes to the caller.
    return 0;
  }
}

bool NrvLogMsgToBuffer(std::int32_t condition, const std::string& message,
                       const std::string& module, const std::string& markedProcName,
                       const Variant& procArgs, const Variant& procVars) {
  try {
    auto& buffer = Tracer().buffer;
    if (static_cast<std::int32_t>(buffer.size()) >= kNrvLogBufferMax) return false;
    // The order and number of these six values are a contract with NrvLogMsgFromBuffer, which
    // reads them by position and skips arrays whose bounds are not 0 to 5.
    buffer.emplace_back(SafeArray::Of({Variant(condition), Variant(message), Variant(module),
                                       Variant(markedProcName), procArgs, procVars}));
    return true;
  } catch (...) {
    ReportCaughtError(kModule, "NrvLogMsgToBuffer");
    return false;
  }
}

// Held lines are tested again, against the present mode. Those it doesn't want, or that find no
// connection, are not raised, yet they go with the rest when the buffer is cleared at the end.
bool NrvLogMsgFromBuffer() {
  try {
    // A copy: an error in the middle of the replay leaves the buffer as it was.
    const std::vector<Variant> held = Tracer().buffer;
    for (const Variant& slot : held) {
      if (!slot.IsArray()) continue;
      const SafeArray& line = slot.AsArray();
      if (line.Dimensions() != 1 || line.LBound() != 0 || line.UBound() != 5) continue;
      const std::int32_t condition = CLng(line.At(0));
      const std::string message = CStr(line.At(1));
      const std::string module = CStr(line.At(2));
      const std::string procName = CStr(line.At(3));
      if (NRV_NeedLog(condition) && Tracer().connection) {
        // Replayed lines go out under their own event name, so listeners can tell them from live
        // NrvLogMsg lines. The procedure name was marked when stored and is not marked twice.
        RaiseLine("NrvLogMsgFromBuffer", message, module, procName, line.At(4), line.At(5));
      }
    }
    Tracer().buffer.clear();
    return true;
  } catch (...) {
    ReportCaughtError(kModule, "NrvLogMsgFromBuffer");
    return false;
  }
}

std::int32_t NrvLogBufferCount() { return static_cast<std::int32_t>(Tracer().buffer.size()); }

// An index outside the buffer throws from at(). A negative one turns into a huge unsigned value
// and throws too.
Variant NrvLogBufferLine(std::int32_t index) {
  return Tracer().buffer.at(static_cast<std::size_t>(index));
}

namespace detail {
// Assigns into the existing object rather than making a new one, so the mode address held by
// NrvLogChannel stays valid.
void ResetNrvTracer() { Tracer() = TracerState{}; }
}  // namespace detail

const LogChannel& NrvLogChannel() {
  // Built once with the address of the mode, not its value, so later changes by NRV_SetLogMode
  // show through the channel at once.
  static const LogChannel channel{&LogToChannel, &ErrorToChannel, &Tracer().mode};
  return channel;
}

}  // namespace nrvsw
