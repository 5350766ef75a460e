#pragma once
// The one clock of the simulated machine. Now, Timer, tick counts, file times and timers all read
// it. The virtual clock moves only when told: the message loop jumps it to the next due timer and a
// blocking sleep advances it, so waits of minutes take no real time.
#include <cstdint>
#include <memory>

namespace platform::automation {

class Clock {
 public:
  virtual ~Clock() = default;
  // Microseconds since 1970-01-01 00:00 UTC.
  virtual std::int64_t UtcMicros() const = 0;
  // Milliseconds since the machine started (the Windows tick count).
  virtual std::int64_t TickMillis() const = 0;
  // Blocks the caller for the duration; the virtual clock advances by it instead.
  virtual void Sleep(std::int64_t millis) = 0;
  virtual bool IsVirtual() const = 0;
};

class VirtualClock : public Clock {
 public:
  // Starts at the given UTC time with a tick count of 0.
  explicit VirtualClock(std::int64_t startUtcMicros);
  std::int64_t UtcMicros() const override { return utcMicros_; }
  std::int64_t TickMillis() const override { return tickMicros_ / 1000; }
  void Sleep(std::int64_t millis) override { AdvanceMicros(millis * 1000); }
  bool IsVirtual() const override { return true; }

  void AdvanceMicros(std::int64_t micros);
  void AdvanceMillis(std::int64_t millis) { AdvanceMicros(millis * 1000); }
  // Sets the wall time; the tick count goes on unchanged.
  void SetUtcMicros(std::int64_t utcMicros) { utcMicros_ = utcMicros; }

 private:
  std::int64_t utcMicros_;
  std::int64_t tickMicros_ = 0;
};

class SystemClock : public Clock {
 public:
  SystemClock();
  std::int64_t UtcMicros() const override;
  std::int64_t TickMillis() const override;
  void Sleep(std::int64_t millis) override;
  bool IsVirtual() const override { return false; }

 private:
  std::int64_t startSteadyMicros_;
};

// The clock in force. At load a virtual clock standing at 2026-01-05 08:00 UTC; the command-line
// host installs the system clock.
Clock& CurrentClock();
void SetClock(std::shared_ptr<Clock> clock);
// The current clock as a virtual clock, or null when the system clock is in force.
VirtualClock* CurrentVirtualClock();

// The machine's time zone: minutes to add to UTC for local time.
int TimeZoneOffsetMinutes();
void SetTimeZoneOffsetMinutes(int minutes);

// Local time in microseconds since 1970-01-01 00:00 (local wall clock).
std::int64_t LocalMicros();

}  // namespace platform::automation
