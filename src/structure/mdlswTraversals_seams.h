#pragma once
// The routines of the save into Norvane and of the structure export that the traversal calls.
// Their subsystems fill the slots when the library loads; tests put doubles here. An empty slot
// raises error 438 naming the routine. Saving one document goes through the save subsystem's own
// slot (docops/SingleDocumentSave.h).
#include <functional>
#include <string>
#include <vector>

#include "foundation/Seam.h"

#include "platform/automation/Variant.h"

namespace nrvsw {

struct TraversalSeams {
  static constexpr const char* kErrorSource = "mdlswTraversals";
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(TraversalSeams, Name, __VA_ARGS__)
#include "structure/TraversalSeams.def"
#undef NRV_SEAM
};

TraversalSeams& TheTraversalSeams();

}  // namespace nrvsw
