#pragma once
// A group of timers that reports each tick through one event of the group, Timer(Index), with the
// 1-based position of the timer that fired. Make one with Create(): it registers itself with the
// module, and leaves the registry when its last reference goes.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/clsWinApiTimer.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Events.h"

namespace nrvsw {

class clsWinApiTimers : public platform::automation::Dispatch {
 public:
  static constexpr platform::automation::Guid kEventsIid =
      platform::automation::Guid::Literal("{6E2B51C1-3A7D-4C1E-9B52-7D0C2E4A8F11}");
  static constexpr std::int32_t kTimerDispId = 1;

  static std::shared_ptr<clsWinApiTimers> Create();
  ~clsWinApiTimers() override;

  std::int16_t Count() const { return count_; }
  // Appends a stopped timer of this group; returns the new count.
  std::int16_t AddTimer();
  // Appends n + 1 timers for n from 1 to 199; raises 0x80040000 for any other n.
  void BulkLoad(std::int16_t n);
  // The timer at the 1-based position; raises 0x80040005 beyond the count.
  std::shared_ptr<clsWinApiTimer> Item(std::int16_t Index) const;
  void RaiseGroupEvent(std::int16_t Index);

  std::int16_t RegistryNumber() const { return key_; }
  std::string TypeName() const override { return "clsWinApiTimers"; }
  void* QueryInterface(const platform::automation::Guid& iid) override;

 private:
  clsWinApiTimers() = default;

  std::int16_t count_ = 0;
  std::vector<std::shared_ptr<clsWinApiTimer>> timers_;
  std::int16_t key_ = 0;
  platform::automation::ConnectionPoints events_{kEventsIid};
};

}  // namespace nrvsw
