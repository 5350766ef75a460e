/*
 * Writes out as text what add-ins have added to the window for one document type, and runs a row
 * picked from that text. The view rebuilds the menu bar as a tree by replaying the additions,
 * prints it, then prints the pop-up rows and toolbars, asking the app for the state of each row. A
 * row that is not a separator ends in an address of the form kind:type:rest, which PickAppGui
 * takes apart to find the row and click it, so the writing and the reading of addresses must
 * change together.
 */
#include "platform/sldworks/AppGuiView.h"

#include <algorithm>
#include <charconv>

#include "platform/automation/Unicode.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorksApp.h"

namespace platform::sldworks {

namespace {

using automation::EqualsNoCase;

// These three are ids for LocalizedMenuName and follow the order of its table: 0 to 6 stand in the
// bar from the start, while 7 and 8 are made by ParentOf on first use.
constexpr int kBarMenus = 7;  // &File to &Help; the other own menus show once rows are in them
constexpr int kDeveloperToolsMenu = 7;
constexpr int kToolbarsMenu = 8;

const char* DocTypeName(int docType) {
  switch (docType) {
    case 0: return "no document";
    case 1: return "part";
    case 2: return "assembly";
    case 3: return "drawing";
    default: return "unknown";
  }
}

// "[x]" checked, "[ ]" unchecked, with "disabled" behind the caption; "state ?" when unknown.
std::string StateBox(std::int32_t state) {
  // From 0 to 3, the upper two values are checked and the even ones disabled: 2 reads as "[x]" and
  // disabled, 1 as "[ ]" and enabled.
  if (state < 0 || state > 3) return "state ?";
  return state >= 2 ? "[x]" : "[ ]";
}

bool Disabled(std::int32_t state) { return state == 0 || state == 2; }

// A menu, a row or a separator of the menu bar.
struct MenuNode {
  std::string caption;
  std::string path;                  // a menu's own path
  // Points into the AppGui's own items, so a tree is good only as long as those stay unchanged.
  const AppMenuItem* row = nullptr;  // null for a menu
  std::vector<MenuNode> children;
};

MenuNode* FindMenu(MenuNode& node, const std::string& path) {
  // Rows are passed over because their path is empty. The search goes depth first, and the pointer
  // it answers holds only until nodes are added to the list that the found node is in.
  if (!node.row && EqualsNoCase(node.path, path)) return &node;
  for (MenuNode& child : node.children)
    if (MenuNode* found = FindMenu(child, path)) return found;
  return nullptr;
}

// An item with position p takes place p among its siblings as they stand; -1 (or beyond) goes last.
void Place(MenuNode& parent, MenuNode node, int position) {
  auto& siblings = parent.children;
  // With three siblings, position 1 lands between the first and the second, while 3 is beyond the
  // last index and goes to the end.
  const auto at = position >= 0 && position < static_cast<int>(siblings.size())
                      ? siblings.begin() + position
                      : siblings.end();
  siblings.insert(at, std::move(node));
}

// The parent of `path` ("Caption@Parent"); SolidWorks' own menus outside the bar show when used.
MenuNode* ParentOf(MenuNode& bar, const std::string& parentPath) {
  if (parentPath.empty()) return &bar;
  if (MenuNode* found = FindMenu(bar, parentPath)) return found;
  if (EqualsNoCase(parentPath, LocalizedMenuName(kDeveloperToolsMenu))) {
    bar.children.push_back(MenuNode{parentPath, parentPath, nullptr, {}});
    return &bar.children.back();
  }
  const std::string toolbars = LocalizedMenuName(kToolbarsMenu);
  if (EqualsNoCase(parentPath, toolbars)) {
    // The path "Toolbars@&View" splits into the parent "&View", which is looked up in the bar, and
    // the caption "Toolbars", which is added as its last child.
    MenuNode* view = FindMenu(bar, toolbars.substr(toolbars.find('@') + 1));
    if (!view) return nullptr;
    view->children.push_back(
        MenuNode{toolbars.substr(0, toolbars.find('@')), toolbars, nullptr, {}});
    return &view->children.back();
  }
  return nullptr;
}

MenuNode MenuBar(const AppGui& gui, int docType) {
  MenuNode bar;
  // SolidWorks' own menus come first, so that positions count them too: a top menu with position 5
  // lands between "&Tools" and "&Window".
  for (int id = 0; id < kBarMenus; ++id)
    bar.children.push_back(MenuNode{LocalizedMenuName(id), LocalizedMenuName(id), nullptr, {}});
  // Menus and rows in the order they were added, each placed among its siblings as they stood.
  struct Added {
    int order;
    const AppMenu* menu;
    const AppMenuItem* row;
  };
  std::vector<Added> added;
  for (const AppMenu& m : gui.Menus())
    if (m.docType == docType) added.push_back({m.added, &m, nullptr});
  for (const AppMenuItem& i : gui.MenuItems())
    if (i.docType == docType) added.push_back({i.added, nullptr, &i});
  // The numbers come from one counter and do not repeat, so an unstable sort is enough. A parent
  // always has a lower number than what lies below it, since AppGui refuses additions to a menu
  // that is not there yet; ParentOf therefore finds it already placed.
  std::sort(added.begin(), added.end(),
            [](const Added& a, const Added& b) { return a.order < b.order; });
  for (const Added& a : added) {
    if (a.menu) {
      const auto at = a.menu->path.find('@');
      const std::string parent = at == std::string::npos ? "" : a.menu->path.substr(at + 1);
      // The pointer is used at once and looked up anew for each addition, because Place may move
      // the nodes of a list.
      if (MenuNode* p = ParentOf(bar, parent))
        Place(*p, MenuNode{a.menu->path.substr(0, at), a.menu->path, nullptr, {}},
              a.menu->position);
    } else if (MenuNode* p = ParentOf(bar, a.row->menuPath)) {
      Place(*p, MenuNode{a.row->caption, "", a.row, {}}, a.row->position);
    }
  }
  return bar;
}

// Appends lines to the view it was given and holds only references to the app, the view and
// `canBeChecked`, so all three must outlive it.
class ViewWriter {
 public:
  ViewWriter(SldWorksApp& app, int docType, AppGuiView& view, const CanBeChecked& canBeChecked)
      : app_(app), docType_(docType), view_(view), canBeChecked_(canBeChecked) {}

