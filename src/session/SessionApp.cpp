/*
 * Gives session code a checked way to the application object and reads one definition through it;
 * without that object both functions raise.
 */
#include "session/SessionApp.h"

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvsw {

clsApp& SessionApp() {
  // Checked on each call, since the reference returned cannot express a missing object.
  if (!ThisApp) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return *ThisApp;
}

bool SuppressOpenDocsOnFuncInfoDialogShown(std::int32_t DocType) {
  std::int32_t action = 2;
  std::int32_t type = 0;
  return platform::automation::CBool(
      SessionApp().GetInfo("SuppressOpenDocsOnFuncInfoDialogShown ", "", "", action, type, 0,
                           DocType, true, "", "", platform::automation::Variant::Nothing(), false));
}

}  // namespace nrvsw
