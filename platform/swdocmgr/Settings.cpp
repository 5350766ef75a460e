#include "platform/swdocmgr/Settings.h"

namespace platform::swdocmgr {

Settings& TheSettings() {
  static auto* settings = new Settings();  // a platform singleton, never destroyed
  return *settings;
}

void ResetSettings() { TheSettings() = Settings(); }

}  // namespace platform::swdocmgr
