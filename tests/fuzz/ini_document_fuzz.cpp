// Ini files: any text reads; written back it reads the same, and a value set reads back as set.
// Each lookup walks the lines, as the profile functions do once per call: the entries of the first
// sections stand for the rest, so that a long file is still read many times a second.
#include <algorithm>

#include "fuzz/FuzzInput.h"
#include "platform/win/IniDocument.h"

using platform::win::IniDocument;

namespace {
constexpr std::size_t kLookedUp = 16;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  IniDocument ini = IniDocument::Parse(nrvfuzz::FileText(data, size));
  const std::string text = ini.ToText();
  const IniDocument again = IniDocument::Parse(text);
  nrvfuzz::ExpectSame("the ini text", text, again.ToText());
  const std::vector<std::string> sections = ini.SectionNames();
  if (sections != again.SectionNames()) nrvfuzz::Lost("the section names", text, again.ToText());
  for (std::size_t s = 0; s < std::min(sections.size(), kLookedUp); ++s) {
    const std::string& section = sections[s];
    if (ini.SectionLines(section) != again.SectionLines(section))
      nrvfuzz::Lost("a section", text, section);
    const std::vector<std::string> keys = ini.KeyNames(section);
    // A value as a lookup reads it, without its quotes.
    if (!keys.empty() && ini.Value(section, keys.back()) != again.Value(section, keys.back()))
      nrvfuzz::Lost("a value", section, keys.back());
  }
  ini.SetValue("Fuzz", "Key", "set value");
  if (ini.Value("Fuzz", "Key") != "set value") nrvfuzz::Lost("a value set", text, ini.ToText());
  return 0;
}
