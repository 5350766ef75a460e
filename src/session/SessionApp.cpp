#include "session/SessionApp.h"

#include "platform/automation/Error.h"

namespace nrvsw {

clsApp& SessionApp() {
  if (!ThisApp) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return *ThisApp;
}

}  // namespace nrvsw
