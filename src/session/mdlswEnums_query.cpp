// Querying a list: by key, by the file name of a save-as record in three forms, by an info item of
// a save-as record, and by the whole content of a replaced reference.
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "session/SessionApp.h"
#include "session/mdlswEnums.h"
#include "session/mdlswEnums_nameindex.h"
#include "session/mdlswEnums_refindex.h"
#include "session/mdlswEnums_state.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Trim;
using platform::automation::UCase;
using platform::automation::Variant;

namespace detail {

namespace {

constexpr const char* kQueryProc = "QueryEnum2";
constexpr std::int32_t kLastInfoItem = 8;

std::string Quoted(const std::string& EnumName) { return "\"" + EnumName + "\"!"; }

// The parts join into one line: mode 2 on KnownConfigs gives "QueryMode (2) ", then the session
// text, then the list name in quotes and an exclamation mark.
void LogRefused(const std::string& request, std::int32_t textNumber, const std::string& EnumName) {
  LogEnumRequest(kQueryProc, request + SessionApp().Text(textNumber) + " " + Quoted(EnumName));
}
void LogRefusedMode(std::int32_t QueryMode, std::int32_t textNumber, const std::string& EnumName) {
  LogRefused("QueryMode (" + std::to_string(QueryMode) + ") ", textNumber, EnumName);
}
void LogRefusedInfoItem(std::int32_t InfoItem, const std::string& EnumName) {
  LogRefused("QueryInfoItem (" + std::to_string(InfoItem) + ") ", 292, EnumName);
}

// Whether an entry is an array that reaches element `last`.
bool Reaches(const Variant& entry, std::int32_t last) {
  // The order of the tests matters: the bounds are read only once the value is known to be an
  // array with dimensions.
  return entry.IsArray() && entry.AsArray().IsDimensioned() && entry.AsArray().UBound() >= last;
}

std::string TrimmedUpper(const Variant& value) { return UCase(Trim(CStr(value))); }

// Info item of a save-as record: element 4 by its sub item, every other element as text.
bool InfoItemMatches(const Variant& entry, std::int32_t InfoItem, std::int32_t SubItem,
                     const std::string& key) {
  // The caller must have checked with Reaches that the entry has this element, and must pass the
  // key trimmed and in upper case, because only the entry's side is normalised here.
  const Variant& element = entry.AsArray().At(InfoItem);
  if (InfoItem != 4) return TrimmedUpper(element) == key;
  // Element 4 is itself an array: sub item 0 compares its single text, sub item 1 looks for the
  // key among the names in its second element, and any other sub item matches nothing.
  if (SubItem == 0) return TrimmedUpper(element.AsArray().At(0)) == key;
  if (SubItem != 1) return false;
  const Variant& names = element.AsArray().At(1);
  if (IsEmptyOrUnDim(names)) return false;
  for (const Variant& name : names.AsArray().Elements()) {
    if (TrimmedUpper(name) == key) return true;
  }
  return false;
}

bool SameReference(const Variant& entry, const Variant& compare) {
  // An entry or compare item that ends before element 3 equals nothing, not even another short
  // one.
  if (!Reaches(entry, 3) || !Reaches(compare, 3)) return false;
  for (std::int32_t i = 1; i <= 3; ++i) {
    if (TrimmedUpper(entry.AsArray().At(i)) != TrimmedUpper(compare.AsArray().At(i))) return false;
  }
  return true;
}

}  // namespace

// Result is written only on a match, so a caller that needs a defined value otherwise has to clear
// it first, as QueryEnum does. Each mode either returns its answer or breaks out to the shared
// refusal at the end. Errors are reported here and do not reach the caller.
bool QueryEnum2(const EnumList& list, const std::string& EnumName, const std::string& Key,
                const Variant& CompareItem, Variant& Result, std::int32_t QueryMode,
                std::int32_t InfoItem, std::int32_t SubItem) {
  ProcScope scope(kEnumsModule, kQueryProc, {}, ScopeLines::None);
  bool found = false;
  try {
    const std::string key = Trim(Key);
    // An empty key is let through when a compare item is given, because a full-info query compares
    // that item and ignores the key.
    if ((key.empty() && CompareItem.IsMissing()) || !list) return false;
    if (EnumName == kReplacedReferences && QueryMode != enum_query::kFullInfo) {
      LogRefusedMode(QueryMode, 293, EnumName);
      return false;
    }
    switch (QueryMode) {
      case enum_query::kByKey:
        try {
          Result = list->Item(Variant(key));
          found = true;
        } catch (const platform::automation::RuntimeError& e) {
          // A key that is not in the list is an ordinary "not found"; any other error goes on to
          // the outer handler and is reported.
          if (e.Number() != platform::automation::err::kInvalidProcedureCall) throw;
        }
        return found;
      case enum_query::kByPathWithoutDrive:
      case enum_query::kByFileName:
      case enum_query::kByBaseName: {
        // Lists whose entries carry no file name leave the switch here and are logged as refusing
        // the mode.
        if (!IsFileNameList(EnumName)) break;
        // The key is already trimmed, which NameForm does not do itself; the entries are trimmed
        // when their form is taken.
        const std::string wanted = NameForm(QueryMode, key);
        // A save run queries its lists once per file: by the index, else in place.
        const auto indexed = FindByNameForm(list, QueryMode, wanted);
        // The test is whether the index answered, not whether it found something: an answer of 0
        // skips the walk, and only an empty optional starts it. Both ways give a position from 1,
        // or 0 for none.
        const std::int32_t at = indexed ? *indexed : list->FindItem([&](const Variant& entry) {
          return EntryHasNameForm(entry, QueryMode, wanted);
        });
        if (at == 0) return false;
        Result = list->Item(Variant(at));
        found = true;
        return true;
      }
      case enum_query::kFullInfo:
        if (EnumName != kReplacedReferences) {
          LogRefused("\"FullInfoQuery\" ", 292, EnumName);
          return false;
        }
        // The condition is true for any answer of the index, 0 included, so the zero has to be
        // tested inside.
        if (const auto position = FindReplacedReference(list, CompareItem)) {
          if (*position == 0) return false;
          Result = list->Item(Variant(*position));
          found = true;
          return true;
        }
        // Reached only when the index gave no answer, for example because an entry could not be
        // read. A compare item that is too short also comes here and matches nothing.
        if (const std::int32_t at = list->FindItem(
                [&](const Variant& entry) { return SameReference(entry, CompareItem); })) {
          Result = list->Item(Variant(at));
          found = true;
          return true;
        }
        return false;
      case enum_query::kInfoItem: {
        if (!IsSaveAsList(EnumName)) {
          LogRefused("\"InfoItemQuery\" ", 291, EnumName);
          return false;
        }
        // The upper limit is checked before the walk, so an impossible item is logged once and not
        // once per entry.
        if (InfoItem < 0 || InfoItem > kLastInfoItem) {
          LogRefusedInfoItem(InfoItem, EnumName);
          return false;
        }
        const std::string wanted = UCase(key);
        const std::int32_t at = list->FindItem([&](const Variant& entry) {
          if (Reaches(entry, InfoItem)) return InfoItemMatches(entry, InfoItem, SubItem, wanted);
          // A record too short for the item is logged and passed over, and the walk goes on. With
          // item 7, a record ending at element 5 gives a log line, and a later record can still
          // match.
          LogRefusedInfoItem(InfoItem, EnumName);
          return false;
        });
        if (at == 0) return false;
        Result = list->Item(Variant(at));
        found = true;
        return true;
      }
      default: break;
    }
    LogRefusedMode(QueryMode, 292, EnumName);
    return false;
  } catch (...) {
    // found turns true only after Result holds the entry, so an error during the search answers
    // false.
    scope.ReportError(ReportLists::Without);
    return found;
  }
}

}  // namespace detail

bool QueryEnum(const std::string& EnumName, const std::string& Key, const Variant& CompareItem,
               Variant& Result, std::int32_t QueryMode, std::int32_t InfoItem, std::int32_t SubItem,
               std::int32_t index) {
  ProcScope scope(detail::kEnumsModule, "QueryEnum", {}, ScopeLines::None);
  // Clearing first means that an unknown name, a refused mode or a missing entry leaves the caller
  // with an empty value and not the result of an earlier query.
  Result = Variant();
  try {
    // An index out of range for a per-type list raises here; the handler below turns that into a
    // report and false.
    const detail::EnumList* list = detail::ResolveEnum(EnumName, index);
    if (!list) {
      detail::LogUnknownEnum("QueryEnum", EnumName);
      return false;
    }
    return detail::QueryEnum2(*list, EnumName, Key, CompareItem, Result, QueryMode, InfoItem,
                              SubItem);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    return false;
  }
}

}  // namespace nrvsw
