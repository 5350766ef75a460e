#pragma once
// What add-ins put into SolidWorks' window: menus, menu items, pop-up items per selection type and
// toolbars with their commands, per document type (0 none, 1 part, 2 assembly, 3 drawing), kept so
// that a test or the command-line host can list them and pick an item.
//
// Menu paths are SolidWorks': a submenu is its caption, "@" and its parent's path
// ("Sub@Main@Top"); an item is its caption, "@" and its menu's path, a separator has an empty
// caption. SolidWorks' own menus are known by their displayed names ("&Tools").
#include <string>
#include <vector>

namespace platform::sldworks {

struct AppMenu {
  int docType = 0;
  std::string path;
  int position = -1;
  int added = 0;  // when it was added among the menus and items, for its place
};

struct AppMenuItem {
  int docType = 0;
  int cookie = 0;
  std::string menuPath;  // the menu it is in
  std::string caption;   // empty for a separator
  int position = -1;
  std::string callback;
  std::string enableMethod;
  std::string hint;
  std::string bitmap;  // empty for items added without a bitmap
  int added = 0;       // when it was added among the menus and items, for its place
};

struct AppPopupItem {
  int docType = 0;
  int cookie = 0;
  int selectType = 0;
  std::string caption;
  std::string callback;
  std::string enableMethod;
  std::string hint;
};

struct AppToolbarCommand {
  int index = 0;
  std::string callback;  // empty for a separator
  std::string enableMethod;
  std::string toolTip;
  std::string hint;
};

struct AppToolbar {
  int id = 0;
  int cookie = 0;
  std::string title;
  std::string smallBitmap;  // a resource id or a bitmap file, as given
  std::string largeBitmap;
  int docTemplateTypes = 0;
  bool visible = true;
  std::vector<AppToolbarCommand> commands;
};

// The displayed name of one of SolidWorks' own menus (swMenuIdentifiers_e 0 to 8); empty otherwise.
std::string LocalizedMenuName(int menuId);

class AppGui {
 public:
  // A menu at the top (a path without "@") or below an existing menu; answers 1 when added, 0 when
  // its parent does not exist or it exists already.
  int AddMenu(int docType, const std::string& path, int position);
  // Removes the menu with its submenus and items, or an item (path "caption@menu", with its
  // callback when one is given). False when nothing of that path is there (any more).
  bool RemoveMenu(int docType, const std::string& path, const std::string& callback);
  // Adds an item to an existing menu; false without that menu.
  bool AddMenuItem(AppMenuItem item, const std::string& itemPath);
  bool AddPopupItem(AppPopupItem item);
  bool RemovePopupItem(const AppPopupItem& item);
  // A new toolbar; answers its id.
  int AddToolbar(AppToolbar toolbar);
  bool AddToolbarCommand(int cookie, int toolbarId, AppToolbarCommand command);
  bool RemoveToolbar(int cookie, int toolbarId);
  bool SetToolbarVisible(int cookie, int toolbarId, bool visible);
  // Null when the add-in of `cookie` has no toolbar of that id.
  const AppToolbar* FindToolbar(int cookie, int toolbarId) const;
  // Drops what an unloaded add-in added (its items, pop-up items and toolbars).
  void RemoveAllOf(int cookie);

  const std::vector<AppMenu>& Menus() const { return menus_; }
  const std::vector<AppMenuItem>& MenuItems() const { return items_; }
  const std::vector<AppPopupItem>& PopupItems() const { return popups_; }
  const std::vector<AppToolbar>& Toolbars() const { return toolbars_; }
  const AppMenuItem* FindMenuItem(int docType, const std::string& itemPath) const;
  // One line per menu, item, pop-up item, toolbar and command, as the host lists them.
  std::vector<std::string> Describe() const;

  int ArrangeIconsCount() const { return arrangeIcons_; }
  void ArrangeIcons() { ++arrangeIcons_; }

 private:
  bool MenuExists(int docType, const std::string& path) const;

  std::vector<AppMenu> menus_;
  std::vector<AppMenuItem> items_;
  std::vector<AppPopupItem> popups_;
  std::vector<AppToolbar> toolbars_;
  int nextToolbarId_ = 1;
  int nextAdded_ = 1;
  int arrangeIcons_ = 0;
};

}  // namespace platform::sldworks
