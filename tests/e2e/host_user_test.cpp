// The host's user: boxes answered from the lines of an answers file (a button's name in any case or
// its number), forms by action lines; when the lines run out a notice, then the defaults, with
// nobody left to answer; and each box printed afterwards with its answer.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/ui/FormUser.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"
#include "world/HostUser.h"
#include "world/ShownReport.h"

namespace {

namespace ui = platform::ui;

constexpr std::int32_t kYesNoCancel = 3;
constexpr std::int32_t kOkCancelSecondDefault = 1 | 0x100;

TEST(HostUserTest, AnswersBoxesFromTheFileThenTakesTheDefaultsWithANotice) {
  ui::ClearShownMessageBoxes();
  std::istringstream answers("cancel\r\n7\nsoon\n");
  std::ostringstream out;
  {
    nrvhost::HostUser user(&answers, out, false);
    EXPECT_EQ(ui::ShowMessageBox("Speichern?", "Frage", kYesNoCancel), ui::answer::kCancel);
    EXPECT_EQ(ui::ShowMessageBox("Speichern?", "Frage", kYesNoCancel), ui::answer::kNo);
    EXPECT_EQ(ui::ShowMessageBox("Weiter?", "Frage", kOkCancelSecondDefault), ui::answer::kCancel);
    EXPECT_TRUE(ui::AnybodyCanAnswer());
    EXPECT_EQ(ui::ShowMessageBox("Weiter?", "Frage", kOkCancelSecondDefault), ui::answer::kCancel);
    // Nobody answers any more: a question repeated on its default is not asked again.
    EXPECT_FALSE(ui::AnybodyCanAnswer());
  }
  EXPECT_EQ(out.str(),
            "? not a button of this box: soon (OK, Cancel or its number)\n"
            "(no more answers: the defaults from here on)\n");

  std::ostringstream report;
  nrvhost::ShownReport shown;
  shown.PrintNew(report);
  EXPECT_EQ(report.str(),
            "message \"Frage\" -> Cancel\nSpeichern?\n"
            "message \"Frage\" -> No\nSpeichern?\n"
            "message \"Frage\" -> Cancel\nWeiter?\n"
            "message \"Frage\" -> Cancel\nWeiter?\n");
  report.str("");
  shown.PrintNew(report);
  EXPECT_EQ(report.str(), "");  // printed once
  ui::ClearShownMessageBoxes();
}

// A word that names no button of the box is refused like any other; an input box takes the line
// as typed text, and <Cancel> cancels it; the notice that the lines ran out follows the boxes
// shown before it.
TEST(HostUserTest, AnswersKeepToTheBoxAndTheNoticeFollowsWhatCameBefore) {
  constexpr std::int32_t kOkOnly = 0;
  constexpr std::int32_t kYesNo = 4;
  ui::ClearShownMessageBoxes();
  ui::ClearShownInputBoxes();
  std::istringstream answers("Cancel\nYes\nok\nCancel\n<cancel>\n");
  std::ostringstream out;
  {
    nrvhost::ShownReport shown;
    nrvhost::HostUser user(&answers, out, false, &shown);
    EXPECT_EQ(ui::ShowMessageBox("Gespeichert.", "Info", kOkOnly), ui::answer::kOk);
    EXPECT_EQ(ui::ShowMessageBox("Gespeichert.", "Info", kOkOnly), ui::answer::kOk);
    EXPECT_EQ(ui::ShowMessageBox("Gespeichert.", "Info", kOkOnly), ui::answer::kOk);
    EXPECT_EQ(ui::ShowInputBox("Name?", "Eingabe", "Vorgabe"), "Cancel");
    EXPECT_EQ(ui::ShowInputBox("Name?", "Eingabe", "Vorgabe"), "");
    EXPECT_TRUE(ui::ShownInputBoxes().back().cancelled);
    EXPECT_EQ(ui::ShowMessageBox("Weiter?", "Frage", kYesNo), ui::answer::kYes);
    shown.PrintNew(out);
  }
  EXPECT_EQ(out.str(),
            "? not a button of this box: Cancel (OK or its number)\n"
            "message \"Info\" -> OK\nGespeichert.\n"
            "? not a button of this box: Yes (OK or its number)\n"
            "message \"Info\" -> OK\nGespeichert.\n"
            "message \"Info\" -> OK\nGespeichert.\n"
            "input \"Eingabe\" -> OK\nName?\n[Cancel]\n"
            "input \"Eingabe\" -> Cancel\nName?\n[]\n"
            "(no more answers: the defaults from here on)\n"
            "message \"Frage\" -> Yes\nWeiter?\n");
  ui::ClearShownMessageBoxes();
  ui::ClearShownInputBoxes();
}

// At the terminal each box is shown whole before its line is read; the report afterwards gives
// only its answer.
TEST(HostUserTest, AskedBoxesShowOnce) {
  constexpr std::int32_t kYesNo = 4;
  ui::ClearShownMessageBoxes();
  std::istringstream terminal("No\n");
  std::ostringstream out;
  {
    nrvhost::ShownReport shown(true);
    nrvhost::HostUser user(&terminal, out, true, &shown);
    EXPECT_EQ(ui::ShowMessageBox("Weiter?", "Frage", kYesNo), ui::answer::kNo);
    shown.PrintNew(out);
  }
  EXPECT_EQ(out.str(), "message \"Frage\"\nWeiter?\n> message \"Frage\" -> No\n");
  ui::ClearShownMessageBoxes();
}

TEST(HostUserTest, WithoutLinesNobodyAnswers) {
  std::ostringstream out;
  nrvhost::HostUser user(nullptr, out, false);
  EXPECT_FALSE(ui::AnybodyCanAnswer());
  EXPECT_FALSE(static_cast<bool>(ui::CurrentFormAnswerer()));
}

}  // namespace
