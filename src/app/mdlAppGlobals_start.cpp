// Start and stop of a library and the move of the log after the document-management connection,
// as far as the log and the error handler need them.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/Err.h"
#include "foundation/LibraryModule.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "library_identity.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/win/FileStatements.h"
#include "session/SessionCadApp.h"

namespace nrvsw {

using platform::automation::Variant;
using detail::AppGlobals;
using detail::kAppGlobalsModule;

namespace {
constexpr const char* kLogExtension = ".txt";
const std::string kAsteriskRow(65, '*');

void Report(const char* procName) {
  Err().SetFromCurrentException();
  CentralErrorHandler(kAppGlobalsModule, procName);
}

std::string WithOneTrailingBackslash(std::string folder) {
  const auto first = folder.find_first_not_of(' ');
  folder = first == std::string::npos ? std::string() : folder.substr(first);
  folder.erase(folder.find_last_not_of(' ') + 1);
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return folder + "\\";
}

// Creates a folder together with its missing parents; true when it exists afterwards.
bool MakeFolder(const std::string& folder) {
  std::string path;
  std::size_t start = 0;
  if (folder.rfind("\\\\", 0) == 0) {
    // A UNC path: the server and share are the root.
    const auto share = folder.find('\\', 2);
    start = share == std::string::npos ? folder.size() : folder.find('\\', share + 1);
    if (start == std::string::npos) start = folder.size();
  } else {
    start = folder.find('\\');
    if (start == std::string::npos) start = folder.size();
  }
  try {
    for (auto next = folder.find('\\', start + 1); next != std::string::npos;
         next = folder.find('\\', next + 1)) {
      path = folder.substr(0, next);
      if (!FileExists(path)) platform::win::MkDir(path);
    }
  } catch (...) {
    Report("AppEDM_OnConnection");
  }
  return FileExists(folder);
}

// Moves the log into the folder and writes the kept lines; true when the move succeeded.
bool MoveLogInto(const std::string& folder) {
  if (!EnableNrvErrLogging(folder)) return false;
  App_PrintMsgFromBuffer();
  return true;
}
}  // namespace

void OnAppStart() {
  auto& state = AppGlobals();
  if (state.gAppStarted) return;
  state.gAppStarted = true;
  EDM_DefaultConnectType = 1;
  SetErrLogOpen(false);
  SetLogPrintDisabled(false);
  try {
    if (ThisApp) {
      ThisApp->SetLogMode(127);
      ThisApp->LogMsg(NrvLogHiddenMsg, "*** LOG BEGIN ***\r\n" + kAsteriskRow, kAppGlobalsModule,
                      "OnAppStart");
    }
    const auto version = LibraryVersion();
    state.AppPath = WithOneTrailingBackslash(LibraryFolder());
    state.gLibFile = state.AppPath + GetFileBaseName(LibraryFileName());
    state.gLibVersion = std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
                        std::to_string(version.revision);
    if (ThisApp) {
      ThisApp->LogMsg(NrvLogHiddenMsg,
                      version.fileDescription + "\r\nDLL-Version=" + state.gLibVersion +
                          "\r\nDLL-File=" + state.gLibFile + "\r\nThreadID=" + state.gAppThreadID,
                      kAppGlobalsModule, "OnAppStart");
    }
    AppInitTexts();
    SetEmergencyStrings();
    SetErrText(AppGetTextRessource(), 559);
    SetLogText(AppGetTextRessource(), 81);
    state.gInterimLogFile =
        GetInterimLogFileName(state.AppPath, ThisLibrary().logBaseName, kLogExtension);
  } catch (...) {
    Report("OnAppStart");
  }
}

void OnAppStop() {
  auto& state = AppGlobals();
  if (ThisApp) {
    ThisApp->LogMsg(NrvLogHiddenMsg, "*** LOG END ***\r\n" + kAsteriskRow, kAppGlobalsModule,
                    "OnAppStop");
  }
  try {
    // A log that never reached a log folder (or was closed) goes into the interim file.
    if (!ErrLogOpen()) {
      SetErrLogOpen(EnableErrLogging(state.gInterimLogFile));
      if (ErrLogOpen()) App_PrintMsgFromBuffer();
    }
  } catch (...) {
    Report("OnAppStop");
  }
  try {
    DisableErrLogging();
  } catch (...) {
    Report("OnAppStop");
  }
  // Back to the values after loading, so that a later start runs in full.
  auto texts = std::move(state.AppTextTable);
  state = detail::AppGlobalsState();
  state.AppTextTable = std::move(texts);
  EDM_DefaultConnectType = 0;
  SetErrLogFileNo(0);
  SetErrLogOpen(false);
}

void AppEDM_OnConnection() {
  auto& state = AppGlobals();
  try {
    if (!gNRV4CAD3D || state.gNrvLogFolderSet) return;
    const Variant logPath = gNRV4CAD3D->ConfigValue("LogPath", 2, "SOLIDWORKS", "", false);
    if (!IsEmptyOrUnDim(logPath) && !logPath.IsNull()) {
      const std::string folder = WithOneTrailingBackslash(platform::automation::CStr(logPath));
      if (MakeFolder(folder)) state.gNrvLogFolderSet = MoveLogInto(folder);
    }
    if (!state.gNrvLogFolderSet) {
      const std::string workPath = gNRV4CAD3D->WorkPath();
      if (!workPath.empty() && FileExists(workPath)) state.gNrvLogFolderSet = MoveLogInto(workPath);
    }
  } catch (...) {
    Report("AppEDM_OnConnection");
  }
}

void AppCAD_OnNoServer() {
  AppGlobals().CAD_NoServer = true;
  SessionCadApp() = nullptr;
}

}  // namespace nrvsw
