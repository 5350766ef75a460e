/*
 * Holds the one process-wide counter that the inline functions use.
 */
#include "platform/sldworks/MemberCallCount.h"

namespace platform::sldworks {

std::uint64_t theMemberCallCount = 0;

}  // namespace platform::sldworks
