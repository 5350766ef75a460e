/*
 * Runs waits and delayed calls on one shared clsWinApiTimer. Wait starts the timer and loops until
 * its tick has switched it off; CallAsync with a positive delay stores the target, starts a fresh
 * timer and returns at once. Both ticks arrive in WaitTimer_Timer, which tells the cases apart by
 * whether a call is stored. A delayed call therefore needs a thread that goes on processing
 * messages, and it is made on that thread.
 */
#include "foundation/clsWaitStation.h"

#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Error.h"
#include "platform/win/MessageLoop.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {
constexpr char kModule[] = "clsWaitStation";

// Compares whole values, not bits: 3 is refused although it combines 1 and 2.
bool IsCallType(std::int32_t type) { return type == 1 || type == 2 || type == 4 || type == 8; }
}  // namespace

clsWaitStation::clsWaitStation() { NewWaitTimer(); }

clsWaitStation::~clsWaitStation() {
  // A timer still running would tick on for nobody: nothing can reach the station any more. The
  // release reads no error; the timer reports its own.
  RunCleanUp(CleanUpError::Dropped, [this] {
    // The handler captures this, so it is unbound before anything else is released.
    waitTimerEvents_.Unbind();
    if (waitTimer_ && waitTimer_->Enabled()) waitTimer_->SetEnabled(false);
  });
}

void clsWaitStation::NewWaitTimer() {
  // Dropping the pointer would not stop a running timer, because the timer registry holds it too;
  // it has to be switched off before it is replaced.
  if (waitTimer_ && waitTimer_->Enabled()) waitTimer_->SetEnabled(false);
  waitTimer_ = clsWinApiTimer::Create();
  waitTimerEvents_.Bind(waitTimer_, clsWinApiTimer::kEventsIid,
                        [this](std::int32_t, platform::automation::Args&) {
                          WaitTimer_Timer();
                          return Variant();
                        });
}

void clsWaitStation::ClearCall() {
  callObject_ = nullptr;
  callName_.clear();
  callType_ = 0;
  callArgs_ = Variant();
}

void clsWaitStation::Wait(std::int32_t Duration, bool LetDoEvents) {
  NameValues lines{{"Duration", Duration}, {"LetDoEvents", LetDoEvents}};
  ProcScope scope(kModule, "Wait", lines);
  for (auto& [name, value] : lines) scope.Var(name, value);
  if (Duration == 0) return;
  if (!waitTimer_) NewWaitTimer();
  waitTimer_->SetInterval(Duration);
  // Switching on is what puts the new period into effect, since SetInterval only stores it. For a
  // negative Duration no timer is created, so Enabled stays false and the loop below ends after
  // one pass.
  waitTimer_->SetEnabled(true);
  do {
    if (LetDoEvents) {
      platform::win::ProcessPendingMessages();
    } else if (waitTimer_->Enabled()) {
      // Without message processing the tick would never come: block for the period and take
      // the tick here, as the loop would have taken it.
      platform::win::SleepMillis(waitTimer_->Interval());
      // The tick switches the timer off, so a blocking wait takes a single pass through the loop.
      WaitTimer_Timer();
    }
  } while (waitTimer_->Enabled());
}

void clsWaitStation::Sleep(std::int32_t Duration, bool DoEventsBefore, bool DoEventsAfter) {
  NameValues lines{
      {"Duration", Duration}, {"DoEventsBefore", DoEventsBefore}, {"DoEventsAfter", DoEventsAfter}};
  ProcScope scope(kModule, "Sleep", lines);
  for (auto& [name, value] : lines) scope.Var(name, value);
  try {
    // A zero Duration returns before any message processing, whatever the two flags ask for.
    if (Duration == 0) return;
    if (DoEventsBefore) platform::win::ProcessPendingMessages();
    platform::win::SleepMillis(Duration);
    if (DoEventsAfter) platform::win::ProcessPendingMessages();
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

void clsWaitStation::CallAsync(std::int32_t Delay, const platform::automation::ObjectRef& Object,
                               const std::string& ProcName, std::int32_t CallType,
                               const Variant& Args) {
  NameValues lines{{"Delay", Delay}, {"ProcName", ProcName}, {"CallType", CallType}};
  ProcScope scope(kModule, "CallAsync", lines, ScopeLines::EntryAndExit, AppLogChannel(),
                  ValueQuotes::Bare);
  for (auto& [name, value] : lines) scope.Var(name, value);
  try {
    if (Delay <= 0) {
      // The delayed branch makes no such check: there a null object is stored, and the tick then
      // does nothing. The error raised here is reported by the catch below and does not reach the
      // caller.
      if (!Object) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
      platform::automation::Args args;
      if (!IsEmptyOrUnDim(Args)) args.push_back(Args);  // an array travels as one argument
      Object->Invoke(ProcName, static_cast<platform::automation::InvokeKind>(CallType), args);
      ClearCall();
    } else {
      callObject_ = Object;
      callName_ = ProcName;
      callType_ = CallType;
      callArgs_ = Args;
      // The call is stored before the timer starts, so a tick finds it complete. A new timer also
      // drops the rest of an earlier delay: after a call due in 500 ms, a second one with 200 ms
      // leaves a single tick, 200 ms from now.
      NewWaitTimer();
      waitTimer_->SetInterval(Delay);
      waitTimer_->SetEnabled(true);
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

void clsWaitStation::WaitTimer_Timer() {
  waitTimer_->SetEnabled(false);                  // one tick per start
  if (!callObject_ || callName_.empty()) return;  // the end of a wait
  if (!IsCallType(callType_)) return;
  // CallAsync takes its arguments by reference and ends with ClearCall, which empties these
  // members; the copies keep object, name and arguments valid until it returns.
  auto object = callObject_;
  auto name = callName_;
  auto args = callArgs_;
  CallAsync(0, object, name, callType_, args);
}

}  // namespace nrvsw
