#pragma once
// How many members of the SolidWorks stand-in were called: counted at the entry check that every
// member passes. A plain number that costs one increment; tests and benchmarks read and reset it.
#include <cstdint>

namespace platform::sldworks {

extern std::uint64_t theMemberCallCount;

inline std::uint64_t MemberCallCount() { return theMemberCallCount; }
inline void ResetMemberCallCount() { theMemberCallCount = 0; }

}  // namespace platform::sldworks
