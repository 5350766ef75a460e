/*
 * Keeps what add-ins have put into the window and answers whether each change was accepted. Menus
 * and items are tied together by path text alone, so an addition is checked against the menus
 * already there, and a parent has to be added before what goes below it. Menus and items draw
 * their number from one shared counter, which lets a reader of both lists replay the additions in
 * order. Menu paths compare without regard to case, while a toolbar is reached by its id together
 * with the cookie of its owner.
 */
#include "platform/sldworks/AppGui.h"

#include <algorithm>

#include "platform/automation/Unicode.h"

namespace platform::sldworks {

namespace {

using automation::EqualsNoCase;

// The index is the id that LocalizedMenuName takes, so the order must stay: 4 gives "&Tools", and
// 8 gives a submenu, written as a whole path with its parent.
const char* const kSystemMenus[] = {"&File",         "&Edit",   "&View", "&Insert",
                                    "&Tools",        "&Window", "&Help", "&Developer Tools",
                                    "Toolbars@&View"};

bool IsSystemMenu(const std::string& path) {
  return std::any_of(std::begin(kSystemMenus), std::end(kSystemMenus),
                     [&](const char* name) { return EqualsNoCase(name, path); });
}

// "Caption@Menu@Top" -> caption "Caption", parent "Menu@Top"; a path without "@" has no parent.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  // Only the first "@" splits, so "Sub@Main@Top" gives "Sub" and "Main@Top", and a separator's
  // "@&Tools" gives an empty caption below "&Tools".
  auto at = path.find('@');
  if (at == std::string::npos) return {path, ""};
  return {path.substr(0, at), path.substr(at + 1)};
}

// True when `path` is `menu` or lies below it.
bool IsWithin(const std::string& path, const std::string& menu) {
  if (EqualsNoCase(path, menu)) return true;
  // The "@" before the tail keeps a longer caption from passing as a submenu: for the menu "Main",
  // "Sub@Main" has "@" in that place and "SubMain" has "b". The size test has to come first, as
  // the index would wrap around for a path shorter than the menu.
  return path.size() > menu.size() + 1 && path[path.size() - menu.size() - 1] == '@' &&
         EqualsNoCase(std::string_view(path).substr(path.size() - menu.size()), menu);
}

}  // namespace

std::string LocalizedMenuName(int menuId) {
  if (menuId < 0 || menuId >= static_cast<int>(std::size(kSystemMenus))) return "";
  return kSystemMenus[menuId];
}

bool AppGui::MenuExists(int docType, const std::string& path) const {
  // SolidWorks' own menus exist for every document type but are not in menus_, so add-ins can hang
  // items on them, while AddMenu answers 0 for their paths.
  if (IsSystemMenu(path)) return true;
  return std::any_of(menus_.begin(), menus_.end(), [&](const AppMenu& m) {
    return m.docType == docType && EqualsNoCase(m.path, path);
  });
}

int AppGui::AddMenu(int docType, const std::string& path, int position) {
  auto [caption, parent] = SplitPath(path);
  if (caption.empty() || MenuExists(docType, path)) return 0;
  if (!parent.empty() && !MenuExists(docType, parent)) return 0;
  menus_.push_back(AppMenu{docType, path, position, nextAdded_++});
  return 1;
}

bool AppGui::RemoveMenu(int docType, const std::string& path, const std::string& callback) {
  auto menu = std::find_if(menus_.begin(), menus_.end(), [&](const AppMenu& m) {
    return m.docType == docType && EqualsNoCase(m.path, path);
  });
  // A menu goes before an item of the same path, and `callback` plays no part in removing it.
  if (menu != menus_.end()) {
    // A copy, because erase_if destroys or overwrites the menu's own string while both predicates
    // still compare with it.
    const std::string gone = menu->path;
    std::erase_if(menus_,
                  [&](const AppMenu& m) { return m.docType == docType && IsWithin(m.path, gone); });
    // Items go whatever their cookie, since they would otherwise name a menu that is gone.
    std::erase_if(items_, [&](const AppMenuItem& i) {
      return i.docType == docType && IsWithin(i.menuPath, gone);
    });
    return true;
  }
  const auto split = SplitPath(path);  // named, as clang cannot capture a structured binding
  auto item = std::find_if(items_.begin(), items_.end(), [&](const AppMenuItem& i) {
    return i.docType == docType && EqualsNoCase(i.caption, split.first) &&
           EqualsNoCase(i.menuPath, split.second) &&
           (callback.empty() || EqualsNoCase(i.callback, callback));
  });
  if (item == items_.end()) return false;
  // Only the first match goes; another item of the same path stays until the next call.
  items_.erase(item);
  return true;
}

