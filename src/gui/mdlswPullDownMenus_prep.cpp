// Checking and normalising menu records into list entries, and resolving a parent by identifier.
#include <set>
#include <vector>

#include "foundation/ProcScope.h"
#include "gui/GuiDefRecords.h"
#include "gui/mdlswPullDownMenus.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using detail::HoldsAt;
using detail::IsEmptyText;
using detail::IsMissingOrEmpty;
using detail::IsMissingValue;
using detail::ListOf;
using detail::RecordFields;
using detail::TruncatedNumber;
using detail::WholeText;
using platform::automation::CStr;
using platform::automation::EqualsNoCase;
using platform::automation::InStr;
using platform::automation::Mid;
using platform::automation::Variant;

namespace {

// Record fields.
constexpr std::size_t kId = 0, kParentIndex = 1, kCaption = 2, kName = 3, kParent = 4,
                      kPosition = 5;
constexpr std::int32_t kRecordFields = 6;
// Item fields.
constexpr std::size_t kItemCaption = 0, kFunction = 1, kUpdateFn = 2, kHintText = 3, kBitMap = 4,
                      kItemPosition = 5;
constexpr std::int32_t kItemFields = 6;

const char* const kSeparatorFn = "-1";
const char* const kSubMenuFn = "255";
const char* const kDefaultUpdateFn = "UncheckedAndEnabled";

using Fields = detail::GuiFields;

// A position: missing becomes "-1", a number its whole part; false for anything else.
bool NormalisePosition(Variant& position) {
  if (IsMissingValue(position)) {
    position = Variant("-1");
    return true;
  }
  double whole = 0;
  if (IsEmptyText(position) || !TruncatedNumber(position, whole)) return false;
  position = Variant(WholeText(whole));
  return true;
}

// The item's Function by the rules of a pull-down row; false rejects the item. A number that a
// 16-bit integer cannot hold counts by its sign, as any number outside 0 to 99 does.
bool NormaliseFunction(Fields& item) {
  Variant& function = item[kFunction];
  if (IsMissingOrEmpty(function) || EqualsNoCase(CStr(function), "SubMenu")) {
    function = Variant(kSubMenuFn);
    return true;
  }
  if (EqualsNoCase(CStr(function), "Separator")) {
    function = Variant(kSeparatorFn);
    return true;
  }
  double whole = 0;
  if (!TruncatedNumber(function, whole)) return false;
  if (whole < 0) {
    function = Variant(kSeparatorFn);
  } else if (whole > 99) {
    function = Variant(kSubMenuFn);
  } else {
    function = Variant(WholeText(whole));
    if (IsMissingOrEmpty(item[kUpdateFn])) item[kUpdateFn] = Variant(kDefaultUpdateFn);
    if (IsMissingValue(item[kHintText])) item[kHintText] = Variant("");
    if (IsMissingValue(item[kBitMap])) item[kBitMap] = Variant("");
  }
  return true;
}

// The row of an accepted item, or Empty for a rejected one; the item is normalised in place.
Variant ItemRow(Fields& item) {
  if (IsMissingOrEmpty(item[kItemCaption])) {
    item[kFunction] = Variant(kSeparatorFn);
  } else if (HoldsAt(item[kItemCaption])) {
    return Variant();
  }
  if (!NormalisePosition(item[kItemPosition]) || !NormaliseFunction(item)) return Variant();
  const std::string function = CStr(item[kFunction]);
  if (function == kSeparatorFn) return ListOf({item[kItemPosition]});
  if (function == kSubMenuFn) return ListOf({item[kItemCaption], item[kItemPosition]});
  return ListOf({item[kItemCaption], item[kFunction], item[kUpdateFn], item[kHintText],
                 item[kBitMap], item[kItemPosition]});
}

// Name and Parent of the record, completed from each other or from the parent's identifier;
// false rejects the record.
bool NormaliseNameAndParent(Fields& record, const Variant& MenuInfo) {
  Variant& name = record[kName];
  Variant& parent = record[kParent];
  if (IsMissingValue(name)) {
    const Variant& caption = record[kCaption];
    if (IsMissingOrEmpty(caption) || HoldsAt(caption)) return false;
    if (IsMissingValue(parent)) {
      parent = IsMissingValue(record[kParentIndex]) ? Variant("")
                                                    : PD_GetParent(record[kParentIndex], MenuInfo);
    }
    if (IsMissingValue(parent)) return false;
    name = IsEmptyText(parent) ? caption : Variant(CStr(caption) + "@" + CStr(parent));
    return true;
  }
  if (IsEmptyText(name)) return false;
  if (IsMissingValue(parent)) {
    const std::string text = CStr(name);
    const std::int32_t at = InStr(text, "@");
    parent = Variant(at > 0 ? Mid(text, at + 1) : std::string());
  }
  return true;
}

// The entry of one record, or Empty when the record is rejected; the record is normalised.
Variant RecordEntry(Fields& record, const Variant& MenuInfo) {
  if (!NormaliseNameAndParent(record, MenuInfo) || !NormalisePosition(record[kPosition])) {
    return Variant();
  }
  Fields entry{record[kName], record[kParent], record[kPosition]};
  detail::AcceptGuiItems(record, static_cast<std::size_t>(kRecordFields), kItemFields, ItemRow,
                         entry);
  return ListOf(std::move(entry));
}

// The path a record yields as a parent, or Empty; `visiting` holds the identifiers on the way.
Variant ParentPath(const Variant& ParentIndex, const Variant& MenuInfo,
                   std::set<std::string>& visiting);

Variant PathOfRecord(const Fields& record, const Variant& MenuInfo,
                     std::set<std::string>& visiting) {
  if (!IsMissingOrEmpty(record[kName])) return record[kName];
  const Variant& caption = record[kCaption];
  Variant above;
  if (!IsMissingValue(record[kParent])) {
    above = record[kParent];
  } else if (!IsMissingValue(record[kParentIndex])) {
    above = ParentPath(record[kParentIndex], MenuInfo, visiting);
  }
  if (IsMissingValue(above) || IsMissingOrEmpty(caption)) return Variant();
  // An empty parent is the top: the path is the caption itself.
  return IsEmptyText(above) ? caption : Variant(CStr(caption) + "@" + CStr(above));
}

Variant ParentPath(const Variant& ParentIndex, const Variant& MenuInfo,
                   std::set<std::string>& visiting) {
  const std::string wanted = CStr(ParentIndex);
  if (!visiting.insert(wanted).second || !MenuInfo.IsArray() ||
      !MenuInfo.AsArray().IsDimensioned()) {
    return Variant();
  }
  Variant path;
  for (const Variant& candidate : MenuInfo.AsArray().Elements()) {
    Fields record;
    if (!RecordFields(candidate, kRecordFields, record) || record[kId].IsArray() ||
        CStr(record[kId]) != wanted) {
      continue;
    }
    Variant found = PathOfRecord(record, MenuInfo, visiting);
    if (!found.IsEmpty()) path = std::move(found);
  }
  visiting.erase(wanted);
  return path;
}

}  // namespace

Variant PD_PrepForEnum(Variant& MenuInfo) {
  ProcScope scope(kPullDownMenusModule, "PD_PrepForEnum", {}, ScopeLines::None);
  std::vector<Variant> entries;
  try {
    detail::PrepareGuiRecords(
        MenuInfo, kRecordFields, [&](Fields& record) { return RecordEntry(record, MenuInfo); },
        entries);
  } catch (...) {
    scope.ReportError();
  }
  return entries.empty() ? Variant() : ListOf(std::move(entries));
}

Variant PD_GetParent(const Variant& ParentIndex, const Variant& MenuInfo) {
  ProcScope scope(kPullDownMenusModule, "PD_GetParent", {{"ParentIndex", ParentIndex}},
                  ScopeLines::None);
  try {
    std::set<std::string> visiting;
    return ParentPath(ParentIndex, MenuInfo, visiting);
  } catch (...) {
    scope.ReportError();
    return Variant();
  }
}

}  // namespace nrvsw
