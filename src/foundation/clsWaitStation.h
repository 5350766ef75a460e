#pragma once
// Waiting a given time (on a timer while the thread keeps processing messages, or by blocking the
// thread) and calling a member of an object by name, at once or after a delay from the next
// message processing.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/clsWinApiTimer.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Events.h"

namespace nrvsw {

class clsWaitStation {
 public:
  clsWaitStation();
  ~clsWaitStation();
  clsWaitStation(const clsWaitStation&) = delete;
  clsWaitStation& operator=(const clsWaitStation&) = delete;

  // Returns after Duration milliseconds; with LetDoEvents the thread processes its messages
  // meanwhile, else it is blocked.
  void Wait(std::int32_t Duration, bool LetDoEvents);
  // Blocks the thread for Duration milliseconds, processing messages before and after as asked.
  void Sleep(std::int32_t Duration, bool DoEventsBefore, bool DoEventsAfter);
  // Invokes ProcName of Object by name (CallType 1 method, 2 property get, 4 let, 8 set) with Args
  // as its one argument (none when Args is empty): now when Delay <= 0, else from the first
  // message processing after Delay milliseconds (replacing a pending call).
  void CallAsync(
      std::int32_t Delay, const platform::automation::ObjectRef& Object,
      const std::string& ProcName, std::int32_t CallType,
      const platform::automation::Variant& Args = platform::automation::Variant::Missing());
  // The tick of the station's timer: ends a wait, makes a pending call.
  void WaitTimer_Timer();

  const std::shared_ptr<clsWinApiTimer>& WaitTimer() const { return waitTimer_; }
  bool HasPendingCall() const { return callObject_ != nullptr && !callName_.empty(); }

 private:
  void NewWaitTimer();
  void ClearCall();

  std::shared_ptr<clsWinApiTimer> waitTimer_;
  platform::automation::EventBinding waitTimerEvents_;
  platform::automation::ObjectRef callObject_;
  std::string callName_;
  std::int32_t callType_ = 0;
  platform::automation::Variant callArgs_;
};

}  // namespace nrvsw
