// The function progress window's logic: which calls show it, and the deferral of the kept call by
// the window's timer to its run inside the modal display.
#include "gui/frmSwFuncBusy.h"

#include <utility>

#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "gui/frmSwFuncBusy_steps.h"
#include "gui/frmSwFuncBusy_tables.h"
#include "gui/frmSwFuncBusy_wording.h"
#include "gui/mdlswGUI.h"
#include "platform/automation/Strings.h"
#include "platform/ui/Timer.h"
#include "platform/win/Processes.h"
#include "session/SessionApp.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using detail::SingleLine;
using detail::Step;
using platform::automation::Variant;
using Long = frmSwFuncBusy::Long;

namespace {

constexpr const auto& kModule = kFrmSwFuncBusyModule;
// Closes the window that kGuiFuncOxaCall opened; that number returns without waiting, so the two
// must come as a pair.
constexpr Long kGuiFuncOxaCallEnd = 97;

}  // namespace

// Entry and exit are flagged together, so one log line stands for the whole step; StartTrigger,
// whose own scope writes no lines, logs through it.
void detail::SingleLine(const char* proc, const NameValues& values) {
  App_LogMsg(NrvLogProcEntry | NrvLogProcExit, NameValueLines(values, ValueQuotes::Bare), kModule,
             proc);
}

// For a positive delay, the interval times the count equals the delay exactly. A delay of 10 gives
// {10, 1}, 120000 gives {60000, 2} and 90000 gives {10000, 9}.
TriggerSteps TriggerStepsFor(Long TriggerDelay) {
  constexpr Long kLongestInterval = 60000;
  if (TriggerDelay <= 0) return {20, 1};
  if (TriggerDelay <= kLongestInterval) return {TriggerDelay, 1};
  Long interval = 1;
  // Takes the largest listed divisor that leaves no remainder, so the order must stay descending
  // to keep the ticks few. When none divides, as with 61234, the interval stays 1 ms and the count
  // is the delay itself.
  for (Long divisor : {60000, 10000, 6000, 1000, 600, 100, 60, 10, 6}) {
    if (TriggerDelay % divisor == 0) {
      interval = divisor;
      break;
    }
  }
  return {interval, TriggerDelay / interval};
}

// ---------------------------------------------------------------- the calls

Long frmSwFuncBusy::CallFunc(std::string& SetFnName, Variant& SetFnArgs, ObjectRef& SetswDoc,
                             Long& SetEDM_Context, bool& SetEDM_IsInContext,
                             std::string& SetEDM_ContextFile, std::string& SetEDM_ContextKEY,
                             Long& SetEDM_ReturnType) {
  ProcScope scope(
      kModule, "CallFunc",
      {{"FnName", SetFnName}, {"Loaded", switches.Loaded}, {"Canceled", switches.Canceled}});
  bool ShowForm = false;
  Long CallReturn = 0;
  const auto runNow = [&] {
    return SW_CallFunc(SetFnName, SetFnArgs, SetswDoc, SetEDM_Context, SetEDM_IsInContext,
                       SetEDM_ContextFile, SetEDM_ContextKEY, SetEDM_ReturnType);
  };
  if (switches.Loaded) {
    // Nested in the running call: at once, or not at all once it was cancelled (no success).
    CallReturn = switches.Canceled ? -1 : runNow();
  } else {
    switches.Canceled = false;
    // OnFormVisible and StopTrigger branch on these flags; a named call needs both false to reach
    // pending_.
    isGUICall_ = false;
    isOXACall_ = false;
    ShowForm = MustShowForm(0, SetFnName);
    if (!ShowForm) {
      CallReturn = runNow();
      switches.Canceled = false;
    } else {
      // Lives on this stack frame, which is enough because the modal DisplayForm returns only
      // after the window is closed. The timer's run reads and changes it through pending_.
      PendingCall call{SetFnName,         SetFnArgs,          SetswDoc,
                       SetEDM_Context,    SetEDM_IsInContext, SetEDM_ContextFile,
                       SetEDM_ContextKEY, SetEDM_ReturnType};
      // A call that the kept call makes after the window was closed keeps its own values.
      PendingCall* const outer = std::exchange(pending_, &call);
      // The order matters: loading creates the timer, InitForm sets the delay that StartTrigger
      // reads, and the trigger must be running before DisplayForm, which blocks in the modal loop
      // until the kept call is done.
      LoadForm();
      InitForm(0, SetFnName, SetFnArgs);
      StartTrigger();
      DisplayForm();
      pending_ = outer;
      // The function ran on the kept copies, so its changes reach the caller only here. CallReturn
      // is still -1 when it ended in an error.
      SetFnName = call.FnName;
      SetFnArgs = call.FnArgs;
      SetswDoc = call.swDoc;
      SetEDM_Context = call.EDM_Context;
      SetEDM_IsInContext = call.EDM_IsInContext;
      SetEDM_ContextFile = call.EDM_ContextFile;
      SetEDM_ContextKEY = call.EDM_ContextKEY;
      SetEDM_ReturnType = call.EDM_ReturnType;
      CallReturn = call.CallReturn;
    }
  }
  scope.Var("FnName", SetFnName);
  scope.Var("Loaded", switches.Loaded);
  scope.Var("Canceled", switches.Canceled);
  scope.Var("ShowForm", ShowForm);
  scope.Var("CallReturn", CallReturn);
  return CallReturn;
}

