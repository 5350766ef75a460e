#include "platform/ui/ListBox.h"

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"

namespace platform::ui {

namespace {
constexpr std::int32_t kInvalidPropertyValue = 380;
constexpr std::int32_t kInvalidPropertyArrayIndex = 381;
}  // namespace

const std::string& ListBox::List(std::int32_t index) const {
  if (index < 0 || index >= ListCount()) automation::Raise(kInvalidPropertyArrayIndex);
  return items_[index];
}

void ListBox::SetListIndex(std::int32_t index) {
  if (index < -1 || index >= ListCount()) automation::Raise(kInvalidPropertyValue);
  listIndex_ = index;
}

void ListBox::AddItem(std::string_view item) {
  std::int32_t at = ListCount();
  if (sorted_) {
    at = 0;
    while (at < ListCount() && automation::CompareNoCase(items_[at], item) <= 0) ++at;
  }
  items_.insert(items_.begin() + at, std::string(item));
  newIndex_ = at;
  if (listIndex_ >= at) ++listIndex_;  // the selected entry moved down
}

void ListBox::RemoveItem(std::int32_t index) {
  if (index < 0 || index >= ListCount()) automation::Raise(kInvalidPropertyArrayIndex);
  items_.erase(items_.begin() + index);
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

}  // namespace platform::ui
