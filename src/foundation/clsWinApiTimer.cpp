/*
 * Wraps one Windows timer that has no window, and passes its ticks on as the event Timer. Starting
 * creates the Windows timer and enters this object in the registry of running timers under the id
 * received; stopping kills it and takes the entry out. The registry's shared reference keeps a
 * running timer alive, so the object can end as soon as it is stopped. Changing the interval alone
 * leaves a running timer at its old period until the next start.
 */
#include "foundation/clsWinApiTimer.h"

#include "foundation/ErrorSteps.h"
#include "foundation/WhileAppLogChannel.h"
#include "foundation/mdlWinApiTimer.h"
#include "platform/win/MessageLoop.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::Guid;

namespace {
constexpr char kModule[] = "clsWinApiTimer";
}  // namespace

clsWinApiTimer::clsWinApiTimer() = default;

std::shared_ptr<clsWinApiTimer> clsWinApiTimer::Create() {
  // The deleter is attached before Class_Initialize runs, so Class_Terminate also follows if that
  // throws.
  std::shared_ptr<clsWinApiTimer> timer(new clsWinApiTimer(), Terminator{});
  timer->Class_Initialize();
  return timer;
}

void clsWinApiTimer::Terminator::operator()(clsWinApiTimer* timer) const noexcept {
  // Clean-up reports its own errors; nothing may escape a release.
  DropError([timer] { timer->Class_Terminate(); });
  delete timer;
}

void clsWinApiTimer::Class_Initialize() {
  ProcScope scope(kModule, "Class_Initialize", {}, ScopeLines::EntryAndExit, WhileAppLogChannel());
  interval_ = 2000;
}

void clsWinApiTimer::Class_Terminate() {
  ProcScope scope(kModule, "Class_Terminate", {{"TimerId", timerId_}, {"IsActive", isActive_}},
                  ScopeLines::EntryAndExit, WhileAppLogChannel());
  try {
    TimerDestroy();
  } catch (...) {
    scope.ReportError();
  }
  // Comes after the stop, and is reached even when stopping failed, because that error is caught
  // above.
  events_.DisconnectAll();
  scope.Var("TimerId", timerId_);
  scope.Var("IsActive", isActive_);
}

void* clsWinApiTimer::QueryInterface(const Guid& iid) {
  if (iid == platform::automation::ConnectionPoints::kIid) return &events_;
  return Dispatch::QueryInterface(iid);
}

void clsWinApiTimer::SetEnabled(bool ActivateIt) {
  if (ActivateIt) {
    // Switching on a timer that already runs begins a full new period with the current interval;
    // switching off a stopped one does nothing.
    if (isActive_)
      TimerRestart();
    else
      TimerStart();
  } else if (isActive_) {
    // Has to stay the last step: if the registry held the last reference, the object is gone when
    // this returns.
    TimerStop();
  }
}

void clsWinApiTimer::RaiseTimer_Event() {
  ProcScope scope(kModule, "RaiseTimer_Event", {{"TimerId", timerId_}, {"IsActive", isActive_}},
                  ScopeLines::EntryAndExit, WhileAppLogChannel());
  auto self = shared_from_this();  // a handler may drop the last other reference
  try {
    Args none;
    events_.Raise(kEventsIid, kTimerDispId, none);
  } catch (...) {
    // An error from a handler ends here and does not travel up into the timer procedure that
    // raised the tick.
    scope.ReportError();
  }
  scope.Var("TimerId", timerId_);
  scope.Var("IsActive", isActive_);
}

bool clsWinApiTimer::TimerCreate() {
  ProcScope scope(kModule, "TimerCreate", {}, ScopeLines::EntryAndExit, WhileAppLogChannel());
  // A period of 0 or less creates nothing and leaves the id and the active flag as they are.
  if (interval_ <= 0) {
    scope.SkipExitLine();
    return false;
  }
  bool created = false;
  try {
    // Without a window Windows ignores the id passed in and returns one of its own; 0 means that
    // no timer was created. The ticks come through the message queue of the calling thread, so
    // they stop while it is blocked.
    timerId_ = static_cast<std::int32_t>(
        platform::win::SetTimer(0, 0, static_cast<std::uint32_t>(interval_), &TimerProc));
    if (timerId_ != 0) {
      detail::AddRunningTimer(timerId_,
                              std::static_pointer_cast<clsWinApiTimer>(shared_from_this()));
      isActive_ = true;
      created = true;
    } else {
      isActive_ = false;
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("TimerId", timerId_);
  scope.Var("TimerCreate", created);
  scope.Var("IsActive", isActive_);
  return created;
}

bool clsWinApiTimer::TimerDestroy() {
  // The registry's reference may be the last one of a timer whose owner let it go: keep the
  // object until this procedure has written its exit line.
  std::shared_ptr<clsWinApiTimer> keep;
  ProcScope scope(kModule, "TimerDestroy", {{"TimerId", timerId_}, {"IsActive", isActive_}},
                  ScopeLines::EntryAndExit, WhileAppLogChannel());
  bool destroyed = false;
  try {
    if (TimerExists()) {
      platform::win::KillTimer(0, static_cast<std::uintptr_t>(timerId_));
      isActive_ = false;
      // Taken before the removal, which may drop the last other reference to this object.
      keep = detail::RunningTimer(timerId_);
      detail::RemoveRunningTimer(timerId_);
      destroyed = true;
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("TimerDestroy", destroyed ? -1 : 0);
  scope.Var("TimerId", timerId_);
  scope.Var("IsActive", isActive_);
  return destroyed;
}

// Compares the object and not just the id. The id is kept after a stop and Windows may hand it out
// again: if this timer had 17 and another one now runs as 17, the registry returns the other
// object, the answer is false, and TimerDestroy leaves that timer alone.
bool clsWinApiTimer::TimerExists() {
  ProcScope scope(kModule, "TimerExists", {{"TimerId", timerId_}, {"IsActive", isActive_}},
                  ScopeLines::EntryAndExit, WhileAppLogChannel());
  bool exists = false;
  try {
    exists = detail::RunningTimer(timerId_).get() == this;
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("TimerExists", exists);
  scope.Var("TimerId", timerId_);
  scope.Var("IsActive", isActive_);
  return exists;
}

void clsWinApiTimer::StartWithInterval(std::int32_t Interval) {
  if (Interval == interval_ && isActive_) TimerDestroy();
  // Stored before the start because TimerCreate reads it. With an Interval of 0, a running timer
  // is stopped and no new one is created.
  interval_ = Interval;
  TimerStart();
}

void clsWinApiTimer::TimerStart() {
  if (isActive_) TimerDestroy();
  TimerCreate();
}

void clsWinApiTimer::TimerStop() { TimerDestroy(); }

void clsWinApiTimer::TimerRestart() {
  TimerDestroy();
  TimerCreate();
}

}  // namespace nrvsw
