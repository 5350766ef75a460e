/*
 * Defines the one shared set of call counters, starting at zero.
 */
#include "platform/automation/StandInCallCounts.h"

namespace platform::automation {

StandInCallCounts theStandInCallCounts;

}  // namespace platform::automation
