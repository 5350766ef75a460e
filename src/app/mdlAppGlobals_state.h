#pragma once
// Module state of mdlAppGlobals: one per library, empty at load.
#include <cstdint>
#include <string>
#include <vector>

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
  // Start values.
  bool gAppStarted = false;
  std::string gLibFile;
  std::string gLibVersion;
  std::string gAppThreadID;
  std::string gInterimLogFile;
  bool gNrvLogFolderSet = false;
  // The text table; no entries before the first start.
  std::vector<std::string> AppTextTable;
};

AppGlobalsState& AppGlobals();

inline constexpr const char* kAppGlobalsModule = "mdlAppGlobals";

}  // namespace nrvsw::detail
