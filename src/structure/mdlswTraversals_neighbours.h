#pragma once
// The routines of the save into Norvane and of the structure export that the traversal calls.
// Their subsystems fill the slots when the library loads; tests put doubles here. An empty slot
// raises error 438 naming the routine.
#include <functional>

#include "platform/automation/Variant.h"

namespace nrvsw {

struct TraversalNeighbours {
  // Hands one assembly's, part's or drawing's structure list to Norvane.
  std::function<bool(platform::automation::Variant& StructureList)> SW_ExportSingleStructure;
  // (external reference name, list of externally referenced files); not an array after an error.
  std::function<platform::automation::Variant(const platform::automation::ObjectRef& Document)>
      GetAllExtRefsInfo;
};

TraversalNeighbours& TheTraversalNeighbours();

namespace detail {
bool SW_ExportSingleStructure(platform::automation::Variant& StructureList);
platform::automation::Variant GetAllExtRefsInfo(const platform::automation::ObjectRef& Document);
}  // namespace detail

}  // namespace nrvsw
