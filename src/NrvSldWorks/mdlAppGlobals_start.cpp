// Start and stop of the Norvane-side library: no connection object of its own (Norvane hands it
// over when it connects the add-in class), the registry reader, and SolidWorks' registration.
#include "app/AppNeighbours.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "app/mdlAppMainFuncs.h"
#include "foundation/LibraryModule.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "library_identity.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Strings.h"
#include "platform/win/Processes.h"
#include "platform/win/RegistryObject.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;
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
constexpr const char* kForms[] = {"frmSwModelViews", "frmSwModelConfigs", "frmSwDocTemplates",
                                  "frmSwSheetFormat"};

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

ObjectRef KeyFromString(const std::string& path) {
  platform::automation::Args args{Variant(path)};
  const Variant key =
      RegistryAccess->Invoke("RegKeyFromString", platform::automation::InvokeKind::Method, args);
  return key.IsObject() ? key.AsObject() : nullptr;
}

ObjectRef KeyFromHKey(std::uint32_t hKey) {
  platform::automation::Args args{Variant(static_cast<std::int32_t>(hKey))};
  const Variant key =
      RegistryAccess->Invoke("RegKeyFromHKey", platform::automation::InvokeKind::Method, args);
  return key.IsObject() ? key.AsObject() : nullptr;
}

std::string KeyText(const ObjectRef& key, const char* member) {
  platform::automation::Args none;
  const Variant value = key->Invoke(member, platform::automation::InvokeKind::PropertyGet, none);
  return value.IsEmpty() || value.IsNull() ? std::string() : platform::automation::CStr(value);
}

// SolidWorks' class id and its registered program, read through the registry reader. A key that
// cannot be opened, or a class id that is no GUID, leaves the values not yet read empty.
void LookUpSolidWorks() {
  auto& state = AppGlobals();
  const std::string root = KeyText(RegClassesRoot, "FullName");
  ObjectRef classKey = KeyFromString(root + "\\SldWorks.Application\\CLSID");
  if (!classKey) return;
  const std::string clsidText = KeyText(classKey, "Value");
  classKey = nullptr;
  bool valid = false;
  const auto guid = clsidText.empty() ? platform::automation::Guid{} : GUIDFromString(clsidText, valid);
  if (!valid) return;
  state.CAD_CLSID = CLSID{clsidText, guid};
  const ObjectRef serverKey = KeyFromString(root + "\\CLSID\\" + clsidText + "\\LocalServer32");
  if (serverKey) state.gCadExeFile = KeyText(serverKey, "Value");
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
      Log("*** LOG BEGIN ***\r\n" + kAsteriskRow, "OnAppStart");
    }
    state.AppPath = SetTrailingBackslash(platform::automation::Trim(LibraryFolder()), true);
    gAppDebug = false;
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
    state.gInterimLogFile =
        GetInterimLogFileName(state.AppPath, ThisLibrary().logBaseName, kLogExtension);

    RegistryAccess = platform::win::CreateRegistryAccess();
    if (RegistryAccess) {
      RegClassesRoot = KeyFromHKey(platform::win::kHkeyClassesRoot);
      RegLocalMachine = KeyFromHKey(platform::win::kHkeyLocalMachine);
      RegCurrentUser = KeyFromHKey(platform::win::kHkeyCurrentUser);
    }
    AppCAD_Initialize();
    if (RegistryAccess && RegClassesRoot) LookUpSolidWorks();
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
    RegistryAccess = nullptr;
    RegClassesRoot = nullptr;
    RegLocalMachine = nullptr;
    RegCurrentUser = nullptr;
  });
  StopStep([] { Log("*** LOG END ***\r\n" + kAsteriskRow, "OnAppStop"); });
  // A log that never reached a log folder goes into the interim file.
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
