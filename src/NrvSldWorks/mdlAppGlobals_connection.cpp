// The Norvane-side library's own steps of the Norvane connection: the job-server settings of the
// first connection, and the CAD functions that Norvane calls back by name.
#include "app/clsApp.h"
#include "NrvSldWorks/mdlAppGlobals_callback.h"
#include "app/mdlAppGlobals.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {
constexpr std::int32_t kEngineeringDocContext = 5;
constexpr std::int32_t kCallbackReturn = 0;

// A job-server switch: an empty answer is False. An answer that is no Boolean is taken as False
// and logged, so that one bad setting cannot cost the run its log mode and texts.
bool JobServerSwitch(const char* key) {
  const Variant value = gNRV4CAD3D->ConfigValue(key, NrvApplication, "SOLIDWORKS", "", false);
  if (value.IsEmpty() || value.IsNull()) return false;
  try {
    return platform::automation::CBool(value);
  } catch (const platform::automation::RuntimeError&) {
    if (ThisApp) {
      ThisApp->LogMsg(NrvLogHiddenMsg,
                      std::string(key) + "=" + platform::automation::CStr(value) +
                          " is no Boolean; taken as False",
                      "mdlAppGlobals", "AppEDM_OnConnection");
    }
    return false;
  }
}
}  // namespace

void AppEDM_ReadJobServerSettings() {
  if (!gNRV4CAD3D->IsJobserver() || !gNRV4CAD3D->IsOxaAddIn()) return;
  AppSetGlobalVar("CAD_NoExitApp", Variant(JobServerSwitch("NoExitSwApp")));
  AppSetGlobalVar("EDM_NoUnloadAddIn", Variant(JobServerSwitch("NoUnloadOxaAddIn")));
}

std::int32_t AppEDM_OnCallBack(const std::string& FnName, const Variant& FnArgs) {
  if (!gSldWorks4EDM) AppCAD_Initialize();
  if (!gSldWorks4EDM) return 0;
  return gSldWorks4EDM->CallFunc(FnName, Variant(FnArgs), nullptr, kEngineeringDocContext, false,
                                 "", "", kCallbackReturn);
}

}  // namespace nrvsw
