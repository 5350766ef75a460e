#pragma once
// The message loop of the simulated machine, on the one clock of the runtime: messages posted to
// windows and threads, and timers. Posted work and due timers run only when a thread processes its
// pending messages (ProcessPendingMessages, the runtime's DoEvents) and then each in the context of
// the thread it belongs to; the other simulated processes run their due work in the same pass, as
// they would run beside the caller on a real machine.
//
// With the virtual clock a pass that finds nothing to do moves the clock to the next due timer and
// runs it, and a blocking sleep moves the clock by its duration; so waits take no real time.
#include <cstdint>

#include "platform/win/ThreadWork.h"
#include "platform/win/WinHandles.h"

namespace platform::win {

using TimerProc = void (*)(Hwnd, std::uint32_t message, std::uintptr_t idEvent,
                           std::uint32_t tickCount);

// SetTimer: a window timer (window given: id idEvent, WM_TIMER to its procedure unless `proc` is
// given) or a thread timer (no window: a new id; idEvent is ignored). A window timer with an id in
// use restarts it. Returns the id, 0 on failure. Due first after `elapseMillis` (at least 10 ms,
// as Windows clamps it), then every period.
std::uintptr_t SetTimer(Hwnd window, std::uintptr_t idEvent, std::uint32_t elapseMillis,
                        TimerProc proc);
// Kills a timer of the calling thread (thread timers) or of the window.
bool KillTimer(Hwnd window, std::uintptr_t idEvent);
// Makes SetTimer fail (as when the system has no timers left) until called with false.
void SetTimerCreationFails(bool fails);
int ActiveTimerCount();

// Queues a message for the window's thread; false for no window.
bool PostMessageA(Hwnd window, std::uint32_t message, std::intptr_t wParam, std::intptr_t lParam);
// Queues work of a simulated thread (a host's own activity, such as a program that finishes
// starting after a delay); it runs in the thread's context from the pass at or after the delay.
void PostThreadWork(std::int32_t threadId, std::int64_t delayMillis, ThreadWork work);

// DoEvents: runs the posted messages and work that are due, then the due timers (each timer at
// most once per pass); when nothing was due and the clock is virtual, advances the clock to the
// next due timer or work and runs what is then due. Returns whether anything ran.
bool ProcessPendingMessages();
// Windows' Sleep: blocks the thread; nothing runs meanwhile. The virtual clock advances by it.
void SleepMillis(std::int64_t millis);

// Drops the messages, work and timers of a thread (its process ended).
void DiscardThreadWork(std::int32_t threadId);
// Empties queues and timers.
void ResetMessageLoop();
// Errors that escaped a timer, window procedure or work item and were stopped at the loop.
int EscapedCallbackErrors();

}  // namespace platform::win
