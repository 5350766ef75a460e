/*
 * Holds the one total that answer timers across the program add to.
 */
#include "platform/norvane/NorvaneAnswerTime.h"

namespace platform::norvane {

NorvaneAnswerTime theNorvaneAnswerTime;

}  // namespace platform::norvane
