#pragma once
// Prints what the user was shown since the last report, each with its answer: message boxes,
// Norvane's dialogs, forms (the kit's snapshots and the user's actions), input boxes and file
// dialogs. After a run at the terminal (--ask), where each was shown whole before its answer, only
// the line with the answer is printed.
#include <cstddef>
#include <iosfwd>

namespace nrvhost {

class ShownReport {
 public:
  explicit ShownReport(bool shownWhenAsked = false) : shownWhenAsked_(shownWhenAsked) {}
  void PrintNew(std::ostream& out);
  // The message boxes printed so far that showed the critical or the exclamation icon.
  std::size_t Alarms() const { return alarms_; }

 private:
  bool shownWhenAsked_;
  std::size_t boxes_ = 0;
  std::size_t alarms_ = 0;
  std::size_t dialogs_ = 0;
  std::size_t forms_ = 0;
  std::size_t inputs_ = 0;
  std::size_t fileDialogs_ = 0;
};

}  // namespace nrvhost
