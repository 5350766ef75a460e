#pragma once
// One periodic timer over the Windows timer service: a period (Interval), a switch (Enabled) and
// the event Timer. A running timer is held by the timer registry of mdlWinApiTimer, so it ticks
// until it is switched off, whether its owner still holds it or not.
//
// Make one with Create(): its clean-up (Class_Terminate) logs and stops the Windows timer, so it
// runs from the deleter, never during static destruction.
#include <cstdint>
#include <memory>

#include "platform/automation/Dispatch.h"
#include "platform/automation/Events.h"

namespace nrvsw {

class clsWinApiTimer : public platform::automation::Dispatch {
 public:
  // The event interface and the dispatch id of its one event, Timer (no arguments).
  static constexpr platform::automation::Guid kEventsIid =
      platform::automation::Guid::Literal("{6E2B51C0-3A7D-4C1E-9B52-7D0C2E4A8F11}");
  static constexpr std::int32_t kTimerDispId = 1;

  static std::shared_ptr<clsWinApiTimer> Create();

  std::int32_t Interval() const { return interval_; }
  void SetInterval(std::int32_t Interval) { interval_ = Interval; }
  bool Enabled() const { return isActive_; }
  void SetEnabled(bool ActivateIt);
  // Raises Timer once (the timer procedure calls it on each tick).
  void RaiseTimer_Event();

  // For the module and the group.
  bool TimerCreate();
  bool TimerDestroy();
  bool TimerExists();
  std::int16_t GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(std::int16_t GroupIndex) { groupIndex_ = GroupIndex; }
  std::int32_t GroupKey() const { return groupKey_; }
  void SetGroupKey(std::int32_t GroupKey) { groupKey_ = GroupKey; }
  void StartWithInterval(std::int32_t Interval);
  void TimerStart();
  void TimerStop();
  void TimerRestart();

  // The id Windows gave the timer; kept after the timer is stopped.
  std::int32_t TimerId() const { return timerId_; }

  std::string TypeName() const override { return "clsWinApiTimer"; }
  void* QueryInterface(const platform::automation::Guid& iid) override;

 private:
  clsWinApiTimer();
  void Class_Initialize();
  void Class_Terminate();
  struct Terminator {
    void operator()(clsWinApiTimer* timer) const noexcept;
  };

  std::int32_t interval_ = 2000;
  std::int32_t timerId_ = 0;
  bool isActive_ = false;
  std::int16_t groupIndex_ = 0;
  std::int32_t groupKey_ = 0;  // 0: no group
  platform::automation::ConnectionPoints events_{kEventsIid};
};

}  // namespace nrvsw
