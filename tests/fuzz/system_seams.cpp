// The targets that run the system's own readers start with the foundation's seam table filled, as
// the library's start fills it: the log writer and the error handler then ask the application
// object (none here) as in a loaded library. The readers reach no other table.
#include "app/mdlAppGlobals.h"

namespace {
[[maybe_unused]] const bool kSeamsFilled = (nrvsw::InstallFoundationSeams(), true);
}  // namespace
