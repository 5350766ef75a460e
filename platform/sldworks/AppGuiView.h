#pragma once
// What a person sees of the add-ins in SolidWorks' window for one document type (0 none, 1 part,
// 2 assembly, 3 drawing), and the picks of what is seen.
//
// The view: the menu bar as a tree (SolidWorks' own menus under their displayed names with the
// rows added to them, the add-ins' menus and submenus, everything in position order), the pop-up
// rows by selection type, and the toolbars that show for the type with their buttons in index
// order; then the states of the OLE dialogs. Each row and button shows its state as its enable
// method answers it: "[x]" checked, "[ ]" unchecked, "disabled", or "state ?" when the method
// failed. The box stands only where the item can be checked: a row without an enable method, or
// with one the viewer knows never to check, shows none while unchecked.
//
// Pick addresses, as the view prints them, each with the document type it is shown for:
//   menu:TYPE:CAPTION@MENU@...   a menu row by its path
//   popup:TYPE:SELTYPE:CAPTION   a pop-up row by selection type and caption
//   button:TYPE:TITLE:INDEX      a toolbar button by toolbar title and index
#include <functional>
#include <string>
#include <vector>

namespace platform::sldworks {

class SldWorksApp;

struct AppGuiView {
  std::vector<std::string> lines;
  int failedEnableMethods = 0;
};

// The type of the active document; 0 without one.
int ActiveDocumentType(const SldWorksApp& app);
// The view of the document type; asks every enable method in SolidWorks' process.
// Whether a row whose enable method has this name can ever be checked.
using CanBeChecked = std::function<bool(const std::string& enableMethod)>;
// `canBeChecked` empty: every row with an enable method can.
AppGuiView ViewAppGui(SldWorksApp& app, int docType, const CanBeChecked& canBeChecked = {});
// True when an add-in has put anything into the window (for any document type).
bool HasAddedGui(const SldWorksApp& app);

struct AppGuiPick {
  bool found = false;    // the address names an item that SolidWorks shows
  std::string callback;  // what the item calls back
  bool ran = false;      // its enable method allowed it and the callback ran
};

// Picks the item, as the user would: its enable method first, then its callback.
AppGuiPick PickAppGui(SldWorksApp& app, const std::string& address);

}  // namespace platform::sldworks
