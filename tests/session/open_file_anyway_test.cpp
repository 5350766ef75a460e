// Finding SolidWorks' document for a file name: open, activated, in the other folders, or opened.
#include <gtest/gtest.h>

#include "session/file_helpers_fixture.h"
#include "session/mdlswFileFuncs.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;

// The folder part matters too: finding this file must leave C:\Work as the working folder, and one
// test checks that.
constexpr const char* kPart = "C:\\Work\\Welle.sldprt";

// The flags start as true, so a false afterwards proves that the call wrote it, and a true can
// mean that the call never touched it.
struct Found {
  ObjectRef doc;
  std::string fileName;
  bool wasOpen = true, wasVisible = true, wasReadOnly = true, wasViewOnly = true;
};

class OpenFileAnywayTest : public ::testing::Test, protected nrvtest::world::CadSessionWorld {
 protected:
  // Fixes the arguments that no test varies and gathers the by-reference results in one value.
  // With `visible` left at true, a hidden document that is found gets shown.
  Found Get(const std::string& name, bool openClosed, bool searchOther, bool visible = true) {
    Found found;
    found.doc = GetOpenFileAnyway(name, "", false, false, false, true, visible, openClosed,
                                  searchOther, found.fileName, found.wasOpen, found.wasVisible,
                                  found.wasReadOnly, found.wasViewOnly);
    return found;
  }
  // Gives an empty string when no exit line was logged, so a search for text in it fails the
  // expectation instead of reading past an empty list.
  std::string ExitLine() const {
    const auto lines = Logged("mdlswFileFuncs.GetOpenFileAnyway[done <--]");
    return lines.empty() ? std::string() : lines.back();
  }
};

TEST_F(OpenFileAnywayTest, AHiddenOpenDocumentIsReturnedWithItsStateAndMadeVisible) {
  WritePart(kPart);
  int errors = 0, warnings = 0;
  auto doc = app->OpenDoc6(kPart, 1, 2, "", errors, warnings);  // read-only
  doc->SetVisible(false);
  const Found found = Get(kPart, true, true);
  // Compares object identity: the search must hand back the very document opened above, not a
  // second one for the same file.
  EXPECT_EQ(found.doc, ObjectRef(doc));
  EXPECT_TRUE(found.wasOpen);
  EXPECT_FALSE(found.wasVisible);  // the caller can hide it again
  EXPECT_TRUE(found.wasReadOnly);
  EXPECT_FALSE(found.wasViewOnly);
  EXPECT_TRUE(doc->Visible());
  EXPECT_EQ(found.fileName, kPart);
  EXPECT_EQ(app->GetCurrentWorkingDirectory(), "C:\\Work");
  // The test's own OpenDoc6 call is not recorded here, so an empty list means that the search
  // opened nothing.
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(activated.empty());
}

TEST_F(OpenFileAnywayTest, AClosedFileIsOpenedOnlyWhenAskedAndWhenItExists) {
  WritePart(kPart);
  // The file exists but may not be opened. Activation by its full name is still tried once, as the
  // last check of this block shows.
  Found found = Get(kPart, false, false);
  EXPECT_EQ(found.doc, nullptr);
  EXPECT_EQ(found.fileName, "");
  EXPECT_FALSE(found.wasOpen || found.wasVisible || found.wasReadOnly || found.wasViewOnly);
  EXPECT_EQ(activated, std::vector<std::string>{kPart});

  EXPECT_EQ(Get("C:\\Work\\Fehlt.sldprt", true, false).doc, nullptr);
  // Must stand before the next Get, which does open a file. A missing file is not even tried.
  EXPECT_TRUE(opened.empty());
  EXPECT_NE(ExitLine().find("Success=False"), std::string::npos);

  found = Get(kPart, true, false);
  ASSERT_NE(found.doc, nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{std::string(kPart) + "|1"});  // silent
  EXPECT_EQ(found.fileName, kPart);
  EXPECT_FALSE(found.wasOpen);
}

TEST_F(OpenFileAnywayTest, ANameAloneIsLookedForInTheWorkingFolderBeforeTheSearchFolders) {
  for (const char* path : {"C:\\Work\\Welle.sldprt", "C:\\Lib1\\Welle.sldprt",
                           "C:\\Lib2\\Welle.sldprt", "C:\\Lib2\\Achse.sldprt"}) {
    WritePart(path);
  }
  ASSERT_TRUE(app->SetCurrentWorkingDirectory("C:\\Work"));
  // The blank after the semicolon is deliberate: Achse.sldprt, which lies only in Lib2, must still
  // be found through this list.
  app->SetSearchFolders(0, "C:\\Lib1; C:\\Lib2");
  EXPECT_EQ(Get("Welle.sldprt", true, true).fileName, "C:\\Work\\Welle.sldprt");
  EXPECT_NE(ExitLine().find("CheckFileName=\"C:\\Work\\Welle.sldprt\""), std::string::npos);

  EXPECT_EQ(GetValidFilePath("Achse.sldprt"), "C:\\Lib2\\Achse.sldprt");
  ASSERT_TRUE(app->SetCurrentWorkingDirectory("C:\\Lib2"));
  app->SetSearchFolders(0, "C:\\Lib1;C:\\Lib2");
  // Lib1 stands first in the list, yet the working folder Lib2 wins.
  EXPECT_EQ(GetValidFilePath("Welle.sldprt"), "C:\\Lib2\\Welle.sldprt");
  // The root folder holds no Welle.sldprt, so now the order of the list decides and Lib1 comes
  // before Lib2.
  ASSERT_TRUE(app->SetCurrentWorkingDirectory("C:\\"));
  EXPECT_EQ(GetValidFilePath("Welle.sldprt"), "C:\\Lib1\\Welle.sldprt");

  // Drops the record of the first Get, so that only the search for the missing name counts.
  opened.clear();
  EXPECT_EQ(Get("Nirgends.sldprt", true, true).doc, nullptr);
  EXPECT_TRUE(opened.empty());
  EXPECT_NE(ExitLine().find("CheckFileName=\"\""), std::string::npos);
}

TEST_F(OpenFileAnywayTest, WithoutSessionNothingIsFoundAndTheFlagsStayAsPassed) {
  gSwApp = nullptr;
  const Found found = Get(kPart, true, true);
  EXPECT_EQ(found.doc, nullptr);
  EXPECT_TRUE(found.wasOpen && found.wasVisible && found.wasReadOnly && found.wasViewOnly);
}

TEST_F(OpenFileAnywayTest, DocTypeOfAClosedFileIsZeroAndLeavesItClosed) {
  WritePart(kPart);
  ObjectRef doc;
  // Starts as true so that the false expected below must come from the call.
  bool wasOpen = true;
  EXPECT_EQ(GetOpenDocType(kPart, doc, wasOpen), 0);
  EXPECT_FALSE(wasOpen);
  EXPECT_TRUE(app->GetDocuments().empty());

  int errors = 0, warnings = 0;
  app->OpenDoc6(kPart, 1, 0, "", errors, warnings);
  EXPECT_EQ(GetOpenDocType(kPart, doc, wasOpen), 1);
  EXPECT_TRUE(wasOpen);
}

}  // namespace
}  // namespace nrvtest
