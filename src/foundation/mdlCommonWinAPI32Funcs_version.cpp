/*
 * Keeps the Windows version in one record per library, filled on first demand, and passes caught
 * errors to the central handler under the module's name.
 */
#include "foundation/mdlCommonWinAPI32Funcs_version.h"

#include "foundation/Err.h"
#include "foundation/mdlAppErrorHandler.h"

namespace nrvsw::detail {

OsVersionState& OsVersion() {
  static auto* state = new OsVersionState();  // one per library, never destroyed
  return *state;
}

bool ReadOsVersion() {
  auto& state = OsVersion();
  if (!state.OsVersionReaded) {
    state.record = platform::win::OsVersionInfoA{};
    // GetVersionExA requires the structure size to be set beforehand.
    state.record.dwOSVersionInfoSize = 148;
    state.record.szCSDVersion = std::string(128, ' ');
    // A failure leaves the flag false, so the next call queries again.
    state.OsVersionReaded = platform::win::GetVersionExA(state.record) != 0;
  }
  return state.OsVersionReaded;
}

void ForwardWinApi32Error(const std::string& procName) {
  ReportCaughtError(kWinApi32Module, procName);
}

}  // namespace nrvsw::detail
