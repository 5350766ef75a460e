// Start and stop of the add-in library.
#include "app/AppNeighbours.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/LibraryModule.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "library_identity.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Strings.h"
#include "platform/win/Processes.h"

namespace nrvsw {

using detail::AppGlobals;
using detail::kAppGlobalsModule;
using detail::ReportAppGlobalsError;

namespace {
constexpr const char* kLogExtension = ".txt";
const std::string kAsteriskRow(65, '*');

// The named lists that the stop empties, in this order; the per-type lists follow for 0..3.
constexpr const char* kRunTimeLists[] = {
    "SavedAsFiles",       "SavedAsNewFiles",   "SavedAsCopyFiles", "SavedAsFailedFiles",
    "SavedAsCopyFailedFiles", "ExtRefsTempEnum", "ReplacedReferences", "KnownDocStructures",
    "KnownDocuments",     "KnownLibraryParts", "KnownConfigs"};
constexpr const char* kPerTypeLists[] = {"PullDownMenus", "PopUpMenus", "ToolBars"};
// The dialogs of the library, then the busy form.
constexpr const char* kForms[] = {"frmSwModelViews", "frmSwModelConfigs", "frmSwDocTemplates",
                                  "frmSwSheetFormat", "frmAppInfo",       "frmSwFuncBusy"};

void Log(const std::string& text, const char* procName) {
  if (ThisApp) ThisApp->LogMsg(NrvLogHiddenMsg, text, kAppGlobalsModule, procName);
}

// One step of the stop: a failure is reported and the stop goes on.
template <typename Step>
void StopStep(const Step& step) {
  try {
    step();
  } catch (...) {
    ReportAppGlobalsError("OnAppStop");
  }
}
}  // namespace

void OnAppStart() {
  auto& state = AppGlobals();
  if (state.gAppStarted) return;
  state.gAppStarted = true;
  gConnectType = 1;
  SetErrLogOpen(false);
  SetLogPrintDisabled(false);
  try {
    if (ThisApp) {
      ThisApp->SetLogMode(127);
      Log("*** LOG BEGIN ***\r\n" + kAsteriskRow, "OnAppStart");
    }
    state.AppPath = SetTrailingBackslash(platform::automation::Trim(LibraryFolder()), true);
    gLibFolder = state.AppPath;
    const auto version = LibraryVersion();
    state.gLibFile = state.AppPath + GetFileBaseName(LibraryFileName());
    state.gLibVersion = std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
                        std::to_string(version.revision);
    state.gAppTitle = ThisLibrary().libraryName;
    state.gAppThreadID = std::to_string(platform::win::GetCurrentThreadId());
    Log(version.fileDescription + "\r\nDLL-Version=" + state.gLibVersion +
            "\r\nDLL-File=" + state.gLibFile + "\r\nThreadID=" + state.gAppThreadID,
        "OnAppStart");

    AppInitTexts();
    SetEmergencyStrings();
    SetErrText(AppGetTextRessource(), 559);
    SetLogText(AppGetTextRessource(), 81);
    state.gInterimLogFile = GetInterimLogFileName(state.AppPath, "NrvSW-AddIn-ErrLog", kLogExtension);

    gNRV4CAD3D = detail::NewNRV4CAD3D();
    if (gNRV4CAD3D) gNrvEventListener = detail::NewNrvEventListener(gNRV4CAD3D);
    if (gNRV4CAD3D) {
      gNRV4CAD3D->SetAppDebug(false);
      std::int32_t tracerMode = App_GetLogMode() & 255;
      gNRV4CAD3D->SetLogMode(tracerMode);
    }
    AppCAD_Initialize();
  } catch (...) {
    ReportAppGlobalsError("OnAppStart");
  }
}

void OnAppStop() {
  auto& state = AppGlobals();
  auto& neighbours = TheAppNeighbours();
  for (const char* list : kRunTimeLists) {
    StopStep([&] {
      if (neighbours.ClearEnum) neighbours.ClearEnum(list, 0);
    });
  }
  for (const char* list : kPerTypeLists) {
    for (std::int32_t index = 0; index <= 3; ++index) {
      StopStep([&] {
        if (neighbours.ClearEnum) neighbours.ClearEnum(list, index);
      });
    }
  }
  for (const char* form : kForms) {
    StopStep([&] {
      if (neighbours.UnloadForm) neighbours.UnloadForm(form);
    });
  }
  StopStep([&] { state.gNrvCallback = nullptr; });
  StopStep([] { AppCAD_Terminate(); });
  StopStep([] {
    if (gNRV4CAD3D) gNRV4CAD3D->Finish();
  });
  StopStep([] { gNRV4CAD3D = nullptr; });
  StopStep([] { gNrvEventListener = nullptr; });
  StopStep([] { Log("*** LOG END ***\r\n" + kAsteriskRow, "OnAppStop"); });
  // A log that never reached a log folder (or was closed) goes into the interim file.
  StopStep([&] {
    if (ErrLogOpen()) return;
    SetErrLogOpen(EnableErrLogging(state.gInterimLogFile));
    if (ErrLogOpen()) App_PrintMsgFromBuffer();
  });
  StopStep([] { DisableErrLogging(); });
  ResetLocalVars();
  ResetGlobalVars();
}

}  // namespace nrvsw
