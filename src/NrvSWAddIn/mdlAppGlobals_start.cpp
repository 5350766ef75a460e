// Start and stop of the add-in library.
#include "app/AppSeams.h"
#include "app/AccessKey.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_lifecycle.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/library_identity.h"
#include "nrv/INRV4CAD3D.h"

namespace nrvsw {

using detail::AppGlobals;

namespace {
constexpr const char* kLogExtension = ".txt";
}  // namespace

// An error in one step is reported here and skips the steps after it, so the CAD side is set up
// only when the steps before it raised nothing. A null Norvane object is no error: its listener
// and log mode are left out and AppCAD_Initialize still runs.
void OnAppStart() {
  auto& state = AppGlobals();
  if (!detail::BeginAppStart()) return;
  try {
    detail::LogAppBegin();
    detail::TakeLibraryIdentity();
    detail::ReadAccessKey();
    detail::InitAppTexts();
    state.gInterimLogFile =
        GetInterimLogFileName(state.AppPath, ThisLibrary().logBaseName, kLogExtension);

    gNRV4CAD3D = detail::NewNRV4CAD3D();
    if (gNRV4CAD3D) gNrvEventListener = detail::NewNrvEventListener(gNRV4CAD3D);
    if (gNRV4CAD3D) {
      gNRV4CAD3D->SetAppDebug(false);
      // Only the low eight bits go to the Norvane object: a log mode of 258 (256 + 2) arrives
      // there as 2.
      std::int32_t tracerMode = App_GetLogMode() & 255;
      gNRV4CAD3D->SetLogMode(tracerMode);
    }
    AppCAD_Initialize();
  } catch (...) {
    detail::ReportAppGlobalsError("OnAppStart");
  }
}

void OnAppStop() {
  auto& state = AppGlobals();
  detail::ClearRunTimeLists();
  detail::UnloadForms({"frmSwModelViews", "frmSwModelConfigs", "frmSwDocTemplates",
                       "frmSwSheetFormat", "frmAppInfo", "frmSwFuncBusy"});
  // Finish needs the pointer that the next step clears, so these two must keep their order. The
  // log closes and the state is reset only after them.
  detail::RunEachStep("OnAppStop",
                      {[&] { state.gNrvCallback = nullptr; }, [] { AppCAD_Terminate(); },
                       [] {
                         if (gNRV4CAD3D) gNRV4CAD3D->Finish();
                       },
                       [] { gNRV4CAD3D = nullptr; }, [] { gNrvEventListener = nullptr; }});
  detail::CloseAppLog();
  ResetLocalVars();
  ResetGlobalVars();
}

}  // namespace nrvsw
