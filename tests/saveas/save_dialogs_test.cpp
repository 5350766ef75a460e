// Norvane's save dialogs in the series mode of a save pass: switched on at its start, and at its
// end either left (the user chose "all" in a dialog: Norvane is told the series is over) or
// switched back.
#include <gtest/gtest.h>

#include "platform/norvane/NorvaneDocumentNotices.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/saveas_world.h"

namespace saveastest {
namespace {

class SaveDialogs : public SaveAsWorld {
 protected:
  SaveDialogs() { platform::norvane::ClearRecordOperations(); }
  ~SaveDialogs() override { platform::norvane::ClearRecordOperations(); }
  std::string Variable(const std::string& name) { return norvane->Interpreter().Variable(name); }
  static std::size_t ReadyNotices() {
    std::size_t n = 0;
    for (const auto& operation : platform::norvane::RecordOperations())
      n += operation.function == "NewToNrvReady" ? 1 : 0;
    return n;
  }
};

TEST_F(SaveDialogs, AnAllAnswerInTheSeriesEndsWithNewToNrvReady) {
  ASSERT_TRUE(connected);
  nrvsw::EnableSaveAllKnobAndSaveAsDialogs(false);
  EXPECT_EQ(Variable("ImportDocumentSilent"), "0");
  EXPECT_EQ(Variable("NrvStdPartMode"), "1");
  SetVariable("ImportDocumentSilent", "1");  // the user's "all" in one of the dialogs
  nrvsw::DisableSaveAllKnobAndSaveAsDialogs(false);
  EXPECT_EQ(ReadyNotices(), 1u);
  EXPECT_EQ(Variable("ImportDocumentSilent"), "1");
}

TEST_F(SaveDialogs, WithoutAllTheSeriesModeIsSwitchedBackAndCopiesLeaveItAlone) {
  ASSERT_TRUE(connected);
  nrvsw::EnableSaveAllKnobAndSaveAsDialogs(false);
  nrvsw::DisableSaveAllKnobAndSaveAsDialogs(false);
  EXPECT_EQ(ReadyNotices(), 0u);
  EXPECT_EQ(Variable("ImportDocumentSilent"), "");
  EXPECT_EQ(Variable("NrvStdPartMode"), "1");

  SetVariable("ImportDocumentSilent", "1");
  nrvsw::EnableSaveAllKnobAndSaveAsDialogs(true);
  nrvsw::DisableSaveAllKnobAndSaveAsDialogs(true);
  EXPECT_EQ(Variable("ImportDocumentSilent"), "1");
  EXPECT_EQ(ReadyNotices(), 0u);
}

}  // namespace
}  // namespace saveastest
