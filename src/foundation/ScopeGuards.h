#pragma once
// Flags that a procedure must put back on every way out, errors included.
#include <utility>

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
  explicit CountInScope(int& counter) : counter_(counter) { ++counter_; }
  ~CountInScope() { --counter_; }
  CountInScope(const CountInScope&) = delete;
  CountInScope& operator=(const CountInScope&) = delete;

 private:
  int& counter_;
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

}  // namespace nrvsw
