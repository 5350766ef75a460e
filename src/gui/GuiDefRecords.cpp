/*
 * Converts GUI definitions from nested arrays into flat records with fixed field positions, then
 * checks and stores them. ReadGuiDefRecords builds the records from the session's definitions;
 * PrepareGuiRecords and AcceptGuiItems filter them through functions supplied by the caller;
 * StoreGuiEntries puts the resulting entries into a named list. An element of the wrong shape is
 * skipped without an error, so one bad definition does not stop the others.
 */
#include "gui/GuiDefRecords.h"

#include <cmath>

#include "app/mdlAppMainFuncs.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppIniFile.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "session/SessionApp.h"
#include "session/mdlswEnums.h"

namespace nrvsw::detail {

using platform::automation::CDbl;
using platform::automation::CStr;
using platform::automation::EqualsNoCase;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// The position of `key` among `keys` (without regard to case), or -1.
std::int32_t FieldOf(const std::vector<std::string>& keys, const Variant& key) {
  if (!key.IsString()) return -1;
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (EqualsNoCase(keys[i], key.AsString())) return static_cast<std::int32_t>(i);
  return -1;
}

// An entry that is itself a group cannot be a header. The qualifier is handed back because an
// item's header carries its identifier there.
bool HeaderIs(const Variant& header, const std::string& kind, Variant& qualifier) {
  Variant key, value;
  if (IsParentDefItem(header, key, qualifier, value, true)) return false;
  return key.IsString() && EqualsNoCase(key.AsString(), kind);
}

// Sets the field of a key/value leaf; groups and unknown keys are left to the caller.
void TakeLeaf(const Variant& leaf, const std::vector<std::string>& keys, std::int32_t offset,
              std::vector<Variant>& fields) {
  Variant key, qualifier, value;
  if (IsParentDefItem(leaf, key, qualifier, value, false)) return;
  const std::int32_t field = FieldOf(keys, key);
  // The offset leaves room for the identifier: with offset 1 the key at position 2 fills field 3.
  // A key that occurs twice keeps its last value.
  if (field >= 0) fields[static_cast<std::size_t>(offset + field)] = value;
}

Variant GroupRecord(const Variant& group, const GuiDefShape& shape) {
  const SafeArray& entries = group.AsArray();
  Variant qualifier;
  if (!HeaderIs(entries.At(entries.LBound()), shape.groupKind, qualifier)) return Variant();
  // Keys that do not occur stay Empty, so each field keeps its position.
  std::vector<Variant> fields(shape.groupKeys.size());
  for (std::int32_t i = entries.LBound() + 1; i <= entries.UBound(); ++i)
    TakeLeaf(entries.At(i), shape.groupKeys, 0, fields);
  return ListOf(std::move(fields));
}

}  // namespace

// Appends to records and does not clear it. With an identifier and three keys, field 0 is the
// identifier, fields 1 to 3 are the keys, and the groups follow from field 4 in their order of
// occurrence.
void ReadGuiDefRecords(std::int32_t DocType, std::int32_t DefsType, const GuiDefShape& shape,
                       std::vector<Variant>& records) {
  const Variant items = SessionApp().GetInfos(DocType, DefsActionUpDate, DefsType, DefsObjEngDoc,
                                              true, "", "", Variant::Missing(), false);
  if (!items.IsArray() || !items.AsArray().IsDimensioned()) return;
  const std::int32_t offset = shape.identifierField ? 1 : 0;
  for (const Variant& item : items.AsArray().Elements()) {
    if (!item.IsArray() || !item.AsArray().IsDimensioned()) continue;
    const SafeArray& entries = item.AsArray();
    Variant identifier;
    if (!HeaderIs(entries.At(entries.LBound()), shape.itemKind, identifier)) continue;
    std::vector<Variant> fields(shape.keys.size() + static_cast<std::size_t>(offset));
    if (shape.identifierField) fields[0] = identifier;
    std::int32_t groups = 0;
    for (std::int32_t i = entries.LBound() + 1; i <= entries.UBound(); ++i) {
      Variant key, qualifier, value;
      const Variant& entry = entries.At(i);
      if (IsParentDefItem(entry, key, qualifier, value, false)) {
        Variant group = GroupRecord(entry, shape);
        if (group.IsEmpty()) continue;
        // Groups are added behind the fixed fields, so a leaf that comes after a group still finds
        // its place.
        fields.push_back(std::move(group));
        ++groups;
      } else {
        TakeLeaf(entry, shape.keys, offset, fields);
      }
    }
    // Only groups with the right header were counted; an item with too few of them is dropped
    // whole.
    if (groups >= shape.minGroups) records.push_back(ListOf(std::move(fields)));
  }
}

