// Reloading the definitions: the transfer-data definitions read again, their log mode applied,
// and the reload passed on to the other library.
#include <string>
#include <vector>

#include "definitions/DefinitionsSeams.h"
#include "definitions/AppDefinitionMembers.h"
#include "definitions/DefsShapes.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppDefs_state.h"
#include "foundation/Err.h"
#include "foundation/FoundationSeams.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "definitions/GuiReloadFunctions.h"
#include "definitions/ReloadIniDefsFunction.h"
#include "foundation/ScopeGuards.h"
#include "nrv/NrvAppProcs.h"

namespace nrvsw {

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "AppReloadIniDefs";
constexpr const char* kCadAddInName = "NrvSWAddIn";

using detail::App;

// Runs one step; an error is reported and the reload goes on with the next step.
template <typename Step>
void RunStep(Step&& step) {
  try {
    step();
  } catch (...) {
    detail::ReportDefsError(detail::kDefsModule, kProc);
  }
}

void LogReload(std::int32_t condition, bool isRecursiveCall, bool blockForwarding, bool success) {
  detail::DefsLog(condition,
                  detail::JoinParts({detail::Part("IsRecursiveCall", isRecursiveCall),
                                     detail::Part("BlockForwarding", blockForwarding),
                                     detail::Part("Success", success)}),
                  detail::kDefsModule, kProc);
}

}  // namespace

bool AppReloadIniDefs(bool& BlockForwarding) {
  auto& store = detail::DefsStore();
  bool Success = false;
  LogReload(NrvLogProcEntry, store.IsRecursiveCall, BlockForwarding, Success);
  if (store.IsRecursiveCall || !gNRV4CAD3D) {
    LogReload(NrvLogProcExit, store.IsRecursiveCall, BlockForwarding, Success);
    return false;
  }
  {
    FlagScope guard(store.IsRecursiveCall);
    Variant sessionDefs;
    bool reread = false;
    RunStep([&] {
      std::int32_t doc = DefsDocSession;
      std::int32_t action = DefsActionImport;
      std::int32_t type = DefsTypeSimple;
      std::int32_t object = DefsObjEngDoc;
      std::string noTempFile;
      bool reload = true;
      sessionDefs = App().Defs(doc, action, type, object, noTempFile, reload);
      reread = AppIniDefsFileRead();
    });
    if (!sessionDefs.IsEmpty()) {
      RunStep([&] {
        const std::string key = gNRV4CAD3D->IsOxaAddIn() ? "OXA_LogMode" : "SW_LogMode";
        std::int32_t action = DefsActionUpDate;
        std::int32_t type = DefsTypeSimple;
        const Variant info = App().GetInfo(key, "", "", action, type, DefsObjEngDoc, DefsDocSession,
                                           true, "", "", Variant::Missing(), false);
        const std::int32_t mode = info.IsEmpty() ? 0 : platform::automation::CLng(info);
        App().SetLogMode(mode);
        std::int32_t tracerMode = App().LogMode() & 255;
        gNRV4CAD3D->SetLogMode(tracerMode);
      });
    }
    if (BlockForwarding) {
      Success = reread;
    } else {
      // The other library counts as reached when the call went through (for the CAD-side add-in:
      // every answer but -2, "not asked"; the GUI function run there answers 0).
      bool reached = false;
      RunStep([&] {
        if (App().CAD_IsAddInSession()) {
          const Variant args(SafeArray::Of({Variant(true)}));
          gNRV4CAD3D->OxaCall(gNRV4CAD3D->OxaAppProgID(), kReloadIniDefsFunction, args, NrvEngDoc,
                              false, "", "", NrvCbCallReturn);
          reached = true;
        } else {
          // GUI function 95 of the CAD-side add-in reloads there without passing it back.
          const std::string function =
              kGuiMenuItemPrefix + std::to_string(kGuiFuncReloadIniDefsNotForwarded);
          constexpr std::int32_t kAddInNotAsked = -2;
          std::string noArgs;
          reached = CadCallBackAddIn(kCadAddInName, function, noArgs) != kAddInNotAsked;
        }
      });
      Success = reread || reached;
    }
  }
  LogReload(NrvLogProcExit, store.IsRecursiveCall, BlockForwarding, Success);
  return Success;
}

}  // namespace nrvsw
