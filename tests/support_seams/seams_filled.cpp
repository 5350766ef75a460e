// Every suite of the system's own code starts with the definitions' seam table filled, as the
// library's start fills it: the definitions see the application object that a test sets up, as
// they do in a loaded library. (What the log writer, the error handler, the connection layer and
// the definitions ask of the application core and the session object is resolved when the
// library links.)
#include "app/mdlAppGlobals.h"

namespace {
[[maybe_unused]] const bool kSeamsFilled = (nrvsw::InstallDefinitionsSeams(), true);
}  // namespace
