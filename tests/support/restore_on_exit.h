#pragma once
// Puts back the late-bound entries a test replaced. Give it the entries first (a whole table or
// one member; any assignable value of a copyable type): it copies each one now and assigns the
// copy back when it goes, the last one kept first. An entry that is set through a procedure, not
// assigned, is put back by the `Then` action given.
//
//   nrvtest::RestoreOnExit restore_{nrvsw::TheDocOperations(), nrvsw::TheSessionFunctionSeams()};
//   ...
//   nrvsw::TheDocOperations().SW_QuitDoc = [this](...) { ... };   // put back when the test ends
//
// Declare it before the members that the replaced entries capture, so that it goes after them
// (members go in reverse order) and no entry outlives what it captured.
#include <functional>
#include <utility>
#include <vector>

namespace nrvtest {

class RestoreOnExit {
 public:
  RestoreOnExit() = default;
  template <class... Entry>
  explicit RestoreOnExit(Entry&... entries) {
    (Keep(entries), ...);
  }
  ~RestoreOnExit() {
    for (auto it = restores_.rbegin(); it != restores_.rend(); ++it) (*it)();
  }
  RestoreOnExit(const RestoreOnExit&) = delete;
  RestoreOnExit& operator=(const RestoreOnExit&) = delete;

  // Keeps the entry's present value; gives the entry back for assignment.
  template <class Entry>
  Entry& Keep(Entry& entry) {
    restores_.push_back([&entry, saved = entry]() mutable { entry = std::move(saved); });
    return entry;
  }
  // Runs `restore` when the scope ends (in order with the kept entries).
  void Then(std::function<void()> restore) { restores_.push_back(std::move(restore)); }

 private:
  std::vector<std::function<void()>> restores_;
};

}  // namespace nrvtest
