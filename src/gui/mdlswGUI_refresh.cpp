// The add-in's GUI kept in step with the active document, and taken out at disconnect.
#include <functional>

#include "foundation/Existing.h"
#include "gui/GuiBuildRun.h"
#include "gui/mdlswGUI.h"
#include "gui/mdlswPopUpMenus.h"
#include "gui/mdlswPullDownMenus.h"
#include "gui/mdlswToolBars.h"
#include "nrv/INRV4CAD3D.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

namespace {

constexpr std::int32_t kLastDocType = 3;

// Every step reports its own error and the procedure goes on with the next one.
void Step(const char* proc, const std::function<void()>& step) {
  detail::RunGuiStep(kGuiModule, proc, step);
}

}  // namespace

void SW_RefreshGUI() {
  constexpr const char* kProc = "SW_RefreshGUI";
  // A running GUI function rebuilds the GUI itself once it is done.
  bool stop = false;
  Step(kProc, [&] { stop = Existing(gSldWorks4EDM).GUICallbackBusy(); });
  if (stop) return;
  Step(kProc, [&] { stop = Existing(gNRV4CAD3D).ConnectionIsBlocked(false); });
  if (stop) return;
  std::int32_t docType = 0;
  Step(kProc, [&] { docType = Existing(gSldWorks4EDM).ActiveDocType(); });
  if (docType < 0 || docType > kLastDocType) return;
  Step(kProc, [&] { SW_ActualizePullDownMenus(docType); });
  Step(kProc, [&] { SW_ActualizePopUpMenus(docType); });
  Step(kProc, [&] { SW_ActualizeToolBars(docType); });
}

void RemoveAddedGUI() {
  constexpr const char* kProc = "RemoveAddedGUI";
  for (std::int32_t docType = 0; docType <= kLastDocType; ++docType) {
    // While SolidWorks shuts down its menus go with it; only the toolbars are taken out.
    bool shutDown = false;
    Step(kProc, [&] { shutDown = Existing(gSldWorks4EDM).ShutDown(); });
    if (!shutDown) {
      Step(kProc, [&] { SW_RemovePullDownMenus(docType); });
      Step(kProc, [&] { SW_RemovePopUpMenus(docType); });
    }
    Step(kProc, [&] { SW_RemoveToolBars(docType); });
  }
}

}  // namespace nrvsw
