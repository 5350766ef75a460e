#pragma once
// State and helpers shared by the files of the function door.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "foundation/LogText.h"
#include "platform/automation/Variant.h"
#include "session/mdlswFuncCalls_rows.h"

namespace nrvsw::detail {

inline constexpr char kFuncCallsModule[] = "mdlswFuncCalls";

struct FuncCallsState {
  // SW_CallFunc calls in progress; 1 marks the outermost call.
  std::int32_t RunLevel = 0;
  // SW_ExecStoredFuncs calls in progress.
  std::int32_t EntryLevel = 0;
  // The calls kept while Norvane's DDE connection is blocked: Empty or an array
  // of eight-element arrays in the order they were first kept.
  platform::automation::Variant StoredFnCalls;
};
FuncCallsState& FuncCalls();

// The rows of the function-name table by upper-case name.
std::map<std::string, FuncRow>& FuncRows();

// Whether the upper-cased name is one of the list.
bool NameIn(std::span<const std::string_view> list, std::string_view upperName);

// The event names that the table accepts without an operation of their own; the
// first eight are answered as event group 1, the others as event group 2.
extern const std::span<const std::string_view> kPlainEventNames;
inline constexpr std::size_t kPlainEventGroup1Count = 8;

// A session-section info item of the definitions (no document, no sub keys,
// action UpDate, value by name, in context, without reloading); Empty when the
// definitions hold none.
platform::automation::Variant SessionInfo(const std::string& MainKey);
// The item's value as the log shows it: its text, or "[Not defined]".
std::string InfoText(const platform::automation::Variant& info);

// Inside a catch block: the central error handler reports the error under "<proc>(<FnName>)".
void ReportFuncError(const std::string& proc, const std::string& FnName);

// A text between double quotes.
std::string Quote(const std::string& text);
// One line of the door's log (module mdlswFuncCalls): "name=value" lines joined
// by CR LF, the values as they stand (texts quote themselves with Quote).
void LogLines(std::int32_t level, const std::string& proc, const NameValues& lines);

}  // namespace nrvsw::detail
