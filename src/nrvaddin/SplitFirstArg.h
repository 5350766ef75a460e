#pragma once
// Norvane's Run arguments: the first element names what to run, the others are its arguments.
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// The first element of a filled array, as text without blanks around it; Rest takes the other
// elements as a new array based at 0, or Empty when there are none. Anything but a filled array
// gives the empty name and Rest Null.
std::string SplitFirstArg(const platform::automation::Variant& Args,
                          platform::automation::Variant& Rest);

}  // namespace nrvsw
