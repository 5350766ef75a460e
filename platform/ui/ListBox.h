#pragma once
// The list-box control: its entries with their item data, whether it keeps them sorted, the
// selected entry, and the check-box style whose entries are checked one by one. Dialog logic
// drives it as it drives the real control (a change of the selection by code raises Click, as the
// user's does); a list box may also stand on its own, without a form.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Control.h"

namespace platform::ui {

class ListBox : public Control {
 public:
  explicit ListBox(bool sorted = false) : ListBox(nullptr, {}, -1) { sorted_ = sorted; }
  ListBox(Form* form, std::string name, std::int32_t index = -1)
      : ListBox("ListBox", form, std::move(name), index) {}

  bool TakesFocus() const override { return true; }
  // Sorted: entries are added at their place in the order without regard to case.
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted) { sorted_ = sorted; }
  std::int32_t ListCount() const { return static_cast<std::int32_t>(items_.size()); }
  // The entry at a 0-based index; error 381 (invalid property array index) outside the list.
  const std::string& List(std::int32_t index) const;
  // The selected entry's index, -1 for none. Setting an index outside -1 .. ListCount - 1 raises
  // error 380 (invalid property value); a new index raises Click.
  std::int32_t ListIndex() const { return listIndex_; }
  void SetListIndex(std::int32_t index);
  // Adds an entry at the end, at `at` or at its sorted place; the selection stays on its entry.
  void AddItem(std::string_view item, std::int32_t at = -1);
  // The index of the entry added last, -1 before any.
  std::int32_t NewIndex() const { return newIndex_; }
  void RemoveItem(std::int32_t index);
  void Clear();
  // A number kept with each entry.
  std::int32_t ItemData(std::int32_t index) const;
  void SetItemData(std::int32_t index, std::int32_t data);

  // The check-box style: each entry has a check box; checking one raises ItemCheck(index).
  bool checkBoxStyle = false;
  bool Checked(std::int32_t index) const;
  void SetChecked(std::int32_t index, bool checked);
  // Whole entries only: the height is cut to full lines.
  bool integralHeight = true;
  std::function<void(std::int32_t index)> onItemCheck;

  // The user selects an entry (the focus moves here first).
  void UserSelect(std::int32_t index);
  void UserCheck(std::int32_t index, bool checked);
  void SnapshotLines(std::vector<std::string>& lines, const std::string& indent) const override;
  bool ShowsCaption() const override { return false; }

 protected:
  ListBox(std::string kind, Form* form, std::string name, std::int32_t index)
      : Control(std::move(kind), form, std::move(name), index) {}
  // Runs when the selection moved, before Click.
  virtual void SelectionMoved() {}

 private:
  struct Entry {
    std::string text;
    std::int32_t data = 0;
    bool checked = false;
  };
  const Entry& At(std::int32_t index) const;

  bool sorted_ = false;
  std::vector<Entry> items_;
  std::int32_t listIndex_ = -1;
  std::int32_t newIndex_ = -1;
};

}  // namespace platform::ui

namespace platform::ui {

// The combo box: a list box with a text of its own. Selecting an entry puts its text into the
// text and raises Click; typing changes the text and raises Change.
class ComboBox : public ListBox {
 public:
  ComboBox(Form* form, std::string name, std::int32_t index = -1)
      : ListBox("ComboBox", form, std::move(name), index) {}
  // 0 drop-down combo, 1 simple combo, 2 drop-down list (no typing).
  std::int32_t style = 0;
  const std::string& Text() const { return Caption(); }
  void SetText(const std::string& text) { SetCaption(text); }
  void SetCaption(const std::string& text) override;
  bool ShowsCaption() const override { return true; }
  std::function<void()> onChange;

 protected:
  void SelectionMoved() override;
};

}  // namespace platform::ui
