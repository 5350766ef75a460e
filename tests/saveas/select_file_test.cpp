// The user's choice of one file: the file-choice object with its folder reported back, and,
// where the object is not installed, the input box with and without the must-exist rule.
#include <gtest/gtest.h>

#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Variant.h"
#include "platform/ui/ChooseFileObject.h"
#include "platform/ui/FileNameDialog.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"
#include "saveas/mdlswSaveAs.h"
#include "structure/save_walk_fixture.h"

namespace nrvtest {
namespace {

using platform::automation::SafeArray;
using platform::automation::Variant;

// Provides one existing file, C:\Parts\Plate.SLDPRT, for the tests that need a name passing the
// must-exist rule.
class SelectFileTest : public SaveWalkTest {
 protected:
  SelectFileTest() {
    workspace_.MakeFolders("C:\\Parts");
    workspace_.WriteFile("C:\\Parts\\Plate.SLDPRT", "x");
  }
  // The folder is a reference because SelectFile reports the chosen folder through it. The name is
  // a copy, so whatever happens to it stays hidden from the tests.
  std::string Select(std::string& folder, bool mustExist, std::string name = "Plate.SLDPRT") {
    std::string title = "Pick";
    std::int32_t hwnd = 7;
    return nrvsw::SelectFile(
        folder, name,
        Variant(SafeArray::Of({Variant("Parts (*.sldprt):*.sldprt"), Variant("All (*.*):*.*")})),
        title, hwnd, mustExist);
  }
};

TEST_F(SelectFileTest, DialogObjectAnswersFolderAndNameAndReportsItsFolderWhenCancelled) {
  platform::ui::RegisterChooseFileClass();
  platform::ui::FileNameDialogScript user({std::string("C:\\Moved\\Plate.SLDPRT"), std::nullopt});
  std::string folder = "C:\\Parts\\";
  EXPECT_EQ(Select(folder, true), "C:\\Moved\\Plate.SLDPRT");
  EXPECT_EQ(folder, "C:\\Moved");
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].title, "Pick");
  EXPECT_EQ(user.Shown()[0].suggestedName, "Plate.SLDPRT");
  // The two filter entries arrive as one text, joined by a bar.
  EXPECT_EQ(user.Shown()[0].filter, "Parts (*.sldprt):*.sldprt|All (*.*):*.*");

  EXPECT_EQ(Select(folder, true), "");
  EXPECT_EQ(folder, "C:\\Moved");
}

TEST_F(SelectFileTest, WithoutDialogObjectAnExistingFileIsTypedIn) {
  platform::ui::UnregisterChooseFileClass();
  platform::ui::MessageBoxScript boxes;
  platform::ui::InputBoxScript input({std::string("C:\\Parts\\Plate.SLDPRT")});
  std::string folder = "C:\\Start\\";
  EXPECT_EQ(Select(folder, true), "C:\\Parts\\Plate.SLDPRT");
  EXPECT_EQ(folder, "C:\\Parts");
  ASSERT_EQ(input.Shown().size(), 1u);
  EXPECT_EQ(input.Shown()[0].prompt, "Please enter the full filename with entire path:");
  EXPECT_EQ(input.Shown()[0].title, "SelectFile");
  EXPECT_EQ(input.Shown()[0].defaultText, "C:\\Start\\Plate.SLDPRT");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "Microsoft DlgObjs.dll is not correctly installed on this Client.\r\n"
            "Therefore the proper SelectFile dialog cannot be displayed.");
}

// Needs the dialog object to be unregistered when it starts. The typed file is missing, so the
// result is empty and the folder keeps its value.
TEST_F(SelectFileTest, WithoutDialogObjectAMissingFileIsRefusedWhenItMustExist) {
  platform::ui::MessageBoxScript boxes;
  platform::ui::InputBoxScript input({std::string("C:\\Parts\\Gone.SLDPRT")});
  std::string folder = "C:\\Parts";
  EXPECT_EQ(Select(folder, true), "");
  EXPECT_EQ(folder, "C:\\Parts");
  // The first box is the notice about the missing dialog object, so the refusal is the second, at
  // index 1.
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, "\"C:\\Parts\\Gone.SLDPRT\" does not exist!");
}

// Neither New nor Deep exists beforehand, so both levels have to be made. Only the folder is
// checked at the end; the file itself is left to the caller.
TEST_F(SelectFileTest, WithoutDialogObjectANewFolderIsMadeWhenTheFileNeedNotExist) {
  platform::ui::MessageBoxScript boxes;
  platform::ui::InputBoxScript input({std::string("C:\\New\\Deep\\Plate.SLDPRT")});
  std::string folder = "C:\\Parts";
  EXPECT_EQ(Select(folder, false), "C:\\New\\Deep\\Plate.SLDPRT");
  EXPECT_EQ(folder, "C:\\New\\Deep");
  EXPECT_TRUE(nrvsw::FileExists("C:\\New\\Deep"));
}

}  // namespace
}  // namespace nrvtest
