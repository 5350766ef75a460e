#pragma once
// The seam table of the Norvane connection layer (see foundation/Seam.h): what the connection
// object and its event listener need of the application core and of the CAD session, which stand
// layers above them. The library's start fills it (the application core and the session). No
// entry is left empty on purpose. The calls into the rest of the layer and the record functions go
// through nrv/NrvLayerSeams.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Seam.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct NrvSeams {
  static constexpr const char* kErrorSource = "nrvsw";
  using Variant = platform::automation::Variant;
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(NrvSeams, Name, __VA_ARGS__)
#include "nrv/NrvSeams.def"
#undef NRV_SEAM
};

NrvSeams& TheNrvSeams();

}  // namespace nrvsw
