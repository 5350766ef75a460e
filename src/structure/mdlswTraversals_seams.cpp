#include "structure/mdlswTraversals_seams.h"

#include "platform/automation/Error.h"

namespace nrvsw {

TraversalSeams& TheTraversalSeams() {
  static TraversalSeams neighbours;
  return neighbours;
}

namespace detail {

namespace {
template <typename Slot>
const Slot& Filled(const Slot& slot, const char* name) {
  if (!slot) platform::automation::RaiseNotSupported("mdlswTraversals", name);
  return slot;
}
}  // namespace

bool SW_ExportSingleStructure(platform::automation::Variant& StructureList) {
  return Filled(TheTraversalSeams().SW_ExportSingleStructure, "SW_ExportSingleStructure")(
      StructureList);
}

platform::automation::Variant GetAllExtRefsInfo(const platform::automation::ObjectRef& Document) {
  return Filled(TheTraversalSeams().GetAllExtRefsInfo, "GetAllExtRefsInfo")(Document);
}

const decltype(TraversalSeams::IsSaveAsSourceFile)& IsSaveAsSourceFile() {
  return Filled(TheTraversalSeams().IsSaveAsSourceFile, "IsSaveAsSourceFile");
}

const decltype(TraversalSeams::ReplaceOrigWithSavedAsFile)& ReplaceOrigWithSavedAsFile() {
  return Filled(TheTraversalSeams().ReplaceOrigWithSavedAsFile, "ReplaceOrigWithSavedAsFile");
}

const decltype(TraversalSeams::RegisterLibraryPart)& RegisterLibraryPart() {
  return Filled(TheTraversalSeams().RegisterLibraryPart, "RegisterLibraryPart");
}

const decltype(TraversalSeams::SaveAsSingleComponent)& SaveAsSingleComponent() {
  return Filled(TheTraversalSeams().SaveAsSingleComponent, "SaveAsSingleComponent");
}

const decltype(TraversalSeams::SaveAsSingleComponentsExternalReferences)&
SaveAsSingleComponentsExternalReferences() {
  return Filled(TheTraversalSeams().SaveAsSingleComponentsExternalReferences,
                "SaveAsSingleComponentsExternalReferences");
}

}  // namespace detail
}  // namespace nrvsw
