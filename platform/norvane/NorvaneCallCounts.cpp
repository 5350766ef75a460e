/*
 * Holds the one pair of counters that the whole program shares.
 */
#include "platform/norvane/NorvaneCallCounts.h"

namespace platform::norvane {

NorvaneCallCounts theNorvaneCallCounts;

}  // namespace platform::norvane
