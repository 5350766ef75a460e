// The door of every named function: placement, the blocked store, running here
// or forwarding to the other library, and what the outermost call switches
// around it (the diagnostic log mode, the host's OLE busy dialogs, a CAD
// session opened on demand, the function-information dialog).
#include <optional>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "foundation/ScopeGuards.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "session/OleBusyDialogsOff.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_state.h"
#include "session/mdlswSession.h"

namespace nrvsw {

using platform::automation::CBool;
using platform::automation::ObjectRef;
using platform::automation::Variant;
using namespace detail;

namespace {

constexpr const char* kProc = "SW_CallFunc";
// The add-in's GUI functions that show and hide its function-information
// dialog.
constexpr const char* kShowInfoDialog = "MenuItem96";
constexpr const char* kHideInfoDialog = "MenuItem97";
constexpr const char* kBlockedMessage =
    "The DDE-Connection to NORVANE is blocked for DdeExecute calls!";
// The log mode bits that a diagnostic mode is compared with.
constexpr std::int32_t kLogModeBits = 127;

// Upper-cases both sides, so case does not matter, but the whole name must match; a listed name
// that is only part of FnName does not count.
bool IsDiagnosticFunc(const std::string& FnName) {
  const std::string name = platform::automation::UCase(FnName);
  for (const auto& listed : DiagnosticLogFuncNames) {
    if (platform::automation::UCase(listed) == name) return true;
  }
  return false;
}

// Outside the add-in: swApp follows the session, which is released when it no
// longer answers; then the session is opened as the application settings allow.
void OpenCadSession(clsISldWorks4EDM& session) {
  // After these three cases gSwApp is either the answering session or empty. Clearing a dead
  // session comes before OpenSession, which therefore never starts from a stale one.
  if (!session.Session()) {
    gSwApp = nullptr;
  } else if (session.IsValidSession()) {
    gSwApp = session.Session();
  } else {
    session.SetSession(nullptr);
    gSwApp = nullptr;
  }
  clsApp& app = Existing(ThisApp);
  // The attach flag is set on the session only when OpenSession returns true; otherwise the
  // session is left as it is.
  if (session.OpenSession(app.CAD_AutomaticAppStart(), app.CAD_DisableCreateObject(),
                          app.CAD_ShowProcessViewer())) {
    platform::automation::SetProperty(session.Session(), kCadAttachFlagProperty, true);
  }
}

void AskAddIn(const char* guiFunction) {
  Variant noArgs("");
  SW_CallbackAddIn(kAddInLibraryName, guiFunction, noArgs);
}

}  // namespace

// Returns -99 for an unsupported function, -1 when an error came before an answer, and otherwise
// the result of StoreFunc, the local call or the forwarded call. Errors in the body are reported
// in the catch block and not passed on.
std::int32_t SW_CallFunc(const std::string& FnName, Variant& FnArgs, const ObjectRef& swDoc,
                         std::int32_t EDM_Context, bool EDM_IsInContext,
                         const std::string& EDM_ContextFile, const std::string& EDM_ContextKEY,
                         std::int32_t EDM_ReturnType) {
  // The count holds for the whole call. A function that calls back into this one sees 2 or more,
  // so it skips the dialogs, the session opening and the log mode switch.
  const CountInScope level(FuncCalls().RunLevel);
  const std::int32_t RunLevel = level.Value();
  const bool outermost = RunLevel == 1;
  const bool diagnosticMode = DiagnosticLogMode > 0 && outermost;
  bool DiagnosticLog = false;
  std::int32_t OldLogMode = 0;
  std::int32_t NewLogMode = 0;
  // Stays empty until the session has been asked. An empty optional equals neither true nor false,
  // so after an early error both clean-up branches at the end are skipped.
  std::optional<bool> addInSession;
  std::optional<bool> showInfoDialog;
  OleBusyDialogsOff dialogs;
  std::int32_t result = 0;
  bool answered = false;
  // Asks the session once and keeps the answer, so showing and hiding the dialog follow the same
  // decision even if the setting changes during the call. An empty item counts as no.
  const auto showInfo = [&showInfoDialog] {
    if (!showInfoDialog) {
      const Variant item = SessionInfo("OXA_ShowFuncInfoDlg");
      showInfoDialog = !item.IsEmpty() && CBool(item);
    }
    return *showInfoDialog;
  };

  try {
    if (diagnosticMode && IsDiagnosticFunc(FnName)) {
      DiagnosticLog = true;
      clsApp& app = Existing(ThisApp);
      OldLogMode = app.LogMode();
      // Only the low seven bits are compared. With DiagnosticLogMode 5, an old mode of 133 (128 +
      // 5) gives 133 & 127 = 5, so the mode is kept and nothing has to be restored.
      if ((OldLogMode & kLogModeBits) == DiagnosticLogMode) {
        NewLogMode = OldLogMode;
      } else {
        app.SetLogMode(DiagnosticLogMode);
        // Read back instead of assumed, because the restore at the end compares the mode the
        // application really holds.
        NewLogMode = app.LogMode();
      }
    }
    // Built and logged after the mode switch, so the entry line already falls under the diagnostic
    // mode.
    NameValues entry{
        {"FnName", Quote(FnName)}, {"RunLevel", RunLevel}, {"DiagnosticLog", DiagnosticLog}};
    if (diagnosticMode) {
      entry.emplace_back("DiagnosticLogMode", DiagnosticLogMode);
      entry.emplace_back("OldLogMode", OldLogMode);
    }
    LogLines(NrvLogProcEntry, kProc, entry);

    bool UnSupported = false;
    const bool inAddIn = SW_IsAddInFunc(FnName, UnSupported);
    clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
    addInSession = session.IsAddInSession();
    if (UnSupported) {
      result = -99;
      answered = true;
    } else {
      bool blocked = false;
      if (*addInSession) {
        // Must precede the connection check and the forwarded call, so that both run with the busy
        // dialogs off. Only the outermost call switches them, and only it restores them.
        if (outermost) dialogs.SwitchOff(session.MessageHandler());
        blocked = Existing(gNRV4CAD3D).ConnectionIsBlocked(true);
      } else if (outermost && session.NeedsSwSession(FnName)) {
        OpenCadSession(session);
        if (showInfo()) AskAddIn(kShowInfoDialog);
      }

      if (blocked) {
        App_LogMsg(NrvLogHiddenMsg, std::string(kBlockedMessage) + "\r\nFnName=" + Quote(FnName),
                   kFuncCallsModule, kProc);
        result = session.StoreFunc(FnName, FnArgs, swDoc, EDM_Context, EDM_IsInContext,
                                   EDM_ContextFile, EDM_ContextKEY, EDM_ReturnType);
      } else if (inAddIn == *addInSession) {
        // swDoc is const while the callee takes a document it may replace. The copy takes such a
        // change, and the caller's reference stays as it was.
        ObjectRef document = swDoc;
        result = SW_CallFuncByStringArgs(FnName, FnArgs, document);
      } else if (*addInSession) {
        // Here the session belongs to the add-in but the function does not, so the call goes out
        // over the connection. It carries the context values but not swDoc.
        INRV4CAD3D& connection = Existing(gNRV4CAD3D);
        result =
            connection.OxaCall(connection.OxaAppProgID(), FnName, FnArgs, EDM_Context,
                               EDM_IsInContext, EDM_ContextFile, EDM_ContextKEY, EDM_ReturnType);
      } else {
        result = SW_CallbackAddIn(kAddInLibraryName, FnName, FnArgs);
      }
      // Set last, so an error in any branch above still turns the result into -1.
      answered = true;
    }
  } catch (...) {
    ReportFuncError(kProc, FnName);
    // A failure before the function answered is no success.
    if (!answered) result = -1;
  }

  if (outermost && addInSession == false) {
    ResumeNext([&] {
      if (showInfo()) AskAddIn(kHideInfoDialog);
    });
  }
  if (outermost && addInSession == true) ResumeNext([&dialogs] { dialogs.Restore(); });
  // Logged before the log mode is put back, so the entry and exit lines of a diagnostic call are
  // written under the same mode.
  ResumeNext([&] {
    NameValues exit{{"FnName", Quote(FnName)},
                    {"RunLevel", RunLevel},
                    {"ServerBusyDialogWasEnabled", dialogs.ServerBusyDialogWasEnabled()},
                    {"NotRespondingDialogWasEnabled", dialogs.NotRespondingDialogWasEnabled()},
                    {"DiagnosticLog", DiagnosticLog}};
    if (diagnosticMode) {
      exit.emplace_back("DiagnosticLogMode", DiagnosticLogMode);
      exit.emplace_back("NewLogMode", NewLogMode);
    }
    LogLines(NrvLogProcExit, kProc, exit);
  });
  // With old mode 3 and diagnostic mode 5, NewLogMode reads 5 and the mode goes back to 3 here.
  // When the mode was kept, both values are equal and nothing is set.
  if (diagnosticMode && DiagnosticLog && NewLogMode != OldLogMode) {
    ResumeNext([OldLogMode] { Existing(ThisApp).SetLogMode(OldLogMode); });
  }
  return result;
}

}  // namespace nrvsw
