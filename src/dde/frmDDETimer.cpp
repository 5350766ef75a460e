/*
 * Counts timer ticks for a caller that polls the count: the timer belongs to no window, so its
 * ticks arrive through the message loop of the thread that enabled it, and each adds 1 to the
 * single shared Form.
 */
#include "dde/frmDDETimer.h"

#include "platform/win/MessageLoop.h"

namespace nrvsw::frmDDETimer {

namespace {
struct Form {
  std::int32_t interval = 0;
  std::uintptr_t timerId = 0;  // 0 while Timer1 is disabled
  std::int32_t TimerIntervals = 0;
};

Form& TheForm() {
  static Form* form = new Form;  // a hidden form that holds no resources until its timer runs
  return *form;
}

void Timer1_Timer(platform::win::Hwnd, std::uint32_t, std::uintptr_t, std::uint32_t) {
  ++TheForm().TimerIntervals;
}

void Start(Form& form) {
  // The system chooses the id; if it returns 0 for a failure, Timer1 simply counts as disabled.
  form.timerId =
      platform::win::SetTimer(0, 0, static_cast<std::uint32_t>(form.interval), &Timer1_Timer);
}

void Stop(Form& form) {
  if (form.timerId != 0) platform::win::KillTimer(0, form.timerId);
  form.timerId = 0;
}
}  // namespace

void SetTimer1Interval(std::int32_t millis) {
  auto& form = TheForm();
  form.interval = millis;
  if (form.timerId != 0) {
    Stop(form);
    Start(form);
  }
}

void SetTimer1Enabled(bool enabled) {
  auto& form = TheForm();
  // Enabling a running timer changes nothing, so its current interval is not begun anew.
  if (enabled && form.timerId == 0) Start(form);
  if (!enabled) Stop(form);
}

bool Timer1Enabled() { return TheForm().timerId != 0; }

std::int32_t TimerIntervals() { return TheForm().TimerIntervals; }
void SetTimerIntervals(std::int32_t count) { TheForm().TimerIntervals = count; }

void Unload() {
  auto& form = TheForm();
  // Must come before the reset, which wipes the id that KillTimer needs. The interval is also back
  // to 0 afterwards.
  Stop(form);
  form = Form{};
}

}  // namespace nrvsw::frmDDETimer
