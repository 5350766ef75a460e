// SolidWorks' working folder and document search folders for a document's folder.
#include <gtest/gtest.h>

#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Variant.h"
#include "session/file_helpers_fixture.h"
#include "session/mdlswFileFuncs.h"
#include "support/temp_workspace.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::Variant;

const std::string kCrLf = "\r\n";

// Starts from an empty Variant and lets AddItemToArray turn it into an array; with no paths it
// stays empty.
Variant Files(std::vector<std::string> paths) {
  Variant list;
  for (const auto& path : paths) AddItemToArray(list, Variant(path));
  return list;
}

class SearchFoldersTest : public ::testing::Test, protected nrvtest::world::CadSessionWorld {
 protected:
  // The member `machine` is built before this body runs, although it is declared further down. The
  // log folder must exist before the log is opened. D:\Gone and E:\Daten are not created, since
  // later tests need them missing.
  SearchFoldersTest() {
    machine.MakeFolders("C:\\Logs");
    OpenLog(kLog);  // on the machine with the drives
    machine.MakeFolders("C:\\Work");
    machine.MakeFolders("D:\\Work");
    machine.MakeFolders("D:\\Projects\\A");
  }
  // Takes the list by value because AddToSearchFoldersString changes the string passed to it; this
  // way the tests can pass literals.
  std::string Merge(std::string list, const std::string& folder,
                    const Variant& dependencies = Variant::Missing(), bool readOnly = false) {
    return AddToSearchFoldersString(list, folder, dependencies, readOnly);
  }
  // Declared here so that it replaces the fixture's machine for the test's run.
  TempWorkspace machine{"[Drives]\nC=drives/C\nD=drives/D\nE=drives/E, Removable\n"};
};

TEST_F(SearchFoldersTest, WorkingFolderIsSetOnlyWhenItDiffersBeyondATrailingBackslash) {
  ASSERT_TRUE(app->SetCurrentWorkingDirectory("C:\\Work"));
  // From here on a call would fail, so the true below means that SolidWorks was not asked at all.
  FailOnCall("SetCurrentWorkingDirectory");
  EXPECT_TRUE(SetCurWorkDir("C:\\Work\\"));  // no call
  // The comparison respects case, so "c:\work" counts as another folder than "C:\Work".
  EXPECT_FALSE(SetCurWorkDir("c:\\work"));   // a call, which fails here
}

TEST_F(SearchFoldersTest, AFolderKnownInAnotherCaseLeavesTheListAsItStands) {
  // Outer blanks are trimmed, in the caller's string as well, while the blanks after the semicolon
  // stay.
  std::string list = "  C:\\Lib;   C:\\Work ";
  EXPECT_EQ(AddToSearchFoldersString(list, "c:\\WORK\\"), "C:\\Lib;   C:\\Work");
  EXPECT_EQ(list, "C:\\Lib;   C:\\Work");

  app->SetSearchFolders(0, "C:\\Lib;   C:\\Work");
  // Makes writing fail, so the unchanged result and the absence of a message show that a known
  // folder leads to no write.
  FailOnCall("SetSearchFolders");
  std::string previous;
  EXPECT_EQ(AddToSearchFolders("C:\\work", Variant::Missing(), false, previous),
            "C:\\Lib;   C:\\Work");
  EXPECT_EQ(previous, "C:\\Lib;   C:\\Work");
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(SearchFoldersTest, NewFoldersAreAppendedOnceAndWrittenToSolidWorks) {
  EXPECT_EQ(Merge("", "C:\\Work"), "C:\\Work");
  // The dependencies come in pairs with the path second. Both paths lie in D:\Projects\A, so it is
  // added once despite the other case, and "C:\Work\" loses its backslash.
  EXPECT_EQ(Merge("D:\\Work;C:\\Lib", "C:\\Work\\",
                  Files({"a.sldprt", "D:\\Projects\\A\\a.sldprt", "b.sldprt",
                         "d:\\projects\\a\\b.sldprt"})),
            "D:\\Work;C:\\Lib;C:\\Work;D:\\Projects\\A");
  // With the read-only flag the list holds groups of three.
  EXPECT_EQ(Merge("", "C:\\Work", Files({"a", "D:\\Projects\\A\\a.sldprt", "0"}), true),
            "C:\\Work;D:\\Projects\\A");

  app->SetSearchFolders(0, "D:\\Work");
  std::string previous;
  EXPECT_EQ(AddToSearchFolders("C:\\Work", Variant::Missing(), false, previous),
            "D:\\Work;C:\\Work");
  // Returns the list as it was before the change, which lets a caller put it back.
  EXPECT_EQ(previous, "D:\\Work");
  EXPECT_EQ(app->GetSearchFolders(0), "D:\\Work;C:\\Work");
}

TEST_F(SearchFoldersTest, AReferencedFolderWithoutDriveTakesTheDriveOfTheFirstFolder) {
  // "\Projects\A" has no drive and takes "D:" from D:\Work, where the folder exists, so no message
  // appears.
  EXPECT_EQ(Merge("", "D:\\Work", Files({"a", "\\Projects\\A\\a.sldprt"})),
            "D:\\Work;D:\\Projects\\A");
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(SearchFoldersTest, RefusedFoldersAreExplained) {
  // A missing network path, as the second folder: the message names the first.
  EXPECT_EQ(Merge("", "D:\\Work", Files({"a", "\\\\srv\\gone\\a.sldprt"})), "D:\\Work");
  // A missing folder on a fixed drive.
  EXPECT_EQ(Merge("C:\\Lib", "D:\\Gone"), "C:\\Lib");
  // One message for each refused folder, and neither refusal changes the list.
  ASSERT_EQ(user_.Shown().size(), 2u);
  EXPECT_EQ(user_.Shown()[0].text, "Text_169 \"\\\\srv\\gone\" Text_176 [Text_170 \"D:\\Work\"] " +
                                       std::string("Text_177Text_177") + kCrLf);
  EXPECT_EQ(user_.Shown()[0].style & 7, 0);
  EXPECT_EQ(user_.Shown()[1].text, "Text_169 \"D:\\Gone\" Text_171\" D \"Text_177" + kCrLf);
}

TEST_F(SearchFoldersTest, AMissingFolderOnRemovableMediaIsEnteredWhenTheUserSaysYes) {
  user_.Answer(7);  // No
  EXPECT_EQ(Merge("C:\\Lib", "E:\\Daten"), "C:\\Lib");
  user_.Answer(6);  // Yes
  // The folder is still missing; only the answer differs from the first try, and Yes is enough to
  // enter it.
  EXPECT_EQ(Merge("C:\\Lib", "E:\\Daten"), "C:\\Lib;E:\\Daten");
  ASSERT_EQ(user_.Shown().size(), 2u);
  EXPECT_EQ(user_.Shown()[0].text, "Text_169 \"E:\\Daten\" Text_177" + kCrLf + "Text_178" + kCrLf +
                                       "Text_180\" E \"" + kCrLf + kCrLf + "Text_181" + kCrLf);
  // The low bits of the style select the buttons: 4 is Yes and No, while the refusals in the test
  // above use 0, a plain OK.
  EXPECT_EQ(user_.Shown()[0].style & 7, 4);
}

}  // namespace
}  // namespace nrvtest
