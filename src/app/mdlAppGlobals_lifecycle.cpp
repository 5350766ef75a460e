/*
 * Brings a library's shared state up at start, takes it down at stop and repairs the CAD side
 * after its server is lost. The functions pass almost nothing to each other: they meet in the
 * AppGlobals() state, the public g... values and the session object gSldWorks4EDM. At start
 * BeginAppStart decides whether the rest is to run, and the identity and text steps then fill that
 * state. At stop CloseAppLog has to run before the two reset functions, because it still reads the
 * interim file name and the log-open flag that they clear. Clean-up runs through RunEachStep, so
 * one failure does not keep the remaining steps from running.
 */
#include "app/mdlAppGlobals_lifecycle.h"

#include <string>

#include "app/AppSeams.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/LibraryModule.h"
#include "foundation/ScopeGuards.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "foundation/library_identity.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/win/Processes.h"
#include "app/ISwEventSink.h"
#include "app/clsISldWorks4EDM.h"
#include "foundation/mdlswSession_processes.h"

namespace nrvsw::detail {

using platform::automation::Variant;

namespace {
// Parentheses matter here: they give 65 asterisks, while braces would make a two-character string
// from the codes 65 and '*'.
const std::string kAsteriskRow(65, '*');

// The named lists that the stop empties, in this order; the per-type lists follow for 0..3.
constexpr const char* kRunTimeLists[] = {
    "SavedAsFiles",           "SavedAsNewFiles",   "SavedAsCopyFiles",   "SavedAsFailedFiles",
    "SavedAsCopyFailedFiles", "ExtRefsTempEnum",   "ReplacedReferences", "KnownDocStructures",
    "KnownDocuments",         "KnownLibraryParts", "KnownConfigs"};
// Each of these is cleared once per index, so three lists with indexes 0 to 3 make 12 calls after
// the 11 named lists.
constexpr const char* kPerTypeLists[] = {"PullDownMenus", "PopUpMenus", "ToolBars"};

// Without ThisApp the text is dropped silently, so steps that log can also run before it exists or
// after it is gone.
void Log(const std::string& text, const char* procName) {
  if (ThisApp) ThisApp->LogMsg(NrvLogHiddenMsg, text, kAppGlobalsModule, procName);
}

void StopStep(const std::function<void()>& step) { RunEachStep("OnAppStop", {step}); }

// The message carries the procedure name AppCAD_GetRunningServer, whichever function here calls
// it. With only an OK button there is no choice to evaluate, and callers ignore the result.
std::int32_t TellUser(const std::string& text) {
  return App_MsgToUser(Variant(text), kAppGlobalsModule, "AppCAD_GetRunningServer", vbOKOnly,
                       Variant::Missing(), Variant::Missing(), Variant::Missing(), 0);
}
}  // namespace

void RunEachStep(const char* procName, std::initializer_list<std::function<void()>> steps) {
  for (const auto& step : steps) {
    try {
      step();
    } catch (...) {
      // Reported inside the handler, while the exception is still the current one; the loop then
      // goes on with the next step.
      ReportAppGlobalsError(procName);
    }
  }
}

// The add-in lists and their "read" flags go back together, so the next question reads the lists
// again instead of searching empty ones. Clearing gAppStarted lets BeginAppStart succeed again.
void ResetSharedLocalVars() {
  auto& s = AppGlobals();
  RunEachStep("ResetLocalVars", {[&] { s.gAppTitle.clear(); },
                                 [&] { s.AppPath.clear(); },
                                 [&] { s.gLibFile.clear(); },
                                 [&] { s.gLibVersion.clear(); },
                                 [&] { s.gAppThreadID.clear(); },
                                 [&] { s.gInterimLogFile.clear(); },
                                 [&] { s.gAllAddIns.clear(); },
                                 [&] { s.gStartUpAddIns.clear(); },
                                 [&] { s.gCadExeFile.clear(); },
                                 [&] { s.CAD_IsAddInSession = false; },
                                 [&] { s.CAD_MainVersion = 0; },
                                 [&] { s.CAD_ShutDown = false; },
                                 [&] { s.CAD_NoServer = false; },
                                 [&] { s.gAllAddInsRead = false; },
                                 [&] { s.gStartUpAddInsRead = false; },
                                 [&] { s.gCadStartOptionsRead = false; },
                                 [&] { s.DisableCreateObject = false; },
                                 [&] { s.AutomaticAppStart = false; },
                                 [&] { s.ShowProcessViewer = false; },
                                 [&] { s.WaitAfterAddInConnectedOnAppStart = 0; },
                                 [&] { s.gNrvCallback = nullptr; },
                                 [&] { s.EDM_MainVersion = 0; },
                                 [&] { s.EDM_hWnd = 0; },
                                 [&] { s.EDM_ShutDown = false; },
                                 [&] { s.EDM_NoServer = false; },
                                 [&] { s.gNrvLogFolderSet = false; },
                                 [&] { s.gEdmConnectionInit = false; },
                                 [&] { s.gAppStarted = false; },
                                 [&] { s.App_UnattendedApp = false; }});
}

// Sets the log-open flag to false, which CloseAppLog would take as "no log file" and answer by
// opening the interim file.
void ResetSharedGlobalVars() {
  RunEachStep("ResetGlobalVars", {[] { gLibFolder.clear(); }, [] { gConnectType = 0; },
                                  [] { SetErrLogFileNo(0); }, [] { SetErrLogOpen(false); },
                                  [] { gAppDebug = false; }, [] { gAccessKey.clear(); }});
}

bool BeginAppStart() {
  auto& state = AppGlobals();
  if (state.gAppStarted) return false;
  // Marked before any other start work, so a second call returns false even while the first start
  // is still going on. The mark stays until ResetSharedLocalVars removes it.
  state.gAppStarted = true;
  gConnectType = 1;
  SetErrLogOpen(false);
  SetLogPrintDisabled(false);
  return true;
}

void LogAppBegin() {
  if (!ThisApp) return;
  // The mode is set before the first row, so that row is already logged under it. The first
  // Norvane connection may replace the mode later.
  ThisApp->SetLogMode(127);
  Log("*** LOG BEGIN ***\r\n" + kAsteriskRow, "OnAppStart");
}

void TakeLibraryIdentity() {
  auto& state = AppGlobals();
  // The path comes first and ends in a backslash because gLibFile is made by appending the file
  // name to it directly.
  state.AppPath = SetTrailingBackslash(platform::automation::Trim(LibraryFolder()), true);
  gLibFolder = state.AppPath;
  const auto version = LibraryVersion();
  state.gLibFile = state.AppPath + GetFileBaseName(LibraryFileName());
  // The parts are joined without padding: major 3, minor 1 and revision 12 give "3.1.12".
  state.gLibVersion = std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
                      std::to_string(version.revision);
  state.gAppTitle = ThisLibrary().libraryName;
  state.gAppThreadID = std::to_string(platform::win::GetCurrentThreadId());
  Log(version.fileDescription + "\r\nDLL-Version=" + state.gLibVersion +
          "\r\nDLL-File=" + state.gLibFile + "\r\nThreadID=" + state.gAppThreadID,
      "OnAppStart");
}

void InitAppTexts() {
  // The table has to be filled before it is handed on below. The first Norvane connection hands it
  // to the error handler again after Norvane's texts have been taken.
  AppInitTexts();
  SetEmergencyStrings();
  SetErrText(AppGetTextRessource(), 559);
  SetLogText(AppGetTextRessource(), 81);
}

void ClearRunTimeLists() {
  auto& neighbours = TheAppSeams();
  for (const char* list : kRunTimeLists) {
    // Each list is a step of its own, so a list that fails to clear does not stop the others.
    // Without a ClearEnum hook the step does nothing.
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
}

void UnloadForms(std::initializer_list<const char*> forms) {
  auto& neighbours = TheAppSeams();
  for (const char* form : forms) {
    StopStep([&] {
      if (neighbours.UnloadForm) neighbours.UnloadForm(form);
    });
  }
}

void CloseAppLog() {
  RunEachStep("OnAppStop",
              {[] { Log("*** LOG END ***\r\n" + kAsteriskRow, "OnAppStop"); },
               // A log that never reached a log folder (or was closed) goes into the interim file.
               [] {
                 // Tested after the end row has been logged, so that row can still be among the
                 // kept lines written to the interim file.
                 if (ErrLogOpen()) return;
                 // The flag takes the result of the opening, and the kept lines are printed only
                 // if the file really opened.
                 SetErrLogOpen(EnableErrLogging(AppGlobals().gInterimLogFile));
                 if (ErrLogOpen()) App_PrintMsgFromBuffer();
               },
               [] { DisableErrLogging(); }});
}

void TakeTextTable(const Variant& texts, bool replaceTab) {
  if (!texts.IsArray() || IsEmptyOrUnDim(texts, "AppSetTextRessource")) return;
  auto& table = AppGlobals().AppTextTable;
  const auto& array = texts.AsArray();
  // The array's own index is the table index: an array from 1 to 3 fills entries 1 to 3 and leaves
  // entry 0 as it was.
  for (std::int32_t i = array.LBound(); i <= array.UBound(); ++i) {
    const Variant& element = array.At(i);
    // The test for a negative index comes first, since the cast to size_t below would turn it into
    // a huge position.
    if (i < 0 || i >= static_cast<std::int32_t>(table.size()) || element.IsArray()) continue;
    std::string text = platform::automation::CStr(element);
    text = platform::automation::Replace(text, "[vbCrLf]", "\r\n");
    // When not asked for, the marker "[vbTab]" stays in the text as written.
    if (replaceTab) text = platform::automation::Replace(text, "[vbTab]", "\t");
    text = platform::automation::Replace(text, "[Space]", " ");
    table[static_cast<std::size_t>(i)] = std::move(text);
  }
}

// Needs an existing session object, which is used without a test; a session that has no event sink
// is left unchanged.
void DropSessionEvents() {
  if (const auto events = gSldWorks4EDM->Events()) {
    events->SetSession(nullptr);
    events->UnRegisterDocs();
    gSldWorks4EDM->SetEvents(nullptr);
  }
}

void EnableAddInSessionGui() {
  constexpr std::int32_t kGuiPullDownMenu = 9;
  constexpr std::int32_t kGuiToolBar = 11;
  constexpr std::int32_t kGuiStatusAtCreation = 3;
  gSldWorks4EDM->SetCustomEventHandlingEnabled(true);
  // Types 9, 10 and 11 with 100 numbers each make 300 calls.
  for (std::int32_t type = kGuiPullDownMenu; type <= kGuiToolBar; ++type) {
    for (std::int32_t number = 0; number <= 99; ++number) {
      std::int32_t status = kGuiStatusAtCreation;
      gSldWorks4EDM->SetGUIDisplayStatus(type, number, status);
    }
  }
}

void SetSessionCadAppFlag(const char* property) {
  const auto cadApp = gSldWorks4EDM->Session();
  // A missing CAD application becomes an error for the caller, as nothing is caught here.
  if (!cadApp) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  platform::automation::Args args{Variant(true)};
  cadApp->Invoke(property, platform::automation::InvokeKind::PropertyPut, args);
}

void SearchRunningServerOnce() {
  auto& state = AppGlobals();
  if (gSldWorks4EDM->IsAddInSession() || state.gNoServerBusy) return;
  // Set before the search, so a call that comes back here during it returns at once. The guard
  // clears the flag on leaving, also when the search throws.
  state.gNoServerBusy = true;
  ClearOnExit notBusy(state.gNoServerBusy);
  AppCAD_GetRunningServer();
}

void EndCrashedCadProcess() {
  auto& state = AppGlobals();
  const std::int32_t pid = state.gCrashedCadProcessID;
  if (pid <= 0 || !platform::automation::CBool(SW_IsProcessAlive(pid, ""))) return;
  const std::string pidText = " PID=" + std::to_string(pid);
  TellUser(AppGetText(632) + "\r\n\r\n" + AppGetText(633) + pidText);
  // The id is forgotten only after a successful end; if that fails it is kept, and a later call
  // can try again.
  if (KillProcess(pid)) {
    TellUser(AppGetText(634) + pidText);
    state.gCrashedCadProcessID = 0;
  }
}

}  // namespace nrvsw::detail
