#include "platform/win/MessageLoop.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/automation/Clock.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"

namespace platform::win {
namespace {

using automation::CurrentClock;

struct Timer {
  Hwnd window = 0;
  std::uintptr_t id = 0;
  std::int32_t threadId = 0;
  std::int64_t periodMillis = 0;
  std::int64_t dueTick = 0;
  TimerProc proc = nullptr;
  std::uint64_t generation = 0;  // tells a timer from a later one with the same id
};

struct Posted {
  std::uint64_t order = 0;
  std::int32_t threadId = 0;
  std::int64_t dueTick = 0;
  Hwnd window = 0;  // 0: thread work
  std::uint32_t message = 0;
  std::intptr_t wParam = 0;
  std::intptr_t lParam = 0;
  ThreadWork work;
};

struct Loop {
  std::vector<Timer> timers;
  std::vector<Posted> posted;
  std::uint64_t nextOrder = 1;
  std::uint64_t nextGeneration = 1;
  bool timerCreationFails = false;
  int escapedErrors = 0;
};

Loop& TheLoop() {
  static Loop* loop = new Loop;  // never destroyed
  return *loop;
}

std::int64_t Now() { return CurrentClock().TickMillis(); }

// Runs a callback in the context of its thread; an error is stopped here so that it never reaches
// the unrelated procedure that happened to process messages.
template <typename F>
void RunAs(std::int32_t threadId, F&& f) {
  ProcessContextScope context(ProcessOfThread(threadId), threadId);
  try {
    f();
  } catch (...) {
    ++TheLoop().escapedErrors;
  }
}

void RunPosted(Posted& p) {
  if (p.work) {
    RunAs(p.threadId, p.work);
  } else if (IsWindow(p.window)) {
    RunAs(p.threadId, [&] {
      CallWindowProcA(GetWindowLongA(p.window, GWL_WNDPROC), p.window, p.message, p.wParam,
                      p.lParam);
    });
  }
}

// How many items (posted work, timers) are due at `now`, and where the first of them stands.
struct DueItems {
  std::size_t count = 0;
  std::size_t first = 0;
};
template <class Items>
DueItems FindDue(const Items& items, std::int64_t now) {
  DueItems due;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].dueTick <= now && due.count++ == 0) due.first = i;
  }
  return due;
}

// The posted items due when the pass starts run in the order of their due time, then of posting;
// what they post meanwhile waits for the next pass. Most passes find none or one item due: that
// one is taken out and run without building and sorting a list.
bool RunPostedDue() {
  auto& loop = TheLoop();
  auto now = Now();
  const auto [dueCount, first] = FindDue(loop.posted, now);
  if (dueCount == 0) return false;
  if (dueCount == 1) {
    Posted p = std::move(loop.posted[first]);
    loop.posted.erase(loop.posted.begin() + static_cast<std::ptrdiff_t>(first));
    RunPosted(p);
    return true;
  }
  std::vector<Posted> due;
  due.reserve(dueCount);
  for (auto it = loop.posted.begin(); it != loop.posted.end();) {
    if (it->dueTick <= now) {
      due.push_back(std::move(*it));
      it = loop.posted.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(), [](auto& a, auto& b) {
    return a.dueTick != b.dueTick ? a.dueTick < b.dueTick : a.order < b.order;
  });
  for (auto& p : due) RunPosted(p);
  return true;
}

// Overdue periods fold into one tick, as WM_TIMER does; the next comes a period from now.
void RunTimer(Timer& due) {
  due.dueTick = Now() + due.periodMillis;
  Timer t = due;
  auto tick = static_cast<std::uint32_t>(Now());
  RunAs(t.threadId, [&] {
    if (t.proc)
      t.proc(t.window, WM_TIMER, t.id, tick);
    else if (IsWindow(t.window))
      CallWindowProcA(GetWindowLongA(t.window, GWL_WNDPROC), t.window, WM_TIMER,
                      static_cast<std::intptr_t>(t.id), 0);
  });
}

// The timers due when the pass starts run once each, in the order of their due time, then of
// setting. With one timer due nothing can come before it: it runs without a list of picks.
bool RunTimersDue() {
  auto& loop = TheLoop();
  auto now = Now();
  const auto [dueCount, first] = FindDue(loop.timers, now);
  if (dueCount == 0) return false;
  if (dueCount == 1) {
    RunTimer(loop.timers[first]);
    return true;
  }
  struct Pick {
    std::int64_t due;
    std::uint64_t generation;
  };
  std::vector<Pick> picks;
  picks.reserve(dueCount);
  for (auto& t : loop.timers)
    if (t.dueTick <= now) picks.push_back({t.dueTick, t.generation});
  std::sort(picks.begin(), picks.end(), [](auto& a, auto& b) {
    return a.due != b.due ? a.due < b.due : a.generation < b.generation;
  });
  for (auto& pick : picks) {
    auto it = std::find_if(loop.timers.begin(), loop.timers.end(),
                           [&](auto& t) { return t.generation == pick.generation; });
    // Killed by an earlier tick of this pass, or already run by a pass nested in one.
    if (it == loop.timers.end() || it->dueTick > now) continue;
    RunTimer(*it);
  }
  return true;
}

std::int64_t NextDueTick() {
  auto& loop = TheLoop();
  auto next = std::numeric_limits<std::int64_t>::max();
  for (auto& t : loop.timers) next = std::min(next, t.dueTick);
  for (auto& p : loop.posted) next = std::min(next, p.dueTick);
  return next;
}

}  // namespace

