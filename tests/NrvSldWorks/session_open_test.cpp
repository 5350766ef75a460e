// Finding or starting SolidWorks from Norvane's side: attaching a running SolidWorks, creating one
// by ProgID, the hidden viewer starting the configured program and the wait for the add-in's
// connected notification, the cases that stop the opening, and waking the add-in.
#include <gtest/gtest.h>

#include "NrvSldWorks/session_open_fixture.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/ui/FormUser.h"
#include "platform/win/Processes.h"
#include "platform/win/Shell.h"

namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace sw = platform::sldworks;
namespace win = platform::win;

class SessionOpen : public nrvtest::SessionOpenTest {
 protected:
  // What the add-in's request through Norvane does in the real run: once SolidWorks has loaded
  // the add-in into the attached session, the session fetches the add-in object (and with it the
  // callback object) from SolidWorks.
  void FetchAddInObjectOnceAttached() {
    // The work runs only when this thread handles its messages, that is, while OpenSession waits.
    // A try that comes too early posts the next one.
    win::PostThreadWork(win::GetCurrentThreadId(), 50, [this] {
      // Ends the chain once the session has been released.
      if (!session) return;
      const auto started = sw::SolidWorksProcesses();
      // The list is checked for being empty before back() is used, which would be undefined on an
      // empty list.
      if (SW_GetSession() && !started.empty() && !started.back()->App()->LoadedAddIns().empty())
        session->GetAddInObject(kTestAddInClsid.ToString());
      else
        FetchAddInObjectOnceAttached();
    });
  }
  // Reads through the application that the session holds, so without an attached session the
  // answer is false.
  bool AddInJournalHas(const std::string& line) {
    const auto journal = AddInJournal();
    return std::find(journal.begin(), journal.end(), line) != journal.end();
  }
};

