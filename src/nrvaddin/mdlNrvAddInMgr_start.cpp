// The manager's start and finish, and the connection of its own connection object.
#include "foundation/LibraryModule.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/NRV4CAD3D.h"
#include "nrvaddin/OxaAddInMgr.h"
#include "nrvaddin/OxaCounters.h"
#include "nrvaddin/mdlNrvAddInMgr.h"
#include "nrvaddin/mdlNrvAddInMgr_state.h"
#include "nrvaddin/mdlORX_ErrorHandler.h"
#include "nrvaddin/mdlORX_LogHandler.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::AddInMgr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
constexpr std::int32_t kCallbackConnection = 1;
constexpr std::int32_t kFirstErrText = 559;
constexpr const char* kLogBaseName = "NrvAddInMgr-ErrLog";

// Runs one step of the finish; a failing step is reported and the next one runs.
template <class Step>
void FinishStep(Step&& step) {
  try {
    step();
  } catch (...) {
    ORX_ReportCaught(kAddInMgrModule, "ORX_Finish");
  }
}
}  // namespace

void ORX_Start() {
  auto& state = AddInMgr();
  if (state.started) return;
  try {
    // Set before the steps below, so when one of them fails the error is reported once and later
    // calls return at the check above. ORX_Finish clears the flag again.
    state.started = true;
    ORX_SetLogEnabled(false);
    state.debug = false;
    state.libraryFolder = SetTrailingBackslash(platform::automation::Trim(LibraryFolder()), true);
    // The order of the next three calls matters: the fallback texts need an array to go into, and
    // the error handler keeps copies of texts 559 to 567, so it has to be given them after they
    // are filled in and before the log file is opened, which may already raise a file error.
    ORX_InitTextTable();
    ORX_SetEmergencyStrings();
    ORX_SetErrText(ORX_GetTextRessource(), kFirstErrText);
    // ORX_EnableErrLogging opens the file but leaves the enabled flag alone; its result sets the
    // flag here.
    ORX_SetLogEnabled(ORX_EnableErrLogging(state.libraryFolder, kLogBaseName, ".txt"));
    state.connection = NRV4CAD3D::New();
    if (state.manager) state.manager->SetNrvEvents(state.connection);
  } catch (...) {
    ORX_ReportCaught(kAddInMgrModule, "ORX_Start");
  }
}

void ORX_Finish() {
  auto& state = AddInMgr();
  FinishStep([] { ORX_DisableErrLogging(); });
  FinishStep([&state] {
    if (!state.connection) return;
    // Taken out of the state first, so ORX_Connection() already answers null while Finish runs and
    // stays null if it raises. The local pointer keeps the object alive for the call.
    auto connection = std::move(state.connection);
    connection->Finish();
  });
  FinishStep([&state] {
    if (!state.manager) return;
    // The manager lets go of the connection's events before the state gives up its reference,
    // which may be the last one.
    state.manager->SetNrvEvents(nullptr);
    state.manager = nullptr;
  });
  // A manager made later starts again, with its own log file and connection object.
  state.started = false;
}

bool ORX_ConnectToNRV(const ObjectRef& Callback) {
  auto& state = AddInMgr();
  ProcScope scope(kAddInMgrModule, "ORX_ConnectToNRV", {}, ScopeLines::EntryAndExit,
                  OrxLogChannel());
  try {
    auto connection = state.connection;
    if (!connection) return false;
    connection->SetAppDebug(false);
    // Bits 256 and 512 choose the manager's own line layout and are cut off here: mode 417 (256 +
    // 128 + 32 + 1) is passed on as 161.
    std::int32_t lowMode = ORX_GetLogMode() & 0xFF;
    connection->SetLogMode(lowMode);
    connection->SetOXARunCount(gOxaRunCount);
    Variant texts = ORX_GetTextRessource();
    ORX_LogMsg(NrvLogHiddenMsg, "Will establish NORVANE connection for OXA-AddIn-Manager",
               kAddInMgrModule, "ORX_ConnectToNRV");
    bool reconnectByDde = false;
    if (!connection->Connect(kCallbackConnection, "SW", state.managerProgID, Callback, "sldw",
                             kOrxFirstText, texts, reconnectByDde)) {
      return false;
    }
    // A Null result leaves the present table in place. The error handler holds copies, not
    // references, so it gets its nine texts again after the table has changed.
    if (!texts.IsNull()) ORX_SetTextRessource(texts);
    ORX_SetErrText(ORX_GetTextRessource(), kFirstErrText);
    const std::string workPath = connection->WorkPath();
    // The flag is set when the move succeeds, so a failed move is tried again at the next
    // connection.
    if (!state.logMovedToWorkPath && !workPath.empty() && FileExists(workPath)) {
      state.logMovedToWorkPath = ORX_EnableNrvErrLogging(workPath);
    }
    return true;
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    return false;
  }
}

}  // namespace nrvsw
