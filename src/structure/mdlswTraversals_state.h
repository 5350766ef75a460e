#pragma once
// What the steps of the traversal share.
#include <cstdint>
#include <string>

#include "foundation/LogText.h"
#include "structure/mdlswTraversals.h"
#include "platform/automation/Variant.h"

namespace nrvsw {
class ProcScope;
}

namespace nrvsw::detail {

inline constexpr const char* kTraversalsModule = "mdlswTraversals";

// A log line of a step at a level other than entry and exit.
void TraversalLog(std::int32_t level, const NameValues& lines, const std::string& proc);
void TraversalLog(std::int32_t level, const std::string& text, const std::string& proc);

// The walk's settings and flags as the steps' entry lines show them, from TraverseStopLevel on;
// and the three found-flags that end their exit lines.
NameValues WalkEntryValues(const TraverseWalk& walk);
void AddFoundFlags(ProcScope& scope, const TraverseWalk& walk);

// SplitFileName with all parts: full name, folder, name, base name, extension.
platform::automation::Variant AllFileNameParts(const std::string& FullFileName);

// Record keys compared as texts; Null equals only Null.
bool SameKey(const platform::automation::Variant& a, const platform::automation::Variant& b);

}  // namespace nrvsw::detail
