#include "structure/mdlswTraversals_neighbours.h"

#include "platform/automation/Error.h"

namespace nrvsw {

TraversalNeighbours& TheTraversalNeighbours() {
  static TraversalNeighbours neighbours;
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
  return Filled(TheTraversalNeighbours().SW_ExportSingleStructure, "SW_ExportSingleStructure")(
      StructureList);
}

platform::automation::Variant GetAllExtRefsInfo(const platform::automation::ObjectRef& Document) {
  return Filled(TheTraversalNeighbours().GetAllExtRefsInfo, "GetAllExtRefsInfo")(Document);
}

const decltype(TraversalNeighbours::IsSaveAsSourceFile)& IsSaveAsSourceFile() {
  return Filled(TheTraversalNeighbours().IsSaveAsSourceFile, "IsSaveAsSourceFile");
}

const decltype(TraversalNeighbours::ReplaceOrigWithSavedAsFile)& ReplaceOrigWithSavedAsFile() {
  return Filled(TheTraversalNeighbours().ReplaceOrigWithSavedAsFile, "ReplaceOrigWithSavedAsFile");
}

const decltype(TraversalNeighbours::RegisterLibraryPart)& RegisterLibraryPart() {
  return Filled(TheTraversalNeighbours().RegisterLibraryPart, "RegisterLibraryPart");
}

const decltype(TraversalNeighbours::SaveAsSingleComponent)& SaveAsSingleComponent() {
  return Filled(TheTraversalNeighbours().SaveAsSingleComponent, "SaveAsSingleComponent");
}

const decltype(TraversalNeighbours::SaveAsSingleComponentsExternalReferences)&
SaveAsSingleComponentsExternalReferences() {
  return Filled(TheTraversalNeighbours().SaveAsSingleComponentsExternalReferences,
                "SaveAsSingleComponentsExternalReferences");
}

}  // namespace detail
}  // namespace nrvsw
