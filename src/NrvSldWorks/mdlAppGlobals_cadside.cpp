// The CAD side of the Norvane-side library, which drives SolidWorks from outside: the session
// object without the add-in's callback object, event sink or message handler, the moments of a
// session, the start-up add-ins unloaded by file name, and the lost server.
#include "app/CAD_AddIn.h"
#include "app/AppSeams.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_lifecycle.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "app/ISwEventSink.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswSession.h"

namespace nrvsw {

using detail::AppGlobals;
using detail::kAppGlobalsModule;
using platform::automation::Variant;

namespace {
bool HasCadApp() { return gSldWorks4EDM && gSldWorks4EDM->Session(); }

// The attached SolidWorks no longer answers: its event sink and application object are dropped
// with the session object, and a process that still runs is ended after telling the user.
void DropInvalidSession() {
  auto& state = AppGlobals();
  state.gCrashedCadProcessID = gSldWorks4EDM->ProcessID();
  gSwApp = nullptr;
  detail::DropSessionEvents();
  if (gSldWorks4EDM->Session()) gSldWorks4EDM->SetSession(nullptr);
  gSldWorks4EDM = nullptr;
  detail::EndCrashedCadProcess();
  state.CAD_NoServer = state.gCrashedCadProcessID > 0;
  AppCAD_Initialize();
}
}  // namespace

void AppCAD_Initialize() {
  ProcScope scope(kAppGlobalsModule, "AppCAD_Initialize");
  try {
    if (gSldWorks4EDM) return;
    gSldWorks4EDM = detail::NewSldWorks4EDM();
    if (gSldWorks4EDM && AppGlobals().CAD_IsAddInSession) {
      detail::EnableAddInSessionGui();
    }
  } catch (...) {
    scope.ReportError();
  }
}

void AppCAD_OnConnection(bool StartedByApp) {
  ProcScope scope(kAppGlobalsModule, "AppCAD_OnConnection");
  try {
    if (HasCadApp()) gSwApp = gSldWorks4EDM->Session();
    if (gSldWorks4EDM && !gSldWorks4EDM->IsAddInSession() && StartedByApp &&
        !AppCAD_DisableCreateObject()) {
      AppCAD_LoadStartUpAddIns();
    }
  } catch (...) {
    scope.ReportError();
  }
}

void AppCAD_OnDisconnect() {
  try {
    const auto& state = AppGlobals();
    if (!HasCadApp() || gSldWorks4EDM->IsAddInSession() || !state.gStartUpAddInsRead) return;
    // The system's own add-in stays loaded; the others go whoever loaded them.
    for (const auto& addIn : state.gStartUpAddIns) {
      if (!addIn.InProcServer32.empty() && addIn.CLSID.String != kClsSW4NRV_CLSID) {
        gSldWorks4EDM->UnLoadAddIn2(addIn.InProcServer32);
      }
    }
  } catch (...) {
    detail::ReportAppGlobalsError("AppCAD_OnDisconnect");
  }
}

void AppCAD_OnNoServer() {
  auto& state = AppGlobals();
  state.CAD_NoServer = true;
  gSwApp = nullptr;
  if (!gSldWorks4EDM) return;
  detail::SearchRunningServerOnce();
  // The search may have replaced the session object.
  if (!gSwApp && HasCadApp()) gSwApp = gSldWorks4EDM->Session();
}

void AppCAD_GetRunningServer() {
  auto& state = AppGlobals();
  ProcScope scope(kAppGlobalsModule, "AppCAD_GetRunningServer",
                  {{"CAD_Crashed_Process", state.gCrashedCadProcessID}});
  if (gSldWorks4EDM && !gSldWorks4EDM->IsAddInSession() && gSldWorks4EDM->UseOpenSession()) {
    if (gSldWorks4EDM->IsValidSession()) {
      detail::SetSessionCadAppFlag(kCadAttachFlagProperty);
    } else {
      DropInvalidSession();
    }
  }
  scope.Var("CAD_Crashed_Process", state.gCrashedCadProcessID);
}

}  // namespace nrvsw
