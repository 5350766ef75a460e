/*
 * Keeps a growing list of timers under one registry key and raises a single event for the group.
 * Create registers the group and stores the key; AddTimer then stamps that key and a position on
 * every new timer, which ties a timer to its group and to the index the event reports. Timers are
 * appended and not removed one by one, so a position stays valid as long as the group lives.
 */
#include "foundation/clsWinApiTimers.h"

#include "foundation/mdlWinApiTimer.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::Guid;
using platform::automation::Variant;

std::shared_ptr<clsWinApiTimers> clsWinApiTimers::Create() {
  std::shared_ptr<clsWinApiTimers> group(new clsWinApiTimers());
  group->key_ = RegisterTimers(group);
  return group;
}

clsWinApiTimers::~clsWinApiTimers() {
  timers_.clear();
  detail::RemoveTimers(key_);
}

void* clsWinApiTimers::QueryInterface(const Guid& iid) {
  if (iid == platform::automation::ConnectionPoints::kIid) return &events_;
  return Dispatch::QueryInterface(iid);
}

std::int16_t clsWinApiTimers::AddTimer() {
  // The count is a 16-bit number, so the group is full at 32767 and the next increment would
  // overflow.
  if (count_ == INT16_MAX) platform::automation::Raise(platform::automation::err::kOverflow);
  ++count_;
  auto timer = clsWinApiTimer::Create();
  timer->SetGroupIndex(count_);
  timer->SetGroupKey(key_);
  timers_.push_back(std::move(timer));
  return count_;
}

void clsWinApiTimers::BulkLoad(std::int16_t n) {
  if (n < 1 || n > 199) {
    throw platform::automation::RuntimeError(platform::automation::err::kObjectErrorBase,
                                             "clsWinApiTimers.BulkLoad",
                                             "No more than 200 times allowed per class");
  }
  // The upper bound is included: n = 1 adds two timers and n = 199 adds 200.
  for (int i = 0; i <= n; ++i) AddTimer();
}

std::shared_ptr<clsWinApiTimer> clsWinApiTimers::Item(std::int16_t Index) const {
  // Too high and too low give different errors. In an empty group, 1 fails here, while 0 passes
  // this test and fails the next one as a subscript error. Position 1 is timers_[0].
  if (Index > count_) {
    throw platform::automation::RuntimeError(platform::automation::err::kObjectErrorBase + 5,
                                             "clsWinApiTimers.Item", "Index does not Exist");
  }
  if (Index < 1) platform::automation::Raise(platform::automation::err::kSubscriptOutOfRange);
  return timers_[static_cast<std::size_t>(Index - 1)];
}

void clsWinApiTimers::RaiseGroupEvent(std::int16_t Index) {
  auto self = shared_from_this();  // a handler may drop the last other reference
  Args args{Variant::Integer(Index)};
  events_.Raise(kEventsIid, kTimerDispId, args);
}

}  // namespace nrvsw
