#include "app/clsApp.h"

#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "session/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::Variant;

std::shared_ptr<clsApp> ThisApp;

namespace {
constexpr const char* kModule = "clsApp";

bool BoolValue(const char* name) {
  const Variant value = AppGetGlobalVar(name);
  return value.IsEmpty() ? false : platform::automation::CBool(value);
}
}  // namespace

void clsApp::Start() {
  ProcScope scope(kModule, "Start");
  OnAppStart();
}

void clsApp::Finish() {
  ProcScope scope(kModule, "Finish");
  OnAppStop();
}

std::string clsApp::Path() {
  const Variant value = AppGetGlobalVar("AppPath");
  return value.IsEmpty() ? std::string() : platform::automation::CStr(value);
}

bool clsApp::UnattendedApp() { return BoolValue("App_UnattendedApp"); }
void clsApp::SetUnattendedApp(bool SetValue) { AppSetGlobalVar("App_UnattendedApp", SetValue); }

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

bool clsApp::CAD_IsAddInSession() {
  if (gSldWorks4EDM && gSldWorks4EDM->Session()) return gSldWorks4EDM->IsAddInSession();
  return BoolValue("CAD_IsAddInSession");
}

void clsApp::SetCAD_IsAddInSession(bool value) { AppSetGlobalVar("CAD_IsAddInSession", value); }
bool clsApp::CAD_ShutDown() { return BoolValue("CAD_ShutDown"); }
bool clsApp::CAD_NoServer() { return BoolValue("CAD_NoServer"); }
void clsApp::CAD_OnShutDown() { detail::AppGlobals().CAD_ShutDown = true; }
void clsApp::CAD_OnNoServer() { AppCAD_OnNoServer(); }

}  // namespace nrvsw
