#pragma once
// The seam table of the foundation (see foundation/Seam.h): what the log writer, the message box
// and the central error handler need of the application object and of the Norvane connection,
// which stand layers above them. The application core fills it at the library's start
// (InstallFoundationSeams, app/mdlAppGlobals.h). No entry is left empty on purpose.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Seam.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct FoundationSeams {
  static constexpr const char* kErrorSource = "nrvsw";
  using Variant = platform::automation::Variant;
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(FoundationSeams, Name, __VA_ARGS__)
#include "foundation/FoundationSeams.def"
#undef NRV_SEAM
};

FoundationSeams& TheFoundationSeams();

}  // namespace nrvsw
