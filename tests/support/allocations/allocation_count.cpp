#include "support/allocations/allocation_count.h"

#include <cstdlib>
#include <new>

namespace nrvtest {
namespace {
thread_local std::size_t* gAllocationCounter = nullptr;

void* CountedAllocation(std::size_t size) {
  if (gAllocationCounter != nullptr) ++*gAllocationCounter;
  return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

AllocationCount::AllocationCount() : outer_(gAllocationCounter) {
  gAllocationCounter = &allocations_;
}
AllocationCount::~AllocationCount() { gAllocationCounter = outer_; }

}  // namespace nrvtest

// The plain and nothrow forms, each with its delete, so that every block they hand out is freed by
// the same allocator (the sanitizers check the pairing); the aligned forms stay the runtime's.
void* operator new(std::size_t size) {
  if (void* block = nrvtest::CountedAllocation(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return nrvtest::CountedAllocation(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return nrvtest::CountedAllocation(size);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
