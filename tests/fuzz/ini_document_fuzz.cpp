// Ini files: any text reads; written back it reads the same, and a value set reads back as set.
#include "fuzz/FuzzInput.h"
#include "platform/win/IniDocument.h"

using platform::win::IniDocument;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  IniDocument ini = IniDocument::Parse(nrvfuzz::FileText(data, size));
  const std::string text = ini.ToText();
  const IniDocument again = IniDocument::Parse(text);
  nrvfuzz::ExpectSame("the ini text", text, again.ToText());
  for (const std::string& section : ini.SectionNames()) {
    for (const std::string& key : ini.KeyNames(section))
      if (ini.Value(section, key) != again.Value(section, key)) nrvfuzz::Lost("a value", section, key);
  }
  ini.SetValue("Fuzz", "Key", "set value");
  if (ini.Value("Fuzz", "Key") != "set value") nrvfuzz::Lost("a value set", text, ini.ToText());
  return 0;
}
