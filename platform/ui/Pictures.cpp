/*
 * Adds picture names to the snapshot words of picture controls and keeps an image list's keyed
 * pictures in a vector. Callers count pictures from 1, so each lookup converts between that index
 * and the vector position.
 */
#include "platform/ui/Pictures.h"

#include "platform/automation/Error.h"
#include "platform/ui/KeyedItems.h"

namespace platform::ui {

namespace {
constexpr std::int32_t kIndexOutOfBounds = 35600;

void AddPictureWords(std::string& line, const std::string& picture) {
  line += " picture=" + (picture.empty() ? std::string("(none)") : picture);
}
}  // namespace

void PictureBox::SnapshotWords(std::string& line) const {
  AddPictureWords(line, picture);
  window_.SnapshotWords(line);
}

void Image::SnapshotWords(std::string& line) const {
  AddPictureWords(line, picture);
  if (stretch) line += " stretch";
}

ImageList::ImageList(Form* form, std::string name, std::int32_t index)
    : Control("ImageList", form, std::move(name), index) {
  visible = false;  // a store of pictures, not shown
}

std::int32_t ImageList::Add(const std::string& key, const std::string& picture) {
  // Checked before the push, so a refused key leaves the list unchanged; the new count is also the
  // new picture's index.
  RequireNewKey(images_, key);
  images_.push_back(ListImage{key, picture});
  return Count();
}

std::int32_t ImageList::IndexOf(const std::string& key) const {
  return PositionOfKey(images_, key) + 1;
}

const std::string& ImageList::Picture(std::int32_t index) const {
  // With two pictures, 0 and 3 raise the error, and index 2 reads element 1.
  if (index < 1 || index > Count()) automation::Raise(kIndexOutOfBounds, {}, "Index out of bounds");
  return images_[static_cast<std::size_t>(index - 1)].picture;
}

}  // namespace platform::ui
