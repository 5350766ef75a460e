// The host's user: boxes answered from the lines of an answers file (a button's name in any case or
// its number), forms by action lines; when the lines run out a notice, then the defaults, with
// nobody left to answer; and each box printed afterwards with its answer.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/ui/FormUser.h"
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
            "? not a button: soon (OK, Cancel, Abort, Retry, Ignore, Yes, No or a number)\n"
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

TEST(HostUserTest, WithoutLinesNobodyAnswers) {
  std::ostringstream out;
  nrvhost::HostUser user(nullptr, out, false);
  EXPECT_FALSE(ui::AnybodyCanAnswer());
  EXPECT_FALSE(static_cast<bool>(ui::CurrentFormAnswerer()));
}

}  // namespace
