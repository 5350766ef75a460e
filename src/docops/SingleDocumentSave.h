#pragma once
// Saving one document into Norvane as a record of its own (SaveAsSingleDocument), as the document
// operations reach it. The save subsystem installs its procedure here when the library loads;
// while none is installed, a call raises error 438 instead of answering.
#include <functional>
#include <string>

#include "foundation/Seam.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// The one-document save's seam table: the save subsystem fills its entry at the library's start.
struct DocOpsSeams {
  static constexpr const char* kErrorSource = "nrvsw";
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(DocOpsSeams, Name, __VA_ARGS__)
#include "docops/DocOpsSeams.def"
#undef NRV_SEAM
};
DocOpsSeams& TheDocOpsSeams();

}  // namespace nrvsw
