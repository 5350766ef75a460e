// Private profile strings with the Windows rules, as the system's ini reader calls them: a buffer
// of 255 blanks, the result cleaned of blanks and NULs around it.
#include "machine_fixture.h"
#include "platform/win/Disk.h"
#include "platform/win/FileStatements.h"
#include "platform/win/ProfileStrings.h"
#include "platform/win/WinError.h"

namespace nrvtest {
namespace {

using namespace platform::win;

// Reads and writes ini files by the Windows profile rules, with this text as the sample file. The
// fixture writes it to the simulated disk before each test, so changes made by one test do not
// reach the next. It holds the awkward cases on purpose: blanks around keys and values, both kinds
// of quotes, a key given twice, a comment that looks like a key, and bytes in Windows-1252. Reads
// go through a helper that cleans the buffer, or straight to the call where the exact count and
// NULs matter.
constexpr const char* kIni =
    "; BOM import\r\n"
    "[BOM_Import]\r\n"
    "  Benennung =  Bezeichnung  \r\n"
    "Menge=\"  Anzahl \"\r\n"
    "MENGE=second\r\n"
    "Teil='x'\r\n"
    "; Ma\xDF=not a key\r\n"
    "Ma\xDF=Abmessung \xE4\r\n"
    "\r\n"
    "[Other]\r\n"
    "k=v\r\n";

class ProfileStringTest : public MachineTest {
 protected:
  void SetUp() override { workspace_.WriteFile("C:\\Defs\\BOM.ini", kIni); }

  // What the system's ReadIniValue does with the buffer.
  static std::string Read(OptionalText section, OptionalText key,
                          std::string_view file = "C:\\Defs\\BOM.ini") {
    std::string buffer(255, ' ');
    std::uint32_t n = GetPrivateProfileStringA(section, key, std::nullopt, buffer, 255, file);
    if (n == 0) return {};
    // After the call the buffer holds the value, a NUL and then leftover blanks. Trimming blanks
    // first therefore stops at that NUL, and a blank at the end of the value itself survives: "
    // Anzahl " becomes "Anzahl ". NULs between the names of a list stay too, as only the outer
    // ones are removed.
    std::size_t first = buffer.find_first_not_of(' ');
    std::size_t last = buffer.find_last_not_of(' ');
    buffer = buffer.substr(first, last - first + 1);
    while (!buffer.empty() && buffer.back() == '\0') buffer.pop_back();
    while (!buffer.empty() && buffer.front() == '\0') buffer.erase(0, 1);
    return buffer;
  }
};

TEST_F(ProfileStringTest, ValuesFollowTheWindowsRules) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"bom_import", "BENENNUNG", "Bezeichnung"},  // case and surrounding blanks
      {"BOM_Import", "Menge", "Anzahl "},  // first duplicate, quotes removed (the reader trims)
      {"BOM_Import", "Teil", "x"},
      {"BOM_Import", "maß", "Abmessung ä"},  // read in Windows-1252
      {"BOM_Import", "; Maß", ""},           // comments are no keys
      {"BOM_Import", "none", ""},
      {"Missing", "k", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(Read(c.section, c.key), c.value);
  }
  std::string raw;
  // The count leaves out the closing NUL: two blanks, six letters and one blank make 9.
  EXPECT_EQ(GetPrivateProfileStringA("BOM_Import", "menge", "", raw, 20, "C:\\Defs\\BOM.ini"), 9u);
  EXPECT_EQ(raw.substr(0, 10), std::string("  Anzahl \0", 10));  // blanks inside the quotes stay
  // A missing key asks for all key names of the section. The key given twice appears once and the
  // comment not at all; 25 counts the ß as two bytes, since results come back in UTF-8.
  EXPECT_EQ(Read("BOM_Import", std::nullopt), std::string("Benennung\0Menge\0Teil\0Maß", 25));
  EXPECT_EQ(Read(std::nullopt, std::nullopt), std::string("BOM_Import\0Other", 16));
}

TEST_F(ProfileStringTest, DefaultsAndMissingFiles) {
  std::string buffer;
  SetLastError(0);
  // Blanks at the end of the default are dropped, so 4 characters are returned and not 7.
  EXPECT_EQ(GetPrivateProfileStringA("S", "k", "dflt   ", buffer, 20, "C:\\none.ini"), 4u);
  EXPECT_EQ(buffer.substr(0, 5), std::string("dflt\0", 5));
  EXPECT_EQ(GetLastError(), winerr::kFileNotFound);
  // The default stands in for a missing key only; a value that is there but has no digits gives 0.
  EXPECT_EQ(GetPrivateProfileIntA("Other", "k", 7, "C:\\Defs\\BOM.ini"), 0u);  // not a number
  EXPECT_EQ(GetPrivateProfileIntA("Other", "none", 7, "C:\\Defs\\BOM.ini"), 7u);
  // A name without a folder lies in the Windows folder.
  workspace_.WriteFile("C:\\Windows\\win.ini", "[Desktop]\r\nWallpaper=none\r\n");
  EXPECT_EQ(Read("Desktop", "Wallpaper", "WIN.INI"), "none");
}

