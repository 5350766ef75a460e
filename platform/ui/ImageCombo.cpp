/*
 * Holds the combo's items in the order added and one selected position. Selection by key, by code
 * or by the user ends in SetSelectedIndex, which checks the range, updates the text and raises
 * Click.
 */
#include "platform/ui/ImageCombo.h"

#include "platform/automation/Error.h"
#include "platform/ui/KeyedItems.h"

namespace platform::ui {

namespace {
constexpr std::int32_t kInvalidPropertyValue = 380;
}  // namespace

// The returned reference lasts only until the next Add or Clear, since the vector may move its
// items.
ComboItem& ImageCombo::Add(const std::string& key, const std::string& text,
                           const std::string& image) {
  RequireNewKey(items_, key);
  items_.push_back(ComboItem{key, text, image, {}});
  return items_.back();
}

// Drops the selection without a Click, unlike SetSelectedIndex(-1).
void ImageCombo::Clear() {
  items_.clear();
  selected_ = -1;
  SetCaption({});
}

void ImageCombo::SetSelectedIndex(std::int32_t index) {
  if (index < -1 || index >= static_cast<std::int32_t>(items_.size()))
    automation::Raise(kInvalidPropertyValue);
  if (index == selected_) return;
  // Position and text are both set before Click, so a handler reads the new selection.
  selected_ = index;
  SetCaption(index < 0 ? std::string() : items_[static_cast<std::size_t>(index)].text);
  RaiseClick();
}

// An unknown or empty key raises 35601 and leaves the selection alone.
void ImageCombo::SelectKey(const std::string& key) { SetSelectedIndex(PositionOfKey(items_, key)); }

void ImageCombo::UserSelect(std::int32_t index) {
  if (!SetFocus()) return;
  SetSelectedIndex(index);
}

void ImageCombo::SnapshotLines(std::vector<std::string>& lines, const std::string& indent) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const ComboItem& item = items_[i];
    std::string line =
        indent + "[" + std::to_string(i) + "] " + item.key + " \"" + item.text + "\"";
    if (!item.image.empty()) line += " image=" + item.image;
    if (static_cast<std::int32_t>(i) == selected_) line += " selected";
    lines.push_back(std::move(line));
  }
}

}  // namespace platform::ui
