// The named application state of the Norvane-side library and the taking over of a whole text
// table (only "[vbCrLf]" and "[Space]" are replaced here).
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_lifecycle.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::AppGlobals;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::Variant;

// Names are compared exactly, letter case included, and a name that matches no branch is ignored
// without an error.
void AppSetGlobalVar(const std::string& name, const Variant& value) {
  auto& state = AppGlobals();
  if (name == "App_UnattendedApp") {
    // The conversion runs before the assignment, here and in the branches below, so a value that
    // cannot be converted leaves the old one in place.
    state.App_UnattendedApp = CBool(value);
  } else if (name == "CAD_NoExitApp") {
    state.CAD_NoExitApp = CBool(value);
  } else if (name == "EDM_NoUnloadAddIn") {
    state.EDM_NoUnloadAddIn = CBool(value);
  } else if (name == "CAD_IsAddInSession") {
    state.CAD_IsAddInSession = CBool(value);
  } else if (name == "CAD_MainVersion") {
    state.CAD_MainVersion = CLng(value);
  } else if (name == "EDM_MainVersion") {
    state.EDM_MainVersion = CLng(value);
  } else if (name == "EDM_hWnd") {
    state.EDM_hWnd = CLng(value);
  }
}

// Answers more names than AppSetGlobalVar accepts: AppPath and the ShutDown and NoServer flags can
// only be read by name, and clsApp writes some of those flags straight into the state.
Variant AppGetGlobalVar(const std::string& name) {
  const auto& state = AppGlobals();
  if (name == "AppPath") return Variant(state.AppPath);
  if (name == "App_UnattendedApp") return Variant(state.App_UnattendedApp);
  if (name == "CAD_NoExitApp") return Variant(state.CAD_NoExitApp);
  if (name == "EDM_NoUnloadAddIn") return Variant(state.EDM_NoUnloadAddIn);
  if (name == "CAD_IsAddInSession") return Variant(state.CAD_IsAddInSession);
  if (name == "CAD_MainVersion") return Variant(state.CAD_MainVersion);
  if (name == "EDM_MainVersion") return Variant(state.EDM_MainVersion);
  if (name == "EDM_hWnd") return Variant(state.EDM_hWnd);
  if (name == "EDM_ShutDown") return Variant(state.EDM_ShutDown);
  if (name == "EDM_NoServer") return Variant(state.EDM_NoServer);
  if (name == "CAD_ShutDown") return Variant(state.CAD_ShutDown);
  if (name == "CAD_NoServer") return Variant(state.CAD_NoServer);
  // An unknown name gives Empty and no error; the typed readers in clsApp turn that into False, 0
  // or the empty text.
  return Variant();
}

void AppSetTextRessource(const Variant& texts) { detail::TakeTextTable(texts, false); }

}  // namespace nrvsw
