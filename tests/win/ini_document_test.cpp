// The text of an ini file: its lines under every line end, and the names of sections and keys,
// each once in file order without regard to case.
#include "platform/win/IniDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::win::IniDocument;
using Names = std::vector<std::string>;

TEST(IniDocument, LinesEndWithCrLfLfOrCrAndAreWrittenWithCrLf) {
  const struct {
    const char* text;
    const char* written;
  } cases[] = {
      {"[A]\r\nk=v\r\n", "[A]\r\nk=v\r\n"},
      {"[A]\nk=v", "[A]\r\nk=v\r\n"},                  // the last line without its end
      {"[A]\rk=v\r\r\n\n", "[A]\r\nk=v\r\n\r\n\r\n"},  // CR alone, then CR LF, then LF
      {"\r\n", "\r\n"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const IniDocument ini = IniDocument::Parse(c.text);
    EXPECT_EQ(ini.ToText(), c.written);
  }
  EXPECT_EQ(IniDocument::Parse("[A]\rk=v").Value("a", "K"), "v");
}

TEST(IniDocument, NamesComeOnceInFileOrderWithTheirFirstSpelling) {
  const IniDocument ini = IniDocument::Parse(
      "[Maße]\r\nLänge=1\r\nLÄNGE=2\r\nbreite=3\r\n"
      "[Other]\r\nk=v\r\n"
      "[MASSE]\r\n"     // another name: "ß" has no capital here
      "[MAẞE]\r\n"      // nor does the capital sharp s fold to "ß"
      "[  maSSe ]\r\n"  // blanks around a name are no part of it
      "[MAßE]\r\nBreite=4\r\n"
      "[\xC3]\r\n[\xC3]\r\n");  // a malformed byte names one section
  EXPECT_EQ(ini.SectionNames(), (Names{"Maße", "Other", "MASSE", "MAẞE", "\xC3"}));
  EXPECT_EQ(ini.KeyNames("maße"), (Names{"Länge", "breite"}));
  EXPECT_EQ(ini.Value("MAßE", "LÄNGE"), "1");
}

}  // namespace
