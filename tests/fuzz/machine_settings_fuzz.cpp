// The machine settings: a setting the machine cannot use is refused, and the settings written back
// read the same.
#include <stdexcept>

#include "fuzz/FuzzInput.h"
#include "platform/win/MachineSettings.h"

using platform::win::MachineSettings;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MachineSettings settings;
  try {
    settings = MachineSettings::FromIni(nrvfuzz::FileText(data, size));
  } catch (const std::invalid_argument&) {
    return 0;
  }
  const std::string written = settings.ToIni();
  nrvfuzz::ExpectSame("the machine settings", written, MachineSettings::FromIni(written).ToIni());
  return 0;
}