TEST_F(SessionOpen, AttachesTheRunningSolidWorksWithoutWaitingForItsAddIn) {
  auto running = RunningSolidWorks();
  const std::int64_t start = Now();
  // The three arguments are, in order, whether SolidWorks may be started automatically, whether
  // creating it by ProgID is disabled, and whether the viewer is shown.
  EXPECT_TRUE(session->OpenSession(false, false, false));
  EXPECT_EQ(SW_GetSession(), ObjectRef(running->App()));
  EXPECT_FALSE(SessionValue("SessionStartedByApp"));
  // The clock is virtual and moves only when something waits, so equal times prove that there was
  // no wait at all.
  EXPECT_EQ(Now(), start);
  EXPECT_EQ(sw::SolidWorksProcesses().size(), 1u);
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(SessionOpen, WithoutAProcessCreatesSolidWorksByProgId) {
  EXPECT_TRUE(session->OpenSession(false, false, false));
  ASSERT_EQ(sw::SolidWorksProcesses().size(), 1u);
  EXPECT_EQ(SW_GetSession(), ObjectRef(sw::SolidWorksProcesses()[0]->App()));
  EXPECT_TRUE(SessionValue("SessionStartedByApp"));
  // Nothing was launched from a program file, which tells creation by ProgID apart from a start by
  // the viewer.
  EXPECT_TRUE(win::ShellLaunches().empty());
  EXPECT_TRUE(user_.Shown().empty());
}

// The program starts and registers after 5000 ms; the add-in inside it notifies 8000 ms after its
// start. A notification of an earlier SolidWorks must not end the wait before that.
TEST_F(SessionOpen, TheHiddenViewerStartsTheProgramAndTheWaitEndsWithItsAddInsNotification) {
  for (const bool earlierNotification : {false, true}) {
    SCOPED_TRACE(earlierNotification);
    ResetWorld();
    InstallSolidWorks();
    // In the second round the flag is already true when the opening begins. If it were believed,
    // the wait would end before the 13000 ms checked below.
    SW_SetSessionValue("AddInConnected", Variant(earlierNotification));
    const std::int64_t start = Now();
    // Has to be posted before the call, because OpenSession does not return until the wait has
    // ended.
    FetchAddInObjectOnceAttached();
    EXPECT_TRUE(session->OpenSession(true, true, false));
    ASSERT_EQ(win::ShellLaunches().size(), 1u);
    EXPECT_EQ(win::ShellLaunches()[0].file, setup.exeFileName);
    EXPECT_EQ(SW_GetSession(), ObjectRef(sw::SolidWorksProcesses()[0]->App()));
    EXPECT_TRUE(SessionValue("SessionStartedByApp"));
    EXPECT_TRUE(SessionValue("AddInConnected"));
    EXPECT_TRUE(AddInJournalHas("AddInConnectedNotify"));
    // Started from its program, SolidWorks is found at once; it loads the add-in when it has
    // finished starting (5 s), which reports itself 8 s later.
    EXPECT_GE(Now() - start, 13000);
    EXPECT_LT(Now() - start, 13500);
    // Lets go of the application, so that the next round makes a new opening instead of finding
    // the session attached.
    session->SetSession(nullptr);
  }
}

TEST_F(SessionOpen, TheSearchEndsWhenTheStartedProcessEnds) {
  setup.loadStartupAddIns = false;
  setup.neverRegisters = true;
  setup.endAfterMillis = 4000;
  // The base fixture has already installed SolidWorks with the default setup, so changes to setup
  // take effect only through another installation.
  InstallSolidWorks();
  const std::int64_t start = Now();
  EXPECT_FALSE(session->OpenSession(true, true, false));
  // The messages before the first wait already run into the end; one wait of 1500 ms follows.
  EXPECT_EQ(Now() - start, 4000 + 1500);
  EXPECT_TRUE(user_.Shown().empty());
}

// 1891 waits: 1500, 1200, 975, 810, 675, 585, 510, 465, 420, 390, 375, 360, 345, 330 ms, then 315.
TEST_F(SessionOpen, TheSearchGivesUpAfterTenMinutesOfAStartThatNeverRegisters) {
  setup.loadStartupAddIns = false;
  setup.neverRegisters = true;
  InstallSolidWorks();
  const std::int64_t start = Now();
  EXPECT_FALSE(session->OpenSession(true, true, false));
  // The first 14 waits add up to 8940 ms and the other 1877 take 315 ms each, 591255 ms in all,
  // which makes 600195. One wait fewer would give 599880, still short of the 600000 ms of ten
  // minutes.
  EXPECT_EQ(Now() - start, 600195);
  // Giving up does not end the process that was started; it is still there.
  EXPECT_EQ(sw::SolidWorksProcesses().size(), 1u);
}

// One situation before the opening, the switches of the call and the messages it has to show.
struct StopCase {
  const char* name;
  // The number running before the call and also the number expected after it, since none of these
  // cases starts or ends a process.
  int processes;
  bool registered;
  bool automaticStart;
  bool disableCreate;
  // The texts in the order shown; an empty list means that the opening stops silently.
  std::vector<std::string> shown;
};

TEST_F(SessionOpen, CasesThatLeaveTheSessionWithoutSolidWorks) {
  const std::vector<StopCase> cases = {
      {"no process, no start", 0, false, false, true, {"Es läuft kein SolidWorks."}},
      {"two processes", 2, true, false, false, {"Es läuft mehr als ein SolidWorks."}},
      {"two processes, start allowed", 2, true, true, true, {"Es läuft mehr als ein SolidWorks."}},
      {"one unregistered process", 1, false, false, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    InstallSolidWorks();
    // ResetWorld leaves the shown message boxes alone, so without this the texts of one case would
    // count in the next.
    platform::ui::ClearShownMessageBoxes();
    for (int i = 0; i < c.processes; ++i) RunningSolidWorks(c.registered);
    EXPECT_FALSE(session->OpenSession(c.automaticStart, c.disableCreate, false));
    EXPECT_EQ(SW_GetSession(), nullptr);
    EXPECT_EQ(ShownTexts(), c.shown);
    EXPECT_EQ(sw::SolidWorksProcesses().size(), static_cast<std::size_t>(c.processes));
  }
}

TEST_F(SessionOpen, UnattendedSeveralProcessesAreKilledAndTheNextCallStartsSolidWorks) {
  ThisApp->SetUnattendedApp(true);
  auto first = RunningSolidWorks();
  auto second = RunningSolidWorks();
  // This call only clears up: it ends both processes, starts nothing and answers false, so the
  // caller has to ask again.
  EXPECT_FALSE(session->OpenSession(true, true, false));
  EXPECT_FALSE(first->IsRunning());
  EXPECT_FALSE(second->IsRunning());
  EXPECT_TRUE(win::ShellLaunches().empty());

  // Posted only now, because the first call attaches nothing from which an add-in object could be
  // fetched.
  FetchAddInObjectOnceAttached();
  EXPECT_TRUE(session->OpenSession(true, true, false));
  EXPECT_EQ(win::ShellLaunches().size(), 1u);
  EXPECT_TRUE(SessionValue("AddInConnected"));
}

TEST_F(SessionOpen, WhileTheServerCountsAsLostNoLookupIsMade) {
  auto running = RunningSolidWorks();
  // The flag alone blocks the lookup: the process started above is running and registered, yet it
  // is not found.
  detail::AppGlobals().CAD_NoServer = true;
  EXPECT_FALSE(session->UseOpenSession());
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Kein laufendes SolidWorks gefunden."});

  EXPECT_TRUE(session->OpenSession(false, false, false));
  // One process ran before and one was created by ProgID, as the running one was not looked up.
  // The new one is last in the list.
  ASSERT_EQ(sw::SolidWorksProcesses().size(), 2u);
  EXPECT_EQ(SW_GetSession(), ObjectRef(sw::SolidWorksProcesses()[1]->App()));
  EXPECT_TRUE(SessionValue("SessionStartedByApp"));
}

TEST_F(SessionOpen, UseOpenSessionAttachesOnlyARunningSolidWorks) {
  EXPECT_FALSE(session->UseOpenSession());
  // The failed call must not have started anything; this function attaches but does not start.
  EXPECT_TRUE(sw::SolidWorksProcesses().empty());
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Kein laufendes SolidWorks gefunden."});
  auto running = RunningSolidWorks();
  EXPECT_TRUE(session->UseOpenSession());
  EXPECT_EQ(SW_GetSession(), ObjectRef(running->App()));
}

TEST_F(SessionOpen, TheShownViewerClosedByItsCloseBoxCancels) {
  // The script holds no clicks, so the form closes without a choice having been made.
  platform::ui::FormScript user("frmSwProcessViewer", {});
  EXPECT_FALSE(session->OpenSession(false, false, true));
  ASSERT_EQ(user.Shown().size(), 1u);
  // Creating by ProgID was allowed in this call, yet cancelling the viewer stops that too.
  EXPECT_TRUE(sw::SolidWorksProcesses().empty());
}

TEST_F(SessionOpen, AfterTheUserStartedSolidWorksInTheShownViewerOnlyOneLookupIsMade) {
  setup.neverRegisters = true;  // a start that has not registered yet
  InstallSolidWorks();
  platform::ui::FormScript user("frmSwProcessViewer", {"click CmdStartSwApp", "click cmdExit"});
  const std::int64_t start = Now();
  EXPECT_FALSE(session->OpenSession(true, true, true));
  EXPECT_EQ(win::ShellLaunches().size(), 1u);
  // After the shown viewer there is no repeated search, so no time passes even though the started
  // process has not registered.
  EXPECT_EQ(Now(), start);
  EXPECT_TRUE(user_.Shown().empty());

  user.Add("frmSwProcessViewer", {"click cmdExit"});
  EXPECT_TRUE(session->OpenSession(true, false, true));  // not registered yet: created by ProgID
  // One process was launched from the viewer and one created by ProgID.
  EXPECT_EQ(sw::SolidWorksProcesses().size(), 2u);
}

TEST_F(SessionOpen, AnAttachedSessionOnlyRefreshesItsActiveDocument) {
  auto running = RunningSolidWorks();
  ASSERT_TRUE(session->OpenSession(false, false, false));
  // Started only after the session is attached. If the next call searched again, it would meet two
  // processes, show a message and fail.
  RunningSolidWorks();  // a second process would stop a new opening
  EXPECT_TRUE(session->OpenSession(true, true, false));
  EXPECT_TRUE(session->UseOpenSession());
  EXPECT_TRUE(user_.Shown().empty());
  EXPECT_EQ(SW_GetSession(), ObjectRef(running->App()));
}

TEST_F(SessionOpen, WakingTheAddInCallsItsGuiFunction99InsideSolidWorks) {
  // Without an attached SolidWorks the answer is -2; once attached and with the add-in fetched, it
  // is 0.
  EXPECT_EQ(session->WakeUpAddIn(kAddInLibraryName), -2);
  auto running = RunningSolidWorks();
  ASSERT_TRUE(session->OpenSession(false, false, false));
  EXPECT_EQ(session->GetAddInObject(kTestAddInClsid.ToString()), nullptr);
  EXPECT_EQ(session->WakeUpAddIn(kAddInLibraryName), 0);
  const auto journal = AddInJournal();
  // The line carries the process id of SolidWorks, not that of the Norvane process the test runs
  // in, so it proves where the call was carried out.
  const std::string call = std::string("CallAddInFunc key=") + kAccessKey +
                           " MenuItem99| pid=" + std::to_string(running->ProcessId());
  EXPECT_NE(std::find(journal.begin(), journal.end(), call), journal.end());
}

TEST_F(SessionOpen, TheAddInObjectFoundStaysAndTheEndWithdrawsNorvanesCallbackObject) {
  auto running = RunningSolidWorks();
  ASSERT_TRUE(session->OpenSession(false, false, false));
  // The return value is null even though the add-in is found; the object is then held by the
  // session and read through AddInObject.
  EXPECT_EQ(session->GetAddInObject(kTestAddInClsid.ToString()), nullptr);
  const ObjectRef found = session->AddInObject();
  ASSERT_NE(found, nullptr);
  EXPECT_NE(session->AddIn(), nullptr);
  // Setting null does not remove an object that was already found.
  session->SetAddInObject(nullptr);
  EXPECT_EQ(session->AddInObject(), found);

  // The global pointer and the fixture's member share one session object, so both have to be
  // released before its end steps run.
  nrvsw::gSldWorks4EDM.reset();
  session.reset();
  // Asks the running application directly, because AddInJournal goes through the session, which
  // has ended by now.
  const auto callbacks =
      platform::automation::CallMethod(ObjectRef(running->App()), "GetAddInObject",
                                       kTestAddInClsid.ToString())
          .AsObject();
  const std::string journal =
      platform::automation::CStr(platform::automation::GetProperty(callbacks, "Journal"));
  // The last call to the add-in hands over Nothing as the callback object, so the add-in keeps no
  // reference to a session that is gone.
  EXPECT_NE(
      journal.find(std::string("SetNrvCallback key=") + kAccessKey +
                   " callback=Nothing 0 0 0 True pid=" + std::to_string(running->ProcessId())),
      std::string::npos);
}

}  // namespace
