#pragma once
// The counters that Norvane's two call classes (the call class and the add-in manager) share.
#include <cstdint>

namespace nrvsw {

// Live instances of both call classes together.
extern std::int32_t OXA_InitCounter;
// Run calls in progress of both call classes together (their nesting depth).
extern std::int32_t gOxaRunCount;

}  // namespace nrvsw
