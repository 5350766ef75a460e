// The new-record dialog's closing, its comment functions, the values it refuses to send, and its
// end with the connection object.
#include <gtest/gtest.h>

#include "app/AppSeams.h"
#include "dialogs/dialog_objects.h"
#include "dialogs/nrv_new_fixture.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/mdlNrvErrorHandler.h"
#include "platform/ui/Form.h"
#include "platform/win/WindowTable.h"
#include "support/restore_on_exit.h"

namespace {

using nrvnewtest::NrvNewTest;
using Lines = std::vector<std::string>;
namespace unload_mode = platform::ui::unload_mode;

// Checks what happens to typed values when the dialog closes, and which values never reach
// Norvane. A close first sends what is still unsent; if that is refused or leaves something to
// confirm, the close is cancelled, the results are copied and the box concerned takes the focus,
// and the next close goes through. The comment functions use the same record and connection but
// need no showing. The last test ends the connection object and expects the dialog's window and
// object to go with it.
TEST_F(NrvNewTest, ACloseWhileANewIdIsUnconfirmedIsRefusedOnceWithTheResultsCopied) {
  UseCallback(4);
  norvane->AnswerPrep("$DDEreturn", "4711");
  // CmdClose is the default button, so "enter" presses it: the first press is refused, the second
  // closes the dialog by code.
  Show({"type TxtNrvFreeName Welle", "type TxtNrvDocID 4712", "enter", "enter"});
  ASSERT_EQ(views_.size(), 4u);
  const nrvnewtest::View& refused = views_[3];
  EXPECT_EQ(refused.docId, "4712");
  EXPECT_EQ(refused.comment, "\r\nT52");
  EXPECT_EQ(refused.focus, "TxtNrvDocID");
  // The caret stands behind the last of the four characters of 4712.
  EXPECT_EQ(refused.caret, 4);
  EXPECT_EQ(refused.newDocId, "4712");
  EXPECT_EQ(refused.newBezeichnung, "Welle");
  EXPECT_EQ(refused.newFullFileName, kFile);
  EXPECT_EQ(LastShown().closedBy, unload_mode::kCode);
  EXPECT_FALSE(Dialog().UnloadCancel);
  // The second close found nothing to send.
  EXPECT_EQ(Heard().size(), 7u);
}

TEST_F(NrvNewTest, ARefusedNameTypedBeforeClosingIsRefusedAndTheNextCloseGoesThrough) {
  UseCallback(4);
  norvane->AnswerCall("___ChangeField", "SH_DESC;\"Achse\"", 3);
  // There is a single click and it is refused. The lines then run out, and the close box that
  // follows ends the dialog without another refusal.
  Show({"type TxtNrvFreeName Achse", "click CmdClose"}, "Welle");
  ASSERT_EQ(views_.size(), 3u);
  EXPECT_EQ(views_[2].freeName, "Welle");
  EXPECT_EQ(views_[2].comment, "T48");
  EXPECT_EQ(views_[2].focus, "TxtNrvFreeName");
  // Behind the restored Welle, which has five characters, not behind the typed Achse.
  EXPECT_EQ(views_[2].caret, 5);
  EXPECT_EQ(views_[2].newBezeichnung, "Welle");
  // The user gave up; the close box closed it with the name Norvane took.
  EXPECT_EQ(LastShown().closedBy, unload_mode::kCloseBox);
  EXPECT_EQ(Dialog().NewNrvBezeichnung, "Welle");
}

TEST_F(NrvNewTest, CommentsGoToAndComeFromTheLongDescription) {
  struct Case {
    std::int32_t mainVersion;
    Lines heard;
  };
  const std::string rec = "Call ___ForRela|db=Folder_All_Document \"ORXKEY=815\" ";
  const std::vector<Case> cases = {
      {4, {"Call ___ChangeField|LG_DESC;\"aus 1.4301\"", "Prep #(LG_DESC)"}},
      {5,
       {rec + "___ChangeField LONG_DESC=\"aus 1.4301\"",
        "Prep #(where db=Folder_All_Document \"ORXKEY=815\" #(LONG_DESC))"}},
      {0, {}},
  };
  // Sets the record once without showing the dialog; version 5 takes the key for its requests from
  // it.
  Dialog().SetForm(kFile, "4711", "", kKey);
  for (const Case& c : cases) {
    UseCallback(c.mainVersion);
    norvane->ClearCalls();
    for (const std::string& line : c.heard) {
      // Finds the reading request in the expected list and scripts its answer. For "Prep
      // #(LG_DESC)" the first five characters are cut, which leaves the expression #(LG_DESC).
      if (line.rfind("Prep ", 0) == 0) norvane->AnswerPrep(line.substr(5), "aus 1.4301");
    }
    Dialog().SetComment("aus 1.4301");
    // Main version 0 sends neither request, and reading then gives an empty text instead of an
    // error.
    EXPECT_EQ(Dialog().GetComment(), c.heard.empty() ? "" : "aus 1.4301") << c.mainVersion;
    EXPECT_EQ(Heard(), c.heard) << c.mainVersion;
  }
  EXPECT_TRUE(errors.empty());
}

// Values go out between quotes in a command line, so a quote would end the value early and a line
// break could begin another command. Such values are refused before anything is sent.
TEST_F(NrvNewTest, AQuoteOrLineBreakInATypedValueIsNeverSent) {
  UseCallback(5);
  for (const std::string name : {"Welle \"20\"", "Welle\r\nswChangeBezeich 1 \"x\""}) {
    Show({}, name);
    EXPECT_EQ(views_.front().comment, "T48");
    EXPECT_EQ(Dialog().NewNrvBezeichnung, "");
  }
  // A carriage return on its own is refused as well, not just the pair with a line feed.
  for (const std::string id : {"47\"12", "47\r12"}) {
    Show({"type TxtNrvDocID " + id, "focus TxtNrvFreeName"});
    ASSERT_EQ(views_.size(), 3u);
    EXPECT_EQ(views_[2].comment, "T46\r\nT47");
    EXPECT_EQ(views_[2].focus, "TxtNrvDocID");
    EXPECT_EQ(Dialog().NewNrvDocId, "4711");
  }
  for (const std::string comment : {"Ø \"20\"", "erste\r\nzweite"}) Dialog().SetComment(comment);
  EXPECT_TRUE(Heard().empty());
  // One error for each of the two comments. Names and ids report their refusal in the comment line
  // and add none here.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].proc, "SetComment");
  EXPECT_EQ(errors[0].number, 5);
}

TEST_F(NrvNewTest, AfterAFailedCloseTheNextCloseGoesThroughWithTheValuesAsTheyStand) {
  UseCallback(5);
  // Norvane is gone, and no listener takes its errors: they reach every caller.
  nrvsw::mdlNrvErrorHandler::SetNrvObject(nullptr);
  norvane->End();
  // The first click tries to send 4712, fails and is refused; the second closes without trying
  // again, so the typed id is lost and 4711 stays.
  Show({"type TxtNrvDocID 4712", "click CmdClose", "click CmdClose"}, "", "4711");
  ASSERT_EQ(views_.size(), 3u);
  EXPECT_EQ(views_[2].newDocId, "4711");  // copied at the refused close
  // All three lines were used, so it was the second click that closed the dialog and not the close
  // box after the last line.
  EXPECT_EQ(LastShown().actions,
            (Lines{"type TxtNrvDocID 4712", "click CmdClose", "click CmdClose"}));
  EXPECT_EQ(LastShown().closedBy, unload_mode::kCode);
  EXPECT_EQ(Dialog().NewNrvDocId, "4711");
  EXPECT_EQ(Dialog().NewNrvFullFileName, kFile);
  EXPECT_FALSE(Dialog().Loaded());
}

TEST_F(NrvNewTest, TheConnectionObjectsFinishDropsTheDialog) {
  // InstallDialogs changes state shared by the whole program, so it is put back when the test
  // ends.
  nrvtest::RestoreOnExit restore{nrvsw::TheAppSeams(), nrvsw::TheNrvDialogs()};
  nrvsw::InstallDialogs();
  auto& dialog = Dialog();
  dialog.SetForm(kFile, "4711", "", kKey);
  dialog.Load();
  // The handle is taken beforehand, because Finish drops the object and the reference must not be
  // used after it.
  const platform::win::Hwnd window = dialog.hWnd();
  connection->Finish();
  EXPECT_FALSE(platform::win::IsWindow(window));
  EXPECT_TRUE(nrvtest::MadeAnewOnNextUse<nrvsw::frmNrvNew>("frmNrvNew"));
}

}  // namespace