  void Line(const std::string& line) { view_.lines.push_back(line); }

  // "[x] Caption  hint "..."  bitmap ...  -> callback  pick address" (the box only with an enable
  // method)
  void Row(const std::string& indent, std::int32_t cookie, const std::string& caption,
           const std::string& enableMethod, const std::string& hint, const std::string& bitmap,
           const std::string& callback, const std::string& address) {
    const std::int32_t state = app_.AskItemState(cookie, enableMethod);
    // A negative state counts as a failed enable method; the row is still written, with "state ?"
    // in place of the box.
    if (state < 0) ++view_.failedEnableMethods;
    // A checked or unknown state shows the box in any case. An unchecked one shows it only if the
    // row has an enable method that may check it, and without a `canBeChecked` function every
    // enable method counts as one that may.
    const bool box = state < 0 || state >= 2 ||
                     (!enableMethod.empty() && (!canBeChecked_ || canBeChecked_(enableMethod)));
    std::string line = indent + (box ? StateBox(state) + " " : "") + caption +
                       (Disabled(state) ? "  disabled" : "");
    if (!hint.empty()) line += "  hint \"" + hint + "\"";
    if (!bitmap.empty()) line += "  bitmap " + bitmap;
    Line(line + "  -> " + callback + "  pick " + address);
  }

