// The loading of the CAD system's start-up add-ins, once per run, the same in both libraries: the
// system's own add-in gets Norvane's callback object and is woken up when it was loaded before.
#include "app/CAD_AddIn.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/ProcScope.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/win/WindowTable.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::AppGlobals;
using detail::kAppGlobalsModule;
using platform::automation::Variant;

namespace {
constexpr std::int32_t kAddInLoadedNow = 0;
constexpr std::int32_t kAddInWasLoaded = 2;

// Shows the CAD main window as Norvane's "ApplicationShowOptions" says (1 normal, 2 minimised,
// 3 maximised, 5 as it is); other values leave it alone.
void ShowCadWindowAsConfigured() {
  const std::int32_t window = gSldWorks4EDM->hwnd();
  if (window == 0 || !gNRV4CAD3D) return;
  const Variant option =
      gNRV4CAD3D->ConfigValue("ApplicationShowOptions", NrvApplication, "SolidWorks", "", false);
  const std::int32_t show = option.IsEmpty() ? 0 : platform::automation::CLng(option);
  if (show == 1 || show == 2 || show == 3 || show == 5) {
    platform::win::ShowWindow(static_cast<platform::win::Hwnd>(window), show);
  }
}

}  // namespace

void AppCAD_LoadStartUpAddIns() {
  ProcScope scope(kAppGlobalsModule, "AppCAD_LoadStartUpAddIns");
  auto& state = AppGlobals();
  if (state.gStartUpAddInsLoaded) return;
  try {
    if (!state.gStartUpAddInsRead) state.gStartUpAddInsRead = AppCAD_ReadAddIns(true);
    if (state.gStartUpAddInsRead && gSldWorks4EDM) {
      // The list may change under a nested call while an add-in loads; walk a copy.
      const std::vector<CAD_AddIn> startUp = state.gStartUpAddIns;
      for (const auto& addIn : startUp) {
        if (!addIn.LoadOnStartUp || addIn.InProcServer32.empty()) continue;
        const bool alreadyLoaded =
            addIn.IsCOM && gSldWorks4EDM->IsCOMAddInLoaded(addIn.CLSID.String);
        std::int32_t loadResult = -1;
        if (!alreadyLoaded) loadResult = gSldWorks4EDM->LoadAddIn2(addIn.InProcServer32);
        if (addIn.CLSID.String != kClsSW4NRV_CLSID) continue;
        if (!alreadyLoaded && loadResult == kAddInLoadedNow) {
          if (ThisApp && gNRV4CAD3D) AppEDM_SendCallback(false);
          ShowCadWindowAsConfigured();
        } else if (alreadyLoaded || loadResult == kAddInWasLoaded) {
          AppEDM_SendCallback(true);
          gSldWorks4EDM->WakeUpAddIn("NrvSWAddIn");
        }
      }
    }
    // Also when nothing could be read: the loading is not tried again in this process. An error
    // in the walk leaves it open, so that a later call walks the list again.
    state.gStartUpAddInsLoaded = true;
  } catch (...) {
    scope.ReportError();
  }
}

}  // namespace nrvsw
