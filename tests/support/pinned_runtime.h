#pragma once
// Pins the runtime's machine settings for a test: locale, time zone and a virtual clock standing
// at a known moment. Restores the previous settings when it goes.
#include <memory>

#include "platform/automation/Clock.h"
#include "platform/automation/Locale.h"

namespace nrvtest {

class PinnedRuntime {
 public:
  // Local time 2026-01-05 09:00:00 (UTC 08:00, time zone +60 minutes), German locale.
  explicit PinnedRuntime(
      const platform::automation::Locale& locale = platform::automation::Locale::German(),
      int timeZoneOffsetMinutes = 60);
  ~PinnedRuntime();
  PinnedRuntime(const PinnedRuntime&) = delete;
  PinnedRuntime& operator=(const PinnedRuntime&) = delete;

  platform::automation::VirtualClock& Clock() { return *clock_; }

  static constexpr std::int64_t kStartUtcMicros = INT64_C(1767600000) * 1000000;

 private:
  std::shared_ptr<platform::automation::VirtualClock> clock_;
  platform::automation::Locale savedLocale_;
  int savedOffset_;
};

}  // namespace nrvtest
