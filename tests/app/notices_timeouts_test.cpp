// The save, close and library-part notices (locally and to the other library), the DDE time-outs
// around long functions, and the run of the function calls stored while the connection was
// blocked.
#include <gtest/gtest.h>

#include "app/app_core2_fixture.h"
#include "dde/clsDDE.h"
#include "dde/clsDDEconst.h"
#include "dde/mdlDDE_state.h"
#include "platform/automation/Convert.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// A CAD document as far as a notice asks it.
class DocumentDouble : public platform::automation::Dispatch {
 public:
  explicit DocumentDouble(std::string path) : path_(std::move(path)) {}
  // Each name but GetPathName gets an Empty Variant, so a notice that asks for anything else finds
  // no value and no error. The kind of call and the arguments are not looked at.
  Variant Invoke(std::string_view name, platform::automation::InvokeKind,
                 platform::automation::Args&) override {
    if (name == "GetPathName") return Variant(path_);
    return Variant();
  }

 private:
  std::string path_;
};

class NoticesTest : public ::testing::Test, protected nrvtest::world::AppCoreWorld {
 protected:
  // The flag is set before StartLibrary, so the start already finds an add-in session.
  NoticesTest() {
    ThisApp->SetCAD_IsAddInSession(true);
    StartLibrary();
  }
};

TEST_F(NoticesTest, ANoticeOfTheAddInGoesToNorvaneThroughTheConnectionObject) {
  // Notices named in this list are expected on the connection object. The test for the other
  // library leaves the list alone, and the same save notice then arrives in CallFunc.
  AppSession().addInFuncs = {"EDMOnAppSaveFile", "EDMOnAppCloseFile", "EDMOnRegisterLibraryPart"};
  ObjectRef doc = std::make_shared<DocumentDouble>("C:\\Work\\Welle.sldprt");
  // This differs from the path the document reports, so the checks below can tell which of the two
  // names won.
  std::string name = "passed.sldprt";
  EXPECT_TRUE(ThisApp->EDM_OnAppSaveFile(doc, name, "Default", "K1", false, ""));
  EXPECT_EQ(name, "C:\\Work\\Welle.sldprt");  // the caller's variable too
  // The journal does not follow the order of the arguments: the fourth one, K1, comes first, then
  // the name, the configuration and the flag. The last argument is empty, so the line ends with a
  // bar.
  EXPECT_EQ(JournalOf("OnAppSaveFile"),
            (std::vector<std::string>{"OnAppSaveFile K1|C:\\Work\\Welle.sldprt|Default|False|"}));

  ObjectRef none;
  name = "C:\\Lib\\Norm.sldprt";
  // With a refusing answer the result has to be false. The journal line checked afterwards shows
  // that the notice was really sent, and that false is the answer given and not a skipped call.
  Connection().noticeAnswer = false;
  EXPECT_FALSE(ThisApp->EDM_OnRegisterLibraryPart(none, name, "", "", true, "@(x)\\Norm.sldprt"));
  EXPECT_EQ(JournalOf("OnNewStdPart").size(), 1u);
  // The exit line shows the name taken from the document and the result.
  EXPECT_TRUE(ThisApp->EDM_OnAppCloseFile(doc, name, "", "", false, "") == false);
  const auto& buffer = detail::LogHandler().LogBuffer;
  bool closeLogged = false;
  // Both texts must stand in the same kept line. Searched for separately, a Success=False from
  // another notice would satisfy the check.
  for (const auto& kept : buffer) {
    closeLogged = closeLogged || (kept.line.find("EDMOnAppCloseFile") != std::string::npos &&
                                  kept.line.find("Success=False") != std::string::npos);
  }
  EXPECT_TRUE(closeLogged);
}

