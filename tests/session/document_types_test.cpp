// Document types and file names: the extension table with its log lines, extensions of a type,
// templates, type masks, selection views, and the user read from a document's lock file.
#include <gtest/gtest.h>

#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/FileLocks.h"
#include "session/mdlswFileFuncs.h"
#include "session/session_lists_fixture.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::CStr;

// Checks the functions that map extensions, file names and templates to numeric document types and
// back, and the lookup of a document's user. Tables of inputs run through a function in a loop;
// the log lines it wrote are then read with Logged and compared as a whole list, so the order and
// number of calls in a test count as well as the results. The lock file tests first put files into
// workspace_ and then ask for the document beside them.
class DocumentTypesTest : public ::testing::Test, protected nrvtest::world::StartedWorld {};

TEST_F(DocumentTypesTest, ExtensionsGiveTheirTypeAndLogWhatIsNoCadDocument) {
  struct Case {
    // Letter case does not matter ("Asm" gives 2), but nothing is trimmed: ".SLDPRT" with its
    // point and "SLDPRT " with its space both give 0.
    const char* extension;
    std::int32_t type;
    const char* logged;  // "" for no line
  } cases[] = {
      {"prt", 1, ""},
      {"Asm", 2, ""},
      {"sldDRW", 3, ""},
      {"SLDPRT", 1, ""},
      {"sdm", 4, "Text_182: sdm"},
      {"step", 0, "Text_182: step"},
      {"IGS", 0, "Text_182: IGS"},
      {"STP", 0, "Text_183: STP"},
      {"IGES", 0, "Text_183: IGES"},
      {"X_T", 0, "Text_183: X_T"},
      {".SLDPRT", 0, "Text_183: .SLDPRT"},
      {"SLDPRT ", 0, "Text_183: SLDPRT "},
      {"", 0, "Text_184"},
  };
  // Filled in table order. Cases with an empty text add nothing, so a stray line for "prt" would
  // fail the comparison too.
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(GetDocTypeByExtension(c.extension), c.type) << c.extension;
    if (*c.logged) expected.push_back(c.logged);
  }
  // Read before the file name checks below, so that nothing they log can enter this comparison.
  EXPECT_EQ(Logged("mdlswFileFuncs.GetDocTypeByExtension"), expected);
  // The extension of a file name is the text after its last point.
  EXPECT_EQ(GetDocTypeByFileName("C:\\Work\\Bracket.SLDPRT"), 1);
  // Only "bak" counts here; the SLDPRT before it is ignored.
  EXPECT_EQ(GetDocTypeByFileName("C:\\Work\\Bracket.SLDPRT.bak"), 0);
  // The last point stands in the folder name, and what follows it, "v2\Bracket", is no known
  // extension.
  EXPECT_EQ(GetDocTypeByFileName("C:\\Work.v2\\Bracket"), 0);
}

TEST_F(DocumentTypesTest, ExtensionsOfATypeInLongAndShortForm) {
  struct Case {
    std::int32_t type;
    const char* longForm;
    const char* shortForm;
  } cases[] = {{1, "SLDPRT", "PRT"}, {2, "SLDASM", "ASM"}, {3, "SLDDRW", "DRW"}, {4, "SDM", "SDM"},
               {0, "", ""},          {7, "", ""},          {-1, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetExtensionByDocType(c.type, false), c.longForm) << c.type;
    EXPECT_EQ(GetExtensionByDocType(c.type, true), c.shortForm) << c.type;
  }
  // Errors level: text 184 followed directly by the number.
  const std::vector<std::string> once = {"Text_182: 4",
                                         "Text_184"
                                         "0",
                                         "Text_183: 7", "Text_183: -1"};
  std::vector<std::string> expected;
  // The loop asks for each type twice, long and short form, so every line is expected as a
  // neighbouring pair: four texts become eight entries. Types 1 to 3 add none, while 4 is logged
  // although it has an extension.
  for (const auto& line : once) expected.insert(expected.end(), {line, line});
  EXPECT_EQ(Logged("mdlswFileFuncs.GetExtensionByDocType[Error -X-]"), expected);
}

