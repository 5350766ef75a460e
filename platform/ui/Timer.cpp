/*
 * Runs timer controls on the message loop of their form's window. Each armed timer has an id that
 * maps back to its object, and a tick looks the object up by that id to raise its event.
 */
#include "platform/ui/Timer.h"

#include <map>

#include "platform/automation/Error.h"
#include "platform/ui/Form.h"
#include "platform/win/MessageLoop.h"

namespace platform::ui {

namespace {
constexpr std::int32_t kInvalidPropertyValue = 380;
constexpr std::int32_t kMaxInterval = 60000;

std::map<std::uintptr_t, Timer*>& ArmedTimers() {
  static auto* timers = new std::map<std::uintptr_t, Timer*>();
  return *timers;
}

std::uintptr_t NextTimerId() {
  // Each arming takes a fresh id, so a tick left over from an earlier arming finds no entry in the
  // map and is dropped.
  static std::uintptr_t next = 0x7000;
  return ++next;
}

void OnTick(platform::win::Hwnd, std::uint32_t, std::uintptr_t idEvent, std::uint32_t) {
  auto found = ArmedTimers().find(idEvent);
  if (found != ArmedTimers().end()) ui::Raise(found->second->onTimer);
}
}  // namespace

Timer::Timer(Form* form, std::string name, std::int32_t index)
    : Control("Timer", form, std::move(name), index) {
  visible = false;  // a timer has no place on the screen
}

Timer::~Timer() { Disarm(); }

void Timer::SetInterval(std::int32_t millis) {
  if (millis < 0 || millis > kMaxInterval) automation::Raise(kInvalidPropertyValue);
  interval_ = millis;
  // Disarming comes first because Arm does nothing while id_ is set; the new interval would
  // otherwise not take effect.
  Disarm();
  Arm();
}

void Timer::SetEnabled(bool on) {
  enabled = on;
  Disarm();
  Arm();
}

void Timer::Arm() {
  // Without a form window nothing starts; FormLoaded calls Arm again later.
  if (!enabled || interval_ == 0 || !Owner() || Owner()->hWnd() == 0 || id_ != 0) return;
  id_ = NextTimerId();
  platform::win::SetTimer(Owner()->hWnd(), id_, static_cast<std::uint32_t>(interval_), &OnTick);
  ArmedTimers()[id_] = this;
}

void Timer::Disarm() {
  if (id_ == 0) return;
  if (Owner()) platform::win::KillTimer(Owner()->hWnd(), id_);
  ArmedTimers().erase(id_);
  id_ = 0;
}

}  // namespace platform::ui
