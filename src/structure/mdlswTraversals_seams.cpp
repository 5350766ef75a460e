#include "structure/mdlswTraversals_seams.h"

namespace nrvsw {

TraversalSeams& TheTraversalSeams() {
  static auto* table = new TraversalSeams();
  return *table;
}

namespace detail {

bool SW_ExportSingleStructure(platform::automation::Variant& StructureList) {
  return Seam(TheTraversalSeams().SW_ExportSingleStructure,
              "SW_ExportSingleStructure")(StructureList);
}

platform::automation::Variant GetAllExtRefsInfo(const platform::automation::ObjectRef& Document) {
  return Seam(TheTraversalSeams().GetAllExtRefsInfo, "GetAllExtRefsInfo")(Document);
}

const decltype(TraversalSeams::IsSaveAsSourceFile)& IsSaveAsSourceFile() {
  return Seam(TheTraversalSeams().IsSaveAsSourceFile, "IsSaveAsSourceFile");
}

const decltype(TraversalSeams::ReplaceOrigWithSavedAsFile)& ReplaceOrigWithSavedAsFile() {
  return Seam(TheTraversalSeams().ReplaceOrigWithSavedAsFile, "ReplaceOrigWithSavedAsFile");
}

const decltype(TraversalSeams::RegisterLibraryPart)& RegisterLibraryPart() {
  return Seam(TheTraversalSeams().RegisterLibraryPart, "RegisterLibraryPart");
}

const decltype(TraversalSeams::SaveAsSingleComponent)& SaveAsSingleComponent() {
  return Seam(TheTraversalSeams().SaveAsSingleComponent, "SaveAsSingleComponent");
}

const decltype(TraversalSeams::SaveAsSingleComponentsExternalReferences)&
SaveAsSingleComponentsExternalReferences() {
  return Seam(TheTraversalSeams().SaveAsSingleComponentsExternalReferences,
              "SaveAsSingleComponentsExternalReferences");
}

}  // namespace detail
}  // namespace nrvsw
