/*
 * Swaps the locale, time zone offset and clock for the lifetime of one object.
 */
#include "support/pinned_runtime.h"

namespace nrvtest {

using namespace platform::automation;

PinnedRuntime::PinnedRuntime(const Locale& locale, int timeZoneOffsetMinutes)
    : clock_(std::make_shared<VirtualClock>(kStartUtcMicros)),
      savedLocale_(CurrentLocale()),
      savedOffset_(TimeZoneOffsetMinutes()) {
  // The initialisers have already read the old settings.
  SetCurrentLocale(locale);
  SetTimeZoneOffsetMinutes(timeZoneOffsetMinutes);
  SetClock(clock_);
}

PinnedRuntime::~PinnedRuntime() {
  SetCurrentLocale(savedLocale_);
  SetTimeZoneOffsetMinutes(savedOffset_);
  // A fresh clock, so time advanced on clock_ does not carry over.
  SetClock(std::make_shared<VirtualClock>(kStartUtcMicros));
}

}  // namespace nrvtest
