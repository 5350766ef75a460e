// Every suite of the system's own code starts with the seam tables of the definitions and the
// connection layer filled, as the library's start fills them: the definitions and the connection
// see the application object, the connection object and the session object that a test sets up,
// as they do in a loaded library. (What the log writer and the error handler ask of the
// application core is resolved when the library links.)
#include "app/mdlAppGlobals.h"
#include "session/SessionAppSeams.h"

namespace {
[[maybe_unused]] const bool kSeamsFilled =
    (nrvsw::InstallDefinitionsSeams(), nrvsw::InstallNrvSeams(), nrvsw::InstallSessionSeams(),
     true);
}  // namespace
