#pragma once
// The tabbed dialog control (tabs in rows, each holding its own controls) and the tab strip shown
// as buttons (keyed buttons with images and tool tips, one selected).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"

namespace platform::ui {

class TabbedDialog : public Control {
 public:
  TabbedDialog(Form* form, std::string name, std::int32_t index = -1)
      : Control("TabbedDialog", form, std::move(name), index) {}
  bool TakesFocus() const override { return true; }

  std::int32_t Tabs() const { return static_cast<std::int32_t>(captions_.size()); }
  // A new count keeps the captions of the tabs that stay; new tabs get "Tab n".
  void SetTabs(std::int32_t count);
  const std::string& TabCaption(std::int32_t tab) const;
  void SetTabCaption(std::int32_t tab, const std::string& caption);
  // The current tab (0-based); choosing another raises Click with the previous one, also from code.
  std::int32_t Tab() const { return tab_; }
  void SetTab(std::int32_t tab);
  void UserChooseTab(std::int32_t tab);
  std::int32_t tabsPerRow = 3;
  std::int32_t tabHeight = 300;
  std::function<void(std::int32_t previousTab)> onTabClick;

  bool ShowsChild(const Control& child) const override { return child.ContainerTab() == tab_; }
  bool ShowsCaption() const override { return false; }
  void SnapshotLines(std::vector<std::string>& lines, const std::string& indent) const override;

 private:
  void CheckTab(std::int32_t tab) const;
  std::vector<std::string> captions_{"Tab 0", "Tab 1", "Tab 2"};
  std::int32_t tab_ = 0;
};

struct TabButton {
  std::string key;
  std::string caption;
  std::string image;  // key of the image list's picture
  std::string toolTipText;
};

class TabStrip : public Control {
 public:
  TabStrip(Form* form, std::string name, std::int32_t index = -1)
      : Control("TabStrip", form, std::move(name), index) {}
  bool TakesFocus() const override { return true; }
  // Adds a button; a key in use raises 35602, as a missing key on lookup raises 35601.
  TabButton& Add(const std::string& key, const std::string& caption, const std::string& image = {});
  const std::vector<TabButton>& Buttons() const { return buttons_; }
  // The selected button's 1-based index, 0 for none; selecting raises Click.
  std::int32_t SelectedIndex() const { return selected_; }
  const TabButton& SelectedItem() const;
  void Select(const std::string& key);
  void UserPress(const std::string& key);
  std::string imageList;  // name of the image list the buttons take their pictures from
  bool fixedWidth = false;
  std::int32_t tabFixedWidth = 0;
  std::int32_t tabFixedHeight = 0;

  bool ShowsCaption() const override { return false; }
  void SnapshotLines(std::vector<std::string>& lines, const std::string& indent) const override;

 private:
  std::vector<TabButton> buttons_;
  std::int32_t selected_ = 0;
};

}  // namespace platform::ui
