#include "host/HostVersion.h"

// Written at every build by BuiltCommit.cmake: NRV_LIBRARIES_VERSION and NRV_BUILT_COMMIT.
#include "HostBuiltCommit.h"

namespace nrvhost {

const char* const kLibrariesVersion = NRV_LIBRARIES_VERSION;
const char* const kBuiltCommit = NRV_BUILT_COMMIT;

}  // namespace nrvhost
