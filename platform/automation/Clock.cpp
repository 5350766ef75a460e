/*
 * Holds the one current clock and the time zone offset that local time is derived from. The
 * program starts on a virtual clock at a fixed moment, 09:00 local time, until SetClock replaces
 * it.
 */
#include "platform/automation/Clock.h"

#include <chrono>
#include <thread>

#include "platform/automation/Error.h"

namespace platform::automation {

VirtualClock::VirtualClock(std::int64_t startUtcMicros) : utcMicros_(startUtcMicros) {}

// UTC and ticks move together, and neither can go backwards.
void VirtualClock::AdvanceMicros(std::int64_t micros) {
  if (micros <= 0) return;
  utcMicros_ += micros;
  tickMicros_ += micros;
}

namespace {
std::int64_t SteadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

struct ClockState {
  std::shared_ptr<Clock> clock;
  int timeZoneOffsetMinutes = 60;
};

ClockState& State() {
  // 2026-01-05 08:00:00 UTC, a Monday.
  static ClockState* state =
      new ClockState{std::make_shared<VirtualClock>(INT64_C(1767600000) * 1000000), 60};
  return *state;
}
}  // namespace

SystemClock::SystemClock() : startSteadyMicros_(SteadyMicros()) {}

std::int64_t SystemClock::UtcMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::TickMillis() const {
  // Counted from construction on the steady clock, so changes to the system time do not disturb
  // it.
  return (SteadyMicros() - startSteadyMicros_) / 1000;
}

void SystemClock::Sleep(std::int64_t millis) {
  if (millis > 0) std::this_thread::sleep_for(std::chrono::milliseconds(millis));
}

Clock& CurrentClock() { return *State().clock; }

void SetClock(std::shared_ptr<Clock> clock) {
  // Null is refused here because CurrentClock dereferences without a check.
  if (!clock) Raise(err::kInvalidProcedureCall, "SetClock", "No clock given");
  State().clock = std::move(clock);
}

// Null when the current clock is of another kind.
VirtualClock* CurrentVirtualClock() { return dynamic_cast<VirtualClock*>(State().clock.get()); }

int TimeZoneOffsetMinutes() { return State().timeZoneOffsetMinutes; }
void SetTimeZoneOffsetMinutes(int minutes) { State().timeZoneOffsetMinutes = minutes; }

std::int64_t LocalMicros() {
  // Widened first: 60 minutes are 3,600,000,000 microseconds, too many for 32 bits.
  return CurrentClock().UtcMicros() + std::int64_t{TimeZoneOffsetMinutes()} * 60 * 1000000;
}

}  // namespace platform::automation
