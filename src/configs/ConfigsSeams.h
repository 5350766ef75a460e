#pragma once
// The seam table of the configuration functions (see foundation/Seam.h): the property transfer's
// pairs, which the property subsystem one layer up makes. The library's start fills it
// (InstallPropertyExport, docprops/mdlswDocInfos.h). No entry is left empty on purpose.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Seam.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct ConfigsSeams {
  static constexpr const char* kErrorSource = "nrvsw";
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(ConfigsSeams, Name, __VA_ARGS__)
#include "configs/ConfigsSeams.def"
#undef NRV_SEAM
};

ConfigsSeams& TheConfigsSeams();

}  // namespace nrvsw
