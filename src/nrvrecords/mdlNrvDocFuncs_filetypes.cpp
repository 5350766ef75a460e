/*
 * Builds the file type from the upper-cased extension with an optional suffix and prefix; an
 * extension other than the three it knows is logged as an error and gives an empty text.
 */
#include "app/clsApp.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

std::string NrvGetFileTypeByExtension(const std::string& Extension, bool IsFamily,
                                      bool IsConfiguration, bool IsLibraryPart) {
  const std::string upper = platform::automation::UCase(Extension);
  if (upper != "SLDPRT" && upper != "SLDASM" && upper != "SLDDRW") {
    // Without an application object the text's placeholder name is logged instead.
    const std::string unknownType = ThisApp ? ThisApp->Text(183) : "Text_183";
    NRV_LogMsg(NrvLogErrMsg, unknownType + ": " + Extension, "mdlNrvDocFuncs",
               "NrvGetFileTypeByExtension");
    return {};
  }
  std::string type = upper;
  // With all three flags set, "sldprt" becomes "STDSLDPRTFAM".
  if (IsFamily) {
    type += "FAM";
  } else if (IsConfiguration) {
    type += "CONFIG";
  }
  return IsLibraryPart ? "STD" + type : type;
}

}  // namespace nrvsw
