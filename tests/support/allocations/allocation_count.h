#pragma once
// Counts the heap allocations (operator new) that the calling thread makes while a count is open:
// a program that uses it has its global operator new and delete replaced by counting ones.
#include <cstddef>

namespace nrvtest {

class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  std::size_t Allocations() const { return allocations_; }

 private:
  std::size_t allocations_ = 0;
  std::size_t* outer_ = nullptr;
};

}  // namespace nrvtest
