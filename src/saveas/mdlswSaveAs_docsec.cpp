// SW_SaveAsNrvDocSec: Norvane makes a further document or data sheet for the record of a main
// document; the request is made here or handed to the Norvane-side library through Norvane.
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Members.h"
#include "platform/automation/Convert.h"
#include "saveas/mdlswSaveAs.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_filerows_seams.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// Asks for a further document or data sheet for a main document's record, by one of two routes.
// SW_SaveAsNrvDocSec first makes sure it has a file name, then either calls the record function
// directly or lets HandToNorvaneSide send the same five values through the Norvane connection.
// Errors are reported to the scope and not passed on, and neither route gives the caller a result.
constexpr char kModule[] = "mdlswSaveAs";
// Serves both as the name RunsInOtherLibrary is asked about and as the function name sent in
// OxaCall, so the two cannot drift apart.
constexpr const char* kFnName = "SaveAsNrvDocSec";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Built once for the entry lines and again for the exit lines, so both show the same names in the
// same order.
NameValues Lines(const std::string& MainDocFullName, const std::string& MainDocConfig,
                 const std::string& MainDocORXKEY, bool IsLibraryPart, bool CreateDataSheet) {
  return {{"MainDocFullName", Quoted(MainDocFullName)},
          {"MainDocConfig", Quoted(MainDocConfig)},
          {"MainDocORXKEY", MainDocORXKEY},
          {"IsLibraryPart", IsLibraryPart},
          {"CreateDataSheet", CreateDataSheet}};
}

void HandToNorvaneSide(const std::string& MainDocFullName, const std::string& MainDocConfig,
                       const std::string& MainDocORXKEY, bool IsLibraryPart, bool CreateDataSheet) {
  INRV4CAD3D& norvane = Existing(gNRV4CAD3D);
  // The arguments go by position, and the two flags travel as text made by CStr. Their order
  // matches that of the direct call.
  const Variant FuncArgs(SafeArray::Of(
      {Variant(MainDocFullName), Variant(MainDocConfig), Variant(MainDocORXKEY),
       Variant(CStr(Variant(IsLibraryPart))), Variant(CStr(Variant(CreateDataSheet)))}));
  norvane.OxaCall(norvane.OxaAppProgID(), kFnName, FuncArgs, NrvEngDoc, false, "", "",
                  NrvCbCallReturn);
}

}  // namespace

void SW_SaveAsNrvDocSec(const ObjectRef& MainDoc, std::string& MainDocFullName,
                        const std::string& MainDocConfig, std::string& MainDocORXKEY,
                        bool IsLibraryPart, bool CreateDataSheet) {
  ProcScope scope(
      kModule, "SW_SaveAsNrvDocSec",
      Lines(MainDocFullName, MainDocConfig, MainDocORXKEY, IsLibraryPart, CreateDataSheet),
      ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  try {
    // A name given by the caller wins over the document's path. The path is written back to the
    // caller's variable, and if it is empty too, nothing is requested.
    if (MainDocFullName.empty() && MainDoc) {
      MainDocFullName = CStr(platform::automation::CallMethod(MainDoc, "GetPathName"));
    }
    if (!MainDocFullName.empty()) {
      if (RunsInOtherLibrary(kFnName)) {
        HandToNorvaneSide(MainDocFullName, MainDocConfig, MainDocORXKEY, IsLibraryPart,
                          CreateDataSheet);
      } else {
        Seam(TheNrvRecordFuncs().NrvSaveAsDocSec, "NrvSaveAsDocSec")(
            MainDocFullName, MainDocConfig, MainDocORXKEY, IsLibraryPart, CreateDataSheet, "");
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  // The values are collected anew because MainDocFullName may have been filled in since entry.
  for (const NameValue& line :
       Lines(MainDocFullName, MainDocConfig, MainDocORXKEY, IsLibraryPart, CreateDataSheet)) {
    scope.Var(line.first, line.second);
  }
}

}  // namespace nrvsw
