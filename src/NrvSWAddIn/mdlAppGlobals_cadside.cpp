// The CAD side of the add-in library: the session object with the add-in's callback object, event
// sink and GUI states, the moments of a CAD session, the lost server and the search for a running
// one, and the start-up add-ins.
#include "app/AppSeams.h"
#include "app/CAD_AddIn.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_lifecycle.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "app/ISwEventSink.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswSession.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/win/WindowTable.h"
#include "foundation/ScopeGuards.h"

namespace nrvsw {

using detail::AppGlobals;
using detail::kAppGlobalsModule;
using platform::automation::Variant;

namespace {
bool HasCadApp() { return gSldWorks4EDM && gSldWorks4EDM->Session(); }

}  // namespace

void AppCAD_Initialize() {
  ProcScope scope(kAppGlobalsModule, "AppCAD_Initialize");
  try {
    if (gSldWorks4EDM) return;
    gSldWorks4EDM = detail::NewSldWorks4EDM();
    if (gSldWorks4EDM && AppGlobals().CAD_IsAddInSession) {
      gSldWorks4EDM->SetAddIn(detail::NewSwAddInCallbacks());
      // An event sink that cannot be made is reported, yet the GUI's switches and statuses are
      // set all the same: without them every menu row would stay disabled.
      try {
        gSldWorks4EDM->SetEvents(detail::NewSwEvents());
      } catch (...) {
        scope.ReportError();
      }
      detail::EnableAddInSessionGui();
    }
  } catch (...) {
    scope.ReportError();
  }
}

void AppCAD_OnConnection(bool StartedByApp) {
  ProcScope scope(kAppGlobalsModule, "AppCAD_OnConnection", {{"StartedByApp", StartedByApp}});
  try {
    if (!HasCadApp()) return;
    gSwApp = gSldWorks4EDM->Session();
    if (gSldWorks4EDM->IsAddInSession()) {
      if (gSldWorks4EDM->MessageHandler()) gSldWorks4EDM->SetMessageHandler(nullptr);
      gSldWorks4EDM->SetMessageHandler(detail::NewSwOleMessageHandler());
    } else if (StartedByApp && !AppCAD_DisableCreateObject()) {
      AppCAD_LoadStartUpAddIns();
    }
  } catch (...) {
    scope.ReportError();
  }
}

void AppCAD_OnDisconnect() {
  ProcScope scope(kAppGlobalsModule, "AppCAD_OnDisconnect");
  try {
    if (!HasCadApp()) return;
    if (gSldWorks4EDM->IsAddInSession()) {
      if (gSldWorks4EDM->MessageHandler()) gSldWorks4EDM->SetMessageHandler(nullptr);
      return;
    }
    const auto& state = AppGlobals();
    if (!state.gStartUpAddInsRead) return;
    // The system's own add-in stays loaded.
    for (const auto& addIn : state.gStartUpAddIns) {
      if (!addIn.InProcServer32.empty() && addIn.CLSID.String != kClsSW4NRV_CLSID) {
        gSldWorks4EDM->UnLoadAddIn2(addIn.InProcServer32);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
}

void AppCAD_OnNoServer() {
  ProcScope scope(kAppGlobalsModule, "AppCAD_OnNoServer");
  auto& state = AppGlobals();
  state.CAD_NoServer = true;
  gSwApp = nullptr;
  if (!gSldWorks4EDM) return;
  detail::DropSessionEvents();
  if (gSldWorks4EDM->Session()) gSldWorks4EDM->SetSession(nullptr);
  detail::SearchRunningServerOnce();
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
      // The attached CAD process does not answer: a new session object takes the old one's place.
      state.gCrashedCadProcessID = gSldWorks4EDM->ProcessID();
      gSwApp = nullptr;
      gSldWorks4EDM = nullptr;
      AppCAD_Initialize();
      if (gSldWorks4EDM) detail::EndCrashedCadProcess();
    }
  }
  scope.Var("CAD_Crashed_Process", state.gCrashedCadProcessID);
}

}  // namespace nrvsw
