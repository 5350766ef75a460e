// The session reaches the drawings of models and the template reload through its slots. The
// session's members take read-only arguments, so the procedures write back into copies there.
#include "docops/mdlswDocMainFuncs.h"
#include "foundation/SharedNames.h"
#include "session/DocOperationSeams.h"

namespace nrvsw {

using platform::automation::ObjectRef;

namespace {

// NewDrawingFromModel and OpenDrawingFromModel take the same arguments.
template <ObjectRef (*Procedure)(const ObjectRef&, std::string&, std::string&, const std::string&,
                                 bool, bool)>
ObjectRef WithModelCopies(const ObjectRef& Model, const std::string& ModelFullName,
                          const std::string& ModelConfig, const std::string& ModelORXKEY,
                          bool IsLibraryPart, bool Silent) {
  std::string fullName = ModelFullName;
  std::string config = ModelConfig;
  return Procedure(Model, fullName, config, ModelORXKEY, IsLibraryPart, Silent);
}

}  // namespace

void InstallDrawingsFromModels() {
  auto& slots = TheDocOperations();
  slots.SW_NewDrawingFromModel = WithModelCopies<SW_NewDrawingFromModel>;
  slots.SW_OpenDrawingFromModel = WithModelCopies<SW_OpenDrawingFromModel>;
  slots.SW_NewDrawingDataSheetFromModel =
      [](const ObjectRef& Drawing, const std::string& SwDrawingFullName,
         const std::string& SwDrawingTitle, bool CopyFamilyDataSheetOnMultiConfigs, bool Silent) {
        std::string fullName = SwDrawingFullName;
        std::string title = SwDrawingTitle;
        return SW_NewDrawingDataSheetFromModel(Drawing, fullName, title,
                                               CopyFamilyDataSheetOnMultiConfigs, Silent);
      };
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
