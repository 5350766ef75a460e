#include "docops/mdlswDocMainFuncs_state.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvsw::detail {

namespace {
// Norvane's key type of the application's own settings.
constexpr std::int32_t kNrvApplication = 2;
}  // namespace

bool AddDocPathsToSearchRules() {
  const platform::automation::Variant setting =
      Existing(gNRV4CAD3D)
          .ConfigValue("AddDocPathsToSearchRules", kNrvApplication, "SolidWorks", "", false);
  if (platform::automation::CStr(setting).empty()) return false;
  bool on = false;
  // A value that does not convert leaves the search folders alone, as an empty one does.
  try {
    on = platform::automation::CBool(setting);
  } catch (const platform::automation::RuntimeError&) {
    on = false;
  }
  return on;
}

}  // namespace nrvsw::detail
