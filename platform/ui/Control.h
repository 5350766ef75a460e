#pragma once
// What every control of a form has: its name and control-array index, place and size in twips,
// visibility, enabled state, tool tip, font, colours (system colours by name), container (the
// form, a frame or picture box, or one tab of a tabbed dialog), tab order and focus, and the
// events that every kind raises. A kind adds its own state and events in its own file.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform::ui {

class Form;

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
};

// Mouse buttons and shift keys as the events pass them.
namespace mouse {
inline constexpr std::int32_t kLeft = 1;
inline constexpr std::int32_t kRight = 2;
inline constexpr std::int32_t kMiddle = 4;
}  // namespace mouse

class Control {
 public:
  virtual ~Control() = default;

  const std::string& Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  // -1 outside a control array.
  std::int32_t Index() const { return index_; }
  // "Name" or "Name(Index)", as scripts and snapshots name the control.
  std::string DisplayName() const;
  // The form that holds the control; null for a control that code drives on its own.
  Form* Owner() const { return form_; }

  // Caption (labels, buttons, frames, options, check boxes) or text (text and combo boxes).
  const std::string& Caption() const { return caption_; }
  virtual void SetCaption(const std::string& caption) { caption_ = caption; }

  // The container: nothing for the form itself; `containerTab` names the tab of a tabbed dialog.
  Control* Container() const { return container_; }
  std::int32_t ContainerTab() const { return containerTab_; }
  void MoveInto(Control* container, std::int32_t tab = -1);

  // Focus: only a visible, enabled control of a kind that takes the focus gets it.
  virtual bool TakesFocus() const { return false; }
  bool CanGetFocus() const;
  bool HasFocus() const;
  // Moves the focus here (the user's tab or click, or code's SetFocus); false when the control
  // that had it refused in its Validate.
  bool SetFocus();

  // The form's window exists now / is about to go (controls that use the window hook in here).
  virtual void FormLoaded() {}
  virtual void FormUnloading() {}

  // The user's click on the control (its kind decides what a click changes).
  virtual void UserClick();

  // Appends the snapshot's words after kind, name and caption ("value=1"), and the lines below
  // the control's own (list entries, tabs, items), each already indented by `indent`.
  virtual void SnapshotWords(std::string& line) const;
  virtual void SnapshotLines(std::vector<std::string>& lines, const std::string& indent) const;
  // Whether a control this one contains is shown (a tabbed dialog shows its current tab's).
  virtual bool ShowsChild(const Control& child) const {
    (void)child;
    return true;
  }
  // Whether the snapshot shows a caption or text for the kind.
  virtual bool ShowsCaption() const { return true; }

  // Plain properties: place and size in twips and the rest of what every control has.
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool visible = true;
  bool enabled = true;
  std::string toolTipText;
  Font font;
  std::string foreColor = "vbButtonText";
  std::string backColor = "vbButtonFace";
  // The pointer over the control (a mouse_pointer value of Form.h) and the picture of a custom one.
  std::int32_t mousePointer = 0;
  std::string mouseIcon;
  std::int32_t tabIndex = 0;
  bool tabStop = true;
  // False: moving the focus here does not run the Validate of the control that loses it.
  bool causesValidation = true;

  // Events.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void(bool& cancel)> onValidate;
  std::function<void(std::int32_t button, std::int32_t shift, std::int32_t x, std::int32_t y)>
      onMouseUp;

  void RaiseClick() const {
    if (onClick) onClick();
  }

 protected:
  Control(std::string kind, Form* form, std::string name, std::int32_t index);

 private:
  std::string kind_;
  Form* form_;
  std::string name_;
  std::int32_t index_;
  std::string caption_;
  Control* container_ = nullptr;
  std::int32_t containerTab_ = -1;
};

// Runs an event hook when it is set.
template <typename Hook, typename... Args>
void Raise(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace platform::ui
