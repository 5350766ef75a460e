/*
 * Asks the C++ runtime for the thread's exception globals and caches the pointer, which
 * UncaughtErrors then reads directly.
 */
#include "foundation/UncaughtErrors.h"

#ifdef NRV_ITANIUM_EH_GLOBALS
#include <cxxabi.h>

namespace nrvsw::detail {

const ThreadEhGlobals* FindThreadEhGlobals() {
  threadEhGlobals = reinterpret_cast<const ThreadEhGlobals*>(abi::__cxa_get_globals());
  return threadEhGlobals;
}

}  // namespace nrvsw::detail
#endif
