#pragma once
// The plain controls: label, frame, command button, text box, check box and option button.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/ControlWindow.h"

namespace platform::ui {

class Label : public Control {
 public:
  Label(Form* form, std::string name, std::int32_t index = -1)
      : Control("Label", form, std::move(name), index) {}
  bool wordWrap = false;
  void SnapshotWords(std::string& line) const override;
};

class Frame : public Control {
 public:
  Frame(Form* form, std::string name, std::int32_t index = -1)
      : Control("Frame", form, std::move(name), index) {}
  // The window another host draws into while the form is loaded; 0 otherwise.
  platform::win::Hwnd hWnd() const { return window_.Handle(); }
  void FormLoaded() override { window_.Create(*this); }
  void FormUnloading() override { window_.Destroy(); }
  void SnapshotWords(std::string& line) const override { window_.SnapshotWords(line); }

 private:
  ControlWindow window_;
};

class CommandButton : public Control {
 public:
  CommandButton(Form* form, std::string name, std::int32_t index = -1)
      : Control("CommandButton", form, std::move(name), index) {}
  bool TakesFocus() const override { return true; }
  // The user's click moves the focus here first; a refused Validate stops it.
  void UserClick() override;
  void SnapshotWords(std::string& line) const override;
};

class TextBox : public Control {
 public:
  TextBox(Form* form, std::string name, std::int32_t index = -1)
      : Control("TextBox", form, std::move(name), index) {}
  bool TakesFocus() const override { return true; }
  // Every change of the text, by code or by the user, raises Change once.
  const std::string& Text() const { return Caption(); }
  void SetText(const std::string& text) { SetCaption(text); }
  void SetCaption(const std::string& text) override;
  // The selection: a 0-based start and a length, kept inside the text.
  std::int32_t SelStart() const { return selStart_; }
  std::int32_t SelLength() const { return selLength_; }
  void SetSelStart(std::int32_t start);
  void SetSelLength(std::int32_t length);
  void SnapshotWords(std::string& line) const override;

  bool multiLine = false;
  std::int32_t scrollBars = 0;  // 0 none, 1 horizontal, 2 vertical, 3 both
  bool locked = false;
  std::function<void()> onChange;

 private:
  std::int32_t selStart_ = 0;
  std::int32_t selLength_ = 0;
};

class CheckBox : public Control {
 public:
  CheckBox(Form* form, std::string name, std::int32_t index = -1)
      : Control("CheckBox", form, std::move(name), index) {}
  bool TakesFocus() const override { return true; }
  // 0 unchecked, 1 checked, 2 greyed; a change raises Click.
  std::int32_t Value() const { return value_; }
  void SetValue(std::int32_t value);
  // The user's click toggles between unchecked and checked.
  void UserClick() override;
  void SnapshotWords(std::string& line) const override;

 private:
  std::int32_t value_ = 0;
};

// Choosing an option clears the other options of its container and raises its Click, whether
// the user or code chose it.
class OptionButton : public Control {
 public:
  OptionButton(Form* form, std::string name, std::int32_t index = -1)
      : Control("OptionButton", form, std::move(name), index) {}
  bool TakesFocus() const override { return true; }
  bool Value() const { return value_; }
  void SetValue(bool value);
  void UserClick() override;
  void SnapshotWords(std::string& line) const override;

 private:
  bool value_ = false;
};

}  // namespace platform::ui
