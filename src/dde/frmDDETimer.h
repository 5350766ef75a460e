#pragma once
// The request loop's tick form: one timer (Timer1, disabled until a loop starts) whose every tick
// adds 1 to TimerIntervals. It exists once per library, is made on first use and unloaded when a
// client object ends; all requests of the library share it.
#include <cstdint>

namespace nrvsw::frmDDETimer {

// Sets the interval of Timer1 in milliseconds; a running timer restarts with it.
void SetTimer1Interval(std::int32_t millis);
// Enabling starts the ticks a full interval from now; disabling stops them.
void SetTimer1Enabled(bool enabled);
bool Timer1Enabled();

std::int32_t TimerIntervals();
void SetTimerIntervals(std::int32_t count);

// Unloads the form: the timer stops and the counter goes back to 0.
void Unload();

}  // namespace nrvsw::frmDDETimer
