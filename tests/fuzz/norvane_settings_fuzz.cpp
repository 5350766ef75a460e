// Norvane's settings file and its text files: a line Norvane cannot use is refused, anything else
// reads.
#include <map>
#include <stdexcept>

#include "fuzz/FuzzInput.h"
#include "platform/norvane/NorvaneSettings.h"

namespace norvane = platform::norvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = nrvfuzz::FileText(data, size);
  try {
    norvane::NorvaneSettings settings = norvane::ParseNorvaneSettings(text);
    (void)settings.InitialVariables();
    (void)settings.MainWindowTitle();
  } catch (const std::invalid_argument&) {
  }
  try {
    std::map<std::int32_t, std::string> texts;
    norvane::ParseNorvaneTextFile(text, texts);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