TEST_F(NoticesTest, ANoticeOfTheOtherLibraryIsSentThereByName) {
  // The session places the function outside the add-in: the Norvane-side library tells Norvane.
  struct Case {
    // The answer that the session double gives to the function call. Of the five values only 1
    // counts as success; 0 and the three Nrv codes all have to come back as false.
    std::int32_t result;
    bool success;
  } cases[] = {{1, true},
               {0, false},
               {NrvRunTimeError, false},
               {NrvNonNumericReturn, false},
               {NrvEmptyStringReturn, false}};
  ObjectRef none;
  for (const auto& c : cases) {
    AppSession().callFuncResult = c.result;
    // Made anew in each round, because the notice takes the name by reference and can write to it,
    // as the test above shows.
    std::string name = "C:\\Work\\Welle.sldprt";
    EXPECT_EQ(ThisApp->EDM_OnAppSaveFile(none, name, "Default", "K1", true, "D"), c.success)
        << c.result;
  }
  // The notice takes one way only: nothing may reach the connection object when it is sent to the
  // other library.
  EXPECT_TRUE(JournalOf("OnAppSaveFile").empty());
  // The rounds differ only in the answer, so the first line stands for all five.
  EXPECT_EQ(JournalOf("CallFunc").front(),
            "CallFunc EDMOnAppSaveFile 5 False C:\\Work\\Welle.sldprt K1 0");
  const auto& args = AppSession().lastFuncArgs.AsArray();
  // An assertion that ends the test, because the reads up to index 5 below rely on this bound.
  ASSERT_EQ(args.UBound(), 5);
  EXPECT_EQ(args.At(1).VarTypeNumber(), 3);  // the whole number 0 as Long
  EXPECT_EQ(platform::automation::CLng(args.At(1)), 0);
  EXPECT_EQ(platform::automation::CStr(args.At(0)), "C:\\Work\\Welle.sldprt");
  EXPECT_EQ(platform::automation::CStr(args.At(3)), "K1");
  EXPECT_TRUE(platform::automation::CBool(args.At(4)));
  EXPECT_EQ(platform::automation::CStr(args.At(5)), "D");
}

TEST_F(NoticesTest, WithoutDocumentAndNameNorvaneIsNotAsked) {
  ObjectRef none;
  std::string name;
  EXPECT_FALSE(ThisApp->EDM_OnAppCloseFile(none, name, "", "", false, ""));
  // A refused notice would return false as well, so the two empty journals are what proves that
  // nobody was asked.
  EXPECT_TRUE(JournalOf("CallFunc").empty());
  EXPECT_TRUE(JournalOf("OnAppCloseFile").empty());
}

// Gives each test a DDE connection with known time-outs, 300 for execute and 60 for request. The
// DDE state is module-wide and outlives a test, so it is reset both before the start and at the
// end.
class TimeOutsTest : public ::testing::Test, protected nrvtest::world::AppCoreWorld {
 protected:
  TimeOutsTest() {
    detail::ResetDdeState();
    StartLibrary();
    Connection().connectType = NrvDdeConnection;
    Connection().dde = clsDDE::New();
    SetTimeOuts(300, 60);
  }
  ~TimeOutsTest() override {
    Connection().dde.reset();
    detail::ResetDdeState();
  }
  void SetTimeOuts(std::int32_t execute, std::int32_t request) {
    Connection().dde->SetDDE_Parameter(DDE_Execute_TimeOut, 0, Variant(execute));
    Connection().dde->SetDDE_Parameter(DDE_Request_TimeOut, 0, Variant(request));
  }
  // Execute comes first and request second, in the same order as in SetTimeOuts. The start values
  // differ, so a mix-up of the two would show.
  std::pair<std::int32_t, std::int32_t> TimeOuts() {
    return {platform::automation::CLng(Connection().dde->DDE_Parameter(DDE_Execute_TimeOut)),
            platform::automation::CLng(Connection().dde->DDE_Parameter(DDE_Request_TimeOut))};
  }
  // The definitions are read while a callback connection exists; the DDE connection follows.
  void LoadDefinitions(const std::string& lines) {
    PutSessionDefinitions(lines);
    Connection().connectType = NrvCbConnection;
    std::int32_t action = 2, type = 0;
    ThisApp->Def("DDE_Execute_MaxTimeOut", "", "", action, type, 0, 0, false);
    Connection().connectType = NrvDdeConnection;
  }
  // Later matches overwrite earlier ones, so the newest line wins. Without a match the result is
  // empty, and a search in it finds nothing, which makes the EXPECT_NE checks fail.
  std::string LastLogOf(const std::string& proc) {
    std::string found;
    for (const auto& kept : detail::LogHandler().LogBuffer) {
      if (kept.line.find(proc) != std::string::npos) found = kept.line;
    }
    return found;
  }
};

