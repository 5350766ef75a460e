#include "foundation/mdlWinApiTimer.h"

#include <map>

#include "foundation/clsWinApiTimer.h"
#include "foundation/FoundationSeams.h"
#include "foundation/clsWinApiTimers.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Error.h"
#include "platform/win/MessageLoop.h"

namespace nrvsw {

namespace {

struct TimerRegistries {
  std::map<std::int32_t, std::shared_ptr<clsWinApiTimer>> running;  // "id:" keys
  std::map<std::int16_t, std::weak_ptr<clsWinApiTimers>> groups;    // "key:" keys
  std::int16_t groupCounter = 0;
};

TimerRegistries& Registries() {
  static auto* registries = new TimerRegistries();  // one per library, never destroyed
  return *registries;
}

}  // namespace

std::int16_t RegisterTimers(const std::shared_ptr<clsWinApiTimers>& Timers) {
  auto& r = Registries();
  if (r.groupCounter == INT16_MAX)
    platform::automation::Raise(platform::automation::err::kOverflow);
  ++r.groupCounter;
  r.groups[r.groupCounter] = Timers;
  return r.groupCounter;
}

void TimerProc(platform::win::Hwnd, std::uint32_t, std::uintptr_t idEvent, std::uint32_t) {
  try {
    auto id = static_cast<std::int32_t>(idEvent);
    auto timer = detail::RunningTimer(id);
    if (!timer) {
      // A Windows timer that no object owns stops at its first tick.
      platform::win::KillTimer(0, idEvent);
      return;
    }
    if (timer->GroupKey() <= 0) {
      timer->RaiseTimer_Event();
      return;
    }
    auto group = detail::RegisteredTimers(static_cast<std::int16_t>(timer->GroupKey()));
    if (!group) {
      platform::win::KillTimer(0, idEvent);
      if (AppExists())
        AppLogMsg(NrvLogHiddenMsg, "THIS SHOULDNT HAPPEN: parent collection died?",
                  "mdlWinApiTimer", "TimerCreate");
      return;
    }
    group->RaiseGroupEvent(timer->GroupIndex());
  } catch (...) {
    // The timer procedure ignores every error; the timer objects report their own.
  }
}

void ResetWinApiTimers() {
  // Take the registries first: releasing a timer runs its clean-up, which looks into them.
  auto running = std::move(Registries().running);
  Registries().running.clear();
  for (auto& [id, timer] : running) platform::win::KillTimer(0, static_cast<std::uintptr_t>(id));
  Registries().groups.clear();
  running.clear();
}

namespace detail {

void AddRunningTimer(std::int32_t timerId, std::shared_ptr<clsWinApiTimer> timer) {
  auto& running = Registries().running;
  if (running.count(timerId))
    platform::automation::Raise(platform::automation::err::kKeyAlreadyAssociated);
  running.emplace(timerId, std::move(timer));
}

void RemoveRunningTimer(std::int32_t timerId) {
  // The entry may hold the last reference: let it go after the registry is consistent.
  auto& running = Registries().running;
  auto it = running.find(timerId);
  if (it == running.end()) return;
  auto last = std::move(it->second);
  running.erase(it);
}

std::shared_ptr<clsWinApiTimer> RunningTimer(std::int32_t timerId) {
  auto& running = Registries().running;
  auto it = running.find(timerId);
  return it == running.end() ? nullptr : it->second;
}

void RemoveTimers(std::int16_t key) { Registries().groups.erase(key); }

std::shared_ptr<clsWinApiTimers> RegisteredTimers(std::int16_t key) {
  auto& groups = Registries().groups;
  auto it = groups.find(key);
  return it == groups.end() ? nullptr : it->second.lock();
}

}  // namespace detail
}  // namespace nrvsw
