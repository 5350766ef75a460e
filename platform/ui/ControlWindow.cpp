/*
 * Gives a control a child window under its form's window for as long as the form is loaded, and
 * reports what was drawn there to the snapshot.
 */
#include "platform/ui/ControlWindow.h"

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/win/WindowTable.h"

namespace platform::ui {

void ControlWindow::Create(const Control& control) {
  // The owner's window has to exist first, as it becomes the parent; a second Create keeps the
  // first window.
  if (handle_ != 0 || !control.Owner() || control.Owner()->hWnd() == 0) return;
  platform::win::WindowSpec window;
  window.className = control.Kind();
  window.title = control.DisplayName();
  window.parent = control.Owner()->hWnd();
  handle_ = platform::win::CreateSimulatedWindow(window);
}

void ControlWindow::Destroy() {
  if (handle_ == 0) return;
  platform::win::DestroyWindow(handle_);
  handle_ = 0;
}

void ControlWindow::SnapshotWords(std::string& line) const {
  const std::string drawn = platform::win::DrawnInWindow(handle_);
  if (!drawn.empty()) line += " drawn=" + drawn;
}

}  // namespace platform::ui
