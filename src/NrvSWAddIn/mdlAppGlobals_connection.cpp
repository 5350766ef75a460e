// The first step after the document-management connection, as far as the log needs it: the log
// moves into Norvane's log folder (created when missing), else into Norvane's work path.
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::Variant;
using detail::AppGlobals;

namespace {
// Moves the log into the folder and writes the kept lines; true when the move succeeded.
bool MoveLogInto(const std::string& folder) {
  if (!EnableNrvErrLogging(folder)) return false;
  App_PrintMsgFromBuffer();
  return true;
}
}  // namespace

void AppEDM_OnConnection() {
  auto& state = AppGlobals();
  try {
    if (!gNRV4CAD3D || state.gNrvLogFolderSet) return;
    const Variant logPath = gNRV4CAD3D->ConfigValue("LogPath", 2, "SOLIDWORKS", "", false);
    if (!IsEmptyOrUnDim(logPath) && !logPath.IsNull()) {
      const std::string folder = SetTrailingBackslash(platform::automation::CStr(logPath), true);
      MkSuperDir(folder, "AppEDM_OnConnection");
      if (FileExists(folder)) state.gNrvLogFolderSet = MoveLogInto(folder);
    }
    if (!state.gNrvLogFolderSet) {
      const std::string workPath = gNRV4CAD3D->WorkPath();
      if (!workPath.empty() && FileExists(workPath)) state.gNrvLogFolderSet = MoveLogInto(workPath);
    }
  } catch (...) {
    detail::ReportAppGlobalsError("AppEDM_OnConnection");
  }
}

}  // namespace nrvsw
