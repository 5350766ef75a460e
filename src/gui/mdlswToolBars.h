#pragma once
// The add-in's SolidWorks toolbars: the "ToolBar" items of a document type's GUI definitions read,
// checked and sorted into display order, kept in the run-time list "ToolBars" of that type, and
// created in SolidWorks once per type (from the library's bitmap resources or from bitmap files,
// as the CAD revision allows). Below revision 12 they are shown again at each refresh; at
// disconnect they are removed. Document types are 0 (no document) to 3 (drawing).
//
// Shapes (0-based variant lists):
//   ToolBarInfo  Name, SmallBitMap, LargeBitMap, then one ButtonInfo per "Button" group
//   ButtonInfo   ToolTip, Function, UpdateFn, HintText, Position (Empty when not defined)
//   ToolBarEntry Name, SmallBitMap, LargeBitMap (texts), ToolBarID (-1), then the items in display
//                order: a button (ToolTip, Function, UpdateFn, HintText, ButtonIndex) or a
//                separator ("-1", ButtonIndex), all texts.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

inline constexpr char kToolBarsModule[] = "mdlswToolBars";

// Builds (first time) or shows again (revisions below 12) the toolbars of the document type.
void SW_ActualizeToolBars(std::int32_t DocType);
// Takes the document type's toolbars out of SolidWorks.
void SW_RemoveToolBars(std::int32_t DocType);

// The ToolBarInfo lists of the document type's GUI definitions; Empty when there is none.
platform::automation::Variant TB_GetInfo(std::int32_t DocType);
// The checked ToolBarEntry lists; Empty when there is none.
platform::automation::Variant TB_PrepForEnum(const platform::automation::Variant& ToolBarInfos);
// The items of one toolbar (each ending with its position, "-1" for none) in display order, the
// last field of each replaced by its place in that order.
platform::automation::Variant TB_SortItemsByPosition(const platform::automation::Variant& Items);
// Lists the entries that carry items under their names in "ToolBars" of the document type.
void TB_AddToEnum(const platform::automation::Variant& ToolBarEntries, std::int32_t DocType);
// Creates the listed toolbars of the document type (Remove False, once) or removes them (True).
void TB_CreateDestroyFromEnum(std::int32_t DocType, bool Remove);

// SolidWorks' id of the new toolbar; -1 when none was created.
std::int32_t SW_AddToolBar(std::int32_t DocType, const std::string& ToolBarName,
                           const platform::automation::Variant& SmallBitmap,
                           const platform::automation::Variant& LargeBitmap);
// True when SolidWorks added the button or separator ("-1").
bool SW_AddToolBarCommand(std::int32_t DocType, std::int32_t ToolBarID, std::int32_t ButtonIndex,
                          const std::string& CallbackFn, const std::string& HintString,
                          const std::string& ToolTipString, const std::string& UpdateFunction);
bool SW_RemoveToolBar(std::int32_t DocType, std::int32_t ToolBarID);
// Shows the document type's resource toolbars (ShowAlways, or those SolidWorks shows anyway) and
// arranges SolidWorks' icons.
void DisplayToolBars(std::int32_t DocType, bool ShowAlways);
// SolidWorks' document-template bit of the document type (1, 2, 4, 8); 0 for any other value.
std::int32_t GetDocTemplateType(std::int32_t DocType);

// The toolbars' marks and ids back at their load state; the application's stop calls it, as the
// library stays loaded while the application starts again.
void ResetToolBarsState();

}  // namespace nrvsw
