#pragma once
// Small helpers over the variant shapes of the definitions (lists, pairs, key items) and their log
// lines, shared by the reader, the selection, the conversion and the store.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

using platform::automation::Variant;

// A two-element array (first, second).
Variant Pair(Variant first, Variant second);
// A zero-based variant array of the values; Empty when there are none.
Variant ListOrEmpty(std::vector<Variant> values);
// A zero-based array of the texts (a name table).
Variant TextTable(const std::vector<std::string>& texts);

// True for an array that holds at least one element.
bool HasElements(const Variant& value);
// Bounds of a one-dimensional array.
std::int32_t Lower(const Variant& list);
std::int32_t Upper(const Variant& list);
const Variant& At(const Variant& list, std::int32_t index);

// Parts of the system's log messages: "name=value" with the value as the platform writes it, or
// in double quotes; parts joined by CR LF.
std::string Part(const std::string& name, const Variant& value);
std::string QuotedPart(const std::string& name, const std::string& text);
std::string JoinParts(const std::vector<std::string>& parts);

// Writes a line through the application object (the log writer while there is none).
void DefsLog(std::int32_t condition, const std::string& msg, const std::string& module,
             const std::string& proc);
// Whether the log admits hidden lines now.
inline bool HiddenLinesLogged() { return (NrvLogHiddenMsg & appLogMode) != 0; }
// Writes a hidden line whose parts `makeParts` makes only when the log admits it; the names too
// become texts only then.
template <class MakeParts>
void HiddenLine(std::string_view module, std::string_view proc, MakeParts&& makeParts) {
  if (HiddenLinesLogged()) {
    DefsLog(NrvLogHiddenMsg, JoinParts(makeParts()), std::string(module), std::string(proc));
  }
}
// Inside a catch block: the error goes to the library's Err and the central error handler.
void ReportDefsError(const std::string& module, const std::string& proc);
// The application object's definition members are reached only while it exists: error 91
// otherwise.
void RequireApplicationObject();

}  // namespace nrvsw::detail
