// The toolbars of a document type through a run: built at the first refresh of the type, shown
// again at later refreshes below revision 12, removed at disconnect.
#include "definitions/mdlAppDefs.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "gui/GuiBuildRun.h"
#include "gui/mdlswToolBars.h"
#include "gui/mdlswToolBars_state.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/SessionApp.h"

namespace nrvsw {

using detail::ToolBars;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::Variant;

namespace {

// Below this revision SolidWorks does not show a new toolbar by itself.
constexpr double kRevisionToolBarsShownByType = 12;

bool ResourceBitmapsOf(std::int32_t DocType) {
  std::int32_t action = DefsActionUpDate;
  std::int32_t type = DefsTypeSimple;
  return CBool(SessionApp().GetInfo("UseBitMapsFromResourceFile", "", "", action, type,
                                    DefsObjEngDoc, DocType, true, "", "", Variant::Nothing(),
                                    false));
}

void BuildToolBars(std::int32_t DocType) {
  ToolBars().UseResourceBitMaps[detail::DocTypeIndex(DocType)] = ResourceBitmapsOf(DocType);
  const Variant infos = TB_GetInfo(DocType);
  const Variant entries = TB_PrepForEnum(infos);
  TB_AddToEnum(entries, DocType);
  TB_CreateDestroyFromEnum(DocType, false);
}

}  // namespace

void SW_ActualizeToolBars(std::int32_t DocType) {
  ProcScope scope(kToolBarsModule, "SW_ActualizeToolBars", {}, ScopeLines::None);
  try {
    if (!detail::GuiCadApp()) return;
    const bool showAgain = detail::GuiCadRevision() < kRevisionToolBarsShownByType;
    bool& created = ToolBars().ToolBarsCreated[detail::DocTypeIndex(DocType)];
    if (created) {
      if (showAgain) DisplayToolBars(DocType, false);
      return;
    }
    // Marked built also when no toolbar could be made: each type is built once in a run.
    BuildToolBars(DocType);
    if (showAgain) DisplayToolBars(DocType, true);
    created = true;
  } catch (...) {
    scope.ReportError();
  }
}

void SW_RemoveToolBars(std::int32_t DocType) {
  ProcScope scope(kToolBarsModule, "SW_RemoveToolBars", {}, ScopeLines::None);
  try {
    TB_CreateDestroyFromEnum(DocType, true);
  } catch (...) {
    scope.ReportError();
  }
}

void DisplayToolBars(std::int32_t DocType, bool ShowAlways) {
  ProcScope scope(kToolBarsModule, "DisplayToolBars", {}, ScopeLines::None);
  platform::automation::ObjectRef app;
  try {
    app = detail::GuiCadApp();
    if (!app) return;
    const std::size_t docType = detail::DocTypeIndex(DocType);
    // Only resource toolbars exist below revision 12.
    if (ToolBars().UseResourceBitMaps[docType]) {
      const std::int32_t cookie = detail::GuiCadCookie();
      for (const std::int32_t id : ToolBars().ToolBarIDs[docType]) {
        if (id == detail::kNoToolBarID) continue;
        if (ShowAlways || CBool(CallMethod(app, "GetToolbarState2", cookie, id, 0))) {
          CallMethod(app, "ShowToolbar2", cookie, id);
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  try {
    CallMethod(app, "ArrangeIcons");
  } catch (...) {
    scope.ReportError();
  }
}

}  // namespace nrvsw
