// The log mode, its filter and the module's texts.
#include "foundation/ModuleTexts.h"
#include "foundation/Err.h"
#include "foundation/FoundationSeams.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlAppLogHandler_state.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using detail::kLogHandlerModule;
using detail::LogHandler;
using platform::automation::Variant;

// The result reports the state, not this call: once a set was taken, a later call with an unusable
// array still returns true.
bool SetLogText(const Variant& TextArray, std::int32_t FirstIndex) {
  auto& state = LogHandler();
  try {
    if (TakeModuleTexts(TextArray, FirstIndex, state.LogTexts, "SetLogText")) {
      state.textsLoaded = true;
    }
  } catch (...) {
    ReportCaughtError(kLogHandlerModule, "SetLogText");
  }
  return state.textsLoaded;
}

void App_SetLogMode(std::int32_t Mode) {
  auto& state = LogHandler();
  std::int32_t mode = Mode;
  // A mode that selects lines but names no destination gets the log file: 2 becomes 258, while 130
  // (128 + 2) stays as it is because the tracer box is its destination.
  if ((mode & 255) != 0 && (mode & (LogModeWriteFile | NrvLogShowInMsgBox)) == 0) {
    mode += LogModeWriteFile;
  }
  // Set before the tracer is called, so the new mode already applies to the error path below.
  detail::appLogMode = mode;
  state.LogLineLayout = (mode & LogModeLayout1) ? 1 : (mode & LogModeLayout2) ? 2 : 0;
  try {
    // Only the low eight bits go to the tracer, since 256 means writing the file here but raising
    // an event there.
    SetTracerLogMode(mode & 255);
  } catch (...) {
    Err().SetFromCurrentException();
    if (App_NeedLog(NrvLogHiddenMsg) || AppDebug()) {
      App_MsgToUser(
          Variant("Will call CentralErrorHandler; Err.Number = " + std::to_string(Err().Number())),
          kLogHandlerModule, "App_SetLogMode", vbOKOnly, Variant::Missing(), Variant::Missing(),
          Variant::Missing(), MsgBoxTypeWindows);
    }
    CentralErrorHandler(kLogHandlerModule, "App_SetLogMode");
  }
}

std::int32_t App_GetLogMode() { return detail::appLogMode; }

namespace detail {
// Lines from the tracer's source need the calls or preps bit as well as their own: with mode 8
// such a line of condition 8 is dropped, with mode 10 it passes. Condition 0 passes from every
// source.
bool LineAdmitted(std::int32_t condition, const std::string& source) {
  if (!App_NeedLog(condition)) return false;
  return !(platform::automation::EqualsNoCase(source, kNrvApiSource) &&
           !App_NeedLog(NrvLogCalls | NrvLogPreps) && condition != NrvLogErrMsg);
}
}  // namespace detail

std::int32_t App_LogBufferCount() {
  return static_cast<std::int32_t>(LogHandler().LogBuffer.size());
}

}  // namespace nrvsw
