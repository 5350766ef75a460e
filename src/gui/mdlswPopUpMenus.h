#pragma once
// The add-in's rows in the CAD system's pop-up (context) menus, built once per document type from
// the "PU-Menu" items of the GUI definitions: read into records, checked and normalised into
// entries of the list "PopUpMenus" (one per selection type), and registered row by row for the
// selection type. Every command row calls back "MenuItem" and its GUI function number.
//
// Pop-up record (missing values Empty): Context, then one item record per "Item" group: Caption,
// Function, UpdateFn, HintText. List entry (texts): the context as a number, then one row per
// accepted item: {Function} a separator ("-1"), {Caption, Function, UpdateFn, HintText} a command.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

inline constexpr char kPopUpMenusModule[] = "mdlswPopUpMenus";
inline constexpr const char* kPopUpMenusList = "PopUpMenus";

// Builds the document type's pop-up rows once per process (until the marks are cleared).
void SW_ActualizePopUpMenus(std::int32_t DocType);
// Unregisters them; list and mark stay.
void SW_RemovePopUpMenus(std::int32_t DocType);
// The application stops: every document type is built again at its next refresh.
void SW_ClearPopUpMenusBuilt();

bool SW_AddMenuPopupItem(std::int32_t DocType, std::int32_t SelType, const std::string& ItemCaption,
                         const std::string& CallbackFn, const std::string& HintString,
                         const std::string& UpdateFunction);
bool SW_RemoveMenuPopupItem(std::int32_t DocType, std::int32_t SelType,
                            const std::string& ItemCaption, const std::string& CallbackFn,
                            const std::string& HintString, const std::string& UpdateFunction);

// The pop-up records of the document type, a zero-based list (Empty for none).
platform::automation::Variant PU_GetMenuInfo(std::int32_t DocType);
// The list entries, a zero-based list (Empty for none); each record of MenuInfo is replaced by its
// normalised form, a rejected one by Empty.
platform::automation::Variant PU_PrepForEnum(platform::automation::Variant& MenuInfo);
void PU_AddToEnum(const platform::automation::Variant& MenuEntries, std::int32_t DocType);
void PU_CreateDestroyMenusFromEnum(std::int32_t DocType, bool Remove);
// The number of a selection type's name (letter for letter); any other value comes back as given.
platform::automation::Variant PU_GetSwSelTypeIdentifier(const platform::automation::Variant& Name);

}  // namespace nrvsw
