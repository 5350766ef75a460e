// The rebuild choice: the texts, the option each way of closing reports, showings in a row.
#include <gtest/gtest.h>

#include "dialogs/dialog_fixture.h"
#include "dialogs/dialog_objects.h"
#include "dialogs/frmRebuildOptionsDialog.h"
#include "dialogs/frmSwModelViews.h"
#include "support/restore_on_exit.h"

namespace {

using nrvtest::DialogTest;
using platform::ui::FormScript;

// Shows the rebuild choice to a scripted user and reads the option number it leaves behind. The
// dialog object is shared and outlives a showing, so the outcome has to be set anew each time: OK
// reports the chosen option from 1 to 3, and the other ways out report 0. The last test unloads
// another dialog through the application's seam and checks that this object keeps its state.
class RebuildOptionsTest : public DialogTest {};

TEST_F(RebuildOptionsTest, ShowsTheTextsWithTheFirstOptionChosenAndNoDefaultOrCancelButton) {
  // With no lines the form is shown and then closed by the close box, which is enough to record
  // its layout.
  FormScript user("frmRebuildOptionsDialog", {});
  nrvsw::RebuildOptionsDialogForm().Show(true);
  ASSERT_EQ(user.Shown().size(), 1u);
  // Neither button line ends in "default" or "cancel", which is why Enter and Esc do nothing in
  // the cases below.
  EXPECT_EQ(user.Shown()[0].atShowing,
            "form frmRebuildOptionsDialog \"Neuaufbau\" 7425x3120\n"
            "  Frame FraRebuildOptions \"\"\n"
            "    OptionButton OptRebuild(1) \"Nur was nötig ist\" chosen focus\n"
            "    OptionButton OptRebuild(2) \"Oberste Ebene ganz\"\n"
            "    OptionButton OptRebuild(3) \"Alle Ebenen ganz\"\n"
            "    CommandButton CmdOK \"OK\"\n"
            "    CommandButton CmdCancel \"Abbrechen\"\n");
}

TEST_F(RebuildOptionsTest, EachShowingReportsItsOwnChoice) {
  struct Case {
    const char* what;
    std::vector<std::string> actions;
    std::int32_t option;
  };
  // One dialog object shows them all in a row, so each showing must set its own outcome.
  const std::vector<Case> cases = {
      {"OK untouched", {"click CmdOK"}, 1},
      {"the top level", {"click OptRebuild(2)", "click CmdOK"}, 2},
      {"all levels", {"click OptRebuild(3)", "click CmdOK"}, 3},
      {"Cancel", {"click OptRebuild(3)", "click CmdCancel"}, 0},
      {"OK after a cancel", {"click CmdOK"}, 1},
      {"Enter and Esc press no button; then the close box",
       {"click OptRebuild(2)", "enter", "esc"},
       0},
      {"Windows ending", {"close 2"}, 0},
  };
  auto& dialog = nrvsw::RebuildOptionsDialogForm();
  for (const Case& c : cases) {
    // Done again before each showing, so that finding the CAD window in front afterwards says
    // something about this showing and not an earlier one.
    CoverCadWindow();
    FormScript user("frmRebuildOptionsDialog", c.actions);
    dialog.Show(true);
    EXPECT_EQ(dialog.RebuildOption, c.option) << c.what;
    EXPECT_EQ(platform::win::GetForegroundWindow(), cadWindow_) << c.what;
  }
}

TEST_F(RebuildOptionsTest, TheUnloadSlotEndsADialogsWindowAndItsObjectButKeepsTheOthers) {
  auto& rebuild = nrvsw::RebuildOptionsDialogForm();
  // A value to recognise the object by: a newly made one would not be expected to hold 3.
  rebuild.RebuildOption = 3;
  auto& views = nrvsw::SwModelViewsForm();
  views.Load();
  // Read before the unload, after which the views object is gone and its reference must not be
  // used.
  const platform::win::Hwnd window = views.hWnd();
  // Puts the seams back at the end, since InstallDialogs replaces them for the whole program.
  nrvtest::RestoreOnExit restore{nrvsw::TheAppSeams()};
  nrvsw::InstallDialogs();
  nrvsw::TheAppSeams().UnloadForm("frmSwModelViews");
  EXPECT_FALSE(platform::win::IsWindow(window));
  EXPECT_TRUE(nrvtest::MadeAnewOnNextUse<nrvsw::frmSwModelViews>("frmSwModelViews"));
  // Not made anew: unloading by name ends the named dialog and leaves the others alone.
  EXPECT_FALSE(
      nrvtest::MadeAnewOnNextUse<nrvsw::frmRebuildOptionsDialog>("frmRebuildOptionsDialog"));
  EXPECT_EQ(nrvsw::RebuildOptionsDialogForm().RebuildOption, 3);
}

}  // namespace
