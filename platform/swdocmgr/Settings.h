#pragma once
// Settings of the simulated Document Manager installation, one per machine: the latest file
// version it reads (which decides the document interface generations it offers) and the failures
// that tests ask for. Tests reset them with ResetSettings.
#include <cstdint>

namespace platform::swdocmgr {

struct Settings {
  // The newest SolidWorks file version the library reads; newer files do not open.
  int latestSupportedFileVersion = 4100;
  // Creating the class factory fails with error 429, as for a library that is not installed.
  bool factoryCreationFails = false;
  // The application refuses its second interface (an older library).
  bool secondApplicationInterfaceRefused = false;
};

Settings& TheSettings();
void ResetSettings();

}  // namespace platform::swdocmgr
