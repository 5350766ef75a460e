#pragma once
// Flags and clean-ups that a procedure must put back or run on every way out, errors included.
#include <cstdint>
#include <functional>
#include <utility>

#include "foundation/ErrorSteps.h"

namespace nrvsw {

// Clears a flag when the scope ends; the procedure sets it where it must.
class ClearOnExit {
 public:
  explicit ClearOnExit(bool& flag) : flag_(flag) {}
  ~ClearOnExit() { flag_ = false; }
  ClearOnExit(const ClearOnExit&) = delete;
  ClearOnExit& operator=(const ClearOnExit&) = delete;

 private:
  bool& flag_;
};

// Sets a flag for the life of a scope.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

// Counts a running call for the life of a scope, on every way out.
class CountInScope {
 public:
  explicit CountInScope(std::int32_t& counter) : counter_(counter) { ++counter_; }
  ~CountInScope() { --counter_; }
  CountInScope(const CountInScope&) = delete;
  CountInScope& operator=(const CountInScope&) = delete;
  // The count with this call in it.
  std::int32_t Value() const { return counter_; }

 private:
  std::int32_t& counter_;
};

// Gives a value another one for the life of a scope and puts the old one back on every way out.
template <typename T>
class ValueInScope {
 public:
  ValueInScope(T& value, T scoped) : value_(value), old_(std::move(value)) {
    value_ = std::move(scoped);
  }
  ~ValueInScope() { value_ = std::move(old_); }
  ValueInScope(const ValueInScope&) = delete;
  ValueInScope& operator=(const ValueInScope&) = delete;

 private:
  T& value_;
  T old_;
};

// Where the error of a clean-up goes. A destructor must not let it pass: that ends the process.
enum class CleanUpError {
  IntoErr,  // the rules run the clean-up "resume next" and read Err later (ResumeNext)
  Dropped,  // the rules drop it, as a log line's failure; Err keeps what it held (DropError)
};

// Runs a clean-up step with its error where `rule` puts it; nothing leaves it.
inline void RunCleanUp(CleanUpError rule, const std::function<void()>& step) noexcept {
  if (rule == CleanUpError::IntoErr) {
    // Err itself failing to take the error leaves nothing to keep it.
    DropError([&step] { ResumeNext(step); });
  } else {
    DropError(step);
  }
}

// Runs a clean-up when the scope ends, on every way out, errors included.
class CleanUpOnExit {
 public:
  CleanUpOnExit(CleanUpError rule, std::function<void()> cleanUp)
      : rule_(rule), cleanUp_(std::move(cleanUp)) {}
  ~CleanUpOnExit() { RunCleanUp(rule_, cleanUp_); }
  CleanUpOnExit(const CleanUpOnExit&) = delete;
  CleanUpOnExit& operator=(const CleanUpOnExit&) = delete;

 private:
  CleanUpError rule_;
  std::function<void()> cleanUp_;
};

}  // namespace nrvsw