  void Menu(const MenuNode& node, const std::string& indent) {
    for (const MenuNode& child : node.children) {
      if (!child.row) {
        // Captions in the bar itself are written at indent 4 and get no arrow; submenus are deeper
        // and get " >".
        Line(indent + child.caption + (indent.size() > 4 ? " >" : ""));
        Menu(child, indent + "  ");
      } else if (child.row->caption.empty()) {
        Line(indent + "---");
      } else {
        const AppMenuItem& r = *child.row;
        Row(indent, r.cookie, r.caption, r.enableMethod, r.hint, r.bitmap, r.callback,
            "menu:" + std::to_string(docType_) + ":" + r.caption + "@" + r.menuPath);
      }
    }
  }

 private:
  SldWorksApp& app_;
  int docType_;
  AppGuiView& view_;
  const CanBeChecked& canBeChecked_;
};

bool ShowsFor(const AppToolbar& toolbar, int docType) {
  // Bit number docType stands for that type, so 6 (2 + 4) shows the toolbar for parts and
  // assemblies. The range check comes before the shift, which is undefined for a negative count.
  return toolbar.visible && docType >= 0 && docType <= 3 &&
         (toolbar.docTemplateTypes & (1 << docType)) != 0;
}

// Addresses carry a toolbar's title and not its id, so of two shown toolbars with the same title
// the first one is found.
const AppToolbar* ShownToolbar(const AppGui& gui, int docType, const std::string& title) {
  for (const AppToolbar& t : gui.Toolbars())
    if (ShowsFor(t, docType) && EqualsNoCase(t.title, title)) return &t;
  return nullptr;
}

// Sorts its own copy and leaves the toolbar's order alone; commands with the same index keep the
// order in which they were added.
std::vector<AppToolbarCommand> ByIndex(std::vector<AppToolbarCommand> commands) {
  std::stable_sort(
      commands.begin(), commands.end(),
      [](const AppToolbarCommand& a, const AppToolbarCommand& b) { return a.index < b.index; });
  return commands;
}

std::vector<int> SelectTypes(const AppGui& gui, int docType) {
  std::vector<int> types;
  for (const AppPopupItem& p : gui.PopupItems())
    if (p.docType == docType && std::find(types.begin(), types.end(), p.selectType) == types.end())
      types.push_back(p.selectType);
  std::sort(types.begin(), types.end());
  return types;
}

bool ParseNumber(const std::string& text, int& number) {
  // The whole text has to be the number: "12a", " 12", "+12" and a value too large for int all
  // fail, while "-1" passes.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

int ActiveDocumentType(const SldWorksApp& app) {
  const auto doc = app.ActiveDoc();
  return doc ? doc->GetType() : 0;
}

bool HasAddedGui(const SldWorksApp& app) {
  const AppGui& gui = app.Gui();
  return !gui.Menus().empty() || !gui.MenuItems().empty() || !gui.PopupItems().empty() ||
         !gui.Toolbars().empty();
}

AppGuiView ViewAppGui(SldWorksApp& app, int docType, const CanBeChecked& canBeChecked) {
  AppGuiView view;
  ViewWriter writer(app, docType, view, canBeChecked);
  const AppGui& gui = app.Gui();
  writer.Line("Document type " + std::to_string(docType) + " (" + DocTypeName(docType) + ")");
  writer.Line("  Menu bar:");
  writer.Menu(MenuBar(gui, docType), "    ");

  // The types are collected first so that rows of one selection type stand together under one
  // heading, in the order they were added.
  const auto types = SelectTypes(gui, docType);
  writer.Line(types.empty() ? "  Pop-up rows: none" : "  Pop-up rows:");
  for (const int type : types) {
    writer.Line("    selection type " + std::to_string(type) + ":");
    for (const AppPopupItem& p : gui.PopupItems()) {
      if (p.docType != docType || p.selectType != type) continue;
      if (p.caption.empty()) {
        writer.Line("      ---");
        continue;
      }
      writer.Row("      ", p.cookie, p.caption, p.enableMethod, p.hint, "", p.callback,
                 "popup:" + std::to_string(docType) + ":" + std::to_string(type) + ":" + p.caption);
    }
  }

  bool anyToolbar = false;
  for (const AppToolbar& t : gui.Toolbars()) {
    if (!ShowsFor(t, docType)) continue;
    if (!anyToolbar) writer.Line("  Toolbars:");
    anyToolbar = true;
    writer.Line("    " + t.title + "  bitmaps " + t.smallBitmap + " / " + t.largeBitmap);
    for (const AppToolbarCommand& c : ByIndex(t.commands)) {
      const std::string indent = "      " + std::to_string(c.index) + " ";
      if (c.callback.empty()) {
        writer.Line(indent + "---");
        continue;
      }
      // The index goes last in the address, behind the title, where PickAppGui looks for it.
      writer.Row(
          indent, t.cookie, c.toolTip, c.enableMethod, c.hint, "", c.callback,
          "button:" + std::to_string(docType) + ":" + t.title + ":" + std::to_string(c.index));
    }
  }
  if (!anyToolbar) writer.Line("  Toolbars: none");

  const OleMessageStates& ole = app.OleMessages();
  writer.Line(std::string("OLE dialogs: server busy ") +
              (ole.serverBusyDialogEnabled ? "on" : "off") + ", not responding " +
              (ole.notRespondingDialogEnabled ? "on" : "off"));
  return view;
}

// `found` tells that a row with a callback matched the address, and `ran` is what the app's click
// answered. An address that cannot be read or matches nothing gives the pick back as it was made.
// The row's enable state is not looked at here.
AppGuiPick PickAppGui(SldWorksApp& app, const std::string& address) {
  AppGuiPick pick;
  const AppGui& gui = app.Gui();
  // KIND:TYPE:REST
  const auto first = address.find(':');
  // For "menu:1:Run@&Tools" the colons are at 4 and 6, so the type is "1" and the rest is
  // "Run@&Tools", which may hold further colons.
  const auto second = first == std::string::npos ? first : address.find(':', first + 1);
  int docType = 0;
  if (second == std::string::npos ||
      !ParseNumber(address.substr(first + 1, second - first - 1), docType))
    return pick;
  const std::string kind = address.substr(0, first);
  const std::string rest = address.substr(second + 1);
  if (kind == "menu") {
    const AppMenuItem* row = gui.FindMenuItem(docType, rest);
    if (!row || row->callback.empty()) return pick;
    pick.found = true;
    // The callback is copied before the click, and the row is not read again after it.
    pick.callback = row->callback;
    pick.ran = app.ClickMenuItem(docType, rest);
  } else if (kind == "popup") {
    // The first colon ends the selection type, so a caption may contain colons itself.
    const auto at = rest.find(':');
    int type = 0;
    if (at == std::string::npos || !ParseNumber(rest.substr(0, at), type)) return pick;
    const std::string caption = rest.substr(at + 1);
    for (const AppPopupItem& p : gui.PopupItems()) {
      if (p.docType != docType || p.selectType != type || !EqualsNoCase(p.caption, caption) ||
          p.callback.empty())
        continue;
      pick.found = true;
      pick.callback = p.callback;
      pick.ran = app.ClickPopupItem(docType, type, caption);
      // Leaves the loop right after the click, so one address clicks no more than one row even if
      // several share the caption.
      break;
    }
  } else if (kind == "button") {
    // The last colon is taken because a title may contain some: "My:Bar:3" is button 3 of
    // "My:Bar".
    const auto at = rest.rfind(':');
    int index = 0;
    if (at == std::string::npos || !ParseNumber(rest.substr(at + 1), index)) return pick;
    // Only toolbars shown for this type are searched, so a hidden one cannot be picked.
    const AppToolbar* toolbar = ShownToolbar(gui, docType, rest.substr(0, at));
    if (!toolbar) return pick;
    for (const AppToolbarCommand& c : toolbar->commands) {
      if (c.index != index || c.callback.empty()) continue;
      pick.found = true;
      pick.callback = c.callback;
      pick.ran = app.ClickToolbarButton(toolbar->id, index);
      break;
    }
  }
  return pick;
}

}  // namespace platform::sldworks
