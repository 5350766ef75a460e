// Checking and normalising pop-up records into list entries. Unlike pull-down rows, pop-up rows
// know no submenus, refuse "@" in every text and take only the four state methods.
#include <vector>

#include "foundation/ProcScope.h"
#include "gui/GuiDefRecords.h"
#include "gui/mdlswPopUpMenus.h"
#include "app/mdlAppMainFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using detail::HoldsAt;
using detail::IsEmptyText;
using detail::IsMissingOrEmpty;
using detail::IsMissingValue;
using detail::ListOf;
using detail::TruncatedNumber;
using detail::WholeText;
using platform::automation::CStr;
using platform::automation::EqualsNoCase;
using platform::automation::Variant;

namespace {

constexpr std::size_t kContext = 0;
constexpr std::int32_t kRecordFields = 2;
constexpr std::size_t kCaption = 0, kFunction = 1, kUpdateFn = 2, kHintText = 3;
constexpr std::int32_t kItemFields = 4;

const char* const kSeparatorFn = "-1";
const char* const kStateMethods[] = {"UncheckedAndEnabled", "UncheckedAndDisabled",
                                     "CheckedAndEnabled", "CheckedAndDisabled"};

using Fields = detail::GuiFields;

// The context as a selection-type number; false rejects the record.
bool NormaliseContext(Variant& context) {
  if (IsMissingOrEmpty(context)) return false;
  double whole = 0;
  if (TruncatedNumber(context, whole)) {
    context = Variant(WholeText(whole));
    return true;
  }
  const Variant number = PU_GetSwSelTypeIdentifier(context);
  if (!App_IsNumeric(number)) return false;
  context = Variant(CStr(number));
  return true;
}

bool IsStateMethod(const Variant& name) {
  for (const char* method : kStateMethods)
    if (CStr(name) == method) return true;
  return false;
}

// The texts of the item before its Function is judged; false rejects the item.
bool NormaliseTexts(Fields& item) {
  if (IsMissingOrEmpty(item[kCaption])) {
    item[kFunction] = Variant(kSeparatorFn);
  } else if (HoldsAt(item[kCaption])) {
    return false;
  }
  Variant& function = item[kFunction];
  if (IsMissingValue(function)) {
    function = Variant("");  // judged below as no number
  } else if (IsEmptyText(function) || EqualsNoCase(CStr(function), "Separator")) {
    function = Variant(kSeparatorFn);
  } else if (HoldsAt(function)) {
    return false;
  }
  for (std::size_t field : {kUpdateFn, kHintText}) {
    if (IsMissingValue(item[field])) item[field] = Variant("");
    if (HoldsAt(item[field])) return false;
  }
  return true;
}

// The row of an accepted item, or Empty for a rejected one; the item is normalised in place. A
// number that a 16-bit integer cannot hold counts by its sign, as any number outside 0 to 99 does.
Variant ItemRow(Fields& item) {
  double whole = 0;
  if (!NormaliseTexts(item) || !TruncatedNumber(item[kFunction], whole) || whole > 99) {
    return Variant();
  }
  if (whole < 0) {
    item[kFunction] = Variant(kSeparatorFn);
    return ListOf({item[kFunction]});
  }
  item[kFunction] = Variant(WholeText(whole));
  if (IsEmptyText(item[kUpdateFn])) item[kUpdateFn] = Variant("UncheckedAndEnabled");
  if (!IsStateMethod(item[kUpdateFn])) return Variant();
  return ListOf({item[kCaption], item[kFunction], item[kUpdateFn], item[kHintText]});
}

// The entry of one record, or Empty when the record is rejected; the record is normalised.
Variant RecordEntry(Fields& record) {
  if (!NormaliseContext(record[kContext])) return Variant();
  Fields entry{record[kContext]};
  detail::AcceptGuiItems(record, 1, kItemFields, ItemRow, entry);
  return ListOf(std::move(entry));
}

}  // namespace

Variant PU_PrepForEnum(Variant& MenuInfo) {
  ProcScope scope(kPopUpMenusModule, "PU_PrepForEnum", {}, ScopeLines::None);
  std::vector<Variant> entries;
  try {
    detail::PrepareGuiRecords(MenuInfo, kRecordFields, RecordEntry, entries);
  } catch (...) {
    scope.ReportError();
  }
  return entries.empty() ? Variant() : ListOf(std::move(entries));
}

}  // namespace nrvsw
