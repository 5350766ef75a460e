/*
 * Keeps the current tab of a tabbed dialog, counted from 0, and the selected button of a tab
 * strip, counted from 1 with 0 for none. User actions first ask for the focus and then take the
 * same path as code, so both raise the click event, and only when the choice really changes.
 */
#include "platform/ui/TabControls.h"

#include "platform/automation/Error.h"
#include "platform/ui/KeyedItems.h"

namespace platform::ui {

namespace {
constexpr std::int32_t kInvalidPropertyValue = 380;
constexpr std::int32_t kInvalidPropertyArrayIndex = 381;
}  // namespace

void TabbedDialog::CheckTab(std::int32_t tab) const {
  if (tab < 0 || tab >= Tabs()) automation::Raise(kInvalidPropertyArrayIndex);
}

void TabbedDialog::SetTabs(std::int32_t count) {
  if (count < 1) automation::Raise(kInvalidPropertyValue);
  while (Tabs() > count) captions_.pop_back();
  while (Tabs() < count) captions_.push_back("Tab " + std::to_string(Tabs()));
  // Runs after the captions are cut so that SetTab checks against the new count. Going from five
  // tabs to two with tab 4 current selects tab 1, and the click event reports 4, a tab that no
  // longer exists.
  if (tab_ >= count) SetTab(count - 1);
}

const std::string& TabbedDialog::TabCaption(std::int32_t tab) const {
  CheckTab(tab);
  return captions_[static_cast<std::size_t>(tab)];
}

void TabbedDialog::SetTabCaption(std::int32_t tab, const std::string& caption) {
  CheckTab(tab);
  captions_[static_cast<std::size_t>(tab)] = caption;
}

void TabbedDialog::SetTab(std::int32_t tab) {
  CheckTab(tab);
  if (tab == tab_) return;
  const std::int32_t previous = tab_;
  // Stored before the event is raised, so a handler that reads Tab() gets the new tab and learns
  // the old one from its argument.
  tab_ = tab;
  ui::Raise(onTabClick, previous);
}

void TabbedDialog::UserChooseTab(std::int32_t tab) {
  // When the focus can't be taken, the current tab stays and no click event follows.
  if (!SetFocus()) return;
  SetTab(tab);
}

void TabbedDialog::SnapshotLines(std::vector<std::string>& lines, const std::string& indent) const {
  for (std::int32_t tab = 0; tab < Tabs(); ++tab) {
    lines.push_back(indent + "tab " + std::to_string(tab) + " \"" +
                    captions_[static_cast<std::size_t>(tab)] + "\"" +
                    (tab == tab_ ? " current" : ""));
  }
}

TabButton& TabStrip::Add(const std::string& key, const std::string& caption,
                         const std::string& image) {
  RequireNewKey(buttons_, key);
  // The returned reference points into the vector, so a later Add may invalidate it; finish
  // filling in the button first.
  buttons_.push_back(TabButton{key, caption, image, {}});
  return buttons_.back();
}

const TabButton& TabStrip::SelectedItem() const {
  if (selected_ == 0) automation::Raise(automation::err::kObjectVariableNotSet);
  return buttons_[static_cast<std::size_t>(selected_ - 1)];
}

void TabStrip::Select(const std::string& key) {
  // A missing key raises its error here, before the selection is touched.
  const std::int32_t index = PositionOfKey(buttons_, key) + 1;
  if (index == selected_) return;
  selected_ = index;
  RaiseClick();
}

void TabStrip::UserPress(const std::string& key) {
  if (!SetFocus()) return;
  Select(key);
}

void TabStrip::SnapshotLines(std::vector<std::string>& lines, const std::string& indent) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const TabButton& button = buttons_[i];
    std::string line = indent + "button " + button.key + " \"" + button.caption + "\"";
    if (!button.image.empty()) line += " image=" + button.image;
    if (static_cast<std::int32_t>(i) + 1 == selected_) line += " selected";
    lines.push_back(std::move(line));
  }
}

}  // namespace platform::ui