bool IsEmptyText(const Variant& v) { return v.IsString() && v.AsString().empty(); }

bool IsMissingOrEmpty(const Variant& v) { return IsMissingValue(v) || IsEmptyText(v); }

bool HoldsAt(const Variant& v) { return !v.IsEmpty() && CStr(v).find('@') != std::string::npos; }

// Accepts only a one-dimensional array that starts at 0 and has at least minFields elements:
// bounds 0 to 3 satisfy a minimum of 4. On refusal fields is left untouched.
bool RecordFields(const Variant& record, std::int32_t minFields, std::vector<Variant>& fields) {
  if (!record.IsArray()) return false;
  const SafeArray& array = record.AsArray();
  if (!array.IsDimensioned() || array.Dimensions() != 1 || array.LBound() != 0 ||
      array.UBound() + 1 < minFields)
    return false;
  fields.assign(array.Elements().begin(), array.Elements().end());
  return true;
}

bool TruncatedNumber(const Variant& v, double& truncated) {
  if (v.IsEmpty() || !App_IsNumeric(v)) return false;
  // Cuts toward zero: 2.7 gives 2 and -2.7 gives -2.
  truncated = std::trunc(CDbl(v));
  return true;
}

// Truncating -0.4 gives a negative zero; adding 0.0 makes it a plain one before it becomes text.
std::string WholeText(double whole) { return CStr(Variant(whole + 0.0)); }  // no "-0"

Variant ListOf(std::vector<Variant> values) { return Variant(SafeArray::Of(std::move(values))); }

// Rewrites the list in place and collects one entry for each accepted record. entryOf may change
// the record it receives, and the changed form is what goes back into the list.
void PrepareGuiRecords(Variant& records, std::int32_t minFields,
                       const std::function<Variant(GuiFields&)>& entryOf, GuiFields& entries) {
  if (!records.IsArray() || !records.AsArray().IsDimensioned()) return;
  SafeArray& list = records.AsArray();
  for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
    GuiFields record;
    Variant entry;
    if (RecordFields(list.At(i), minFields, record)) entry = entryOf(record);
    // A rejected record becomes Empty instead of being removed, so the others keep their index;
    // entries has no such gaps.
    list.Ref(i) = entry.IsEmpty() ? Variant() : ListOf(std::move(record));
    if (!entry.IsEmpty()) entries.push_back(std::move(entry));
  }
}

// Keeps the first firstItem fields of the record and, after them, only the items for which rowOf
// yields a row. The record must have at least firstItem fields.
void AcceptGuiItems(GuiFields& record, std::size_t firstItem, std::int32_t itemFields,
                    const std::function<Variant(GuiFields&)>& rowOf, GuiFields& entry) {
  GuiFields accepted(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(firstItem));
  for (std::size_t i = firstItem; i < record.size(); ++i) {
    GuiFields item;
    if (!RecordFields(record[i], itemFields, item)) continue;
    Variant row = rowOf(item);
    if (row.IsEmpty()) continue;
    entry.push_back(std::move(row));
    accepted.push_back(ListOf(std::move(item)));
  }
  // Replaced only after the loop, which still reads the old fields.
  record = std::move(accepted);
}

void StoreGuiEntries(const std::string& listName, std::int32_t itemKind, std::int32_t minValues,
                     const Variant& entries, std::int32_t DocType) {
  if (!entries.IsArray() || !entries.AsArray().IsDimensioned()) return;
  for (const Variant& entry : entries.AsArray().Elements()) {
    GuiFields values;
    // The copied values serve only as a test of the shape; the entry itself is stored.
    if (RecordFields(entry, minValues, values)) AddToEnum(listName, itemKind, entry, true, DocType);
  }
}

}  // namespace nrvsw::detail