TEST_F(DocumentTypesTest, TemplatesMasksAndSelectionViews) {
  struct Case {
    const char* file;
    std::int32_t type;
  } templates[] = {{"C:\\Vorlagen\\Teil.prtdot", 1}, {"Baugruppe.ASMDOT", 2},
                   {"C:\\V.1\\Zeichnung.DrwDot", 3}, {"C:\\Formate\\A3.slddrt", 3},
                   {"C:\\Formate\\a4.drt", 3},       {"C:\\Work\\Teil.sldprt", 0},
                   {"C:\\Vorlagen.prtdot\\Teil", 0}};
  // Only template extensions count: an ordinary "sldprt" gives 0, and so does ".prtdot" in a
  // folder name.
  for (const Case& c : templates) EXPECT_EQ(GetDocTypeByTemplate(c.file), c.type) << c.file;
  // For types 1 to 3 the mask is 1 shifted left by the type, so 3 gives 8. Other values fall back
  // to 1, even type 4, which does not give 16.
  const std::pair<std::int32_t, std::int32_t> masks[] = {{1, 2}, {2, 4}, {3, 8},
                                                         {0, 1}, {4, 1}, {-1, 1}};
  for (const auto& [type, bit] : masks) EXPECT_EQ(GetDocTypeFlag(type), bit) << type;
  EXPECT_EQ(GetSelectViewByDocType(1), "Auswahl_Part");
  EXPECT_EQ(GetSelectViewByDocType(2), "Auswahl_Assembly");
  EXPECT_EQ(GetSelectViewByDocType(3), "Auswahl_Drawing");
  EXPECT_EQ(GetSelectViewByDocType(4), "");
}

TEST_F(DocumentTypesTest, TheFileUserIsTheFirstLineOfTheLockFile) {
  // The lock file lies beside the document with "~$" before its name. It is written in
  // Windows-1252, so the "ü" checks the decoding as well.
  workspace_.WriteFile("C:\\Data\\~$Shaft.SLDPRT",
                       platform::automation::ToWindows1252("Jürgen Maier\r\nWS-CAD07\r\n"));
  EXPECT_EQ(CStr(GetFileUser("C:\\Data\\Shaft.SLDPRT")), "Jürgen Maier");
  // Without lock file, or with an empty first line: an empty string.
  EXPECT_EQ(CStr(GetFileUser("C:\\Data\\Other.SLDPRT")), "");
  workspace_.WriteFile("C:\\Data\\~$Empty.SLDPRT", "\r\nsomeone\r\n");
  EXPECT_EQ(CStr(GetFileUser("C:\\Data\\Empty.SLDPRT")), "");
  const auto exits = Logged("mdlswFileFuncs.GetFileUser[done <--]");
  // Stops the test here on a wrong count, because the entries are read by index below: one exit
  // line per call, in call order.
  ASSERT_EQ(exits.size(), 3u);
  EXPECT_EQ(exits[0],
            "DocFile=\"C:\\Data\\Shaft.SLDPRT\"\r\nCheckFile=\"C:\\Data\\~$Shaft.SLDPRT\"\r\n"
            "CheckFileExists=True\r\nFileUser=\"Jürgen Maier\"");
  EXPECT_NE(exits[1].find("CheckFileExists=False"), std::string::npos);
  EXPECT_EQ(Logged("mdlswFileFuncs.GetFileUser[begin ->]")[0],
            "DocFile=\"C:\\Data\\Shaft.SLDPRT\"");
}

TEST_F(DocumentTypesTest, ALockFileThatAnotherProcessWritesGivesAnEmptyUser) {
  workspace_.WriteFile("C:\\Data\\~$Shaft.SLDPRT", "mueller\r\n");
  // Declared outside the block so that the lock outlives the scope of the other party. It is taken
  // as 4711, while GetFileUser runs after that scope has ended.
  platform::win::FileLock writer;
  {
    platform::win::PartyScope other(4711);
    writer = platform::win::TheDisk().Lock("C:\\Data\\~$Shaft.SLDPRT",
                                           platform::win::LockMode::DenyWrite);
  }
  EXPECT_EQ(CStr(GetFileUser("C:\\Data\\Shaft.SLDPRT")), "");
  // The refused read is logged as one error, yet the caller only sees an empty string.
  EXPECT_EQ(Errors("mdlswFileFuncs.GetFileUser"), 1u);
  // The same call succeeds once the lock is gone, so the failed attempt must not be remembered.
  writer.Release();
  EXPECT_EQ(CStr(GetFileUser("C:\\Data\\Shaft.SLDPRT")), "mueller");
}

}  // namespace
}  // namespace nrvtest
