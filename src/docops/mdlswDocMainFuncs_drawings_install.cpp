// The session reaches the template reload through its slot. The session's member takes read-only
// arguments, so the procedure writes back into copies there.
#include "docops/mdlswDocMainFuncs.h"
#include "foundation/SharedNames.h"
#include "session/DocOperationSeams.h"

namespace nrvsw {

using platform::automation::ObjectRef;

void InstallDrawingsFromModels() {
  auto& slots = TheDocOperations();
  slots.SW_ReloadDrawingTemplate = [](const ObjectRef& Drawing, const std::string& DocFullName,
                                      const std::string& CustomDwgTemplate, Long DwgTemplateType,
                                      Long DwgPaperSize, double DwgPaperWidth,
                                      double DwgPaperHeight, bool Silent) {
    std::string fullName = DocFullName;
    std::string customTemplate = CustomDwgTemplate;
    return SW_ReloadDrawingTemplate(Drawing, fullName, customTemplate, DwgTemplateType,
                                    DwgPaperSize, DwgPaperWidth, DwgPaperHeight, Silent);
  };
}

}  // namespace nrvsw
