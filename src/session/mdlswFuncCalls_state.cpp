/*
 * Holds the bookkeeping that the function door's files share, and the small helpers they use for
 * looking up names, reading definitions, reporting errors and logging. The counters, the kept
 * calls and the row table are each a single object handed out by reference, so a change made
 * through one caller is seen by the others. Rows have to be registered before a call can find
 * them. Reading a definition goes through the application object.
 */
#include "session/mdlswFuncCalls_state.h"

#include <algorithm>
#include <array>

#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"

namespace nrvsw::detail {

using platform::automation::Variant;

// Built on first use and never deleted, so the reference stays valid until the process ends, also
// while other static objects are being destroyed.
FuncCallsState& FuncCalls() {
  static auto* state = new FuncCallsState();
  return *state;
}

std::map<std::string, FuncRow>& FuncRows() {
  static auto* rows = new std::map<std::string, FuncRow>();
  return *rows;
}

// Compares exactly: "OPENDOC" is found, "OpenDoc" is not.
bool NameIn(std::span<const std::string_view> list, std::string_view upperName) {
  return std::find(list.begin(), list.end(), upperName) != list.end();
}

namespace {
// The order matters, because the groups are cut by position. A name inserted before
// ONCHANGECUSTOMPROPERTY, the eighth, pushes that one into group 2 unless kPlainEventGroup1Count
// grows too.
constexpr std::array<std::string_view, 17> kPlainEvents = {"ONANYEVENT",
                                                           "ONACTIVEMODELDOCCHANGE",
                                                           "ONFILENEW",
                                                           "ONFILEOPEN",
                                                           "ONDOCDESTROY",
                                                           "ONAPPDESTROY",
                                                           "ONADDCUSTOMPROPERTY",
                                                           "ONCHANGECUSTOMPROPERTY",
                                                           "ONFILESAVEAS",
                                                           "ONFILEDROPINASSYBEGIN",
                                                           "ONFILEDROPINASSY",
                                                           "ONCONFIGURATIONADD",
                                                           "ONCONFIGURATIONRENAME",
                                                           "ONCONFIGURATIONDELETE",
                                                           "ONCOMPONENTADD",
                                                           "ONCOMPONENTRENAME",
                                                           "ONCOMPONENTDELETE"};
}  // namespace

const std::span<const std::string_view> kPlainEventNames = kPlainEvents;

Variant SessionInfo(const std::string& MainKey) {
  std::int32_t defsAction = 2;
  std::int32_t defsType = 0;
  return Existing(ThisApp).GetInfo(MainKey, "", "", defsAction, defsType, 0, 0, true, "", "");
}

std::string InfoText(const Variant& info) {
  return info.IsEmpty() ? "[Not defined]" : platform::automation::CStr(info);
}

void ReportFuncError(const std::string& proc, const std::string& FnName) {
  ReportCaughtError(kFuncCallsModule, proc + "(" + FnName + ")");
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

void LogLines(std::int32_t level, const std::string& proc, const NameValues& lines) {
  App_LogMsg(level, LogText(lines, ValueQuotes::Bare), kFuncCallsModule, proc);
}

}  // namespace nrvsw::detail
