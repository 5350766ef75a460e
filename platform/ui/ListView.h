#pragma once
// The list view: items with unique keys, text, icons, a tool tip and keyed sub-items, shown as
// large icons, small icons, a list or a report with column headers; sorted by a column in either
// order or not at all; one or several items selected. Positions are in twips.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"

namespace platform::ui {

namespace list_view {
inline constexpr std::int32_t kIcon = 0;
inline constexpr std::int32_t kSmallIcon = 1;
inline constexpr std::int32_t kList = 2;
inline constexpr std::int32_t kReport = 3;
inline constexpr std::int32_t kAscending = 0;
inline constexpr std::int32_t kDescending = 1;
inline constexpr std::int32_t kRowHeight = 255;  // a row of the small-icon, list and report views
inline constexpr std::int32_t kIconCell = 1200;  // a cell of the icon view
}  // namespace list_view

struct ColumnHeader {
  std::string key;
  std::string text;
  std::int32_t width = 1440;
};

struct ListSubItem {
  std::string key;
  std::string text;
  std::string toolTipText;
};

struct ListItem {
  std::string key;
  std::string text;
  std::int32_t icon = 0;  // 1-based index into the image lists; 0 for none
  std::int32_t smallIcon = 0;
  std::string toolTipText;
  std::string tag;
  bool ghosted = false;
  std::vector<ListSubItem> subItems;  // for the columns after the first, in order
};

struct TwipsRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

class ListView : public Control {
 public:
  ListView(Form* form, std::string name, std::int32_t index = -1)
      : Control("ListView", form, std::move(name), index) {}
  bool TakesFocus() const override { return true; }

  std::int32_t view = list_view::kIcon;
  std::string icons;  // names of the image lists for large and small pictures
  std::string smallIcons;
  bool multiSelect = false;
  std::int32_t arrange = 0;  // 0 none, 1 left, 2 top

  // Columns, 1-based.
  ColumnHeader& AddColumn(const std::string& key, const std::string& text,
                          std::int32_t width = 1440);
  const std::vector<ColumnHeader>& Columns() const { return columns_; }

  // Sorting: by the item text (key 0) or the sub-item of column key + 1, without regard to case.
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  std::int32_t SortKey() const { return sortKey_; }
  void SetSortKey(std::int32_t key);
  std::int32_t SortOrder() const { return sortOrder_; }
  void SetSortOrder(std::int32_t order);

  // Items in display order, 1-based. A key in use raises 35602; a key not found raises 35601 and
  // an index out of range 35600.
  ListItem& AddItem(const std::string& key, const std::string& text, std::int32_t icon = 0,
                    std::int32_t smallIcon = 0);
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  ListItem& Item(const std::string& key);
  ListItem& ItemAt(std::int32_t index);
  std::int32_t IndexOf(const std::string& key) const;
  void Remove(const std::string& key);
  void Clear();
  // Sets the text of the item's sub-item in column `column` (2 and up), with an optional key.
  void SetSubItem(const std::string& itemKey, std::int32_t column, const std::string& text,
                  const std::string& subKey = {});
  // Re-sorts after item texts changed (as the control does when Sorted is set again).
  void Resort();

  // Selection: selecting in a single-choice view clears the others.
  bool Selected(const std::string& key) const;
  void Select(const std::string& key, bool selected = true);
  // The first selected item; null for none.
  const ListItem* SelectedItem() const;

  // Where an item stands in the current view, and which item a point hits.
  TwipsRect ItemRect(const std::string& key) const;
  std::optional<std::string> HitTest(std::int32_t x, std::int32_t y) const;

  std::function<void(ListItem& item)> onItemClick;
  std::function<void(const ColumnHeader& column)> onColumnClick;

  void UserClickItem(const std::string& key);
  void UserClickColumn(std::int32_t column);
  bool ShowsCaption() const override { return false; }
  void SnapshotWords(std::string& line) const override;
  void SnapshotLines(std::vector<std::string>& lines, const std::string& indent) const override;

 private:
  struct Row {
    ListItem item;
    bool selected = false;
    std::uint64_t serial = 0;  // tells keyless items apart
  };
  Row& RowOf(const std::string& key);
  const Row& RowOf(const std::string& key) const;
  std::string SortText(const ListItem& item) const;

  std::vector<ColumnHeader> columns_;
  std::vector<Row> items_;
  std::uint64_t lastSerial_ = 0;
  bool sorted_ = false;
  std::int32_t sortKey_ = 0;
  std::int32_t sortOrder_ = list_view::kAscending;
};

}  // namespace platform::ui
