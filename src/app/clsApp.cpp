/*
 * Presents the library's procedures and shared state as one application object. Most members pass
 * straight on: named values go through AppGetGlobalVar and AppSetGlobalVar, while logging, texts
 * and CAD calls go to their own procedures. Start and Finish run OnAppStart and OnAppStop, which
 * set that state up and clear it. The object keeps no copy of the values here, so a change made
 * directly in the state shows at the next read.
 */
#include "app/clsApp.h"

#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "app/mdlAppMainFuncs.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "foundation/library_identity.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/win/Processes.h"
#include "platform/win/Shell.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::Variant;

// Empty until it is assigned, so code that may run without it tests it first, as SW_WakeUpAddIn
// does before it logs.
std::shared_ptr<clsApp> ThisApp;

namespace {
constexpr char kModule[] = "clsApp";
constexpr std::int32_t WM_DESTROY = 2;

// The named values read as the member's type: Empty gives False, 0 or the empty text.
bool BoolValue(const char* name) {
  // Empty is caught before the conversion because it is also the answer for a name that the
  // library does not know.
  const Variant value = AppGetGlobalVar(name);
  return value.IsEmpty() ? false : platform::automation::CBool(value);
}
std::int32_t LongValue(const char* name) {
  const Variant value = AppGetGlobalVar(name);
  return value.IsEmpty() ? 0 : platform::automation::CLng(value);
}
std::string StringValue(const char* name) {
  const Variant value = AppGetGlobalVar(name);
  return value.IsEmpty() ? std::string() : platform::automation::CStr(value);
}
}  // namespace

// ---------------------------------------------------------------- general members

void clsApp::Start() {
  ProcScope scope(kModule, "Start");
  OnAppStart();
}

void clsApp::Finish() {
  ProcScope scope(kModule, "Finish");
  OnAppStop();
}

// The project's title, as the runtime gives it when none was set.
std::string clsApp::Title() { return ThisLibrary().libraryName; }
std::string clsApp::Path() { return StringValue("AppPath"); }
std::int32_t clsApp::ThreadID() { return platform::win::GetCurrentThreadId(); }
std::int32_t clsApp::ProcessID() { return platform::win::GetCurrentProcessId(); }

// The text in each reader and setter is the key into the named state and must match there letter
// for letter; a misspelt name raises no error, but reads as the default.
bool clsApp::UnattendedApp() { return BoolValue("App_UnattendedApp"); }
void clsApp::SetUnattendedApp(bool SetValue) { AppSetGlobalVar("App_UnattendedApp", SetValue); }
bool clsApp::CAD_NoExitApp() { return BoolValue("CAD_NoExitApp"); }
void clsApp::SetCAD_NoExitApp(bool SetValue) { AppSetGlobalVar("CAD_NoExitApp", SetValue); }
bool clsApp::EDM_NoUnloadAddIn() { return BoolValue("EDM_NoUnloadAddIn"); }
void clsApp::SetEDM_NoUnloadAddIn(bool SetValue) { AppSetGlobalVar("EDM_NoUnloadAddIn", SetValue); }

std::string clsApp::Icon() {
  const std::string icon = StringValue("Icon");
  // An icon already set wins. Otherwise the connection is asked, and its icon is passed to
  // AppSetGlobalVar and returned; with no connection the answer is the empty text.
  if (!icon.empty() || !gNRV4CAD3D) return icon;
  const std::string nrvIcon = gNRV4CAD3D->Icon();
  AppSetGlobalVar("Icon", nrvIcon);
  return nrvIcon;
}

void clsApp::SetIcon(const std::string& Path) { AppSetGlobalVar("Icon", Path); }

