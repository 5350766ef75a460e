/*
 * Passes calls from SolidWorks and from the Norvane side on to the session, as typed methods or by
 * name through the member table. SetNrvCallback and CallAddInFunc act only when IsAccessKey
 * accepts the key. A menu number comes in as a MenuItem member or as a function name with the menu
 * prefix, and both ways end in the session's OnGUICallback. Listeners get the connected event
 * through events_, at once or from a one-shot timer whose tick calls the raising method again with
 * delay 0.
 */
#include "gui/clsSwAddInCallbacks.h"

#include "app/AccessKey.h"
#include "app/AppSeams.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "foundation/SharedNames.h"
#include "foundation/ProcScope.h"
#include "gui/mdlswGUI.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/win/Processes.h"
#include "session/SessionApp.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "clsSwAddInCallbacks";
constexpr std::int32_t kMenuItemCount = 100;

// Lines to the application log, errors to the Norvane layer's handler.
const LogChannel& AppLogNrvErrorChannel() {
  static const LogChannel channel{AppLogChannel().logMsg, NrvLogChannel().reportError};
  return channel;
}

// Without an application object, the scopes that use this write no entry or exit lines.
ScopeLines WhileApp() { return ThisApp ? ScopeLines::EntryAndExit : ScopeLines::None; }

void ProcessAndThread(ProcScope& scope) {
  scope.Var("ProcessID", platform::win::GetCurrentProcessId());
  scope.Var("ThreadID", platform::win::GetCurrentThreadId());
}

}  // namespace

// The deleter runs Class_Terminate while the object is still whole, then frees it. The timer's
// handler holds a plain this pointer, so it has to be unbound before the delete.
std::shared_ptr<clsSwAddInCallbacks> clsSwAddInCallbacks::New() {
  return std::shared_ptr<clsSwAddInCallbacks>(new clsSwAddInCallbacks(),
                                              [](clsSwAddInCallbacks* self) noexcept {
                                                // A timer that cannot be stopped ticks into an
                                                // unbound event; nothing may leave here.
                                                DropError([self] { self->Class_Terminate(); });
                                                delete self;
                                              });
}

void clsSwAddInCallbacks::Class_Terminate() {
  DropDelayTimer();
  events_.DisconnectAll();
}

// Unbinds before stopping, so a tick that arrives meanwhile no longer reaches DelayTimer_Timer.
// Callers need not check first whether a timer is pending.
void clsSwAddInCallbacks::DropDelayTimer() {
  delayTimerEvents_.Unbind();
  if (DelayTimer && DelayTimer->Enabled()) DelayTimer->SetEnabled(false);
  DelayTimer = nullptr;
}

void clsSwAddInCallbacks::SetNrvCallback(const std::string& AccessKey, const ObjectRef& NrvCallback,
                                         std::int32_t hwnd, std::int32_t ProcessID,
                                         std::int32_t ThreadID, bool PassThrough) {
  ProcScope scope(kModule, "SetNrvCallback", {{"hWnd", hwnd}}, WhileApp(), AppLogNrvErrorChannel(),
                  ValueQuotes::Bare);
  scope.Var("hWnd", hwnd);
  // The method returns nothing, so the caller cannot tell a refused key or a reported error from
  // success.
  try {
    // A wrong key, or any key while none is held, changes nothing.
    if (IsAccessKey(AccessKey)) {
      SessionApp().EDM_SetCallback(NrvCallback, hwnd, ProcessID, ThreadID, PassThrough);
    }
  } catch (...) {
    scope.ReportError();
  }
}

std::int32_t clsSwAddInCallbacks::CallAddInFunc(const std::string& AccessKey,
                                                const std::string& FnName, Variant& FnArgs) {
  ProcScope scope(kModule, "CallAddInFunc", {{"FnName", FnName}}, WhileApp(), AppLogChannel(),
                  ValueQuotes::Bare);
  // Whatever ends before a function answered is no success: a refused key, a run-time error.
  std::int32_t result = -1;
  try {
    if (IsAccessKey(AccessKey)) {
      using platform::automation::UCase;
      clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
      // The prefix is eight characters long and case does not matter: "menuitem12" matches, and
      // Mid, which counts from 1, yields "12" from position 9. Text there that CLng rejects ends
      // in the catch, with -1 returned.
      if (UCase(platform::automation::Left(FnName, 8)) == UCase(kGuiMenuItemPrefix)) {
        std::int32_t number =
            platform::automation::CLng(Variant(platform::automation::Mid(FnName, 9)));
        session.OnGUICallback(number);
        result = 0;
      } else {
        result = session.CallFunc(FnName, FnArgs, nullptr, NrvEngDoc, false, "", "", 0);
      }
    }
  } catch (...) {
    scope.ReportError();
    scope.SkipExitLine();
    return result;
  }
  scope.Var("FnName", FnName);
  scope.Var("FnReturn", result);
  ProcessAndThread(scope);
  return result;
}

