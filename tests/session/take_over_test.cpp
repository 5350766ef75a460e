// Taking a SolidWorks application over and releasing it: the values taken, the main window
// searches, the add-in session, the release and a SolidWorks started again.
#include <gtest/gtest.h>

#include "platform/sldworks/ModelDoc2.h"
#include "session/session_fixture.h"

namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;
using platform::sldworks::SolidWorksProcess;
using platform::sldworks::SolidWorksSetup;

// Follows a SolidWorks application from SetSession through ReleaseSession. SolidWorksProcess
// supplies a simulated process with main window, ids and application object where the values taken
// matter; CadAppDouble writes to a journal where the calls made on the application matter. After
// the take-over the tests compare the session's getters with the process, and SW_GetSessionValue
// and gSwApp with the same source. The add-in flag, the event sink and the ThisApp switches are
// set before SetSession in the tests that use them, since the take-over or the release acts on
// them.
class TakeOverTest : public nrvtest::SessionTest {};

TEST_F(TakeOverTest, OutsideTheAddInTheWindowProcessAndExecutableOfTheRunningSolidWorksAreTaken) {
  SolidWorksSetup setup;
  setup.windowTitle = "SolidWorks 2009 - [Part1]";
  const auto sw = SolidWorksProcess::Start(setup);
  auto& session = NewSession();
  session.SetSession(sw->App());

  EXPECT_EQ(session.RevisionNumber(), "17.0.0");
  EXPECT_EQ(session.DateCode(), 2009108);
  EXPECT_EQ(session.hwnd(), sw->MainWindow());
  EXPECT_EQ(session.AppTitle(), "SolidWorks 2009 - [Part1]");  // the full title found
  EXPECT_EQ(session.ClassName(), "SldWorks");
  EXPECT_EQ(session.ProcessID(), sw->ProcessId());
  // GetWindowThreadProcessId returns the thread that made the window; the null argument only says
  // that the process id is not wanted here.
  EXPECT_EQ(session.ThreadID(), platform::win::GetWindowThreadProcessId(sw->MainWindow(), nullptr));
  EXPECT_FALSE(session.IsAddInSession());
  EXPECT_TRUE(sw->App()->UserControl());  // stays open when the library lets it go
  EXPECT_EQ(SW_GetSessionValue("ExeFullName").AsString(), setup.exeFileName);
  EXPECT_EQ(gSwApp, ObjectRef(sw->App()));
  // The log separates fields and the message's lines alike.
  EXPECT_EQ(LogCount(nrvtest::Fields(
                {"mdlswSession.SW_SetSession", "SW-AddIn = False", "SW-RevisionNumber = 17.0.0",
                 "SW-ExeFullName = \"" + setup.exeFileName + "\"", "SW-FrontEnabled = True",
                 "SW-ProcessID = " + std::to_string(sw->ProcessId()), "App-ProcessID = 0\r\n"})),
            1u);
}

TEST_F(TakeOverTest, AWindowNotFoundByTheBandTitleIsSearchedAsSolidWorksAndTheBandTitleStays) {
  SolidWorksSetup setup;
  // This title lacks the band title "SolidWorks 2009" that belongs to revision 17, so the first
  // search misses and the wider one for "SolidWorks" finds the window. AppTitle then keeps the
  // band title instead of the title found.
  setup.windowTitle = "SolidWorks Office Premium";
  const auto sw = SolidWorksProcess::Start(setup);
  auto& session = NewSession();
  session.SetSession(sw->App());
  EXPECT_EQ(session.hwnd(), sw->MainWindow());
  EXPECT_EQ(session.AppTitle(), "SolidWorks 2009");
  EXPECT_EQ(session.ClassName(), "SldWorks");
}