void clsApp::ShowHelpFile() {
  const std::int32_t owner = Existing(gSldWorks4EDM).hwnd();
  // Without a CAD window to own the help window nothing is opened, and AppHelpFile keeps its
  // earlier value.
  if (owner == 0) return;
  // A reference into the shared state, so the assignment below renews AppHelpFile itself on each
  // call, even when the connection gives an empty name and nothing is shown.
  auto& helpFile = detail::AppGlobals().AppHelpFile;
  helpFile = Existing(gNRV4CAD3D).Helpfile();
  if (helpFile.empty()) return;
  const std::int32_t result = platform::win::ShellExecuteA(static_cast<platform::win::Hwnd>(owner),
                                                           "open", helpFile, "", "", 1);
  // ShellExecute reports success with a value above 32; smaller ones are error codes, such as 2
  // for a file that was not found.
  if (result <= 32) ShellExecuteErrorHandler(result, helpFile);
}

std::string clsApp::Text(std::int32_t Index) { return AppGetText(Index); }
void clsApp::SetText(std::int32_t Index, const std::string& text) { AppSetText(Index, text); }
Variant clsApp::TextRessource() { return AppGetTextRessource(); }
void clsApp::SetTextRessource(const Variant& texts) { AppSetTextRessource(texts); }

std::int32_t clsApp::LogMode() { return App_GetLogMode(); }
void clsApp::SetLogMode(std::int32_t Mode) { App_SetLogMode(Mode); }
Variant clsApp::NeedLog(std::int32_t GivenLogMode) { return Variant(App_NeedLog(GivenLogMode)); }

void clsApp::LogMsg(std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
                    const std::string& ProcName, const Variant& ProcArgs, const Variant& ProcVars,
                    const std::string& SourceApp) {
  App_LogMsg(LogCondition, Msg, Module, ProcName, ProcArgs, ProcVars, SourceApp);
}

std::int32_t clsApp::MsgToUser(const Variant& Msg, const std::string& Module,
                               const std::string& Proc, std::int32_t Buttons, const Variant& Title,
                               const Variant& Helpfile, const Variant& Context,
                               std::int32_t MsgBoxType) {
  return App_MsgToUser(Msg, Module, Proc, Buttons, Title, Helpfile, Context, MsgBoxType);
}

bool clsApp::PrintLogMsg(std::int32_t LogCondition, const std::string& Msg,
                         const std::string& Module, const std::string& ProcName,
                         const std::string& SourceApp) {
  return App_PrintLogMsg(LogCondition, Msg, Module, ProcName, SourceApp);
}

bool clsApp::SubClassWindow(std::int32_t window, std::int32_t WndMsg) {
  return AppSubClassWindow(window, WndMsg);
}
bool clsApp::UnSubClassWindow(std::int32_t window) { return AppUnSubClassWindow(window); }

void clsApp::OnWindowMessages(std::int32_t window, std::int32_t WndMsg) {
  // Every other message is ignored, so subclassing a window for more messages has no effect here.
  if (WndMsg != WM_DESTROY) return;
  const auto show = [this](const char* text) {
    MsgToUser(Variant(text), kModule, "OnWindowMessages", vbOKOnly, Variant::Missing(),
              Variant::Missing(), Variant::Missing(), 0);
  };
  show("ThisApp.OnWindowMessages got WM_DESTROY-Message");
  // The destruction of some other window is reported to the user but cleans up nothing; only the
  // window stored as EDM_hWnd means that Norvane itself is closing.
  if (window != EDM_hWnd()) return;
  // Sets the shutdown flag before the next message is shown, so code that runs while that message
  // is open already sees EDM_ShutDown as true.
  EDM_OnShutDown();
  show("ThisApp.OnWindowMessages: CleanUp performed");
  // The window still exists while WM_DESTROY is handled, so its subclassing can be taken off here;
  // afterwards the handle is no longer valid.
  AppUnSubClassWindow(window);
  show("ThisApp.OnWindowMessages: UnSubClassing performed");
}

// ---------------------------------------------------------------- the CAD side

void clsApp::CAD_Initialize() { AppCAD_Initialize(); }
void clsApp::CAD_Terminate() { AppCAD_Terminate(); }

