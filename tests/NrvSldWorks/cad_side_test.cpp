// The CAD side of the Norvane-side library: the session object, the attach, the start-up add-ins
// unloaded by file name, and a lost SolidWorks server.
#include <gtest/gtest.h>

#include <map>

#include "NrvSldWorks/nrvsldworks_fixture.h"
#include "app/CAD_AddIn.h"
#include "support/cad_side_helpers.h"
#include "platform/automation/Convert.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SldWorksApp.h"

namespace {

using namespace nrvsw;
using nrvtest::StartCadProcess;
using nrvtest::StartUpAddIn;
using platform::automation::ObjectRef;

class CadSideTest : public nrvtest::NrvSldWorksTest {
 protected:
  // Sets up the CAD side and then gives the current session double its application, in that order
  // because the double is reached through AppSession() after the initialisation. The reference is
  // valid only while that session lives; CAD_OnNoServer can replace it.
  nrvtest::AppSessionDouble& Attached() {
    AppCAD_Initialize();
    AppSession().cadApp = cadApp;
    return AppSession();
  }
  std::shared_ptr<platform::sldworks::SldWorks> cadApp = platform::sldworks::SldWorks::Create();
};

TEST_F(CadSideTest, TheSessionObjectGetsNoAddInObjectsAndOnlyAStartedSolidWorksLoadsAddIns) {
  // The list and the start options are marked as read, so the single add-in entered here is the
  // one the connection works with.
  detail::AppGlobals().gStartUpAddInsRead = true;
  detail::AppGlobals().gStartUpAddIns = {StartUpAddIn("{1}", "C:\\AddIns\\a.dll")};
  detail::AppGlobals().gCadStartOptionsRead = true;
  auto& session = Attached();
  EXPECT_EQ(session.addIn, nullptr);
  EXPECT_EQ(session.events, nullptr);
  EXPECT_EQ(session.messageHandler, nullptr);
  // With false the connection takes over the application in gSwApp but loads nothing. With true,
  // loading still depends on DisableCreateObject being off, as the next two calls show.
  ThisApp->CAD_OnConnection(false);
  EXPECT_EQ(gSwApp, cadApp);
  EXPECT_TRUE(JournalOf("LoadAddIn2").empty());
  detail::AppGlobals().DisableCreateObject = true;
  ThisApp->CAD_OnConnection(true);
  EXPECT_TRUE(JournalOf("LoadAddIn2").empty());
  detail::AppGlobals().DisableCreateObject = false;
  ThisApp->CAD_OnConnection(true);
  EXPECT_EQ(JournalOf("LoadAddIn2"), std::vector<std::string>{"LoadAddIn2 C:\\AddIns\\a.dll"});
  EXPECT_TRUE(detail::AppGlobals().gStartUpAddInsLoaded);
}

TEST_F(CadSideTest, TheDisconnectUnloadsEveryStartUpAddInButTheSystemsOwn) {
  auto& session = Attached();
  auto& state = detail::AppGlobals();
  auto noStartUp = StartUpAddIn("{4}", "C:\\AddIns\\d.dll");
  // An add-in that is not loaded at start-up is still unloaded at the end, so this entry appears
  // in the result. Of the four entries, the one with the library's own class id and the one
  // without a file name drop out, which leaves a.dll and d.dll.
  noStartUp.LoadOnStartUp = false;
  state.gStartUpAddIns = {StartUpAddIn("{1}", "C:\\AddIns\\a.dll"),
                          StartUpAddIn(kClsSW4NRV_CLSID, "C:\\Norvane\\NrvSWAddIn.dll"),
                          StartUpAddIn("{2}", ""), noStartUp};
  ThisApp->CAD_OnDisconnect();
  EXPECT_TRUE(session.unloadedAddIns.empty());  // the list was never read
  state.gStartUpAddInsRead = true;
  ThisApp->CAD_OnDisconnect();
  EXPECT_EQ(session.unloadedAddIns,
            (std::vector<std::string>{"C:\\AddIns\\a.dll", "C:\\AddIns\\d.dll"}));
}

TEST_F(CadSideTest, ALostServerFoundAgainIsHandedToTheUser) {
  auto& session = Attached();
  auto running = platform::sldworks::SldWorksApp::Create();
  // The session double now reports an open session with another application, so the lookup
  // succeeds. CAD_OnNoServer then moves gSwApp from cadApp to this one and keeps the same session
  // object.
  session.openSession = true;
  session.openApp = running;
  ThisApp->CAD_OnNoServer();
  EXPECT_TRUE(running->UserControl());
  EXPECT_TRUE(ThisApp->CAD_NoServer());  // only a stop or an ended process clears it
  EXPECT_EQ(gSwApp, ObjectRef(running));
  EXPECT_EQ(sessions.size(), 1u);
}

TEST_F(CadSideTest, AnInvalidServerWhoseProcessIsGoneIsRememberedAndANewSessionMade) {
  const std::int32_t pid = StartCadProcess();
  // The process ends before the session is told its id, so the id names a process that no longer
  // runs.
  platform::win::ExitSimulatedProcess(pid, 1);
  auto& old = Attached();
  old.openSession = true;
  old.validSession = false;
  old.processId = pid;
  ThisApp->CAD_OnNoServer();
  // With no process left to end, the user is not asked or told anything; the id is only
  // remembered.
  EXPECT_TRUE(user_.Shown().empty());
  EXPECT_EQ(detail::AppGlobals().gCrashedCadProcessID, pid);
  EXPECT_TRUE(ThisApp->CAD_NoServer());
  ASSERT_EQ(sessions.size(), 2u);
  // The old session has been released by now, so the reference named old must not be used from
  // here on.
  EXPECT_TRUE(sessions[0].expired());
  EXPECT_EQ(gSldWorks4EDM, sessions[1].lock());
}

TEST_F(CadSideTest, AnInvalidServerWhoseProcessStillRunsIsEndedAfterTellingTheUser) {
  const std::int32_t pid = StartCadProcess();
  auto& old = Attached();
  old.openSession = true;
  old.validSession = false;
  old.processId = pid;
  // The test keeps its own share of the sink, so that it can still be examined after the old
  // session has been replaced.
  auto sink = std::make_shared<nrvtest::EventSinkDouble>(journal);
  sink->session = cadApp;
  old.events = sink;
  ThisApp->CAD_OnNoServer();
  // The sink has let go of the application and its documents were unregistered exactly once.
  EXPECT_EQ(sink->session, nullptr);
  EXPECT_EQ(JournalOf("UnRegisterDocs").size(), 1u);
  EXPECT_FALSE(platform::win::IsProcessRunning(pid));
  ASSERT_EQ(user_.Shown().size(), 2u);
  EXPECT_EQ(user_.Shown()[0].text, "Text_632\r\n\r\nText_633 PID=" + std::to_string(pid));
  EXPECT_EQ(user_.Shown()[1].text, "Text_634 PID=" + std::to_string(pid));
  // Here the process was ended by the library itself, so no id is remembered and the lost state is
  // cleared, unlike the case above where the process was already gone.
  EXPECT_EQ(detail::AppGlobals().gCrashedCadProcessID, 0);
  EXPECT_FALSE(ThisApp->CAD_NoServer());
  EXPECT_EQ(sessions.size(), 2u);
}

TEST_F(CadSideTest, InAnAddInSessionALostServerIsTakenBackWithoutASearch) {
  // Set before Attached(), because the initialisation in there prepares the event switch and the
  // 300 GUI states that are checked next.
  ThisApp->SetCAD_IsAddInSession(true);
  auto& session = Attached();
  EXPECT_TRUE(session.customEvents);
  EXPECT_EQ(session.guiStatus.size(), 300u);
  ThisApp->CAD_OnNoServer();
  EXPECT_TRUE(ThisApp->CAD_NoServer());
  // No lookup for an open session was made, and gSwApp holds the application that the session
  // already had.
  EXPECT_EQ(session.useOpenSessionCalls, 0);
  EXPECT_EQ(gSwApp, cadApp);
}

}  // namespace
