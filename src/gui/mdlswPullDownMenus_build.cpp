// The build and removal runs of a document type's pull-down menus, and storing their entries.
#include "foundation/ProcScope.h"
#include "gui/GuiBuildRun.h"
#include "gui/GuiBuiltMarks.h"
#include "gui/GuiDefRecords.h"
#include "gui/mdlswPullDownMenus.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"

namespace nrvsw {

using platform::automation::Variant;

void SW_ActualizePullDownMenus(std::int32_t DocType) {
  const auto app = detail::GuiCadApp();
  if (!app || detail::PullDownMenusBuilt()[DocType]) return;
  // Without its frame window the CAD system takes no menus; a later refresh tries again.
  const Variant frame = platform::automation::CallMethod(app, "Frame");
  if (!frame.IsObject() || frame.IsNothing()) return;
  Variant info = PD_GetMenuInfo(DocType);
  PD_AddToEnum(PD_PrepForEnum(info), DocType);
  PD_CreateDestroyMenusFromEnum(DocType, false);
  detail::PullDownMenusBuilt()[DocType] = true;
}

void SW_RemovePullDownMenus(std::int32_t DocType) {
  ProcScope scope(kPullDownMenusModule, "SW_RemovePullDownMenus", {{"DocType", DocType}},
                  ScopeLines::None);
  try {
    if (!detail::GuiCadApp() || gSldWorks4EDM->ShutDown()) return;
    PD_CreateDestroyMenusFromEnum(DocType, true);
  } catch (...) {
    scope.ReportError();
  }
}

void SW_ClearPullDownMenusBuilt() { detail::PullDownMenusBuilt().Clear(); }

void PD_AddToEnum(const Variant& MenuEntries, std::int32_t DocType) {
  ProcScope scope(kPullDownMenusModule, "PD_AddToEnum", {{"DocType", DocType}}, ScopeLines::None);
  try {
    detail::StoreGuiEntries(kPullDownMenusList, enum_item::kPullDownMenu, 3, MenuEntries, DocType);
  } catch (...) {
    scope.ReportError();
  }
}

}  // namespace nrvsw
