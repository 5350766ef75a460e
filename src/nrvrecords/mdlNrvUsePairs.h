#pragma once
// The pair lists of the record primitives: [name, value] arrays in a one-dimensional array.
#include <functional>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// Runs `use` with the name and value (as texts) of each usable pair, from the lower to the upper
// bound: an array with bounds 0 and 1 whose name is not empty. A list that is no array, or has no
// elements, does nothing. A name or value that is no text raises.
void ForEachPair(const platform::automation::Variant& pairs,
                 const std::function<void(const std::string& name, const std::string& value)>& use);

}  // namespace nrvsw::detail