TEST_F(TakeOverTest, TheTitleBandFollowsTheRevisionElseTheYearOfTheDateCode) {
  struct Case {
    const char* revision;
    const char* title;
  };
  for (const Case& c : {Case{"17.0.0", "SolidWorks 2009"}, Case{"16.5.1", "SolidWorks 2008"},
                        Case{"10.0.0", "SolidWorks 2001plus"}, Case{"8.2", "SolidWorks 2000"},
                        Case{"18.0.0", "SolidWorks 2010"}, Case{"16.95", "SolidWorks 2010"}}) {
    auto app = platform::sldworks::SldWorksApp::Create();
    app->SetRevisionNumber(c.revision);
    // The date code is the same for each case, and its first four digits give 2010. Revision
    // 16.5.1 must still read 2008, so a known band wins over the date, while 16.95 belongs to no
    // band and takes the year.
    app->SetDateCode(2010050);
    auto& session = NewSession();
    session.SetSession(app);
    EXPECT_EQ(session.AppTitle(), c.title) << c.revision;
    // Ending the session object here gives the next revision a new one, without values left from
    // this case.
    gSldWorks4EDM.reset();
  }
}

TEST_F(TakeOverTest, InsideSolidWorksTheAddInSessionKeepsItsOwnThreadAndLeavesUserControlAlone) {
  const auto sw = SolidWorksProcess::Start();
  const auto inSolidWorks = sw->App()->EnterProcess();
  auto& session = NewSession();
  session.SetIsAddInSession(true);
  session.SetSession(sw->App());
  EXPECT_TRUE(session.IsAddInSession());
  EXPECT_EQ(session.hwnd(), sw->MainWindow());
  EXPECT_EQ(session.ProcessID(), sw->ProcessId());
  // An outside session sets UserControl to true; inside SolidWorks the property must stay as the
  // application had it.
  EXPECT_FALSE(sw->App()->UserControl());
}

TEST_F(TakeOverTest, OutsideSolidWorksTheSessionBecomesAnAddInSessionOnlyInItsOwnProcess) {
  // A journal of its own hides the fixture's member of the same name for this test.
  nrvtest::Journal journal = std::make_shared<std::vector<std::string>>();
  auto app = std::make_shared<nrvtest::CadAppDouble>(journal);
  // The application reports the id of the running process, and that match alone turns the session
  // into an add-in session, as SetIsAddInSession is not called. UserControl is nevertheless set,
  // as the journal shows.
  app->processId = platform::win::GetCurrentProcessId();
  auto& session = NewSession();
  session.SetSession(app);
  EXPECT_TRUE(session.IsAddInSession());
  EXPECT_EQ(*journal, std::vector<std::string>{"UserControl True"});
}

TEST_F(TakeOverTest, ASolidWorksStartedAgainIsFoundAgainAfterTheRelease) {
  auto first = SolidWorksProcess::Start();
  auto& session = NewSession();
  session.SetSession(first->App());
  EXPECT_EQ(session.hwnd(), first->MainWindow());
  session.ReleaseSession();
  // The release drops the application but not the window handle, so the next take-over starts with
  // the handle of a process that has died.
  EXPECT_EQ(session.hwnd(), first->MainWindow());  // kept until the reset
  first->Die();

  const auto second = SolidWorksProcess::Start();
  session.SetSession(second->App());
  // Window and process id must come from the second process; reusing the kept handle would leave
  // the session on a window that is gone.
  EXPECT_EQ(session.hwnd(), second->MainWindow());
  EXPECT_EQ(session.ProcessID(), second->ProcessId());
}

TEST_F(TakeOverTest, ASolidWorksThatStopsAnsweringIsDroppedAndTheApplicationCoreTold) {
  const auto sw = SolidWorksProcess::Start();
  // Hanging before SetSession makes the take-over itself fail: the session ends up with no
  // application and no revision, and CAD_NoServer tells the core.
  sw->Hang();
  auto& session = NewSession();
  session.SetSession(sw->App());
  EXPECT_EQ(session.Session(), nullptr);
  EXPECT_TRUE(ThisApp->CAD_NoServer());
  EXPECT_EQ(session.RevisionNumber(), "");
}

