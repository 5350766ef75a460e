// The function progress window as a window: loading, the modal display, closing, its events, and
// the library's one window object with the session's slots.
#include <memory>

#include "app/mdlAppGlobals.h"
#include "dialogs/mdlDialogs.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "gui/frmSwFuncBusy.h"
#include "gui/frmSwFuncBusy_steps.h"
#include "gui/frmSwFuncBusy_tables.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/ui/ImageCombo.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Timer.h"
#include "platform/win/WindowTable.h"
#include "session/SessionApp.h"
#include "session/SessionFunctionSeams.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::SingleLine;
using detail::Step;

// Every line of the window carries the window's name.
constexpr const auto& kModule = kFrmSwFuncBusyModule;

// ---------------------------------------------------------------- showing and closing

void frmSwFuncBusy::LoadForm() {
  ProcScope scope(kModule, "LoadForm", {{"Loaded", switches.Loaded}});
  // Loaded is not set here but at the end of Form_Load, which is why it is logged both before and
  // after this step.
  Step(scope, [this] { Load(); });
  scope.Var("Loaded", switches.Loaded);
}

void frmSwFuncBusy::DisplayForm() {
  ProcScope scope(kModule, "DisplayForm", {{"Visible", Visible()}});
  Step(scope, [this] {
    // A form that is already up is not shown a second time. With a modal display the lines below
    // run only after the window has gone.
    if (!IsFormVisible()) Show(true);
  });
  scope.Var("Visible", Visible());
}

void frmSwFuncBusy::HideForm() {
  ProcScope scope(kModule, "HideForm", {{"Loaded", switches.Loaded}, {"Visible", Visible()}});
  // The mode kCode matters: Form_QueryUnload neither refuses it nor counts it as a cancellation,
  // so closing from code leaves Canceled alone.
  Step(scope, [this] { Unload(platform::ui::unload_mode::kCode); });
  scope.Var("Loaded", switches.Loaded);
  scope.Var("Visible", Visible());
}

// Loaded is tested first, so Visible() is not asked of a window that is not loaded.
bool frmSwFuncBusy::IsFormVisible() const { return switches.Loaded && Visible(); }

void frmSwFuncBusy::OnCancel() {
  ProcScope scope(kModule, "OnCancel", {{"Canceled", switches.Canceled}});
  // Only raises the flag; this method neither closes the window nor stops the call.
  switches.Canceled = true;
  scope.Var("Canceled", switches.Canceled);
}

// ---------------------------------------------------------------- window events

void frmSwFuncBusy::Form_Initialize() {
  // Both delays are chosen once, when the form object is initialised, and are longer when
  // gAppDebug is set: 100 instead of 10, and 20 instead of 1.
  defaultTriggerDelay_ = gAppDebug ? 100 : 10;
  oxaCallTriggerDelay_ = gAppDebug ? 20 : 1;
}

void frmSwFuncBusy::Form_Load() {
  ProcScope scope(kModule, "Form_Load",
                  {{"IsGUICall", isGUICall_}, {"IsOXACall", isOXACall_}, {"hWnd", hWnd()}});
  Step(scope, [this] { SetCaption(SessionApp().Text(75)); });
  // The built-in icon is set first and stays in place when the path read below is empty or its
  // file does not exist.
  icon = kOwnIcon;
  Step(scope, [this] {
    iconFile_ = Existing(gNRV4CAD3D).Icon();
    if (!iconFile_.empty() && FileExists(iconFile_)) icon = iconFile_;
  });
  // Loading leaves the call trigger switched off; nothing in this method turns it on.
  Step(scope, [this] { callTrigger_->SetEnabled(false); });
  for (platform::ui::ImageCombo* list : {imgCmbSW_, imgCmbNrv_}) {
    list->imageList = imgLstNrvSWApps_->Name();
    list->visible = false;
  }
  swComboItems_ = imgCmbSW_;
  nrvComboItems_ = imgCmbNrv_;
  // A handle of 0 means there is no native window to bring forward.
  if (hWnd() != 0) platform::win::SetForegroundWindow(hWnd());
  // Set after the steps above, so IsFormVisible() answers false while the form is still being
  // filled.
  switches.Loaded = true;
  scope.Var("IsGUICall", isGUICall_);
  scope.Var("IsOXACall", isOXACall_);
  scope.Var("hWnd", hWnd());
}

void frmSwFuncBusy::Form_QueryUnload(std::int32_t& Cancel, std::int32_t UnloadMode) {
  ProcScope scope(kModule, "Form_QueryUnload", {{"Cancel", Cancel}, {"UnloadMode", UnloadMode}});
  // The close box is refused: a Cancel other than 0 keeps the window open. Closing from code
  // passes untouched. Any other reason counts as cancelling the running call, but does not itself
  // stop the unload, since Cancel keeps the value it came with.
  if (UnloadMode == platform::ui::unload_mode::kCloseBox) {
    Cancel = -1;
  } else if (UnloadMode != platform::ui::unload_mode::kCode) {
    OnCancel();
  }
  // The state is reset only when the unload goes ahead. After a refused close box the window still
  // counts as loaded and keeps its call kind.
  if (Cancel == 0) {
    switches.Loaded = false;
    isOXACall_ = false;
    isGUICall_ = false;
  }
  // Runs for a refused unload as well as for an accepted one.
  Step(scope, [] { Existing(gSldWorks4EDM).Front(); });
  scope.Var("Cancel", Cancel);
  scope.Var("UnloadMode", UnloadMode);
}

void frmSwFuncBusy::Form_Activate() {
  switches.Active = true;
  SingleLine("Form_Activate", {{"Active", switches.Active}, {"Visible", Visible()}});
}

void frmSwFuncBusy::Form_Deactivate() {
  switches.Active = false;
  SingleLine("Form_Deactivate", {{"Active", switches.Active}, {"Visible", Visible()}});
}

// ---------------------------------------------------------------- the window object

frmSwFuncBusy& FuncBusyForm() {
  // The downcast holds because the factory passed along with this module name creates a
  // frmSwFuncBusy; name and type have to stay paired.
  return static_cast<frmSwFuncBusy&>(
      DialogForm(kFrmSwFuncBusyModule, [] { return std::make_unique<frmSwFuncBusy>(); }));
}

void InstallFuncBusyForm() {
  // The entries reach the members of the one busy form.
  SessionFunctionSeams& slots = TheSessionFunctionSeams();
  // The form is looked up on each call instead of being captured, so the slot holds no reference
  // to a particular window object. The arguments are taken by value here.
  slots.BusyForm_OnGUICallback = [](auto... args) { FuncBusyForm().OnGUICallback(args...); };
  // Taken by reference, unlike above, so that changes CallFunc makes to its arguments reach the
  // caller.
  slots.BusyForm_CallFunc = [](auto&... args) { return FuncBusyForm().CallFunc(args...); };
}

}  // namespace nrvsw
