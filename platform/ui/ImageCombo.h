#pragma once
// The image combo: a drop-down list whose items carry a key, a text, a picture of an image list
// and a tag; selecting an item raises Click.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Control.h"

namespace platform::ui {

struct ComboItem {
  std::string key;
  std::string text;
  std::string image;  // key of the image list's picture
  std::string tag;
};

class ImageCombo : public Control {
 public:
  ImageCombo(Form* form, std::string name, std::int32_t index = -1)
      : Control("ImageCombo", form, std::move(name), index) {}
  bool TakesFocus() const override { return true; }
  // Adds an item (a key in use raises 35602); returns it.
  ComboItem& Add(const std::string& key, const std::string& text, const std::string& image = {});
  const std::vector<ComboItem>& Items() const { return items_; }
  void Clear();
  // The selected item's 0-based position, -1 for none; selecting another raises Click and puts its
  // text into the combo's text.
  std::int32_t SelectedIndex() const { return selected_; }
  void SetSelectedIndex(std::int32_t index);
  void SelectKey(const std::string& key);
  void UserSelect(std::int32_t index);
  std::string imageList;

  void SnapshotLines(std::vector<std::string>& lines, const std::string& indent) const override;

 private:
  std::vector<ComboItem> items_;
  std::int32_t selected_ = -1;
};

}  // namespace platform::ui
