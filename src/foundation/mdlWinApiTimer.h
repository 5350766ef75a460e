#pragma once
// The one timer procedure of all timers of the library, and the registries that lead from a
// Windows timer id to its clsWinApiTimer and from a group number to its clsWinApiTimers.
#include <cstdint>
#include <memory>

#include "platform/win/WinHandles.h"

namespace nrvsw {

class clsWinApiTimer;
class clsWinApiTimers;

// Registers a group under the next group number and returns that number.
std::int16_t RegisterTimers(const std::shared_ptr<clsWinApiTimers>& Timers);
// The callback handed to SetTimer: raises the event of the timer that owns the id (or of its
// group); kills a Windows timer that no timer object owns.
void TimerProc(platform::win::Hwnd hwnd, std::uint32_t uMsg, std::uintptr_t idEvent,
               std::uint32_t dwTime);
// The library's stop: kills every running timer and empties the registries.
void ResetWinApiTimers();

namespace detail {
// The timer registry ("id:" and the timer id): a strong reference to each running timer.
void AddRunningTimer(std::int32_t timerId,
                     std::shared_ptr<clsWinApiTimer> timer);  // raises 457 for a used id
void RemoveRunningTimer(std::int32_t timerId);
std::shared_ptr<clsWinApiTimer> RunningTimer(std::int32_t timerId);
// The group registry ("key:" and the group number).
void RemoveTimers(std::int16_t key);
std::shared_ptr<clsWinApiTimers> RegisteredTimers(std::int16_t key);
}  // namespace detail

}  // namespace nrvsw
