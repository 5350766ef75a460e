/*
 * Holds the definitions of the library's global variables and the single AppGlobalsState that
 * callers share by reference.
 */
#include "app/mdlAppGlobals_state.h"

#include "app/mdlAppGlobals.h"
#include "foundation/Err.h"
#include "foundation/mdlAppErrorHandler.h"

namespace nrvsw {

std::string gLibFolder;
std::int32_t gConnectType = 0;
bool gAppDebug = false;
std::int32_t DiagnosticLogMode = 0;
std::vector<std::string> DiagnosticLogFuncNames;
std::string gAccessKey;
platform::automation::ObjectRef gSwApp;
platform::automation::ObjectRef gNrvEventListener;

namespace detail {

AppGlobalsState& AppGlobals() {
  // Allocated on first use and not deleted, so references to it stay valid during static
  // destruction.
  static auto* state = new AppGlobalsState();
  return *state;
}

void ReportAppGlobalsError(const char* procName) { ReportCaughtError(kAppGlobalsModule, procName); }

}  // namespace detail

}  // namespace nrvsw
