#pragma once
// The GUI definitions of one document section read into records: each item of a kind ("PD-Menu",
// "PU-Menu", ...) becomes a list of its keys' values in a fixed order, followed by one such list
// per group of the item ("Item", "Button", ...). A key the definitions leave out stays Empty (the
// value is missing), so that the readers can tell it from a key given as empty text.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

struct GuiDefShape {
  std::string itemKind;
  // Field 0 takes the qualifier of the item's header (its identifier).
  bool identifierField = false;
  // The item's keys by field, after the identifier when there is one.
  std::vector<std::string> keys;
  std::string groupKind;
  std::vector<std::string> groupKeys;
  // An item with fewer groups is left out.
  std::int32_t minGroups = 0;
};

// The records of the section's items of that definitions type, a zero-based list (Empty when
// there are none). Raises what the definitions raise; the records read so far are in `records`.
void ReadGuiDefRecords(std::int32_t DocType, std::int32_t DefsType, const GuiDefShape& shape,
                       std::vector<platform::automation::Variant>& records);

// A value of a record: missing (Empty), empty text, or text.
inline bool IsMissingValue(const platform::automation::Variant& v) { return v.IsEmpty(); }
bool IsEmptyText(const platform::automation::Variant& v);
// Missing or empty text.
bool IsMissingOrEmpty(const platform::automation::Variant& v);
// The value as text holds "@".
bool HoldsAt(const platform::automation::Variant& v);
// The record's fields when it is an array with lower bound 0 and at least `minFields` fields.
bool RecordFields(const platform::automation::Variant& record, std::int32_t minFields,
                  std::vector<platform::automation::Variant>& fields);
// A numeric value (the application's numeric test) truncated towards zero; false otherwise.
bool TruncatedNumber(const platform::automation::Variant& v, double& truncated);
// A whole number as text ("7", "-1").
std::string WholeText(double whole);
platform::automation::Variant ListOf(std::vector<platform::automation::Variant> values);

using GuiFields = std::vector<platform::automation::Variant>;
// The preparation of records into list entries: each record of `records` that is a list with
// lower bound 0 and at least `minFields` fields is handed to `entryOf`, which normalises it in
// place and answers its entry, or Empty to reject it. The record is replaced by its normalised
// form, a rejected one by Empty. The entries come back as a zero-based list (Empty for none);
// `entries` holds those made before an error.
void PrepareGuiRecords(platform::automation::Variant& records, std::int32_t minFields,
                       const std::function<platform::automation::Variant(GuiFields&)>& entryOf,
                       GuiFields& entries);
// The item records of a record from `firstItem` on: each list with lower bound 0 and at least
// `itemFields` fields is handed to `rowOf`, which normalises it and answers its row or Empty. The
// rows are appended to `entry`; the record keeps its first fields and its accepted items.
void AcceptGuiItems(GuiFields& record, std::size_t firstItem, std::int32_t itemFields,
                    const std::function<platform::automation::Variant(GuiFields&)>& rowOf,
                    GuiFields& entry);

// Adds each entry (a list with lower bound 0 and at least `minValues` values) to the named list of
// the document type, replacing an entry of the same key.
void StoreGuiEntries(const std::string& listName, std::int32_t itemKind, std::int32_t minValues,
                     const platform::automation::Variant& entries, std::int32_t DocType);

}  // namespace nrvsw::detail
