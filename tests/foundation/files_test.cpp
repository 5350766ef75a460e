// File names and paths, folders, the current folder, drives, ini values, text files, attributes,
// date-time texts and the shell-execution warning.
#include <gtest/gtest.h>

#include "foundation/library_fixture.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/win/Disk.h"
#include "platform/win/FileStatements.h"

namespace {

using namespace nrvsw;
using platform::automation::Variant;

// Checks the helpers for paths, folders, ini values, text files, attributes and dates on a small
// test disk under a German locale. Path rules are plain string comparisons, partly from case
// tables; the disk tests create their files first and then look at the disk, the returned text or
// the log. Texts turns a returned list into a vector and also checks that its lower bound is 0, so
// lists compared through it are held to that as well. Failures that a helper reports instead of
// throwing are looked up in an opened log.
std::vector<std::string> Texts(const Variant& list) {
  std::vector<std::string> texts;
  EXPECT_EQ(list.AsArray().LBound(1), 0);
  for (const auto& element : list.AsArray().Elements()) texts.push_back(element.AsString());
  return texts;
}

class FilesTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {};

TEST_F(FilesTest, PathPieces) {
  // The two expected values belong to the flag true and false. A bare name has no folder in either
  // form, while for "\b" the folder is the backslash itself, so nothing is left without it.
  struct Case {
    const char* path;
    const char* withBackslash;
    const char* without;
  } folders[] = {{"C:\\a\\b.txt", "C:\\a\\", "C:\\a"},
                 {"b.txt", "", ""},
                 {"\\b", "\\", ""},
                 {"\\\\srv\\share\\x", "\\\\srv\\share\\", "\\\\srv\\share"}};
  for (const auto& c : folders) {
    EXPECT_EQ(GetFilePath(c.path, true), c.withBackslash) << c.path;
    EXPECT_EQ(GetFilePath(c.path, false), c.without) << c.path;
  }
  // The last dot of the whole path counts, even one in a folder name; with no dot the result is
  // empty.
  EXPECT_EQ(GetFileExtension("C:\\a.old\\b"), "old\\b");
  EXPECT_EQ(GetFileExtension("C:\\a\\b.c.sldprt"), "sldprt");
  EXPECT_EQ(GetFileExtension("C:\\a\\b"), "");

  EXPECT_EQ(SetTrailingBackslash(" C:\\a ", true), "C:\\a\\");
  EXPECT_EQ(SetTrailingBackslash("C:\\a\\", true), "C:\\a\\");
  // Only one backslash is taken off, so a doubled one leaves a single one behind.
  EXPECT_EQ(SetTrailingBackslash("C:\\a\\\\", false), "C:\\a\\");
  EXPECT_EQ(SetTrailingBackslash("C:\\a", false), "C:\\a");

  EXPECT_TRUE(IsUNCPath(" \\\\srv\\x"));
  EXPECT_FALSE(IsUNCPath("\\x"));
  // A root needs letter, colon and backslash, and the letter keeps its case. "C:" alone and
  // network paths give an empty text.
  EXPECT_EQ(GetDriveRoot("d:\\w\\x"), "d:\\");
  EXPECT_EQ(GetDriveRoot("C:"), "");
  EXPECT_EQ(GetDriveRoot("\\\\srv\\x"), "");
  EXPECT_EQ(CutDriveFromPath("C:\\a\\b"), "\\a\\b");
  EXPECT_EQ(CutDriveFromPath("a\\b"), "a\\b");
}

TEST_F(FilesTest, CompleteFileName) {
  // Only the drive is taken from the reference, not its folder: "f.txt" with "D:\w\x" becomes
  // "D:\f.txt". Names that already have a drive or a server stay as they are, and a reference
  // without a drive only leaves the name trimmed.
  struct Case {
    const char* name;
    const char* reference;
    const char* completed;
  } cases[] = {
      {"f.txt", "\\\\srv\\share\\x", "f.txt"},
      {"f.txt", "D:\\w\\x", "D:\\f.txt"},
      {"\\dir\\f.txt", "D:\\work\\x.sldasm", "D:\\dir\\f.txt"},
      {"C:\\f.txt", "D:\\w\\x", "C:\\f.txt"},
      {"\\\\srv\\s\\f.txt", "D:\\w\\x", "\\\\srv\\s\\f.txt"},
      {" f.txt ", "w\\x", "f.txt"},
      {"", "D:\\w", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompleteFileName(c.name, c.reference), c.completed) << c.name;
}

TEST_F(FilesTest, SplitFileName) {
  // The flags are passed as variables because the call changes them. Single choices win over
  // "all", which comes back false.
  bool folder = false, name = true, base = false, extension = true, all = true;
  EXPECT_EQ(Texts(SplitFileName("C:\\a\\b.txt", folder, name, base, extension, all, false)),
            (std::vector<std::string>{"C:\\a\\b.txt", "b.txt", "txt"}));
  EXPECT_FALSE(all);

  // With "all" as the only choice, every piece is returned and every flag comes back true.
  name = extension = false;
  all = true;
  EXPECT_EQ(Texts(SplitFileName("C:\\a\\b.txt", folder, name, base, extension, all, false)),
            (std::vector<std::string>{"C:\\a\\b.txt", "C:\\a", "b.txt", "b", "txt"}));
  EXPECT_TRUE(folder && name && base && extension && all);

  folder = true;
  name = base = extension = all = false;
  // The full name is the first element whatever is chosen. The last argument asks for a closing
  // backslash on the folder, so a name without a folder yields just "\".
  EXPECT_EQ(Texts(SplitFileName("b.txt", folder, name, base, extension, all, true)),
            (std::vector<std::string>{"b.txt", "\\"}));
  folder = false;
  EXPECT_EQ(Texts(SplitFileName("C:\\a\\README", folder, name, base, extension, all, true)),
            std::vector<std::string>{"C:\\a\\README"});
  base = extension = true;
  // A chosen piece that does not exist stays in the list as an empty text, so the positions after
  // it do not shift.
  EXPECT_EQ(Texts(SplitFileName("C:\\a\\README", folder, name, base, extension, all, true)),
            (std::vector<std::string>{"C:\\a\\README", "README", ""}));
}

TEST_F(FilesTest, MkSuperDirMakesTheMissingParentsOnly) {
  auto& disk = platform::win::TheDisk();
  // What follows the last backslash is taken as a file name, so only the folders above it are
  // made. The call with "C:\a\c\" below therefore makes c as well.
  MkSuperDir("C:\\a\\b\\f.txt", "Caller");
  EXPECT_TRUE(disk.Exists("C:\\a\\b"));
  EXPECT_FALSE(disk.Exists("C:\\a\\b\\f.txt"));
  MkSuperDir("C:\\a\\c\\", "Caller");
  EXPECT_TRUE(disk.Exists("C:\\a\\c"));
  MkSuperDir("C:\\a\\c\\", "Caller");  // exists: nothing to do, nothing reported
  MkSuperDir("f.txt", "Caller");
  EXPECT_EQ(App_LogBufferCount(), 0);
}

TEST_F(FilesTest, ErrorsNameTheCaller) {
  workspace_.MakeFolders("C:\\Logs");
  // Errors reach the log even with mode 0.
  App_SetLogMode(0);
  OpenLog("C:\\Logs\\log.txt");
  // A file stands where a folder would be needed, which makes the first MkSuperDir call fail.
  workspace_.WriteFile("C:\\file", "x");
  MkSuperDir("C:\\file\\sub\\f.txt", "Caller");  // path not found: skipped
  MkSuperDir("C:\\a|b\\f.txt", "Caller");        // a bad name: reported
  std::string missing = "C:\\missing";
  ChPath(missing, "");
  const std::string log = FileText("C:\\Logs\\log.txt");
  EXPECT_NE(log.find("mdlCommonHelperFuncs.MkSuperDir ( <- Caller)"), std::string::npos) << log;
  EXPECT_NE(log.find("mdlCommonHelperFuncs.ChPath ( <- )"), std::string::npos) << log;
  // First and last position agree, so the number is not in the log a second time for the skipped
  // path.
  EXPECT_EQ(log.find(" 76:"), log.rfind(" 76:"));  // only ChPath's
}

TEST_F(FilesTest, CurrentFolder) {
  workspace_.MakeFolders("C:\\Work\\Sub");
  // ChPath trims the caller's own string, which is why it needs a variable.
  std::string folder = "  C:\\Work  ";
  ChPath(folder, "");
  EXPECT_EQ(folder, "C:\\Work");
  EXPECT_EQ(platform::win::CurDir(), "C:\\Work");
  // Takes the path of a file and changes to its folder; the file itself need not exist.
  SetCurWinDir("C:\\Work\\Sub\\part.sldprt", "");
  EXPECT_EQ(platform::win::CurDir(), "C:\\Work\\Sub");
}

TEST_F(FilesTest, LogicalDrives) {
  EXPECT_EQ(Texts(GetLogicalDrivesList()), std::vector<std::string>{"C:\\"});
  nrvtest::TempWorkspace machine("[Drives]\nC=drives/C\nD=drives/D\n");
  EXPECT_EQ(Texts(GetLogicalDrivesList()), (std::vector<std::string>{"C:\\", "D:\\"}));
}

TEST_F(FilesTest, IniValues) {
  // Longer than the helper returns: of 300 characters 254 come back.
  const std::string longValue(300, 'v');
  workspace_.WriteFile("C:\\cfg.ini", "[Main]\r\nName = Welle \r\nLong=" + longValue +
                                          "\r\nEmpty=\r\n[Other]\r\nx=1\r\n");
  EXPECT_EQ(ReadIniValue("C:\\cfg.ini", "main", std::string("NAME")), "Welle");
  // A missing key, an empty value and a missing file all give an empty text, so a caller cannot
  // tell them apart.
  EXPECT_EQ(ReadIniValue("C:\\cfg.ini", "Main", std::string("None")), "");
  EXPECT_EQ(ReadIniValue("C:\\cfg.ini", "Main", std::string("Empty")), "");
  EXPECT_EQ(ReadIniValue("C:\\cfg.ini", "Main", std::string("Long")), longValue.substr(0, 254));
  EXPECT_EQ(ReadIniValue("C:\\missing.ini", "Main", std::string("Name")), "");
  const std::string nul(1, '\0');
  // Without a key the names in the section are listed, with U+0000 between them and none at the
  // end.
  EXPECT_EQ(ReadIniValue("C:\\cfg.ini", "Main", std::nullopt),
            "Name" + nul + "Long" + nul + "Empty");
}

TEST_F(FilesTest, TextFiles) {
  WriteTextFile("Größe\r\nzwei", "C:\\t.txt");
  // The file holds Windows-1252, one byte per umlaut, and gets a closing line break. The literal
  // is split because the "e" would otherwise be read as part of the hex escape.
  EXPECT_EQ(workspace_.ReadFile("C:\\t.txt"),
            "Gr\xF6\xDF"
            "e\r\nzwei\r\n");
  EXPECT_EQ(ReadTextFile("C:\\t.txt"), "Größe\r\nzwei\r\n");
  EXPECT_EQ(ReadTextFile("C:\\none.txt"), "");
  EXPECT_EQ(ReadTextFile(""), "");
  WriteTextFile("x", "");
  // A failed write leaves no file number open.
  EXPECT_THROW(WriteTextFile("x", "C:\\no\\t.txt"), platform::automation::RuntimeError);
  // Replaces the old content instead of appending to it.
  WriteTextFile("neu", "C:\\t.txt");
  EXPECT_EQ(ReadTextFile("C:\\t.txt"), "neu\r\n");
}

TEST_F(FilesTest, AttributesWithLogLines) {
  workspace_.MakeFolders("C:\\Logs");
  App_SetLogMode(NrvLogProcEntry + NrvLogProcExit);
  OpenLog("C:\\Logs\\log.txt");
  workspace_.WriteFile("C:\\r.txt", "x");
  EXPECT_NE(SetWinFileAttributes("C:\\r.txt", 1), 0);
  EXPECT_EQ(platform::win::GetAttr("C:\\r.txt") & 1, 1);
  EXPECT_EQ(SetWinFileAttributes("C:\\none.txt", 1), 0);
  const std::string log = FileText("C:\\Logs\\log.txt");
  EXPECT_NE(log.find("SetWinFileAttributes[begin ->]" + nrvtest::kSep + "lpFileName=\"C:\\r.txt\"" +
                     nrvtest::kSep + "dwFileAttributes=1"),
            std::string::npos)
      << log;
  // The 0 belongs to the second call, for the missing file; success gives a value other than 0.
  EXPECT_NE(log.find("SetWinFileAttributes[done <--]" + nrvtest::kSep + "ReturnValue=0"),
            std::string::npos);
}

TEST_F(FilesTest, DateTimeTexts) {
  namespace a = platform::automation;
  const double date = a::CDate(Variant("01.02.2026 08:09:10"));
  // Day, month, year and time are run together with leading zeros, on a 24-hour clock.
  EXPECT_EQ(GetNumberFromDateTime(date), "01022026080910");
  EXPECT_EQ(GetNumberFromDateTime(a::CDate(Variant("16.12.2026 22:30:05"))), "16122026223005");

  // The weekday is dropped and short dates are filled up; a text that is no date gives an empty
  // result.
  EXPECT_EQ(GetVbGeneralDateFromLongDateTime("Montag, 05.01.2026 09:00:00"), "05.01.2026 09:00:00");
  EXPECT_EQ(GetVbGeneralDateFromLongDateTime("5.1.2026"), "05.01.2026");
  EXPECT_EQ(GetVbGeneralDateFromLongDateTime("kein Datum"), "");
}

TEST_F(FilesTest, ShellExecuteWarnings) {
  ShellExecuteErrorHandler(31, "Öffnen von x.pdf");
  ShellExecuteErrorHandler(99, "Start");
  ASSERT_EQ(user_.Shown().size(), 2u);
  EXPECT_NE(user_.Shown()[0].text.find(
                "Öffnen von x.pdf\r\nThere is no association for the specified file type or if "
                "there is no association for the specified action within the file type."),
            std::string::npos)
      << user_.Shown()[0].text;
  // The mask keeps icon and buttons and drops higher flags such as the foreground one.
  EXPECT_EQ(user_.Shown()[0].style & 0xFF, vbExclamation);
  EXPECT_NE(user_.Shown()[1].text.find("Start\r\n"), std::string::npos);
}

}  // namespace
