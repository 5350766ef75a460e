// The build and removal runs of a document type's pop-up rows, and storing their entries.
#include "foundation/ProcScope.h"
#include "gui/GuiBuildRun.h"
#include "gui/GuiBuiltMarks.h"
#include "gui/GuiDefRecords.h"
#include "gui/mdlswPopUpMenus.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"

namespace nrvsw {

using platform::automation::Variant;

// The order matters: PU_PrepForEnum's entries must be in the list before the creation run reads it
// back. The called steps report their own errors, so the mark is set even after one of them
// failed, and the rows are not tried again until the marks are cleared.
void SW_ActualizePopUpMenus(std::int32_t DocType) {
  if (!detail::GuiCadApp() || detail::PopUpMenusBuilt()[DocType]) return;
  Variant info = PU_GetMenuInfo(DocType);
  PU_AddToEnum(PU_PrepForEnum(info), DocType);
  PU_CreateDestroyMenusFromEnum(DocType, false);
  detail::PopUpMenusBuilt()[DocType] = true;
}

void SW_RemovePopUpMenus(std::int32_t DocType) {
  ProcScope scope(kPopUpMenusModule, "SW_RemovePopUpMenus", {{"DocType", DocType}},
                  ScopeLines::None);
  try {
    if (!detail::GuiCadApp() || gSldWorks4EDM->ShutDown()) return;
    PU_CreateDestroyMenusFromEnum(DocType, true);
  } catch (...) {
    scope.ReportError();
  }
}

// Clears only the marks: the stored lists and the rows already registered are left alone.
void SW_ClearPopUpMenusBuilt() { detail::PopUpMenusBuilt().Clear(); }

void PU_AddToEnum(const Variant& MenuEntries, std::int32_t DocType) {
  ProcScope scope(kPopUpMenusModule, "PU_AddToEnum", {{"DocType", DocType}}, ScopeLines::None);
  try {
    detail::StoreGuiEntries(kPopUpMenusList, enum_item::kPopUpMenu, 2, MenuEntries, DocType);
  } catch (...) {
    scope.ReportError();
  }
}

}  // namespace nrvsw
