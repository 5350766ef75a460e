/*
 * Defines the single counter that the header's inline functions read and reset.
 */
#include "platform/ddeml/TransactionCount.h"

namespace platform::ddeml {

std::uint64_t theTransactionCount = 0;

}  // namespace platform::ddeml
