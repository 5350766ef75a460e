#pragma once
// Pictures without pixels: a picture is named, either after a stand-in's picture (a preview, an
// icon file) or after a built-in one. The picture box and the image show one; an image list keeps
// the pictures that list views, tab strips and image combos refer to by key or 1-based index.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/ControlWindow.h"

namespace platform::ui {

class PictureBox : public Control {
 public:
  PictureBox(Form* form, std::string name, std::int32_t index = -1)
      : Control("PictureBox", form, std::move(name), index) {}
  std::string picture;  // empty for none
  bool autoRedraw = false;
  // The window another host draws into while the form is loaded; 0 otherwise.
  platform::win::Hwnd hWnd() const { return window_.Handle(); }
  void FormLoaded() override { window_.Create(*this); }
  void FormUnloading() override { window_.Destroy(); }
  bool ShowsCaption() const override { return false; }
  void SnapshotWords(std::string& line) const override;

 private:
  ControlWindow window_;
};

class Image : public Control {
 public:
  Image(Form* form, std::string name, std::int32_t index = -1)
      : Control("Image", form, std::move(name), index) {}
  std::string picture;
  bool stretch = false;
  bool ShowsCaption() const override { return false; }
  void SnapshotWords(std::string& line) const override;
};

struct ListImage {
  std::string key;
  std::string picture;
};

class ImageList : public Control {
 public:
  ImageList(Form* form, std::string name, std::int32_t index = -1);
  // Adds a picture; returns its 1-based index. A key in use raises 35602.
  std::int32_t Add(const std::string& key, const std::string& picture);
  std::int32_t Count() const { return static_cast<std::int32_t>(images_.size()); }
  // The 1-based index of a key (35601 when missing) and the picture at an index (35600 outside).
  std::int32_t IndexOf(const std::string& key) const;
  const std::string& Picture(std::int32_t index) const;
  void Clear() { images_.clear(); }
  std::int32_t imageWidth = 16;  // pixels
  std::int32_t imageHeight = 16;

 private:
  std::vector<ListImage> images_;
};

}  // namespace platform::ui
