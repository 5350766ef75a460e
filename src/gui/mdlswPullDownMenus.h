#pragma once
// The add-in's pull-down menus in the CAD window, built once per document type (0 no document,
// 1 part, 2 assembly, 3 drawing) from the "PD-Menu" items of the GUI definitions: read into menu
// records, checked and normalised into entries of the list "PullDownMenus", and created from that
// list as own menus with cascading submenus, or as rows inserted into the CAD system's own menus.
// Every command row calls back "MenuItem" and its GUI function number.
//
// Menu paths are the CAD system's: "Sub@Main@Top" is the submenu Sub of the submenu Main of the
// top-level menu Top; a row is addressed as its caption, "@" and its menu's path.
//
// Menu record (missing values Empty): identifier, ParentIndex, Caption, Name, Parent, Position,
// then one item record per "Item" group: Caption, Function, UpdateFn, HintText, BitMap, Position.
// List entry (texts): Name, Parent, Position ("-1" for none), then one row per accepted item:
// {Position} a separator, {Caption, Position} a submenu, {Caption, Function, UpdateFn, HintText,
// BitMap, Position} a command.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

inline constexpr char kPullDownMenusModule[] = "mdlswPullDownMenus";
inline constexpr const char* kPullDownMenusList = "PullDownMenus";

// Builds the document type's menus once per process (until the marks are cleared).
void SW_ActualizePullDownMenus(std::int32_t DocType);
// Takes the document type's own menus out of the CAD window; list and mark stay.
void SW_RemovePullDownMenus(std::int32_t DocType);
// The application stops: every document type is built again at its next refresh.
void SW_ClearPullDownMenusBuilt();

bool SW_AddMenu(std::int32_t DocType, const std::string& MenuName, std::int32_t MenuPos);
bool SW_AddMenuItem(std::int32_t DocType, const std::string& MenuName,
                    const std::string& ItemCaption, const std::string& CallbackFn,
                    const std::string& HintString, const std::string& UpdateFunction,
                    std::int32_t ItemPos, const std::string& BitMap);
bool SW_RemoveMenu(std::int32_t DocType, const std::string& MenuName);

// The menu records of the document type, a zero-based list (Empty for none).
platform::automation::Variant PD_GetMenuInfo(std::int32_t DocType);
// The list entries of the records, a zero-based list (Empty for none); each record of MenuInfo is
// replaced by its normalised form, a rejected one by Empty.
platform::automation::Variant PD_PrepForEnum(platform::automation::Variant& MenuInfo);
void PD_AddToEnum(const platform::automation::Variant& MenuEntries, std::int32_t DocType);
void PD_CreateDestroyMenusFromEnum(std::int32_t DocType, bool Remove);
// Position -1 takes the entry's own position; Level 0 is a top-level menu.
void PD_CreateDestroyMenuFromEnum(std::int32_t DocType, std::string MenuName, std::int32_t Position,
                                  std::int32_t Level, bool Remove);
// Top\Main\Sub becomes Sub@Main@Top.
std::string PD_ConvertMenuPath(const std::string& Path);
// The path of the menu whose identifier is ParentIndex; Empty when none yields one (also for
// parent references that lead round in a circle).
platform::automation::Variant PD_GetParent(const platform::automation::Variant& ParentIndex,
                                           const platform::automation::Variant& MenuInfo);
// The number 0 to 8 of one of the CAD system's menus, by number or exact name; -1 otherwise.
std::int32_t PD_GetSwMenuIdentifier(const std::string& MenuName);

}  // namespace nrvsw
