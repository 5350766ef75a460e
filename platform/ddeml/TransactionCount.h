#pragma once
// How many client transactions the simulated DDEML carried (DdeClientTransaction calls that
// reached a conversation). A plain number that costs one increment; tests and benchmarks read and
// reset it.
#include <cstdint>

namespace platform::ddeml {

extern std::uint64_t theTransactionCount;

inline std::uint64_t TransactionCount() { return theTransactionCount; }
inline void ResetTransactionCount() { theTransactionCount = 0; }

}  // namespace platform::ddeml
