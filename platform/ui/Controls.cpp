/*
 * Carries out what code and the user do to the plain controls. The UserClick methods here take the
 * focus first, which a refused Validate stops, and then go on through the paths that code uses, so
 * both raise the same events. The SnapshotWords methods only append to the line they are given.
 */
#include "platform/ui/Controls.h"

#include <algorithm>

#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/ui/Form.h"

namespace platform::ui {

namespace {
constexpr std::int32_t kInvalidPropertyValue = 380;
}  // namespace

void Label::SnapshotWords(std::string& line) const {
  if (wordWrap) line += " wordwrap";
}

void CommandButton::UserClick() {
  if (!SetFocus()) return;
  RaiseClick();
}

void CommandButton::SnapshotWords(std::string& line) const {
  if (Owner() && Owner()->defaultButton == this) line += " default";
  if (Owner() && Owner()->cancelButton == this) line += " cancel";
}

void TextBox::SetCaption(const std::string& text) {
  if (text == Caption()) return;
  Control::SetCaption(text);
  const auto length = static_cast<std::int32_t>(automation::Len(text));
  // The old selection is cut to the new text before Change is raised: with start 8 and length 2, a
  // text of 5 leaves start 5 and length 0.
  selStart_ = std::min(selStart_, length);
  selLength_ = std::min(selLength_, length - selStart_);
  ui::Raise(onChange);
}

void TextBox::SetSelStart(std::int32_t start) {
  if (start < 0) automation::Raise(kInvalidPropertyValue);
  selStart_ = std::min(start, static_cast<std::int32_t>(automation::Len(Text())));
  // Moving the start drops the selection, so start plus length stays inside the text.
  selLength_ = 0;
}

void TextBox::SetSelLength(std::int32_t length) {
  if (length < 0) automation::Raise(kInvalidPropertyValue);
  selLength_ = std::min(length, static_cast<std::int32_t>(automation::Len(Text())) - selStart_);
}

void TextBox::SnapshotWords(std::string& line) const {
  if (multiLine) line += " multiline";
  if (locked) line += " locked";
}

void CheckBox::SetValue(std::int32_t value) {
  if (value < 0 || value > 2) automation::Raise(kInvalidPropertyValue);
  if (value == value_) return;
  value_ = value;
  RaiseClick();
}

void CheckBox::UserClick() {
  if (!SetFocus()) return;
  // A greyed box (2) becomes checked, as an unchecked one does.
  SetValue(value_ == 1 ? 0 : 1);
}

void CheckBox::SnapshotWords(std::string& line) const {
  line += " value=" + std::to_string(value_);
}

void OptionButton::SetValue(bool value) {
  value_ = value;
  if (!value) return;
  if (Form* form = Owner()) {
    for (const auto& other : form->Controls()) {
      auto* option = dynamic_cast<OptionButton*>(other.get());
      if (option && option != this && option->Container() == Container() &&
          option->ContainerTab() == ContainerTab()) {
        // Written directly, not through SetValue, so the options cleared here raise no Click.
        option->value_ = false;
      }
    }
  }
  RaiseClick();
}

void OptionButton::UserClick() {
  if (!SetFocus()) return;
  SetValue(true);
}

void OptionButton::SnapshotWords(std::string& line) const {
  if (value_) line += " chosen";
}

}  // namespace platform::ui
