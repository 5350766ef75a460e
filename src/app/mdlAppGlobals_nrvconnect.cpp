// The connection to Norvane, the same in both libraries: the step after a new connection through a
// callback object, the making of a connection of a given type (by DDE and the Norvane-side
// library's hand-over of the callback object where needed), and the hand-over of the callback
// object to the add-in inside the CAD system, which only the Norvane-side add-in does.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "app/mdlAppMainFuncs.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "app/clsISldWorks4EDM.h"
#include "app/clsSwAddInCallbacksInterface.h"

namespace nrvsw {

using detail::AppGlobals;
using detail::kAppGlobalsModule;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {
constexpr const char* kOxaAppProgID = "NrvSldWorksDLL.ClsNrvSW";
constexpr const char* kTextFile = "sldw";
constexpr std::int32_t kTextOffset = 500;
// Passes of the callback loop whose DDE connect succeeds but whose hand-over brings no callback
// object; then the loop gives up instead of asking Norvane for ever.
constexpr int kMaxHandOverPasses = 3;

Variant SolidWorksValue(const std::string& key) {
  return gNRV4CAD3D->ConfigValue(key, NrvApplication, "SOLIDWORKS", "", false);
}

bool IsNothingToRead(const Variant& value) { return value.IsNull() || IsEmptyOrUnDim(value); }

// Moves the log into the folder and writes the kept lines; true when the move succeeded.
bool MoveLogInto(const std::string& folder) {
  if (!EnableNrvErrLogging(folder)) return false;
  App_PrintMsgFromBuffer();
  return true;
}

// The part of the connection step that runs once per run.
void FirstConnection() {
  INRV4CAD3D& connection = *gNRV4CAD3D;
  AppSetGlobalVar("EDM_MainVersion", Variant(connection.MainVersion()));
  connection.SetAppDebug(false);
  AppSetGlobalVar("App_UnattendedApp", Variant(connection.IsJobserver()));
  AppEDM_ReadJobServerSettings();
  if (!ThisApp) return;
  std::int32_t docType = 0, action = 0, defsType = 0, objectType = 0;
  std::string tempFile;
  bool reload = false;
  if (!ThisApp->Defs(docType, action, defsType, objectType, tempFile, reload).IsEmpty()) {
    std::int32_t infoAction = 2, infoType = 0;
    const Variant mode =
        ThisApp->GetInfo(connection.IsOxaAddIn() ? "OXA_LogMode" : "SW_LogMode", "", "", infoAction,
                         infoType, 0, 0, true, "", "", Variant::Missing(), false);
    ThisApp->SetLogMode(mode.IsEmpty() ? 0 : platform::automation::CLng(mode));
    std::int32_t tracerMode = ThisApp->LogMode() & 255;
    connection.SetLogMode(tracerMode);
  }
  const Variant texts = connection.Text(kTextFile, 0, ThisApp->TextRessource());
  if (!texts.IsNull()) ThisApp->SetTextRessource(texts);
  SetErrText(AppGetTextRessource(), 559);
}

void ReadDiagnosticSettings() {
  const Variant mode = SolidWorksValue("DiagnosticLogMode");
  if (platform::automation::IsNumeric(mode)) DiagnosticLogMode = platform::automation::CLng(mode);
  const Variant count = SolidWorksValue("NumDiagnosticLogFuncNames");
  if (IsNothingToRead(count) || !platform::automation::IsNumeric(count)) return;
  const std::int32_t n = platform::automation::CLng(count);
  for (std::int32_t i = 1; i <= n; ++i) {
    const Variant name = SolidWorksValue("DiagnosticLogFuncName(" + std::to_string(i) + ")");
    if (!IsNothingToRead(name)) DiagnosticLogFuncNames.push_back(platform::automation::CStr(name));
  }
}

void MoveLogIntoNorvanesFolder() {
  auto& state = AppGlobals();
  if (!state.gNrvLogFolderSet) {
    const Variant logPath = SolidWorksValue("LogPath");
    if (!IsNothingToRead(logPath)) {
      const std::string folder = SetTrailingBackslash(platform::automation::CStr(logPath), true);
      if (!FileExists(folder)) MkSuperDir(folder, "AppEDM_OnConnection");
      if (FileExists(folder)) state.gNrvLogFolderSet = MoveLogInto(folder);
    }
  }
  if (!state.gNrvLogFolderSet) {
    const std::string workPath = gNRV4CAD3D->WorkPath();
    if (!workPath.empty() && FileExists(workPath)) state.gNrvLogFolderSet = MoveLogInto(workPath);
  }
}

void PrepareCadSide() {
  if (!gNRV4CAD3D->IsOxaAddIn()) {
    if (!gSldWorks4EDM) AppCAD_Initialize();
    if (!gSldWorks4EDM || !gSldWorks4EDM->Session()) return;
    if (gSldWorks4EDM->IsAddInSession()) {
      gSldWorks4EDM->SetActiveDoc();
      gSldWorks4EDM->RefreshGUI();
    }
  } else if (!AppGlobals().gStartUpAddInsRead) {
    AppGlobals().gStartUpAddInsRead = AppCAD_ReadAddIns(true);
  }
}

// Hands the kept callback object to the connection object unless it holds that one already.
void OfferKeptCallback() {
  const ObjectRef& kept = AppGlobals().gNrvCallback;
  if (kept && gNRV4CAD3D->Callback() != kept) gNRV4CAD3D->SetCallback(kept);
}
}  // namespace

void AppEDM_OnConnection() {
  auto& state = AppGlobals();
  try {
    if (!gNRV4CAD3D) return;
    if (!state.gEdmConnectionInit) {
      state.gEdmConnectionInit = true;
      FirstConnection();
    }
    ReadDiagnosticSettings();
    MoveLogIntoNorvanesFolder();
    PrepareCadSide();
  } catch (...) {
    detail::ReportAppGlobalsError("AppEDM_OnConnection");
  }
}

bool AppEDM_GetConnection(std::int32_t ConnectType, bool Silent) {
  ProcScope scope(kAppGlobalsModule, "AppEDM_GetConnection",
                  {{"ConnectType", ConnectType}, {"Silent", Silent}});
  bool connected = false;
  bool reconnect = false;
  try {
    if (!gNRV4CAD3D) {
      // No connection object: nothing to connect.
    } else if (gNRV4CAD3D->IsOxaAddIn()) {
      bool noRetry = false;
      connected =
          ConnectType == NrvCbConnection && AppEDM_IsConnected(NrvCbConnection, noRetry, Silent);
    } else if (ConnectType == NrvCbConnection) {
      auto& state = AppGlobals();
      OfferKeptCallback();
      connected = AppEDM_IsConnected(ConnectType, reconnect, Silent);
      reconnect = !connected;
      int handOverPasses = 0;
      while (!connected) {
        state.gNrvCallback = nullptr;
        gNRV4CAD3D->SetCallback(nullptr);
        if (reconnect) {
          Variant noTexts = Variant::Missing();
          bool noReconnect = false;
          if (gNRV4CAD3D->Connect(NrvDdeConnection, "SW", kOxaAppProgID, nullptr, "", 0, noTexts,
                                  noReconnect)) {
            connected = false;
            if (!gNRV4CAD3D->IsOxaAddIn() && gNRV4CAD3D->ConnectType() == NrvDdeConnection) {
              // The Norvane-side library answers by handing its callback object across, which
              // arrives through AppEDM_SetCallback before this call returns.
              gNRV4CAD3D->OxaCall(gNRV4CAD3D->OxaAppProgID(), "SETNRVCALLBACK", Variant::Missing(),
                                  NrvEngDoc, false, "", "", NrvCbCallReturn);
              if (state.gNrvCallback) {
                OfferKeptCallback();
                connected = AppEDM_IsConnected(ConnectType, reconnect, Silent);
              }
            }
            if (!connected && ++handOverPasses >= kMaxHandOverPasses) break;
          } else {
            reconnect = false;
          }
        }
        if (Silent || !reconnect) break;
      }
    } else if (ConnectType == NrvDdeConnection) {
      bool noRetry = false;
      connected = AppEDM_IsConnected(NrvDdeConnection, noRetry, Silent);
      if (!connected) {
        // The texts are copied only for a new DDE connection: every event asks for the connection.
        Variant texts = AppGetTextRessource();
        bool noReconnect = false;
        connected = gNRV4CAD3D->Connect(NrvDdeConnection, "SW", kOxaAppProgID, nullptr, kTextFile,
                                        kTextOffset, texts, noReconnect);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("Connected", connected);
  scope.Var("ConnectType", ConnectType);
  scope.Var("Silent", Silent);
  scope.Var("ReConnectCbByDde", reconnect);
  return connected;
}

bool AppEDM_SendCallback(bool PassThrough) {
  ProcScope scope(kAppGlobalsModule, "AppEDM_SendCallback");
  bool success = false;
  bool earlyBound = false;
  try {
    // Only the Norvane-side add-in, in the process of the Norvane client, hands the object over.
    if (gNRV4CAD3D && gNRV4CAD3D->IsOxaAddIn() && gSldWorks4EDM) {
      ObjectRef addInObject = gSldWorks4EDM->AddInObject();
      if (!addInObject) {
        gSldWorks4EDM->SetAddInObject(gSldWorks4EDM->GetAddInObject(kClsSW4NRV_CLSID));
        addInObject = gSldWorks4EDM->AddInObject();
      }
      if (addInObject) {
        const auto typed = AsSwAddInCallbacks(gSldWorks4EDM->AddIn());
        earlyBound = static_cast<bool>(typed);
        if (typed) {
          typed->SetNrvCallback(gAccessKey, gNRV4CAD3D->Callback(), gNRV4CAD3D->hwnd(),
                                gNRV4CAD3D->ProcessID(), gNRV4CAD3D->ThreadID(), PassThrough);
        } else {
          platform::automation::Args args{Variant(gAccessKey),
                                          Variant(gNRV4CAD3D->Callback()),
                                          Variant(gNRV4CAD3D->hwnd()),
                                          Variant(gNRV4CAD3D->ProcessID()),
                                          Variant(gNRV4CAD3D->ThreadID()),
                                          Variant(PassThrough)};
          addInObject->Invoke("SetNrvCallback", platform::automation::InvokeKind::Method, args);
        }
      }
    }
    success = true;
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("Success", success);
  scope.Var("UseEarlyBoundSwAddIn", earlyBound);
  return success;
}

}  // namespace nrvsw
