#pragma once
// The document operations (open, save, close, new documents, templates) and the printing, export
// and publication procedures that the session reaches before their subsystems exist. Each owning
// subsystem fills its slots when the library loads; tests put doubles here. An empty slot raises
// error 438 naming the procedure, so that nothing takes a missing operation for a failure of its
// own. Parameters that a procedure writes back are T&; the rest are read only. The operations no
// test replaces are declared in session/DocOperationProcs.h.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Seam.h"
#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct DocOperationSeams {
  static constexpr const char* kErrorSource = "clsSldWorks4EDM";
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Long = nrvsw::Long;
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(DocOperationSeams, Name, __VA_ARGS__)
#include "session/DocOperationSeams.def"
#undef NRV_SEAM
};

DocOperationSeams& TheDocOperations();

}  // namespace nrvsw
