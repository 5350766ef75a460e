#pragma once
// The property exchange and the component procedures that the session object's document members
// reach before their subsystems exist. Each owning subsystem fills its slots when the library
// loads; tests put doubles here. An empty slot raises error 438 naming the procedure. Parameters
// that a procedure writes back are T&; the rest are read only. The procedures no test replaces
// are declared in session/PropertyAndComponentProcs.h.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Seam.h"
#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct PropertyAndComponentSeams {
  static constexpr const char* kErrorSource = "clsSldWorks4EDM";
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Long = nrvsw::Long;
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(PropertyAndComponentSeams, Name, __VA_ARGS__)
#include "session/PropertyAndComponentSeams.def"
#undef NRV_SEAM
};

PropertyAndComponentSeams& ThePropertyAndComponentSeams();

}  // namespace nrvsw