// Unlike the fixed state methods in the header, this asks the session on each call. An error goes
// on to the caller.
std::int32_t clsSwAddInCallbacks::PDMenuEnableMethod98() {
  return Existing(gSldWorks4EDM)
      .GUIDisplayStatus(kGuiTypePullDownMenu, kGuiFuncCustomEventHandling);
}

void clsSwAddInCallbacks::MenuItem(std::int32_t Number) {
  Existing(gSldWorks4EDM).OnGUICallback(Number);
}

void clsSwAddInCallbacks::RaiseEventAddInConnected(std::int32_t Delay) {
  ProcScope scope(kModule, "RaiseEventAddInConnected", {{"Delay", Delay}}, ScopeLines::EntryAndExit,
                  AppLogChannel(), ValueQuotes::Bare);
  scope.Var("Delay", Delay);
  ProcessAndThread(scope);
  try {
    if (Delay <= 0) {
      // Drops a pending delay first, or its tick would raise the event a second time.
      DropDelayTimer();
      Args none;
      events_.Raise(k__clsSwAddInCallbacksIid, kDispIdAddInConnectedNotify, none);
    } else {
      // A later delay replaces a pending one: the event is raised once, after the last delay.
      DropDelayTimer();
      DelayTimer = clsWinApiTimer::Create();
      delayTimerEvents_.Bind(DelayTimer, clsWinApiTimer::kEventsIid, [this](std::int32_t, Args&) {
        DelayTimer_Timer();
        return Variant();
      });
      DelayTimer->SetInterval(Delay);
      DelayTimer->SetEnabled(true);
    }
  } catch (...) {
    scope.ReportError();
  }
}

void clsSwAddInCallbacks::DelayTimer_Timer() {
  ProcScope scope(kModule, "DelayTimer_Timer");
  try {
    // Makes the timer one-shot. The call with 0 then releases it and raises the event, so a delay
    // of 500 gives one tick and one event.
    DelayTimer->SetEnabled(false);
    RaiseEventAddInConnected(0);
  } catch (...) {
    // A timer event ends at its own boundary.
    scope.ReportError();
  }
}

// Each interface lies at its own address inside the object, so the cast to the right base must
// come before the conversion to void*. The connection points are a member and live only as long as
// this object.
void* clsSwAddInCallbacks::QueryInterface(const platform::automation::Guid& iid) {
  if (iid == _clsSwAddInCallbacks::kIid) return static_cast<_clsSwAddInCallbacks*>(this);
  if (iid == AddInConnectedRequest::kIid) return static_cast<AddInConnectedRequest*>(this);
  if (iid == platform::automation::ConnectionPoints::kIid) return &events_;
  return AutomationObject::QueryInterface(iid);
}

const platform::automation::MemberTable& clsSwAddInCallbacks::Members() const {
  using C = clsSwAddInCallbacks;
  using platform::automation::CBool;
  using platform::automation::CLng;
  using platform::automation::CStr;
  // Built on the first call and shared by all instances, which is why the handlers take the object
  // as a parameter instead of capturing this.
  static const platform::automation::MemberList<C> table = [] {
    platform::automation::MemberList<C> m("clsSwAddInCallbacks");
    m.Method("SetNrvCallback", {5, 1},
             [](C& c, Args& a) {
               const ObjectRef callback = a[1].IsObject() ? a[1].AsObject() : nullptr;
               c.SetNrvCallback(CStr(a[0]), callback, CLng(a[2]), CLng(a[3]), CLng(a[4]),
                                a[5].IsMissing() ? false : CBool(a[5]));
             })
        .Method(
            "CallAddInFunc", {3, 0},
            [](C& c, Args& a) { return Variant(c.CallAddInFunc(CStr(a[0]), CStr(a[1]), a[2])); })
        .Method("UncheckedAndDisabled",
                [](C& c, Args&) { return Variant(c.UncheckedAndDisabled()); })
        .Method("UncheckedAndEnabled", [](C& c, Args&) { return Variant(c.UncheckedAndEnabled()); })
        .Method("CheckedAndDisabled", [](C& c, Args&) { return Variant(c.CheckedAndDisabled()); })
        .Method("CheckedAndEnabled", [](C& c, Args&) { return Variant(c.CheckedAndEnabled()); })
        .Method("PDMenuEnableMethod98",
                [](C& c, Args&) { return Variant(c.PDMenuEnableMethod98()); });
    // Adds the names for 0 to 99. The number is captured by value, since the handlers run after
    // the loop variable is gone.
    for (std::int32_t number = 0; number < kMenuItemCount; ++number) {
      m.Method(kGuiMenuItemPrefix + std::to_string(number),
               [number](C& c, Args&) { c.MenuItem(number); });
    }
    return m;
  }();
  return table;
}

void InstallAddInCallbacks() {
  // Each call of the slot makes a new object; keeping to a single instance is up to the code that
  // calls it.
  TheAppSeams().NewSwAddInCallbacks = [] { return ObjectRef(clsSwAddInCallbacks::New()); };
}

}  // namespace nrvsw
