// The CAD side of the application that both libraries share: the release of the session object,
// the add-in's connection notice, the visibility question and the CAD start options.
#include <string_view>

#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "app/mdlAppMainFuncs_state.h"
#include "definitions/mdlAppDefs.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::AppGlobals;
using detail::kAppGlobalsModule;
using platform::automation::Variant;

namespace {
constexpr std::int32_t NrvApplication = 2;

Variant StartOptionValue(const char* key) {
  return Existing(gNRV4CAD3D).ConfigValue(key, NrvApplication, "SolidWorks", "", false);
}

// A definitions info of the session without document (action 2, all types 0, in context).
Variant DefinitionInfo(const char* key) {
  std::int32_t defsType = 0;
  return AppGetInfo(key, "", "", 2, defsType, 0, 0, true, "", "", Variant::Missing(), false);
}

constexpr std::string_view kOptionPrefix = "AppCAD_";

// Reads the options on the first question (and again after a failed read).
template <typename T>
T StartOption(const char* procName, const T& option) {
  ProcScope scope(kAppGlobalsModule, procName);
  auto& state = AppGlobals();
  try {
    // Without a connection Norvane answers nothing: such a read is not kept, the next asks again.
    if (!state.gCadStartOptionsRead) {
      state.gCadStartOptionsRead = ReadCadStartOptions() && detail::NorvaneConnected();
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var(procName + kOptionPrefix.size(), option);  // the option's own name
  return option;
}
}  // namespace

void AppCAD_Terminate() {
  ProcScope scope(kAppGlobalsModule, "AppCAD_Terminate");
  if (!gSldWorks4EDM) return;
  // The session object's own end releases its add-in objects, event sinks and Document Manager
  // access object.
  for (auto release : {+[] { gSwApp = nullptr; }, +[] { gSldWorks4EDM = nullptr; }}) {
    try {
      release();
    } catch (...) {
      scope.ReportError();
    }
  }
}

void AppCAD_OnAddInConnected(bool StartedByApp) {
  ProcScope scope(kAppGlobalsModule, "AppCAD_OnAddInConnected", {{"StartedByApp", StartedByApp}});
  try {
    if (gSldWorks4EDM && gSldWorks4EDM->Session() && !gSldWorks4EDM->IsAddInSession() &&
        StartedByApp && AppCAD_DisableCreateObject()) {
      AppCAD_LoadStartUpAddIns();
    }
  } catch (...) {
    scope.ReportError();
  }
}

bool AppCAD_ForceVisibleDocOnOpening(const std::string& fileName, const std::string& ORXKEY) {
  ProcScope scope(kAppGlobalsModule, "AppCAD_ForceVisibleDocOnOpening",
                  {{"fileName", fileName}, {"ORXKEY", ORXKEY}});
  bool force = false;
  try {
    std::string key = ORXKEY;  // the caller keeps its key; a found one is not needed here
    force = Existing(gNRV4CAD3D).ForceVisibleDocOnOpening(fileName, key);
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("ForceVisibleDocOnOpening", force);
  return force;
}

bool AppCAD_DisableCreateObject() {
  return StartOption("AppCAD_DisableCreateObject", AppGlobals().DisableCreateObject);
}
bool AppCAD_AutomaticAppStart() {
  return StartOption("AppCAD_AutomaticAppStart", AppGlobals().AutomaticAppStart);
}
bool AppCAD_ShowProcessViewer() {
  return StartOption("AppCAD_ShowProcessViewer", AppGlobals().ShowProcessViewer);
}
std::int32_t AppCAD_WaitAfterAddInConnectedOnAppStart() {
  return StartOption("AppCAD_WaitAfterAddInConnectedOnAppStart",
                     AppGlobals().WaitAfterAddInConnectedOnAppStart);
}

bool ReadCadStartOptions() {
  ProcScope scope(kAppGlobalsModule, "ReadCadStartOptions");
  auto& state = AppGlobals();
  bool success = false;
  try {
    state.DisableCreateObject =
        platform::automation::CBool(StartOptionValue("DisableCreateObject"));
    state.AutomaticAppStart = platform::automation::CBool(StartOptionValue("AutomaticAppStart"));
    state.ShowProcessViewer = platform::automation::CBool(DefinitionInfo("ShowProcessViewer"));
    state.WaitAfterAddInConnectedOnAppStart =
        platform::automation::CLng(DefinitionInfo("WaitAfterAddInConnectedOnAppStart"));
    success = true;
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("ReadSuccess", success);
  return success;
}

}  // namespace nrvsw
