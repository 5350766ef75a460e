// CentralErrorHandler and the handler's texts.
#include "foundation/FoundationSeams.h"
#include "foundation/ModuleTexts.h"
#include "foundation/Err.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppErrorHandler_state.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "foundation/SessionCadApp.h"
#include "foundation/ScopeGuards.h"

namespace nrvsw {

using detail::ErrorHandler;
using detail::kErrorHandlerModule;
using platform::automation::Variant;

// The flag is set but not reset here, so a call that fails after an earlier success still returns
// true.
bool SetErrText(const Variant& TextArray, std::int32_t FirstIndex) {
  auto& state = ErrorHandler();
  try {
    if (TakeModuleTexts(TextArray, FirstIndex, state.ErrTexts, "SetErrText")) {
      state.errTextsLoaded = true;
    }
  } catch (...) {
    ReportCaughtError(kErrorHandlerModule, "SetErrText");
  }
  return state.errTextsLoaded;
}

void ReportCaughtError(const std::string& Module, const std::string& ProcName) {
  Err().SetFromCurrentException();
  CentralErrorHandler(Module, ProcName);
}

void CentralErrorHandler(const std::string& Module, const std::string& ProcName,
                         const Variant& ProcArgs, const Variant& ProcVars) {
  auto& state = ErrorHandler();
  const auto& texts = state.ErrTexts;
  // The error is copied out and cleared before anything else runs, because the boxes and reactions
  // below may set Err() themselves and would overwrite what is to be reported.
  const std::int32_t number = Err().Number();
  const std::string description = Err().Description();
  const std::string source = Err().Source();
  const std::string helpFile = Err().HelpFile();
  const std::string helpContext = std::to_string(Err().HelpContext());
  const std::int32_t lastDllError = Err().LastDllError();
  Err().Clear();

  // Declared outside the try block so that text gathered before a failing reaction still reaches
  // the log line.
  std::string msg;
  try {
    // Drops the session's CAD reference before any box or reaction can use it.
    if (number == kErrRpcBadStubData) SessionCadApp() = nullptr;

    const bool appExists = AppExists();
    const auto showCritical = [&](const std::string& text) {
      AppMsgToUser(Variant(text), Module, ProcName, vbCritical, Variant(description),
                   Variant(helpFile), Variant(helpContext), 0);
    };
    const std::string quotedLogName = "\"" + state.ErrLogFileName + "\"";

    if (IsFileError(number)) {
      msg = texts[0] + "\r\n";
      // This part goes to the box alone; the log line gets just the first text. The wording
      // depends on whether the log is open, and the log's name follows in brackets.
      const std::string detail = (state.ErrLogOpen ? texts[1] : texts[2]) + "\r\n (" + texts[3] +
                                 ": " + quotedLogName + ")";
      if (appExists) showCritical(msg + detail);
    }

    // The flag stops recursion: if AppOnNoServer reports a lost server itself, the nested call
    // skips this block and only writes its line. ClearOnExit resets the flag even when the
    // reaction throws.
    if (IsLostServer(number) && AppExists() && !state.InNoServerHandling) {
      state.InNoServerHandling = true;
      ClearOnExit clear(state.InNoServerHandling);
      AppOnNoServer();
      // The box appears only if the application is not shutting down after the reaction.
      if (!AppShutDown()) {
        msg = texts[4] + "\r\n";
        showCritical(msg + texts[1] + " (" + quotedLogName + ")");
      }
    }
  } catch (...) {
    // The handler never raises: it runs inside error branches, whose callers go on with their
    // clean-up. A reaction that fails (the lost-server step of the application core) still leaves
    // the error line below.
  }

  std::string text = msg;
  if (lastDllError != 0) {
    text += texts[6] + " " + std::to_string(lastDllError) + "\r\n\r\n";
  }
  // For number 70 with the description Permission denied, this adds the sixth text, 70 and a
  // colon, then the quoted description and the handler's name on lines of their own. A DLL error,
  // if there is one, stands before it.
  if (number != 0) {
    text += texts[5] + " " + std::to_string(number) + ":\r\n'" + description + "'\r\n(" +
            kErrorHandlerModule + ".CentralErrorHandler)";
  }

  // Error lines always pass the filter; App_LogMsg reports its own failures.
  App_LogMsg(NrvLogErrMsg, text, Module, ProcName, ProcArgs, ProcVars, source);
}

}  // namespace nrvsw