TEST_F(TimeOutsTest, LongTimeOutsAreSetOnceAndTheOldOnesRestored) {
  // The execute maximum is given, the request maximum is not: only the execute time-out changes.
  LoadDefinitions("DDE_Execute_MaxTimeOut = 600\r\n");
  ThisApp->EDM_SetLongTimeOut();
  EXPECT_EQ(TimeOuts(), std::make_pair(600, 60));
  // Taken before the nested call below, which writes a newer line of the same name.
  const std::string exitLine = LastLogOf("AppEDM_SetLongTimeOut");
  for (const char* item :
       {"New_DDE_Execute_TimeOut=600seconds", "New_DDE_Request_TimeOut=60seconds",
        "Old_DDE_Execute_TimeOut=300seconds", "Old_DDE_Request_TimeOut=60seconds"}) {
    EXPECT_NE(exitLine.find(item), std::string::npos) << item;
  }
  // A nested pair keeps the values from before the first call.
  ThisApp->EDM_SetLongTimeOut();
  // One reset after two lengthenings gives 300 again. Had the second call saved the values it
  // found, 600 would come back here.
  ThisApp->EDM_ReSetTimeOut();
  EXPECT_EQ(TimeOuts(), std::make_pair(300, 60));
  EXPECT_NE(LastLogOf("AppEDM_ReSetTimeOut").find("New_DDE_Execute_TimeOut=300seconds"),
            std::string::npos);
  // Without a preceding lengthening nothing changes.
  SetTimeOuts(30, 20);
  // The values 30 and 20 differ from the 300 and 60 saved earlier, so a second restore of the old
  // values would be noticed.
  ThisApp->EDM_ReSetTimeOut();
  EXPECT_EQ(TimeOuts(), std::make_pair(30, 20));
}

TEST_F(TimeOutsTest, OnACallbackConnectionNothingChanges) {
  // Both maxima are given here, so unchanged time-outs come from the kind of connection and not
  // from a missing definition.
  LoadDefinitions("DDE_Execute_MaxTimeOut = 600\r\nDDE_Request_MaxTimeOut = 600\r\n");
  // Needed because LoadDefinitions leaves the DDE connection type set.
  Connection().connectType = NrvCbConnection;
  ThisApp->EDM_SetLongTimeOut();
  EXPECT_EQ(TimeOuts(), std::make_pair(300, 60));
  // The log line reports 0, although the DDE object still holds 300.
  EXPECT_NE(LastLogOf("AppEDM_SetLongTimeOut").find("New_DDE_Execute_TimeOut=0seconds"),
            std::string::npos);
  // The call must not count as a lengthening.
  EXPECT_FALSE(detail::AppGlobals().gLongTimeOutSet);
}

TEST_F(TimeOutsTest, StoredCallsRunFromTheOutermostCallOnAFreeConnection) {
  int runs = 0;
  // Called while the stored functions run. The nested check has to return without starting another
  // run, or the two would call each other without end.
  AppSession().whileExecStoredFuncs = [&] {
    ++runs;
    ThisApp->ExecBlockedFuncs();  // a stored function that checks again
  };
  Connection().blocked = true;
  ThisApp->ExecBlockedFuncs();
  EXPECT_EQ(runs, 0);
  Connection().blocked = false;
  ThisApp->ExecBlockedFuncs();
  EXPECT_EQ(runs, 1);
  // Three calls were made, one blocked, one outermost and one nested, yet only the outermost one
  // leaves a line.
  EXPECT_EQ(JournalOf("SetActiveDoc").size(), 1u);
  // A depth left above zero would make the next outermost call look nested.
  EXPECT_EQ(detail::AppGlobals().gExecBlockedDepth, 0);
}

}  // namespace
}  // namespace nrvtest
