// The GUI callback entry: the one place where a GUI function number runs inside the CAD process.
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "gui/AddInLoaded.h"
#include "gui/mdlswGUI.h"
#include "nrv/NrvEnums.h"
#include "platform/win/Processes.h"
#include "session/OleBusyDialogsOff.h"
#include "session/SessionApp.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {

// The result decides whether numbers 1 to 95 run at all: without a connection RunNumber stops
// before it touches the document or the time-outs.
bool ConnectNorvane(clsApp& app) {
  std::int32_t connectType = NrvCbConnection;
  bool silent = false;
  return app.EDM_GetConnection(connectType, silent);
}

// Number 98: custom event handling and the check of pull-down item 98 change together.
void SwitchCustomEventHandling(clsISldWorks4EDM& session) {
  // The displayed status serves as the state of the switch. Status 1 turns handling on and becomes
  // 3; status 3 turns it off and becomes 1. With another status neither is touched.
  const std::int32_t status =
      session.GUIDisplayStatus(kGuiTypePullDownMenu, kGuiFuncCustomEventHandling);
  std::int32_t newStatus = 0;
  if (status == kGuiStatusUncheckedEnabled) {
    session.SetCustomEventHandlingEnabled(true);
    newStatus = kGuiStatusCheckedEnabled;
  } else if (status == kGuiStatusCheckedEnabled) {
    session.SetCustomEventHandlingEnabled(false);
    newStatus = kGuiStatusUncheckedEnabled;
  } else {
    return;
  }
  session.SetGUIDisplayStatus(kGuiTypePullDownMenu, kGuiFuncCustomEventHandling, newStatus);
}

// Runs the number; true when Norvane was reached for it.
bool RunNumber(std::int32_t ItemNumber, clsISldWorks4EDM& session, clsApp& app) {
  // The free numbers 72 to 93 pass this test too. They connect, find no row in RunRow, and still
  // return true, so the GUI is refreshed.
  if (ItemNumber >= 1 && ItemNumber <= 95) {
    if (!ConnectNorvane(app)) return false;
    // Has to come before the call, because SW_CallFuncByGUICallback reads the document's name and
    // type from the session.
    session.SetActiveDoc();
    // Norvane's long DDE time-outs for the call, reset on every way out.
    app.EDM_SetLongTimeOut();
    const CleanUpOnExit resetTimeOuts(CleanUpError::IntoErr, [&app] { app.EDM_ReSetTimeOut(); });
    Variant number(ItemNumber);
    SW_CallFuncByGUICallback(number);
    return true;
  }
  if (ItemNumber == kGuiFuncCustomEventHandling) {
    SwitchCustomEventHandling(session);
    return false;
  }
  // The order avoids a connection attempt while the add-in is not loaded. A true result makes the
  // caller refresh the GUI.
  if (ItemNumber == kGuiFuncWakeUp) return gAddInLoaded && ConnectNorvane(app);
  return false;
}

}  // namespace

void SW_OnGUICallback(std::int32_t& ItemNumber) {
  ProcScope scope(kGuiModule, "SW_OnGUICallback", {{"ItemNumber", ItemNumber}});
  bool connected = false;
  // Kept outside the try block, so that the handler can tell whether the session was found before
  // the failure.
  clsISldWorks4EDM* session = nullptr;
  OleBusyDialogsOff dialogs;
  try {
    session = &Existing(gSldWorks4EDM);
    dialogs.SwitchOff(session->MessageHandler());
    // A callback arriving while another runs skips the whole block. It still restores the dialogs
    // and logs, with connected false.
    if (!session->GUICallbackBusy()) {
      clsApp& app = SessionApp();
      // The stored functions run here before the busy mark is set and again below after it is
      // cleared, not under it.
      app.ExecBlockedFuncs();
      session->SetGUICallbackBusy(true);
      connected = RunNumber(ItemNumber, *session, app);
      // Has to be cleared before RefreshGUI, which does nothing while a GUI function is running.
      session->SetGUICallbackBusy(false);
      app.ExecBlockedFuncs();
      if (connected) {
        // Set again because the function may have changed which document is active, and the menus
        // depend on that document's type.
        session->SetActiveDoc();
        session->RefreshGUI();
      }
    }
  } catch (...) {
    scope.ReportError();
    // Without this a failed function would leave the mark set, and later callbacks would be
    // refused. ResumeNext covers a second failure while clearing it.
    if (session) ResumeNext([session] { session->SetGUICallbackBusy(false); });
  }
  // Placed after the handler, so the dialogs are restored on the normal path and after an error.
  dialogs.Restore();
  scope.Var("ItemNumber", ItemNumber);
  scope.Var("GUI_InfoAvailable", connected);
  scope.Var("GUI_DisplayStatus", connected);
  scope.Var("AddInLoaded", gAddInLoaded);
  scope.Var("ServerBusyDialogWasEnabled", dialogs.ServerBusyDialogWasEnabled());
  scope.Var("NotRespondingDialogWasEnabled", dialogs.NotRespondingDialogWasEnabled());
  scope.Var("ProcessID", static_cast<std::int32_t>(platform::win::GetCurrentProcessId()));
  scope.Var("ThreadID", static_cast<std::int32_t>(platform::win::GetCurrentThreadId()));
}

std::int32_t SW_OnSetGUIDisplayStatus(std::int32_t&, std::int32_t&, std::int32_t&,
                                      std::int32_t& NewStatus) {
  return NewStatus;
}

std::int32_t SW_OnGetGUIDisplayStatus(std::int32_t&, std::int32_t&, std::int32_t& Status) {
  return Status;
}

}  // namespace nrvsw
