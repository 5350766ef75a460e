#pragma once
// A list-box control without a window: its entries, whether it keeps them sorted, and the
// selected entry. Dialog logic drives it as it drives the real control; tests read it back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

class ListBox {
 public:
  explicit ListBox(bool sorted = false) : sorted_(sorted) {}

  // Sorted: entries are added at their place in the order without regard to case.
  bool Sorted() const { return sorted_; }
  std::int32_t ListCount() const { return static_cast<std::int32_t>(items_.size()); }
  // The entry at a 0-based index; error 381 (invalid property array index) outside the list.
  const std::string& List(std::int32_t index) const;
  // The selected entry's index, -1 for none. Setting an index outside -1 .. ListCount - 1 raises
  // error 380 (invalid property value).
  std::int32_t ListIndex() const { return listIndex_; }
  void SetListIndex(std::int32_t index);
  // Adds an entry at the end (or at its sorted place) and keeps the selection on its entry.
  void AddItem(std::string_view item);
  // The index of the entry added last, -1 before any.
  std::int32_t NewIndex() const { return newIndex_; }
  void RemoveItem(std::int32_t index);
  void Clear();

 private:
  bool sorted_;
  std::vector<std::string> items_;
  std::int32_t listIndex_ = -1;
  std::int32_t newIndex_ = -1;
};

}  // namespace platform::ui
