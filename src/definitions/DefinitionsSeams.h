#pragma once
// The seam table of the definitions (see foundation/Seam.h): the call-string evaluator and the
// application core's connection type, both of which stand layers above the definitions. The
// library's start fills it (InstallSharedClasses: the call-string subsystem and the application
// core). No entry is left empty on purpose. The connection as the application core makes it and
// the CAD-side add-in that a reload is passed on to: nrv/NrvAppProcs.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Seam.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct DefinitionsSeams {
  static constexpr const char* kErrorSource = "nrvsw";
  using Variant = platform::automation::Variant;
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(DefinitionsSeams, Name, __VA_ARGS__)
#include "definitions/DefinitionsSeams.def"
#undef NRV_SEAM
};

DefinitionsSeams& TheDefinitionsSeams();

// Evaluates through the filled entry; error 438 naming the evaluator while it is empty.
DefinitionsSeams::ObjectValueByCallStringSignature EvaluateObjectValueByCallString;

}  // namespace nrvsw