// An attached session answers for itself. The stored flag counts only while there is none, so a
// value given to SetCAD_IsAddInSession stays hidden as long as a session is attached.
bool clsApp::CAD_IsAddInSession() {
  if (gSldWorks4EDM && gSldWorks4EDM->Session()) return gSldWorks4EDM->IsAddInSession();
  return BoolValue("CAD_IsAddInSession");
}

void clsApp::SetCAD_IsAddInSession(bool value) { AppSetGlobalVar("CAD_IsAddInSession", value); }
std::int32_t clsApp::CAD_MainVersion() { return LongValue("CAD_MainVersion"); }
void clsApp::SetCAD_MainVersion(std::int32_t value) { AppSetGlobalVar("CAD_MainVersion", value); }
bool clsApp::CAD_ShutDown() { return BoolValue("CAD_ShutDown"); }
// SW_Open reads this flag to decide whether a running application is looked up at all.
bool clsApp::CAD_NoServer() { return BoolValue("CAD_NoServer"); }

bool clsApp::CAD_ForceVisibleDocOnOpening(const std::string& fileName, const std::string& ORXKEY) {
  return AppCAD_ForceVisibleDocOnOpening(fileName, ORXKEY);
}
bool clsApp::CAD_DisableCreateObject() { return AppCAD_DisableCreateObject(); }
bool clsApp::CAD_AutomaticAppStart() { return AppCAD_AutomaticAppStart(); }
bool clsApp::CAD_ShowProcessViewer() { return AppCAD_ShowProcessViewer(); }
std::int32_t clsApp::CAD_WaitAfterAddInConnectedOnAppStart() {
  return AppCAD_WaitAfterAddInConnectedOnAppStart();
}
void clsApp::CAD_LoadStartUpAddIns() { AppCAD_LoadStartUpAddIns(); }
void clsApp::CAD_OnConnection(bool StartedByApp) { AppCAD_OnConnection(StartedByApp); }
void clsApp::CAD_OnDisconnect() { AppCAD_OnDisconnect(); }
void clsApp::CAD_OnAddInConnected(bool StartedByApp) { AppCAD_OnAddInConnected(StartedByApp); }
void clsApp::CAD_OnNoServer() { AppCAD_OnNoServer(); }
// Writes the state directly, as the Norvane-side AppSetGlobalVar has no branch for this name. It
// only raises the flag that CAD_ShutDown reads; no member of this class lowers it again.
void clsApp::CAD_OnShutDown() { detail::AppGlobals().CAD_ShutDown = true; }
bool clsApp::IsNumeric(const Variant& Expression) { return App_IsNumeric(Expression); }

// ---------------------------------------------------------------- the Norvane side

std::int32_t clsApp::EDM_MainVersion() { return LongValue("EDM_MainVersion"); }
void clsApp::SetEDM_MainVersion(std::int32_t value) { AppSetGlobalVar("EDM_MainVersion", value); }
std::int32_t clsApp::EDM_hWnd() { return LongValue("EDM_hWnd"); }
// OnWindowMessages compares against this handle, so the shutdown clean-up depends on its being set
// before the window is destroyed.
void clsApp::SetEDM_hWnd(std::int32_t value) { AppSetGlobalVar("EDM_hWnd", value); }
bool clsApp::EDM_ShutDown() { return BoolValue("EDM_ShutDown"); }
bool clsApp::EDM_NoServer() { return BoolValue("EDM_NoServer"); }
// Only marks the server as absent; the connection object is left untouched, and callers learn of
// the loss by reading EDM_NoServer.
void clsApp::EDM_OnNoServer() { detail::AppGlobals().EDM_NoServer = true; }
void clsApp::EDM_OnShutDown() { detail::AppGlobals().EDM_ShutDown = true; }
void clsApp::EDM_OnConnection() { AppEDM_OnConnection(); }
bool clsApp::EDM_SetAddIn() { return false; }

}  // namespace nrvsw