std::uintptr_t SetTimer(Hwnd window, std::uintptr_t idEvent, std::uint32_t elapseMillis,
                        TimerProc proc) {
  auto& loop = TheLoop();
  if (loop.timerCreationFails) return 0;
  if (window != 0 && !IsWindow(window)) return 0;
  Timer t;
  t.window = window;
  t.periodMillis = std::max<std::int64_t>(10, elapseMillis);
  t.dueTick = Now() + t.periodMillis;
  t.proc = proc;
  t.generation = loop.nextGeneration++;
  if (window != 0) {
    t.threadId = GetWindowThreadProcessId(window, nullptr);
    t.id = idEvent;
    std::erase_if(loop.timers, [&](auto& x) { return x.window == window && x.id == idEvent; });
  } else {
    t.threadId = GetCurrentThreadId();
    // Thread timers take the smallest free id, so a freed id comes back.
    std::uintptr_t id = 1;
    while (std::any_of(loop.timers.begin(), loop.timers.end(),
                       [&](auto& x) { return x.window == 0 && x.id == id; }))
      ++id;
    t.id = id;
  }
  loop.timers.push_back(t);
  return t.id;
}

bool KillTimer(Hwnd window, std::uintptr_t idEvent) {
  auto thread = GetCurrentThreadId();
  auto removed = std::erase_if(TheLoop().timers, [&](auto& t) {
    return t.window == window && t.id == idEvent && (window != 0 || t.threadId == thread);
  });
  return removed > 0;
}

void SetTimerCreationFails(bool fails) { TheLoop().timerCreationFails = fails; }
int ActiveTimerCount() { return static_cast<int>(TheLoop().timers.size()); }

bool PostMessageA(Hwnd window, std::uint32_t message, std::intptr_t wParam, std::intptr_t lParam) {
  if (!IsWindow(window)) return false;
  auto& loop = TheLoop();
  const auto threadId = GetWindowThreadProcessId(window, nullptr);
  Posted& p = loop.posted.emplace_back();
  p.order = loop.nextOrder++;
  p.threadId = threadId;
  p.dueTick = Now();
  p.window = window;
  p.message = message;
  p.wParam = wParam;
  p.lParam = lParam;
  return true;
}

void PostThreadWork(std::int32_t threadId, std::int64_t delayMillis, ThreadWork work) {
  auto& loop = TheLoop();
  const auto dueTick = Now() + std::max<std::int64_t>(0, delayMillis);
  Posted& p = loop.posted.emplace_back();
  p.order = loop.nextOrder++;
  p.threadId = threadId;
  p.dueTick = dueTick;
  p.work = std::move(work);
}

bool ProcessPendingMessages() {
  // Nothing queued and no timer: nothing can run and the clock has nowhere to go.
  if (TheLoop().posted.empty() && TheLoop().timers.empty()) return false;
  bool ran = RunPostedDue();
  ran = RunTimersDue() || ran;
  if (ran) return true;
  auto next = NextDueTick();
  if (next == std::numeric_limits<std::int64_t>::max()) return false;
  auto wait = next - Now();
  if (auto* virtualClock = automation::CurrentVirtualClock()) {
    virtualClock->AdvanceMillis(wait);
  } else {
    // On the system clock a pass does not block; a short nap keeps waiting loops from spinning.
    CurrentClock().Sleep(std::min<std::int64_t>(wait, 10));
  }
  ran = RunPostedDue();
  return RunTimersDue() || ran;
}

void SleepMillis(std::int64_t millis) {
  if (millis > 0) CurrentClock().Sleep(millis);
}

void DiscardThreadWork(std::int32_t threadId) {
  auto& loop = TheLoop();
  std::erase_if(loop.timers, [&](auto& t) { return t.threadId == threadId; });
  std::erase_if(loop.posted, [&](auto& p) { return p.threadId == threadId; });
}

void ResetMessageLoop() { TheLoop() = Loop{}; }
int EscapedCallbackErrors() { return TheLoop().escapedErrors; }

}  // namespace platform::win