void frmSwFuncBusy::OnGUICallback(Long Number) {
  ProcScope scope(
      kModule, "OnGUICallback",
      {{"Number", Number}, {"Loaded", switches.Loaded}, {"Canceled", switches.Canceled}});
  bool ShowForm = false;
  try {
    if (Number == kGuiFuncOxaCall) {
      // The window shows when the trigger fires, after this call has returned.
      if (!switches.Loaded) {
        switches.Canceled = false;
        isOXACall_ = true;
        LoadForm();
        InitForm(Number, "");
        StartTrigger();
      }
    } else if (Number == kGuiFuncOxaCallEnd) {
      if (switches.Loaded && isOXACall_) HideForm();
    } else if (!switches.Loaded) {
      switches.Canceled = false;
      isGUICall_ = true;
      // Kept for OnFormVisible, which runs the number once the trigger fires.
      number_ = Number;
      ShowForm = MustShowForm(Number, "");
      if (ShowForm) {
        LoadForm();
        InitForm(Number, "");
        StartTrigger();
        DisplayForm();
      } else {
        SW_OnGUICallback(Number);
        switches.Canceled = false;
      }
    } else if (!switches.Canceled) {
      // A number that arrives while the window is loaded runs at once; after a cancel it is
      // dropped without an answer.
      SW_OnGUICallback(Number);
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("Number", Number);
  scope.Var("Loaded", switches.Loaded);
  scope.Var("Canceled", switches.Canceled);
  scope.Var("ShowForm", ShowForm);
  scope.Var("IsGUICall", isGUICall_);
  scope.Var("IsOXACall", isOXACall_);
  scope.Var("ProcessID", platform::win::GetCurrentProcessId());
  scope.Var("ThreadID", platform::win::GetCurrentThreadId());
}

// Has a side effect: it can use up SuppressForm, so ask once per call. An empty name means the
// number decides, so 2 and 95 show the window while 1, 8 and 96 do not.
bool frmSwFuncBusy::MustShowForm(Long FuncNumber, const std::string& FuncName) {
  ProcScope scope(kModule, "MustShowForm", {{"FuncNumber", FuncNumber}, {"FuncName", FuncName}});
  scope.Var("FuncNumber", FuncNumber);
  scope.Var("FuncName", FuncName);
  if (FuncName.empty()) {
    return FuncNumber >= 2 && FuncNumber <= 95 && FuncNumber != 8 && FuncNumber != 10 &&
           FuncNumber != 11;
  }
  const Variant name(platform::automation::UCase(FuncName));
  if (detail::KeyIs(name, {"OPENDOC", "OPENDRAWINGFROMMODEL", "OPENDRAWINGFROMSELECTEDCOMPONENT",
                           "DOAFTERSAVEASCLEANREFS"})) {
    // The switch suppresses one window only: the first of these four names to find it set clears
    // it, and the next shows the window again. Names in the list further down ignore it.
    if (!switches.SuppressForm) return true;
    switches.SuppressForm = false;
    return false;
  }
  // The name was upper-cased above, so the entries are written in upper case. A name in neither
  // list runs without the window.
  return detail::KeyIs(name, {"NEWDOC",
                              "NEWDRAWINGFROMMODEL",
                              "NEWDRAWINGFROMSELECTEDCOMPONENT",
                              "INSERTDOC",
                              "PRINTDOC",
                              "UPDATEDOCUMENT",
                              "UPDATEPROPS",
                              "UPDATEDOCINFOS",
                              "UPDATECOMPNAMES",
                              "UPDATESELECTEDCOMPONENT",
                              "DOCSTRUCTURETONORVANE",
                              "BOMTONORVANE",
                              "ORXDBOM",
                              "EXPORTDOCINFOSTONORVANE",
                              "DOCCONFIGSINGLECHANGETONORVANE",
                              "DOCCONFIGSALLNEWTONORVANE",
                              "EDITSELECTEDRECORD",
                              "EDITSELECTEDLINK",
                              "ONEDMRECORDCHANGE",
                              "REPLACESELECTEDCOMPONENT",
                              "REPLACEREFERENCE",
                              "SAVEASTONORVANE",
                              "SETNOTIFYSAVEASNAME",
                              "CLEANREFSAFTERSAVEAS",
                              "PRINTSAVEASREPORT",
                              "SAVEASTIFF",
                              "SAVEASNRVDOCSEC",
                              "SAVESELECTEDCOMPONENTASNRVDOCSEC",
                              "EDMONAPPSAVEFILE",
                              "EDMONAPPCLOSEFILE"});
}

// ---------------------------------------------------------------- the deferral

void frmSwFuncBusy::StartTrigger() {
  ProcScope scope(kModule, "StartTrigger", {}, ScopeLines::None);
  const TriggerSteps steps = TriggerStepsFor(triggerDelay_);
  // Set before the timer is enabled: with the count still 0, the first tick would already satisfy
  // 1 >= 0 and end a long wait early.
  maxIntervals_ = steps.maxIntervals;
  Step(scope, [&] { callTrigger_->SetInterval(steps.interval); });
  SingleLine("StartTrigger", {{"Interval", std::to_string(steps.interval) + "ms"},
                              {"MaxIntervals", maxIntervals_}});
  Step(scope, [&] { callTrigger_->SetEnabled(true); });
}

// Counts ticks until the whole delay has passed. With 90000 ms as 9 intervals of 10000, ticks 1 to
// 8 only count and the ninth ends the wait.
void frmSwFuncBusy::CallTrigger_Timer() {
  ProcScope scope(kModule, "CallTrigger_Timer",
                  {{"CurIntervals", curIntervals_}, {"MaxIntervals", maxIntervals_}});
  ++curIntervals_;
  if (curIntervals_ >= maxIntervals_) Step(scope, [this] { StopTrigger(); });
  scope.Var("CurIntervals", curIntervals_);
  scope.Var("MaxIntervals", maxIntervals_);
}

void frmSwFuncBusy::StopTrigger() {
  ProcScope scope(kModule, "StopTrigger",
                  {{"IsOXACall", isOXACall_},
                   {"CurIntervals", curIntervals_},
                   {"MaxIntervals", maxIntervals_}});
  // The timer stops before the call runs. The call may pump messages itself, and another tick
  // would then start it a second time.
  Step(scope, [this] { callTrigger_->SetEnabled(false); });
  // StartTrigger does not reset the tick count, so a count left here could shorten the next wait.
  curIntervals_ = 0;
  maxIntervals_ = 0;
  if (isOXACall_) {
    // Stays up, modal, until GUI number 97 closes it.
    DisplayForm();
  } else {
    OnFormVisible();
  }
  scope.Var("IsOXACall", isOXACall_);
}

// Runs the kept call and then ends the modal display. StopTrigger ignores the returned value; a
// named call's answer travels back in the PendingCall.
Long frmSwFuncBusy::OnFormVisible() {
  ProcScope scope(kModule, "OnFormVisible",
                  {{"Loaded", switches.Loaded},
                   {"Visible", Visible()},
                   {"Canceled", switches.Canceled},
                   {"IsGUICall", isGUICall_},
                   {"IsOXACall", isOXACall_}});
  // A call that failed before it answered is no success.
  Long CallReturn = -1;
  bool longTimeOut = false;
  try {
    if (isGUICall_) {
      SW_OnGUICallback(number_);
      CallReturn = 0;
    } else if (pending_) {
      SessionApp().EDM_SetLongTimeOut();
      // Set only after the long time-out call came back, so a failure in that call leads to no
      // reset.
      longTimeOut = true;
      // Holding the reference ties this run to its own call even if a nested CallFunc swaps
      // pending_ meanwhile.
      PendingCall& call = *pending_;
      CallReturn =
          SW_CallFunc(call.FnName, call.FnArgs, call.swDoc, call.EDM_Context, call.EDM_IsInContext,
                      call.EDM_ContextFile, call.EDM_ContextKEY, call.EDM_ReturnType);
      // Skipped when the function raises, which leaves the initial -1 for CallFunc to return.
      call.CallReturn = CallReturn;
    }
  } catch (...) {
    scope.ReportError();
  }
  // Every way out resets the time-outs and closes the window: a window left up refuses its close
  // box and holds SolidWorks for good.
  if (longTimeOut) Step(scope, [] { SessionApp().EDM_ReSetTimeOut(); });
  switches.Canceled = false;
  // Closing the window lets the blocked DisplayForm return, and with it the original caller.
  HideForm();
  scope.Var("Loaded", switches.Loaded);
  scope.Var("Visible", Visible());
  scope.Var("Canceled", switches.Canceled);
  scope.Var("IsGUICall", isGUICall_);
  scope.Var("IsOXACall", isOXACall_);
  scope.Var("CallReturn", CallReturn);
  return CallReturn;
}

}  // namespace nrvsw
