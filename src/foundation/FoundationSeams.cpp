#include "foundation/FoundationSeams.h"

#include "platform/automation/Error.h"

namespace nrvsw {

FoundationSeams& TheFoundationSeams() {
  static auto* table = new FoundationSeams();
  return *table;
}

namespace detail {
void RaiseEmptySeam(const char* entry) { platform::automation::RaiseNotSupported("nrvsw", entry); }
}  // namespace detail

}  // namespace nrvsw
