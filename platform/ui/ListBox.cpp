/*
 * Keeps the entries together with the selected index and the index added last, and adjusts both as
 * entries come and go. Selection by code and by the user meets in SetListIndex, which calls
 * SelectionMoved and then raises Click. ComboBox hooks into SelectionMoved to copy the entry's
 * text into its own.
 */
#include "platform/ui/ListBox.h"

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"

namespace platform::ui {

namespace {
constexpr std::int32_t kInvalidPropertyValue = 380;
constexpr std::int32_t kInvalidPropertyArrayIndex = 381;
}  // namespace

const ListBox::Entry& ListBox::At(std::int32_t index) const {
  if (index < 0 || index >= ListCount()) automation::Raise(kInvalidPropertyArrayIndex);
  return items_[static_cast<std::size_t>(index)];
}

const std::string& ListBox::List(std::int32_t index) const { return At(index).text; }

void ListBox::SetListIndex(std::int32_t index) {
  if (index < -1 || index >= ListCount()) automation::Raise(kInvalidPropertyValue);
  if (index == listIndex_) return;
  listIndex_ = index;
  // Runs before Click so that a combo's handler already sees the new text.
  SelectionMoved();
  RaiseClick();
}

// An explicit position wins over sorting; at equal to ListCount appends. With a negative one, a
// sorted list skips entries that compare less or equal, so equals keep their order of adding:
// "PEAR" added to "apple", "Pear" lands at 2.
void ListBox::AddItem(std::string_view item, std::int32_t at) {
  if (at > ListCount()) automation::Raise(kInvalidPropertyArrayIndex);
  if (at < 0) {
    at = ListCount();
    if (sorted_) {
      at = 0;
      while (at < ListCount() && automation::CompareNoCase(items_[at].text, item) <= 0) ++at;
    }
  }
  items_.insert(items_.begin() + at, Entry{std::string(item), 0, false});
  newIndex_ = at;
  if (listIndex_ >= at) ++listIndex_;  // the selected entry moved down
}

void ListBox::RemoveItem(std::int32_t index) {
  // Called only for its range check, which must come before the erase.
  At(index);
  items_.erase(items_.begin() + index);
  // Removing the selected entry leaves none selected; removing one above it shifts the index, so 3
  // becomes 2 when entry 1 goes. Neither raises Click.
  if (listIndex_ == index) {
    listIndex_ = -1;
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  newIndex_ = -1;
}

void ListBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  newIndex_ = -1;
}

std::int32_t ListBox::ItemData(std::int32_t index) const { return At(index).data; }

void ListBox::SetItemData(std::int32_t index, std::int32_t data) {
  At(index);
  items_[static_cast<std::size_t>(index)].data = data;
}

bool ListBox::Checked(std::int32_t index) const { return At(index).checked; }

void ListBox::SetChecked(std::int32_t index, bool checked) {
  At(index);
  auto& entry = items_[static_cast<std::size_t>(index)];
  // Setting the same state again raises nothing. Without the check-box style the flag is still
  // stored, but silently.
  if (entry.checked == checked) return;
  entry.checked = checked;
  if (checkBoxStyle) ui::Raise(onItemCheck, index);
}

void ListBox::UserSelect(std::int32_t index) {
  // A refused focus drops the action before the index is even checked.
  if (!SetFocus()) return;
  SetListIndex(index);
}

void ListBox::UserCheck(std::int32_t index, bool checked) {
  if (!SetFocus()) return;
  SetChecked(index, checked);
}

void ListBox::SnapshotLines(std::vector<std::string>& lines, const std::string& indent) const {
  for (std::int32_t i = 0; i < ListCount(); ++i) {
    const Entry& entry = items_[static_cast<std::size_t>(i)];
    std::string line = indent + "[" + std::to_string(i) + "] \"" + entry.text + "\"";
    if (i == listIndex_) line += " selected";
    if (checkBoxStyle && entry.checked) line += " checked";
    lines.push_back(std::move(line));
  }
}

// Change comes only when the text differs, and after it is stored. The selected index is not
// touched.
void ComboBox::SetCaption(const std::string& text) {
  if (text == Caption()) return;
  Control::SetCaption(text);
  ui::Raise(onChange);
}

// Calls the base SetCaption directly, so selecting an entry raises Click but not Change.
void ComboBox::SelectionMoved() {
  Control::SetCaption(ListIndex() < 0 ? std::string() : List(ListIndex()));
}

}  // namespace platform::ui
