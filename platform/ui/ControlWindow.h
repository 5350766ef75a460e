#pragma once
// The child window that some controls own while their form is loaded (a picture box, a frame), so
// that another host can draw into it; the window table keeps what was drawn.
#include <string>

#include "platform/win/WinHandles.h"

namespace platform::ui {

class Control;

class ControlWindow {
 public:
  ControlWindow() = default;
  ~ControlWindow() { Destroy(); }
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;
  void Create(const Control& control);
  void Destroy();
  platform::win::Hwnd Handle() const { return handle_; }
  // " drawn=<what>" for the snapshot when something was drawn into the window.
  void SnapshotWords(std::string& line) const;

 private:
  platform::win::Hwnd handle_ = 0;
};

}  // namespace platform::ui
