// The session reaches the new documents and the sheet-format choice through its slots. The
// session's new-document members take read-only arguments, so the procedures write back into
// copies there; the sheet-format member hands its arguments through by reference.
#include "docops/mdlswDocMainFuncs.h"
#include "foundation/SharedNames.h"
#include "session/DocOperationSeams.h"

namespace nrvsw {

using platform::automation::ObjectRef;

void InstallNewDocuments() {
  auto& slots = TheDocOperations();
  slots.SW_NewDoc2 = [](std::string FullFileName, Long DocType, bool SelectTemplate,
                        std::string DocTemplate, Long DwgTemplateType,
                        std::string CustomDwgTemplate, Long DwgPaperSize, double DwgPaperWidth,
                        double DwgPaperHeight) {
    return SW_NewDoc2(FullFileName, DocType, SelectTemplate, DocTemplate, DwgTemplateType,
                      CustomDwgTemplate, DwgPaperSize, DwgPaperWidth, DwgPaperHeight);
  };
  slots.SW_SelectSheetFormat = SW_SelectSheetFormat;
}

}  // namespace nrvsw
