#pragma once
// The format functions of a format tail, in two groups: functions of the whole argument list
// (formats, text functions, IIf, operators, unique values, array elements) and functions of one
// value (file-name parts, text-table entries, conversions, case, length and arithmetic).
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// Where a computed value goes; chooses the folder and field of GetUniqueValueByAddNumber.
struct FormatTarget {
  std::int32_t objectType = 0;
  std::int32_t option = 0;
  std::string targetName;
};

// When `name` (any letter case) is a function of the argument list, applies it and returns true:
// by the number of elements of an array list, else with the list as its one argument where the
// function takes that. `result` changes only where the function applies; errors are raised.
bool ApplyListFunction(const std::string& name, const platform::automation::Variant& list,
                       const FormatTarget& target, platform::automation::Variant& result);

// When `name` (any letter case) is a function of one value, sets `result` to its answer for
// `argument` and returns true; errors are raised.
bool ApplyValueFunction(const std::string& name, const platform::automation::Variant& argument,
                        platform::automation::Variant& result);

}  // namespace nrvsw::detail