TEST_F(ProfileStringTest, LongResultsAreCutToTheBuffer) {
  std::string longValue(300, 'v');
  ASSERT_NE(WritePrivateProfileStringA("Long", "key", longValue, "C:\\Defs\\BOM.ini"), 0);
  // Of 255 places one goes to the NUL, which leaves 254 of the 300 characters.
  EXPECT_EQ(Read("Long", "key"), std::string(254, 'v'));
  std::string buffer;
  // A list that is cut ends in two NULs, so 12 places give a count of 10: the nine letters of
  // Benennung and the NUL after it.
  EXPECT_EQ(GetPrivateProfileStringA("BOM_Import", std::nullopt, std::nullopt, buffer, 12,
                                     "C:\\Defs\\BOM.ini"),
            10u);
  EXPECT_EQ(buffer, std::string("Benennung\0\0\0", 12));
  EXPECT_EQ(GetPrivateProfileSectionA("Other", buffer, 10, "C:\\Defs\\BOM.ini"), 4u);
  EXPECT_EQ(buffer.substr(0, 5), std::string("k=v\0\0", 5));
  // Each name counts with its own NUL, 11 + 6 + 5 = 22; the extra NUL that ends the list is not
  // counted.
  EXPECT_EQ(GetPrivateProfileSectionNamesA(buffer, 100, "C:\\Defs\\BOM.ini"), 22u);
  EXPECT_EQ(buffer.substr(0, 23), std::string("BOM_Import\0Other\0Long\0\0", 23));
}

TEST_F(ProfileStringTest, WritingKeepsOtherLinesAndWritesWindows1252WithCrLf) {
  // Section and key are found in any case and keep the spelling they have in the file; only the
  // value is replaced, and its old quotes go.
  ASSERT_NE(WritePrivateProfileStringA("bom_import", "TEIL", "Stück", "C:\\Defs\\BOM.ini"), 0);
  // A new key goes below the last entry of its section, ahead of the blank line that separates the
  // next one.
  ASSERT_NE(WritePrivateProfileStringA("BOM_Import", "Neu", "n", "C:\\Defs\\BOM.ini"), 0);
  // No value means delete the key; the section header stays even when nothing is left under it.
  ASSERT_NE(WritePrivateProfileStringA("Other", "k", std::nullopt, "C:\\Defs\\BOM.ini"), 0);
  ASSERT_NE(WritePrivateProfileStringA("Added", "a", "1", "C:\\Defs\\BOM.ini"), 0);
  EXPECT_EQ(TheDisk().ReadBytes("C:\\Defs\\BOM.ini"),
            "; BOM import\r\n"
            "[BOM_Import]\r\n"
            "  Benennung =  Bezeichnung  \r\n"
            "Menge=\"  Anzahl \"\r\n"
            "MENGE=second\r\n"
            "Teil=St\xFC"
            "ck\r\n"
            "; Ma\xDF=not a key\r\n"
            "Ma\xDF=Abmessung \xE4\r\n"
            "Neu=n\r\n"
            "\r\n"
            "[Other]\r\n"
            "\r\n"
            "[Added]\r\n"
            "a=1\r\n");
  // No key means delete the whole section, header included.
  ASSERT_NE(WritePrivateProfileStringA("Other", std::nullopt, std::nullopt, "C:\\Defs\\BOM.ini"),
            0);
  EXPECT_EQ(Read(std::nullopt, std::nullopt), std::string("BOM_Import\0Added", 16));
  // Failures come back as 0 and the last error.
  EXPECT_EQ(WritePrivateProfileStringA("S", "k", "v", "C:\\None\\x.ini"), 0);
  EXPECT_EQ(GetLastError(), winerr::kPathNotFound);
  SetAttr("C:\\Defs\\BOM.ini", vbattr::kReadOnly);
  EXPECT_EQ(WritePrivateProfileStringA("S", "k", "v", "C:\\Defs\\BOM.ini"), 0);
  EXPECT_EQ(GetLastError(), winerr::kAccessDenied);
}

}  // namespace
}  // namespace nrvtest
