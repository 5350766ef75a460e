// The basic helpers: emptiness, file names, the time as text, moving and appending files, NUL
// characters, the computer's name and language ids.
#include <gtest/gtest.h>

#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "foundation/library_fixture.h"
#include "platform/automation/Dispatch.h"
#include "platform/win/Disk.h"
#include "support/error_of.h"

namespace {

using namespace nrvsw;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

// The base supplies the clock, the workspace and the simulated machine that the tests below work
// on.
class BasicHelpersTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {};

TEST_F(BasicHelpersTest, IsEmptyOrUnDim) {
  // The zero value of each type counts as empty, but Null does not, nor does a text with any
  // character in it, such as "0" or a blank. {0, 0} is a list with dimensions but no elements.
  struct Case {
    const char* what;
    Variant value;
    bool empty;
  } cases[] = {
      {"Empty", Variant(), true},
      {"Nothing", Variant::Nothing(), true},
      {"empty string", Variant(""), true},
      {"0", Variant(0), true},
      {"0.0", Variant(0.0), true},
      {"False", Variant(false), true},
      {"date 0", Variant::Date(0.0), true},
      {"missing", Variant::Missing(), true},
      {"undimensioned", Variant(SafeArray()), true},
      {"no elements", Variant(SafeArray(VarType::Variant, {{0, 0}})), true},
      {"Null", Variant::Null(), false},
      {"blank", Variant(" "), false},
      {"text 0", Variant("0"), false},
      {"1", Variant(1), false},
      {"object", Variant(std::make_shared<platform::automation::Dispatch>()), false},
      {"array", Variant(SafeArray::Of({1})), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsEmptyOrUnDim(c.value), c.empty) << c.what;
}

TEST_F(BasicHelpersTest, FileNames) {
  // The name is what follows the last backslash: the whole text if there is none, and nothing if
  // the path ends in one.
  EXPECT_EQ(GetFileName("C:\\a\\b.txt"), "b.txt");
  EXPECT_EQ(GetFileName("b.txt"), "b.txt");
  EXPECT_EQ(GetFileName("C:\\a\\"), "");
  EXPECT_EQ(GetFileName("C:\\Öl\\Größe.sldprt"), "Größe.sldprt");
  // The backslash is sought in the trimmed text, its position taken in the untrimmed one: the
  // same for ASCII and other texts.
  EXPECT_EQ(GetFileName("  C:\\a\\b.txt "), "a\\b.txt ");
  // In the trimmed text the last backslash is character 5; dropping five characters from the
  // untrimmed text removes the two blanks and "C:\". The ä has to count as one character for this
  // to come out right.
  EXPECT_EQ(GetFileName("  C:\\ä\\b.txt "), "ä\\b.txt ");
  EXPECT_EQ(GetFileName("   "), "   ");
  EXPECT_EQ(GetFileName(""), "");
  // Only the last dot ends the base name, and a name without a dot is returned whole.
  EXPECT_EQ(GetFileBaseName("C:\\a\\b.c.txt"), "b.c");
  EXPECT_EQ(GetFileBaseName("C:\\a\\README"), "README");
}

TEST_F(BasicHelpersTest, TimeOfDay) {
  // Adds 5 minutes, 3 seconds and 42 milliseconds to a clock that stands at 08:00. The first flag
  // of GetTime selects the time one hour ahead, the second adds the milliseconds.
  runtime_.Clock().AdvanceMillis((5 * 60 + 3) * 1000 + 42);
  EXPECT_EQ(GetTime(true, false), "09:05:03");
  EXPECT_EQ(GetTime(false, true), "08:05:03,042");
  // The optional arguments replace the default separators, two colons and a comma.
  EXPECT_EQ(GetTime(true, true, Variant("-"), Variant("-"), Variant(".")), "09-05-03.042");
}

TEST_F(BasicHelpersTest, FileMove) {
  auto& disk = platform::win::TheDisk();
  // Starts as true so that the check for false shows the call sets it.
  bool deleteFailed = true;
  workspace_.WriteFile("C:\\a\\empty.txt", "");
  // With the third argument false, an empty source is deleted and no target appears, yet the call
  // reports success. With true, below, the empty file does arrive at the target.
  EXPECT_TRUE(FileMove("C:\\a\\empty.txt", "C:\\b.txt", false, deleteFailed));
  EXPECT_FALSE(deleteFailed);
  EXPECT_FALSE(disk.Exists("C:\\a\\empty.txt"));
  EXPECT_FALSE(disk.Exists("C:\\b.txt"));

  workspace_.WriteFile("C:\\a\\empty.txt", "");
  EXPECT_TRUE(FileMove("C:\\a\\empty.txt", "C:\\b.txt", true, deleteFailed));
  EXPECT_TRUE(disk.Exists("C:\\b.txt"));
  EXPECT_FALSE(disk.Exists("C:\\a\\empty.txt"));

  workspace_.WriteFile("C:\\a\\full.txt", "data");
  {
    // The lock is taken as party 2 and the move runs as party 0, so it meets someone else's lock.
    // The target must exist for this, and the previous move created it.
    platform::win::PartyScope other(2);
    auto lock = disk.Lock("C:\\b.txt", platform::win::LockMode::DenyWrite);
    platform::win::PartyScope back(0);
    EXPECT_FALSE(FileMove("C:\\a\\full.txt", "C:\\b.txt", false, deleteFailed));
  }
  // A move that fails must leave the source and its content in place.
  EXPECT_EQ(workspace_.ReadFile("C:\\a\\full.txt"), "data");

  // A missing source reaches the caller.
  EXPECT_EQ(
      nrvtest::ErrorOf([&] { FileMove("C:\\a\\none.txt", "C:\\b.txt", false, deleteFailed); }), 53);
}

TEST_F(BasicHelpersTest, FileAppendCopiesLinesAndDeletesTheSource) {
  workspace_.WriteFile("C:\\src.txt", "one\r\ntwo");
  workspace_.MakeFolders("C:\\Logs");
  OpenLog("C:\\Logs\\log.txt");
  // The target is the number of an open file, so the log has to be opened first. The last source
  // line has no line end, but the lines are written one by one and each gets one.
  FileAppend("C:\\src.txt", ErrLogFileNo());
  platform::win::Close(ErrLogFileNo());
  EXPECT_EQ(workspace_.ReadFile("C:\\Logs\\log.txt"), "one\r\ntwo\r\n");
  EXPECT_FALSE(platform::win::TheDisk().Exists("C:\\src.txt"));
}

TEST_F(BasicHelpersTest, AttributesWriteEntryAndExitLines) {
  // The two modes are flags and are added to get both the entry and the exit lines.
  App_SetLogMode(NrvLogProcEntry + NrvLogProcExit);
  workspace_.MakeFolders("C:\\Logs");
  OpenLog("C:\\Logs\\log.txt");
  // Windows reports invalid attributes as all bits set, which is -1 as a signed 32-bit number.
  // FileExists, on the next line, is true for a folder as well.
  EXPECT_EQ(GetWinFileAttributes("C:\\none.txt"), -1);
  EXPECT_TRUE(FileExists("C:\\Logs"));
  const std::string log = FileText("C:\\Logs\\log.txt");
  const std::string entry = "mdlCommonHelperFuncs.GetWinFileAttributes[begin ->]" + nrvtest::kSep +
                            "lpFileName=\"C:\\none.txt\"\r\n";
  const std::string exit = "mdlCommonHelperFuncs.GetWinFileAttributes[done <--]" + nrvtest::kSep +
                           "FileAttributes=-1" + nrvtest::kSep + "lpFileName=\"C:\\none.txt\"\r\n";
  EXPECT_NE(log.find(entry), std::string::npos) << log;
  EXPECT_NE(log.find(exit), std::string::npos) << log;
}

TEST_F(BasicHelpersTest, TrimNullChars) {
  // Built by count, because a string made from the literal "\0" would end at once and be empty.
  const std::string nul(1, '\0');
  EXPECT_EQ(TrimNullChars("  name" + nul + nul + "  ").AsString(), "name");
  EXPECT_EQ(TrimNullChars(nul + "a" + nul + "b").AsString(), "a" + nul + "b");
  // Outer blanks are trimmed before the NULs. Here the last NUL shields the two blanks, so they
  // stay once it is removed, and so does the NUL before them.
  EXPECT_EQ(TrimNullChars("ab" + nul + "  " + nul).AsString(), "ab" + nul + "  ");
  EXPECT_EQ(TrimNullChars(nul).AsString(), "");
}

TEST_F(BasicHelpersTest, ComputerNameIsAskedOnce) { EXPECT_EQ(CurrentComputerName(), "WS-CAD01"); }

TEST_F(BasicHelpersTest, AFailedComputerNameQueryIsNotRepeated) {
  // The library's state is reset first, so that a name found earlier cannot answer in place of the
  // query.
  nrvtest::ResetLibraryState();
  platform::win::ResetMachine();  // no machine: the query fails
  App_SetLogMode(0);
  EXPECT_EQ(CurrentComputerName(), "");
  // The error's line is kept even with log mode 0, and it waits in the buffer because no log is
  // open.
  EXPECT_EQ(App_LogBufferCount(), 1);  // the Windows error's line
  nrvtest::TempWorkspace again;
  // An empty result counts as an answer too: it stays after a new workspace has been set up.
  EXPECT_EQ(CurrentComputerName(), "");
}

TEST_F(BasicHelpersTest, MakeLangId) {
  // The second argument is multiplied by 1024 and the first added: 1 * 1024 + 7 = 0x0407.
  EXPECT_EQ(MakeLangId(0, 1), 0x0400);
  EXPECT_EQ(MakeLangId(7, 1), 0x0407);
  // 32 * 1024 = 32768 is one more than a 16-bit Integer holds, so error 6 is raised; 31 would
  // still fit.
  EXPECT_EQ(nrvtest::ErrorOf([] { MakeLangId(0, 32); }), 6);  // overflow
}

}  // namespace
