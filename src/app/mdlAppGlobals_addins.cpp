// The CAD add-in lists of the application core: read once when a question needs them, and the
// answers by add-in id (class id, ProgID or application name).
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "app/mdlAppMainFuncs.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using detail::AppGlobals;
using detail::kAppGlobalsModule;

namespace {
bool IsClassId(const std::string& id) {
  bool valid = false;
  GUIDFromString(id, valid);
  return valid;
}
}  // namespace

bool AppCAD_ReadAddIns(bool StartUp) {
  ProcScope scope(kAppGlobalsModule, "AppCAD_ReadAddIns", {{"StartUp", StartUp}});
  bool read = false;
  if (ThisApp) {
    auto& state = AppGlobals();
    // So the start-up list is the user's entries completed from the machine's COM add-ins, and
    // the full list the machine's add-ins with the user's start-up states.
    const std::string defaultPath = GetFilePath(state.gCadExeFile, true);
    CadAddInList list = ThisApp->CAD_AddIns(defaultPath, false, StartUp);
    if (list) {
      (StartUp ? state.gStartUpAddIns : state.gAllAddIns) = std::move(*list);
      read = true;
    }
  }
  scope.Var("Success", read);
  return read;
}

CAD_AddIn AppCAD_GetAddIn(const std::string& AddInID) {
  ProcScope scope(kAppGlobalsModule, "AppCAD_GetAddIn", {{"AddInID", AddInID}});
  CAD_AddIn found;
  try {
    if (AddInID.empty()) return found;
    auto& state = AppGlobals();
    if (!state.gAllAddInsRead) state.gAllAddInsRead = AppCAD_ReadAddIns(false);
    if (state.gAllAddInsRead) {
      const bool byClassId = IsClassId(AddInID);
      for (const auto& entry : state.gAllAddIns) {
        const std::string& id =
            byClassId ? entry.CLSID.String : (entry.IsCOM ? entry.ProgID : entry.key);
        if (platform::automation::EqualsNoCase(id, AddInID)) {
          found = entry;
          break;
        }
      }
    }
  } catch (...) {
    scope.ReportError();
    found = CAD_AddIn();
  }
  scope.Var("Found", !found.key.empty());
  return found;
}

bool AppCAD_IsStartUpAddIn(const std::string& AddInID) {
  ProcScope scope(kAppGlobalsModule, "AppCAD_IsStartUpAddIn", {{"AddInID", AddInID}});
  bool startUp = false;
  try {
    if (AddInID.empty()) return false;
    auto& state = AppGlobals();
    if (!state.gStartUpAddInsRead) state.gStartUpAddInsRead = AppCAD_ReadAddIns(true);
    if (state.gStartUpAddInsRead) {
      const bool byClassId = IsClassId(AddInID);
      for (const auto& entry : state.gStartUpAddIns) {
        if (platform::automation::EqualsNoCase(byClassId ? entry.CLSID.String : entry.key,
                                               AddInID)) {
          startUp = entry.LoadOnStartUp && !entry.InProcServer32.empty();
          break;
        }
      }
    }
  } catch (...) {
    scope.ReportError();
    startUp = false;
  }
  scope.Var("IsStartUpAddIn", startUp);
  return startUp;
}

}  // namespace nrvsw