bool AppGui::AddMenuItem(AppMenuItem item, const std::string& itemPath) {
  auto [caption, menu] = SplitPath(itemPath);
  // An empty caption passes, as it makes a separator, but a path without "@" names no menu and is
  // refused.
  if (menu.empty() || !MenuExists(item.docType, menu)) return false;
  item.caption = caption;
  item.menuPath = menu;
  item.added = nextAdded_++;
  items_.push_back(std::move(item));
  return true;
}

// The pointer leads into items_ and holds only until items are next added or removed. Of several
// items with one path, the one added first is found.
const AppMenuItem* AppGui::FindMenuItem(int docType, const std::string& itemPath) const {
  auto [caption, menu] = SplitPath(itemPath);
  for (const AppMenuItem& i : items_)
    if (i.docType == docType && !i.caption.empty() && EqualsNoCase(i.caption, caption) &&
        EqualsNoCase(i.menuPath, menu))
      return &i;
  return nullptr;
}

bool AppGui::AddPopupItem(AppPopupItem item) {
  if (item.caption.empty() && item.callback.empty()) return false;
  popups_.push_back(std::move(item));
  return true;
}

bool AppGui::RemovePopupItem(const AppPopupItem& item) {
  auto it = std::find_if(popups_.begin(), popups_.end(), [&](const AppPopupItem& p) {
    // Unlike in menu paths, letter case counts in the caption here.
    return p.docType == item.docType && p.cookie == item.cookie &&
           p.selectType == item.selectType && p.caption == item.caption;
  });
  if (it == popups_.end()) return false;
  popups_.erase(it);
  return true;
}

int AppGui::AddToolbar(AppToolbar toolbar) {
  // Overwrites any id the caller set. The counter only rises, so the id of a removed toolbar is
  // not given out again.
  toolbar.id = nextToolbarId_++;
  toolbars_.push_back(std::move(toolbar));
  return toolbars_.back().id;
}

const AppToolbar* AppGui::FindToolbar(int cookie, int toolbarId) const {
  for (const AppToolbar& t : toolbars_)
    if (t.id == toolbarId && t.cookie == cookie) return &t;
  return nullptr;
}

bool AppGui::AddToolbarCommand(int cookie, int toolbarId, AppToolbarCommand command) {
  // FindToolbar is const and answers a pointer to const; toolbars_ itself is not const in this
  // method, so the cast only takes that off again.
  auto* toolbar = const_cast<AppToolbar*>(FindToolbar(cookie, toolbarId));
  if (!toolbar || command.index < 0) return false;
  toolbar->commands.push_back(std::move(command));
  return true;
}

bool AppGui::RemoveToolbar(int cookie, int toolbarId) {
  return std::erase_if(toolbars_, [&](const AppToolbar& t) {
           return t.id == toolbarId && t.cookie == cookie;
         }) > 0;
}

bool AppGui::SetToolbarVisible(int cookie, int toolbarId, bool visible) {
  auto* toolbar = const_cast<AppToolbar*>(FindToolbar(cookie, toolbarId));
  if (!toolbar) return false;
  toolbar->visible = visible;
  return true;
}

void AppGui::RemoveAllOf(int cookie) {
  // Menus carry no cookie, so they stay, with their submenus.
  std::erase_if(items_, [&](const AppMenuItem& i) { return i.cookie == cookie; });
  std::erase_if(popups_, [&](const AppPopupItem& p) { return p.cookie == cookie; });
  std::erase_if(toolbars_, [&](const AppToolbar& t) { return t.cookie == cookie; });
}

std::vector<std::string> AppGui::Describe() const {
  std::vector<std::string> lines;
  auto doc = [](int docType) { return "[" + std::to_string(docType) + "] "; };
  for (const AppMenu& m : menus_) lines.push_back(doc(m.docType) + "Menu " + m.path);
  for (const AppMenuItem& i : items_)
    lines.push_back(doc(i.docType) + (i.caption.empty() ? "Separator @" + i.menuPath
                                                        : "Item " + i.caption + "@" + i.menuPath +
                                                              " -> " + i.callback));
  for (const AppPopupItem& p : popups_)
    lines.push_back(doc(p.docType) + "PopupItem " + std::to_string(p.selectType) + " " + p.caption +
                    " -> " + p.callback);
  for (const AppToolbar& t : toolbars_) {
    lines.push_back("Toolbar " + std::to_string(t.id) + " " + t.title +
                    (t.visible ? "" : " (hidden)"));
    for (const AppToolbarCommand& c : t.commands)
      lines.push_back("  " + std::to_string(c.index) + " " +
                      (c.callback.empty() ? "Separator" : c.toolTip + " -> " + c.callback));
  }
  return lines;
}

}  // namespace platform::sldworks
