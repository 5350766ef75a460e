/*
 * Stores rows, each an item with its selected flag and a serial, in the order they are displayed.
 * Changes to the sort settings, new items and edits of the sorted column go through Resort, which
 * reorders the rows themselves, so positions and references to items do not survive it. Lookups
 * therefore go by key through RowOf. ItemRect derives the layout from a row's position, and
 * HitTest searches those rectangles.
 */
#include "platform/ui/ListView.h"

#include <algorithm>

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/ui/KeyedItems.h"

namespace platform::ui {

namespace {
constexpr std::int32_t kIndexOutOfBounds = 35600;
constexpr std::int32_t kInvalidPropertyValue = 380;
}  // namespace

ColumnHeader& ListView::AddColumn(const std::string& key, const std::string& text,
                                  std::int32_t width) {
  RequireNewKey(columns_, key);
  columns_.push_back(ColumnHeader{key, text, width});
  return columns_.back();
}

// Turning sorting off leaves the rows in their last sorted order.
void ListView::SetSorted(bool sorted) {
  sorted_ = sorted;
  Resort();
}

// Key 0 sorts by the item's text, key n by subItems[n - 1]. There is no upper limit, since
// SortText gives an empty text for a subitem an item lacks.
void ListView::SetSortKey(std::int32_t key) {
  if (key < 0) automation::Raise(kInvalidPropertyValue);
  sortKey_ = key;
  Resort();
}

void ListView::SetSortOrder(std::int32_t order) {
  if (order != list_view::kAscending && order != list_view::kDescending)
    automation::Raise(kInvalidPropertyValue);
  sortOrder_ = order;
  Resort();
}

std::string ListView::SortText(const ListItem& item) const {
  if (sortKey_ == 0) return item.text;
  const auto at = static_cast<std::size_t>(sortKey_ - 1);
  return at < item.subItems.size() ? item.subItems[at].text : std::string();
}

void ListView::Resort() {
  if (!sorted_) return;
  // Equal texts must compare false both ways for the sort to be valid, so descending tests order >
  // 0 instead of negating ascending. Ties keep their present order in either direction.
  std::stable_sort(items_.begin(), items_.end(), [this](const Row& a, const Row& b) {
    const int order = automation::CompareNoCase(SortText(a.item), SortText(b.item));
    return sortOrder_ == list_view::kAscending ? order < 0 : order > 0;
  });
}

// The reference holds until rows are next added, removed or sorted. Text changed through it does
// not re-sort the list by itself.
ListItem& ListView::AddItem(const std::string& key, const std::string& text, std::int32_t icon,
                            std::int32_t smallIcon) {
  for (const Row& row : items_) {
    if (!key.empty() && row.item.key == key)
      automation::Raise(kKeyNotUnique, {}, "Key is not unique in collection");
  }
  const std::uint64_t serial = ++lastSerial_;
  items_.push_back(Row{ListItem{key, text, icon, smallIcon, {}, {}, false, {}}, false, serial});
  Resort();
  // Resort may have moved the new row, and its key may be empty, so the serial is what finds it
  // again.
  for (Row& row : items_) {
    if (row.serial == serial) return row.item;
  }
  return items_.back().item;
}

ListView::Row& ListView::RowOf(const std::string& key) {
  for (Row& row : items_) {
    if (row.item.key == key) return row;
  }
  automation::Raise(kElementNotFound, {}, "Element not found");
}

const ListView::Row& ListView::RowOf(const std::string& key) const {
  return const_cast<ListView*>(this)->RowOf(key);
}

ListItem& ListView::Item(const std::string& key) { return RowOf(key).item; }

ListItem& ListView::ItemAt(std::int32_t index) {
  if (index < 1 || index > Count()) automation::Raise(kIndexOutOfBounds, {}, "Index out of bounds");
  return items_[static_cast<std::size_t>(index - 1)].item;
}

// Gets the 1-based position from the row's address, which works because the vector's storage is
// contiguous.
std::int32_t ListView::IndexOf(const std::string& key) const {
  const Row& row = RowOf(key);
  return static_cast<std::int32_t>(&row - items_.data()) + 1;
}

void ListView::Remove(const std::string& key) { items_.erase(items_.begin() + (IndexOf(key) - 1)); }

void ListView::Clear() { items_.clear(); }

// Column 1 is the item's own text, so column 2 is subItems[0]. Writing column 4 to an item without
// subitems resizes to 3 and leaves columns 2 and 3 blank.
void ListView::SetSubItem(const std::string& itemKey, std::int32_t column, const std::string& text,
                          const std::string& subKey) {
  if (column < 2) automation::Raise(kIndexOutOfBounds, {}, "Index out of bounds");
  ListItem& item = Item(itemKey);
  const auto at = static_cast<std::size_t>(column - 2);
  if (item.subItems.size() <= at) item.subItems.resize(at + 1);
  // The item's present key is exempt, or writing the same cell twice would collide with itself.
  // Keys need to be unique only within one item.
  if (!subKey.empty() && item.subItems[at].key != subKey) RequireNewKey(item.subItems, subKey);
  // An empty subKey keeps the old key, and the tool tip is carried over.
  item.subItems[at] = ListSubItem{subKey.empty() ? item.subItems[at].key : subKey, text,
                                  item.subItems[at].toolTipText};
  // Sort key 3 reads subItems[2], which is column 4, hence the offset of one. The item reference
  // must not be used after this.
  if (sortKey_ == column - 1) Resort();
}

bool ListView::Selected(const std::string& key) const { return RowOf(key).selected; }

void ListView::Select(const std::string& key, bool selected) {
  // Looked up first, so an unknown key raises before any selection is cleared.
  Row& target = RowOf(key);
  if (selected && !multiSelect) {
    for (Row& row : items_) row.selected = false;
  }
  target.selected = selected;
}

// With several rows selected, the first in display order is returned.
const ListItem* ListView::SelectedItem() const {
  for (const Row& row : items_) {
    if (row.selected) return &row.item;
  }
  return nullptr;
}

TwipsRect ListView::ItemRect(const std::string& key) const {
  const std::int32_t row = IndexOf(key) - 1;
  using namespace list_view;
  if (view == kIcon) {
    // Whole cells only: a width of 3.5 cells gives 3 per row, and row 4 then sits in the second
    // column of the second line. The minimum of 1 keeps a narrow list from dividing by zero.
    const std::int32_t perRow = std::max<std::int32_t>(1, width / kIconCell);
    return TwipsRect{(row % perRow) * kIconCell, (row / perRow) * kIconCell, kIconCell, kIconCell};
  }
  std::int32_t rowWidth = width;
  std::int32_t headerHeight = 0;
  // A report starts one row height down, below the headers, and is as wide as its columns
  // together: 1000 and 500 give 1500. Without columns the width is 0 and no point hits an item.
  if (view == kReport) {
    headerHeight = kRowHeight;
    rowWidth = 0;
    for (const ColumnHeader& column : columns_) rowWidth += column.width;
  }
  return TwipsRect{0, headerHeight + row * kRowHeight, rowWidth, kRowHeight};
}

std::optional<std::string> ListView::HitTest(std::int32_t x, std::int32_t y) const {
  for (const Row& row : items_) {
    const TwipsRect r = ItemRect(row.item.key);
    // Right and bottom edges are excluded, so a point on a shared border belongs to one item only.
    if (x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height)
      return row.item.key;
  }
  return std::nullopt;
}

// An unknown key raises even when the focus would be refused. The selection is set before
// ItemClick, and Click follows last.
void ListView::UserClickItem(const std::string& key) {
  ListItem& item = Item(key);
  if (!SetFocus()) return;
  Select(key);
  ui::Raise(onItemClick, item);
  RaiseClick();
}

// Only reports the header; sorting by it is left to the handler, and the focus is not moved.
void ListView::UserClickColumn(std::int32_t column) {
  if (column < 1 || column > static_cast<std::int32_t>(columns_.size())) {
    automation::Raise(kIndexOutOfBounds, {}, "Index out of bounds");
  }
  ui::Raise(onColumnClick, columns_[static_cast<std::size_t>(column - 1)]);
}

void ListView::SnapshotWords(std::string& line) const {
  line += " view=" + std::to_string(view);
  if (sorted_)
    line += " sorted=" + std::to_string(sortKey_) +
            (sortOrder_ == list_view::kAscending ? " asc" : " desc");
}

void ListView::SnapshotLines(std::vector<std::string>& lines, const std::string& indent) const {
  for (const ColumnHeader& column : columns_) {
    lines.push_back(indent + "column " + column.key + " \"" + column.text + "\" " +
                    std::to_string(column.width));
  }
  for (const Row& row : items_) {
    std::string line = indent + "item " + row.item.key + " \"" + row.item.text + "\"";
    // Subitems print in column order without keys, and skipped columns show as "".
    for (const ListSubItem& sub : row.item.subItems) line += " \"" + sub.text + "\"";
    if (row.selected) line += " selected";
    if (row.item.ghosted) line += " ghosted";
    lines.push_back(std::move(line));
  }
}

}  // namespace platform::ui