TEST_F(TakeOverTest, TheReleaseClosesSolidWorksOnlyUnattendedOutsideTheAddIn) {
  struct Case {
    bool unattended, addIn, noExit, exits;
  };
  // Only the first case, unattended and outside the add-in, expects ExitApp. Attended use or an
  // add-in session leaves SolidWorks running, yet the session lets go of the application in all
  // three.
  for (const Case& c : {Case{true, false, false, true}, Case{false, false, false, false},
                        Case{true, true, false, false}}) {
    auto journal = std::make_shared<std::vector<std::string>>();
    auto app = std::make_shared<nrvtest::CadAppDouble>(journal);
    // ThisApp lives on across the loop, so both switches are set in each round; otherwise a case
    // would inherit them from the one before.
    ThisApp->SetUnattendedApp(c.unattended);
    ThisApp->SetCAD_NoExitApp(c.noExit);
    auto& session = NewSession();
    session.SetIsAddInSession(c.addIn);
    session.SetSession(app);
    session.ReleaseSession();
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "ExitApp"), c.exits ? 1 : 0)
        << c.unattended << c.addIn << c.noExit;
    EXPECT_EQ(session.Session(), nullptr);
    gSldWorks4EDM.reset();
  }
}

TEST_F(TakeOverTest, TheEventSinkFollowsTheTakeOverAndTheRelease) {
  auto app = std::make_shared<nrvtest::CadAppDouble>(journal);
  auto& session = NewSession();
  session.SetEvents(std::make_shared<nrvtest::SelfHoldingSinkDouble>(journal));
  session.SetSession(app);
  session.ReleaseSession();
  // The sink needs its session before it can register documents, and the release takes the session
  // away before unregistering. Handing over the sink writes no entry of its own.
  EXPECT_EQ(*journal,
            (std::vector<std::string>{"UserControl True", "sink Session set", "sink RegisterDocs",
                                      "sink Session Nothing", "sink UnRegisterDocs"}));
}

TEST_F(TakeOverTest, TheActiveDocumentIsReadAndAnUnsavedOneCanBeRetitled) {
  const auto sw = SolidWorksProcess::Start();
  auto& session = NewSession();
  // Before any take-over the document members answer 0 and null instead of raising an error.
  EXPECT_EQ(session.ActiveDocType(), 0);
  EXPECT_EQ(session.ActiveDocument(), nullptr);
  workspace_.WriteFile(
      "C:\\Templates\\part.prtdot",
      R"({"type": "part", "activeConfiguration": "Default", "configurations": [{"name": "Default"}]})");
  const auto doc = sw->App()->NewDocumentFromTemplate("C:\\Templates\\part.prtdot");
  ASSERT_TRUE(doc);
  // The document exists before the take-over, which is when its title is cached. It was never
  // saved, so it has the title "Part1" but an empty full name.
  session.SetSession(sw->App());
  EXPECT_EQ(session.ActiveDocTitle(), "Part1");
  EXPECT_EQ(session.ActiveDocFullName(), "");
  EXPECT_EQ(session.ActiveDocType(), 1);
  session.SetActiveDocTitle("Bracket");
  EXPECT_EQ(doc->GetTitle(), "Bracket");
  EXPECT_EQ(session.ActiveDocTitle(), "Part1");  // the cached title is not changed
}

TEST_F(TakeOverTest, SessionValuesAreReadAndWrittenByTheirExactNameOnly) {
  // The cookie is given as text and read back as the number 12. The revision cannot be written
  // from outside, and "connecting" with a small c does not touch "Connecting".
  SW_SetSessionValue("Cookie", platform::automation::Variant("12"));
  SW_SetSessionValue("RevisionNumber", platform::automation::Variant("99"));
  SW_SetSessionValue("connecting", platform::automation::Variant(true));
  EXPECT_EQ(SW_GetSessionValue("Cookie").AsLong(), 12);
  EXPECT_TRUE(SW_GetSessionValue("revisionnumber").IsEmpty());
  EXPECT_EQ(SW_GetSessionValue("RevisionNumber").AsString(), "");
  EXPECT_FALSE(SW_GetSessionValue("Connecting").AsBool());
  auto& session = NewSession();
  // The cookie was stored before this session object existed, so it is kept outside the object.
  EXPECT_EQ(session.SessionCookie(), 12);
  EXPECT_EQ(session.ActivePrinter(), "");
  session.SetActivePrinter("Plotter");  // no application: nothing happens
}

}  // namespace
