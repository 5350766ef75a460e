#pragma once
// The format engine of call strings: a format tail applied link by link, and its functions in two
// groups: functions of the whole argument list (formats, text functions, IIf, operators, unique
// values, array elements) and functions of one value (file-name parts, text-table entries,
// conversions, case, length and arithmetic). Both call-string evaluators use it, each in its own
// dialect.
#include <cstdint>
#include <string>
#include <string_view>

#include "callstring/mdlswDocInfos_detail.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// What sets the evaluators' format tails apart: the module that their error reports name (those
// of unique values included), whether IIf is one of the functions, and whether a link is read and
// its arguments prepared by SeparateParamsString and PrepareParams, with their own lines and
// reports, or silently, a failing preparation failing the link.
struct FormatDialect {
  std::string_view module;
  bool withIIf;
  bool segmentProcedures;
};
inline constexpr FormatDialect kDocInfosFormat{kDocInfosModule, true, true};

// Where a computed value goes, which chooses the folder and field of GetUniqueValueByAddNumber,
// and the module that the reports of unique values name.
struct FormatTarget {
  std::int32_t objectType = 0;
  std::int32_t option = 0;
  std::string targetName;
  std::string_view reportModule = kDocInfosModule;
};

// FormatValue in a dialect: a link that fails or names no function leaves the value as it was
// and the chain goes on; a failure is reported as FormatValue's. Never raises.
platform::automation::Variant ApplyFormatTail(const FormatDialect& dialect,
                                              const platform::automation::Variant& value,
                                              const std::string& formatFunc, std::int32_t level,
                                              const FormatTarget& target);

// When `name` (any letter case) is a function of the argument list in the dialect, applies it and
// returns true: by the number of elements of an array list, else with the list as its one
// argument where the function takes that. `result` changes only where the function applies;
// errors are raised.
bool ApplyListFunction(const std::string& name, const platform::automation::Variant& list,
                       const FormatDialect& dialect, const FormatTarget& target,
                       platform::automation::Variant& result);

// When `name` (any letter case) is a function of one value, sets `result` to its answer for
// `argument` and returns true; errors are raised.
bool ApplyValueFunction(const std::string& name, const platform::automation::Variant& argument,
                        platform::automation::Variant& result);

// A dollar-form argument resolved: the value for "$(Return)" (any case, also with the word
// quoted), else Norvane's answer to the expression. Errors are raised.
platform::automation::Variant ResolvedArgument(const std::string& dollarForm,
                                               const platform::automation::Variant& returnValue);

// GetUniqueValueByAddNumber with its failure reported under `module`.
std::string UniqueValueReportedIn(std::string_view module, const std::string& value,
                                  std::int32_t startNumber, const std::string& folder,
                                  const std::string& field);

}  // namespace nrvsw::detail
