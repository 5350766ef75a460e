// The machine's message box: default buttons, the script and the record of shown boxes.
#include <gtest/gtest.h>

#include "platform/ui/MessageBox.h"

namespace {

using namespace platform::ui;

TEST(MessageBoxTest, DefaultButtonAnswers) {
  EXPECT_EQ(DefaultButtonAnswer(0), answer::kOk);
  EXPECT_EQ(DefaultButtonAnswer(3 + 256), answer::kNo);
  EXPECT_EQ(DefaultButtonAnswer(2 + 512), answer::kIgnore);
  EXPECT_EQ(DefaultButtonAnswer(4 + 512), answer::kYes);  // no third button: the first
  EXPECT_EQ(DefaultButtonAnswer(6), answer::kNone);
}

TEST(MessageBoxTest, ScriptAnswersInOrderThenWithTheDefault) {
  MessageBoxScript user({answer::kRetry});
  EXPECT_EQ(ShowMessageBox("first", "Cap", 5, "help.chm", 3), answer::kRetry);
  EXPECT_EQ(ShowMessageBox("second", "Cap", 1 + 256), answer::kCancel);
  ASSERT_EQ(user.Shown().size(), 2u);
  EXPECT_EQ(user.Shown()[0].text, "first");
  EXPECT_EQ(user.Shown()[0].helpFile, "help.chm");
  EXPECT_EQ(user.Shown()[0].helpContext, 3);
  EXPECT_EQ(user.Shown()[1].answer, answer::kCancel);
}

}  // namespace
