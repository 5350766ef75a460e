/*
 * Holds the behaviour common to all controls; focus is not stored here but asked of the form,
 * which knows its one active control.
 */
#include "platform/ui/Control.h"

#include "platform/ui/Form.h"

namespace platform::ui {

Control::Control(std::string kind, Form* form, std::string name, std::int32_t index)
    : kind_(std::move(kind)), form_(form), name_(std::move(name)), index_(index) {}

std::string Control::DisplayName() const {
  // Index 2 of "Command" gives "Command(2)", while a negative index gives the bare name.
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::MoveInto(Control* container, std::int32_t tab) {
  container_ = container;
  // Without a container the tab argument is dropped, so no stale tab number remains.
  containerTab_ = container ? tab : -1;
}

bool Control::CanGetFocus() const { return TakesFocus() && visible && enabled; }

bool Control::HasFocus() const { return form_ && form_->ActiveControl() == this; }

bool Control::SetFocus() { return form_ && form_->MoveFocus(this); }

void Control::UserClick() { RaiseClick(); }

void Control::SnapshotWords(std::string&) const {}

void Control::SnapshotLines(std::vector<std::string>&, const std::string&) const {}

}  // namespace platform::ui
