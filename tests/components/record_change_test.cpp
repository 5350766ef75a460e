#include <gtest/gtest.h>

#include "components/selection_commands_fixture.h"
#include "platform/automation/Clock.h"
#include "session/PropertyAndComponentSeams.h"
#include "session/clsSldWorks4EDM.h"
#include "support/restore_on_exit.h"

namespace nrvtest {
namespace {

using nrvsw::SW_OnEDMRecordChange;

class RecordChangeTest : public SelectionCommandsTest {
 protected:
  RecordChangeTest() {
    // The property update opens the file it was given, as it may when the file is closed.
    session->whileUpDateDocInfos = [this](const std::string& file) {
      updateTick = platform::automation::CurrentClock().TickMillis();
      if (!IsOpen(file)) Open(file, nrvsw::GetDocTypeByFileName(file));
    };
    Connection().propertyUpdateKeys = {"2011"};
    Connection().browserNameUpdateKeys = {"1009"};  // Frame's own key
  }
  std::int64_t updateTick = -1;
};

// Wait, properties, names, then the file that the update opened is closed again.
TEST_F(RecordChangeTest, TheFollowUpWaitsUpdatesRenamesAndClosesWhatItOpened) {
  const std::int64_t start = platform::automation::CurrentClock().TickMillis();
  SW_OnEDMRecordChange(kBracket, kFrame, "2011", 250);
  EXPECT_GE(updateTick - start, 250);
  EXPECT_EQ(
      calls,
      (Lines{
          "UpDateDocInfos Nothing|C:\\Work\\Bracket.sldprt||Missing|False|False|False|True|0|False",
          "UpDateCompName C:\\Work\\Bracket.sldprt|C:\\Work\\Frame.sldasm|True",
          "CloseDoc C:\\Work\\Bracket.sldprt|Nothing"}));
  EXPECT_FALSE(IsOpen(kBracket));
  EXPECT_TRUE(Entries("SW_OnEDMRecordChange").empty());  // it writes no lines of its own
}

TEST_F(RecordChangeTest, AFileThatWasOpenStaysOpen) {
  Open(kBracket, 1);
  SW_OnEDMRecordChange(kBracket, kFrame, "2011", 0);
  EXPECT_EQ(CallsOf("UpDateDocInfos").size(), 1u);
  EXPECT_TRUE(CallsOf("CloseDoc").empty());
  EXPECT_TRUE(IsOpen(kBracket));
}

// Norvane's answers decide each update on its own.
TEST_F(RecordChangeTest, NorvanesAutomaticUpdatesDecideWhatIsDone) {
  struct Case {
    const char* changeFile;
    const char* superDoc;
    const char* contextKey;
    Lines done;
  };
  const Case cases[] = {
      // The property update needs a file; the names do not.
      {"", kFrame, "2011", {"UpDateCompName |C:\\Work\\Frame.sldasm|True"}},
      // Properties off for this record.
      {kBracket,
       kFrame,
       "2012",
       {"UpDateCompName C:\\Work\\Bracket.sldprt|C:\\Work\\Frame.sldasm|True"}},
      // A document Norvane does not know gets no names.
      {kBracket, "C:\\Work\\Unknown.sldasm", "2012", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.changeFile) + " " + c.contextKey);
    calls.clear();
    SW_OnEDMRecordChange(c.changeFile, c.superDoc, c.contextKey, 0);
    EXPECT_EQ(calls, c.done);
  }
  // Frame's answer for the names: 1 and 2 rename, others do not.
  for (const auto& [answer, renamed] : {std::pair{0, false}, {1, true}, {2, true}, {3, false}}) {
    SCOPED_TRACE(answer);
    calls.clear();
    Connection().browserNameUpdateAnswers["1009"] = answer;
    SW_OnEDMRecordChange(kBracket, kFrame, "2012", 0);
    EXPECT_EQ(CallsOf("UpDateCompName").size(), renamed ? 1u : 0u);
  }
}

TEST_F(RecordChangeTest, TheOtherLibraryGetsTheFollowUpInTheRecordsContext) {
  session->forward = true;
  SW_OnEDMRecordChange(kBracket, kFrame, "2011", 250);
  EXPECT_EQ(calls, Lines{"CallFunc OnEDMRecordChange|3|False|C:\\Work\\Bracket.sldprt||0|Nothing"});
  EXPECT_EQ(SentArgs(), (Lines{kBracket, kFrame, "2011", "250"}));
  EXPECT_EQ(session->sentArgs.AsArray().At(3).Type(), platform::automation::VarType::Long);

  calls.clear();
  SW_OnEDMRecordChange("", kFrame, "2011", 250);
  EXPECT_TRUE(calls.empty());
}

// An error ends the steps; a file that the update opened is still closed again.
TEST_F(RecordChangeTest, AnErrorIsReportedAndTheOpenedFileClosed) {
  session->compNameAnswer = true;
  Connection().browserNameUpdateKeys = {"1009"};
  session->whileUpDateDocInfos = [this](const std::string& file) {
    Open(file, 1);
    platform::automation::Raise(5);
  };
  SW_OnEDMRecordChange(kBracket, kFrame, "2011", 0);
  EXPECT_TRUE(CallsOf("UpDateCompName").empty());
  EXPECT_EQ(CallsOf("CloseDoc"), Lines{"CloseDoc C:\\Work\\Bracket.sldprt|Nothing"});
  EXPECT_EQ(Errors("mdlswCompFuncs.SW_OnEDMRecordChange"), 1u);
}

// The session object's member reaches the follow-up.
TEST_F(RecordChangeTest, TheSessionsMemberLeadsToTheFollowUp) {
  {
    nrvtest::RestoreOnExit restore{nrvsw::ThePropertyAndComponentSeams()};
    nrvsw::InstallCompFuncs();
    nrvsw::clsSldWorks4EDM::New()->OnEDMRecordChange(kBracket, kFrame, "2012", 0);
  }
  EXPECT_EQ(calls, Lines{"UpDateCompName C:\\Work\\Bracket.sldprt|C:\\Work\\Frame.sldasm|True"});
}

}  // namespace
}  // namespace nrvtest
