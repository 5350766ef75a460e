#pragma once
// Module state of mdlAppGlobals: one per library, empty at load.
#include <cstdint>
#include <string>
#include <vector>

#include "app/CAD_AddIn.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

struct AppGlobalsState {
  // Named values.
  bool App_UnattendedApp = false;
  bool CAD_IsAddInSession = false;
  std::int32_t CAD_MainVersion = 0;
  std::int32_t EDM_MainVersion = 0;
  std::int32_t EDM_hWnd = 0;
  std::string AppPath;
  bool EDM_ShutDown = false;
  bool EDM_NoServer = false;
  bool CAD_ShutDown = false;
  bool CAD_NoServer = false;
  // Named values that only the Norvane-side library knows.
  bool CAD_NoExitApp = false;
  bool EDM_NoUnloadAddIn = false;
  // Values of the start.
  bool gAppStarted = false;
  std::string gAppTitle;
  std::string gLibFile;
  std::string gLibVersion;
  std::string gAppThreadID;
  std::string gInterimLogFile;
  // The CAD add-ins and the CAD start options.
  std::vector<CAD_AddIn> gAllAddIns;
  std::vector<CAD_AddIn> gStartUpAddIns;
  std::string gCadExeFile;
  CLSID CAD_CLSID;  // the CAD application's class id (Norvane-side library only)
  bool gAllAddInsRead = false;
  bool gStartUpAddInsRead = false;
  bool gCadStartOptionsRead = false;
  bool DisableCreateObject = false;
  bool AutomaticAppStart = false;
  bool ShowProcessViewer = false;
  std::int32_t WaitAfterAddInConnectedOnAppStart = 0;
  // The Norvane side.
  platform::automation::ObjectRef gNrvCallback;
  bool gNrvLogFolderSet = false;
  bool gEdmConnectionInit = false;

  // Values that neither reset touches.
  bool gStartUpAddInsLoaded = false;
  // The DDE time-outs kept while the long ones are in force, and the nesting of the runs of the
  // stored function calls.
  bool gLongTimeOutSet = false;
  std::int32_t gOldExecuteTimeOut = 0;
  std::int32_t gOldRequestTimeOut = 0;
  std::int32_t gExecBlockedDepth = 0;
  std::int32_t gCrashedCadProcessID = 0;
  bool gNoServerBusy = false;
  // The library's help-file setting.
  std::string AppHelpFile;
  // The text table; no entries before the first start.
  std::vector<std::string> AppTextTable;
};

AppGlobalsState& AppGlobals();

inline constexpr char kAppGlobalsModule[] = "mdlAppGlobals";

// Sets the library's Err from the error in flight and reports it to the central error handler
// under module mdlAppGlobals. Call inside a catch block.
void ReportAppGlobalsError(const char* procName);

}  // namespace nrvsw::detail
