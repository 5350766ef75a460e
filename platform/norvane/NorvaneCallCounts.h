#pragma once
// How often the simulated Norvane was asked through its callback object: functions run (Call)
// and expressions evaluated (Prep), over every Norvane process. Plain numbers that cost one
// increment each; tests and benchmarks read and reset them.
#include <cstdint>

namespace platform::norvane {

struct NorvaneCallCounts {
  std::uint64_t calls = 0;
  std::uint64_t expressions = 0;
};

extern NorvaneCallCounts theNorvaneCallCounts;

inline void ResetNorvaneCallCounts() { theNorvaneCallCounts = {}; }

}  // namespace platform::norvane
