/*
 * Turns a call through an empty seam entry into the automation layer's not-supported error.
 */
#include "foundation/Seam.h"

#include "platform/automation/Error.h"

namespace nrvsw::detail {

void RaiseEmptySeam(const char* source, const char* entry) {
  platform::automation::RaiseNotSupported(source, entry);
}

}  // namespace nrvsw::detail
