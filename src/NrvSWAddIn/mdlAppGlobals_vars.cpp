// The named application state of the add-in library and the taking over of a whole text table.
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_lifecycle.h"
#include "app/mdlAppGlobals_state.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::AppGlobals;
using platform::automation::Variant;

// Names are compared exactly, case included, and a name outside this chain changes nothing and
// raises no error. The conversion runs before the assignment, so a value that cannot be converted
// leaves the old one in place.
void AppSetGlobalVar(const std::string& name, const Variant& value) {
  auto& state = AppGlobals();
  if (name == "App_UnattendedApp") {
    state.App_UnattendedApp = platform::automation::CBool(value);
  } else if (name == "CAD_IsAddInSession") {
    state.CAD_IsAddInSession = platform::automation::CBool(value);
  } else if (name == "CAD_MainVersion") {
    state.CAD_MainVersion = platform::automation::CLng(value);
  } else if (name == "EDM_MainVersion") {
    state.EDM_MainVersion = platform::automation::CLng(value);
  } else if (name == "EDM_hWnd") {
    state.EDM_hWnd = platform::automation::CLng(value);
  }
}

// Reads more names than AppSetGlobalVar writes: AppPath and the shutdown and no-server flags can
// be read here but not set by name. An unknown name gives an empty Variant instead of an error;
// "apppath" in lower case is already unknown.
Variant AppGetGlobalVar(const std::string& name) {
  const auto& state = AppGlobals();
  if (name == "AppPath") return Variant(state.AppPath);
  if (name == "App_UnattendedApp") return Variant(state.App_UnattendedApp);
  if (name == "EDM_MainVersion") return Variant(state.EDM_MainVersion);
  if (name == "EDM_hWnd") return Variant(state.EDM_hWnd);
  if (name == "EDM_ShutDown") return Variant(state.EDM_ShutDown);
  if (name == "EDM_NoServer") return Variant(state.EDM_NoServer);
  if (name == "CAD_IsAddInSession") return Variant(state.CAD_IsAddInSession);
  if (name == "CAD_MainVersion") return Variant(state.CAD_MainVersion);
  if (name == "CAD_ShutDown") return Variant(state.CAD_ShutDown);
  if (name == "CAD_NoServer") return Variant(state.CAD_NoServer);
  return Variant();
}

void AppSetTextRessource(const Variant& texts) { detail::TakeTextTable(texts, true); }

}  // namespace nrvsw
