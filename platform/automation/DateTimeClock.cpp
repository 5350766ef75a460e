// The clock functions of the runtime, all over the machine's one clock.
#include "platform/automation/Clock.h"
#include "platform/automation/DateTime.h"

namespace platform::automation {

namespace {
constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr std::int64_t kMicrosPerDay = 86400 * kMicrosPerSecond;

// Rounds down for negative values too, where plain division would round toward zero: -1 with unit
// 10 gives -10.
std::int64_t FloorTo(std::int64_t value, std::int64_t unit) {
  std::int64_t rest = value % unit;
  if (rest < 0) rest += unit;
  return value - rest;
}
}  // namespace

Variant Now() { return Variant::Date(OleDateFromMicros(FloorTo(LocalMicros(), kMicrosPerSecond))); }

Variant Date() { return Variant::Date(OleDateFromMicros(FloorTo(LocalMicros(), kMicrosPerDay))); }

Variant Time() {
  // The clock is read once and the day's start is derived from that reading, so midnight cannot
  // fall between two readings.
  const std::int64_t local = FloorTo(LocalMicros(), kMicrosPerSecond);
  const std::int64_t ofDay = local - FloorTo(local, kMicrosPerDay);
  // A fraction without a day part, so as a date it lies on day 0, 30 December 1899.
  return Variant::Date(static_cast<double>(ofDay / kMicrosPerSecond) / 86400.0);
}

float Timer() {
  const std::int64_t local = LocalMicros();
  // 10000 microseconds are one hundredth; the rest is cut off, not rounded.
  const std::int64_t hundredths = (local - FloorTo(local, kMicrosPerDay)) / 10000;
  return static_cast<float>(static_cast<double>(hundredths) / 100.0);
}

// The cast keeps the low 32 bits, which produces the wrap.
std::uint32_t GetTickCount() { return static_cast<std::uint32_t>(CurrentClock().TickMillis()); }

}  // namespace platform::automation
