// Removing, clearing and reading a list directly.
#include "foundation/ProcScope.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "session/SessionApp.h"
#include "session/mdlswEnums.h"
#include "session/mdlswEnums_state.h"

namespace nrvsw {

using platform::automation::Variant;

namespace detail {

// The caller's own slot ends up null, so EnumExists answers false for a cleared list. An error is
// reported here and goes no further, and the slot then keeps the list with whatever entries
// remain.
void ClearEnum2(EnumList& list) {
  ProcScope scope(kEnumsModule, "ClearEnum2", {}, ScopeLines::None);
  try {
    if (!list) return;
    // Going from the last position down keeps the positions still to come unchanged: three entries
    // go as 3, 2, 1, while counting up would take the first, then the former third.
    for (std::int32_t position = list->Count(); position >= 1; --position) {
      list->Remove(Variant(position));
    }
    list = nullptr;
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

namespace {

// The list of a name for the direct readers; an unknown name is a caller's error (5).
const EnumList& KnownEnum(const std::string& EnumName, std::int32_t index) {
  // Two kinds of null meet here: a null pointer is an unknown name and raises, while a null list
  // behind a valid pointer goes back for the reader to test.
  const EnumList* list = ResolveEnum(EnumName, index);
  if (!list) {
    platform::automation::Raise(platform::automation::err::kInvalidProcedureCall, kEnumsModule,
                                "Unknown run-time list: " + EnumName);
  }
  return *list;
}

}  // namespace

}  // namespace detail

void RemoveFromEnum(const std::string& EnumName, const std::string& Key, std::int32_t index) {
  constexpr auto kProc = "RemoveFromEnum";
  ProcScope scope(detail::kEnumsModule, kProc, {}, ScopeLines::None);
  try {
    // Entries of ReplacedReferences have no key, so that list takes no removal by key.
    detail::EnumList* list =
        EnumName == detail::kReplacedReferences ? nullptr : detail::ResolveEnum(EnumName, index);
    if (!list) {
      detail::LogUnknownEnum(kProc, EnumName);
      return;
    }
    if (!*list) return;
    try {
      (*list)->Remove(Variant(Key));
    } catch (const platform::automation::RuntimeError& e) {
      // A key that the list does not hold counts as already removed; other errors reach the report
      // below. Removing the last entry leaves an empty list, not an absent one.
      if (e.Number() != platform::automation::err::kInvalidProcedureCall) throw;
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

void ClearEnum(const std::string& EnumName, std::int32_t index) {
  constexpr auto kProc = "ClearEnum";
  ProcScope scope(detail::kEnumsModule, kProc, {}, ScopeLines::None);
  try {
    detail::EnumList* list = detail::ResolveEnum(EnumName, index);
    if (!list) {
      detail::LogUnknownEnum(kProc, EnumName);
      return;
    }
    // The pointer leads to the slot in the table, so the null that ClearEnum2 sets is seen by
    // later calls.
    detail::ClearEnum2(*list);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

bool EnumExists(const std::string& EnumName, std::int32_t index) {
  return detail::KnownEnum(EnumName, index) != nullptr;
}

std::int32_t EnumCount(const std::string& EnumName, std::int32_t index) {
  const detail::EnumList& list = detail::KnownEnum(EnumName, index);
  // An absent list and an empty one both count 0; EnumExists tells them apart.
  return list ? list->Count() : 0;
}

Variant EnumItem(const std::string& EnumName, std::int32_t Position, std::int32_t index) {
  const detail::EnumList& list = detail::KnownEnum(EnumName, index);
  // Unlike the count, a single item has no neutral answer for an absent list, so this raises to
  // the caller.
  if (!list) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return list->Item(Variant(Position));
}

std::vector<Variant> EnumItems(const std::string& EnumName, std::int32_t index) {
  const detail::EnumList& list = detail::KnownEnum(EnumName, index);
  return list ? list->Items() : std::vector<Variant>();
}

}  // namespace nrvsw
