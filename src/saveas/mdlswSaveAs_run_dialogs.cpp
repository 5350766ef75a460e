// Norvane's save dialogs in the series mode of a save pass: switched on before the pass and back
// afterwards, when Norvane is told that the series of new documents is ready.
#include "foundation/ProcScope.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "nrv/INRV4CAD3D.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"

namespace nrvsw {

using namespace detail;

void EnableSaveAllKnobAndSaveAsDialogs(bool DoSaveAsCopy) {
  ProcScope scope(kSaveAsModule, "EnableSaveAllKnobAndSaveAsDialogs",
                  {{"DoSaveAsCopy", DoSaveAsCopy}});
  try {
    if (DoSaveAsCopy) return;
    NrvSetEnvVar("ImportDocumentSilent", "0");
    NrvSetEnvVar("NrvStdPartMode", "1");
  } catch (...) {
    scope.ReportError();
  }
}

void DisableSaveAllKnobAndSaveAsDialogs(bool DoSaveAsCopy) {
  ProcScope scope(kSaveAsModule, "DisableSaveAllKnobAndSaveAsDialogs",
                  {{"DoSaveAsCopy", DoSaveAsCopy}});
  try {
    if (DoSaveAsCopy) return;
    const auto silent =
        Existing(gNRV4CAD3D).ConfigValue("ImportDocumentSilent", NrvGlobalVar, "", "", false);
    if (IsTrueValue(silent))
      NrvCallFunc("NewToNrvReady", platform::automation::Variant::Missing(), NrvEngDoc, false);
    else
      NrvSetEnvVar("ImportDocumentSilent", "");
  } catch (...) {
    scope.ReportError();
  }
}

}  // namespace nrvsw
