/*
 * Defines the two shared counters, both zero at load.
 */
#include "nrvaddin/OxaCounters.h"

namespace nrvsw {

std::int32_t OXA_InitCounter = 0;
std::int32_t gOxaRunCount = 0;

}  // namespace nrvsw
