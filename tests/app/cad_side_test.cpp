// The CAD side: the session object, the moments of a CAD session, the lost server with its search
// for a running one, and the start options.
#include <gtest/gtest.h>

#include "app/CAD_AddIn.h"
#include "support/cad_side_helpers.h"
#include "app/app_fixture.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/Err.h"
#include "foundation/mdlAppErrorHandler.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SldWorksApp.h"

namespace {

using namespace nrvsw;
using nrvtest::StartCadProcess;
using nrvtest::StartUpAddIn;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// Drives the CAD entry points of ThisApp against session doubles and checks what they attach,
// release or replace. A test creates the session with AppCAD_Initialize and gives it a CAD object,
// because attaching without one does nothing. The globals gSwApp and gSldWorks4EDM then show the
// attached application and the current session, while the sessions list keeps weak references, so
// a session that has ended can be recognised. The lost-server tests choose the outcome through the
// double's openSession, validSession and processId before the call.
class CadSideTest : public ::testing::Test, protected nrvtest::world::AppWorld {
 protected:
  // A session outside the add-in attached to a CAD application.
  nrvtest::SessionDouble& Attached() {
    // Gives the session its CAD object but does not run the connection step; a test that needs
    // gSwApp set calls AppCAD_OnConnection itself. The returned reference ends with this session,
    // so it must not be used once a lost server has led to a new one.
    AppCAD_Initialize();
    Session().cadApp = cadApp;
    return Session();
  }

  ObjectRef cadApp = platform::sldworks::SldWorks::Create();
};

TEST_F(CadSideTest, OutsideTheAddInTheSessionGetsNoAddInObjects) {
  AppCAD_Initialize();
  ASSERT_NE(gSldWorks4EDM, nullptr);
  EXPECT_EQ(Session().addIn, nullptr);
  EXPECT_EQ(Session().events, nullptr);
  EXPECT_TRUE(Session().guiStatus.empty());
  const auto first = gSldWorks4EDM;
  ThisApp->CAD_Initialize();  // a second one creates nothing
  EXPECT_EQ(gSldWorks4EDM, first);
  EXPECT_EQ(sessions.size(), 1u);
}

TEST_F(CadSideTest, TheAddInSessionGetsANewMessageHandlerAtEachAttach) {
  // Set before the session is created, since a session created without this mark gets no add-in
  // objects.
  ThisApp->SetCAD_IsAddInSession(true);
  AppCAD_Initialize();
  AppCAD_OnConnection(true);  // no CAD object yet: nothing happens
  EXPECT_EQ(Session().messageHandler, nullptr);
  Session().cadApp = cadApp;
  ThisApp->CAD_OnConnection(true);
  EXPECT_EQ(gSwApp, cadApp);
  const auto first = Session().messageHandler;
  ASSERT_NE(first, nullptr);
  ThisApp->CAD_OnConnection(false);
  // The second attach passes false, the first passed true, and the handler is renewed in both
  // cases.
  EXPECT_NE(Session().messageHandler, first);
  EXPECT_TRUE(ThisApp->CAD_IsAddInSession());
  EXPECT_TRUE(JournalOf("ConfigValue").empty());  // the start options are not asked
  ThisApp->CAD_OnDisconnect();
  EXPECT_EQ(Session().messageHandler, nullptr);
}

TEST_F(CadSideTest, TheDisconnectUnloadsTheStartUpAddInsButTheSystemsOwn) {
  auto& session = Attached();
  auto& state = detail::AppGlobals();
  // Four kinds of entry: two ordinary libraries, the system's own add-in, and one without a
  // library path. Only the two ordinary ones may be unloaded.
  state.gStartUpAddIns = {StartUpAddIn("{1}", "C:\\AddIns\\a.dll"),
                          StartUpAddIn(kClsSW4NRV_CLSID, "C:\\Norvane\\NrvSWAddIn.dll"),
                          StartUpAddIn("{2}", ""), StartUpAddIn("{3}", "C:\\AddIns\\c.dll")};
  // The list is filled but not yet marked as read, so this disconnect must leave it alone. The
  // session object outlives the disconnect, which is why the second one below can use the same
  // reference.
  ThisApp->CAD_OnDisconnect();
  EXPECT_TRUE(session.unloadedAddIns.empty());  // the list was never read
  state.gStartUpAddInsRead = true;
  ThisApp->CAD_OnDisconnect();
  EXPECT_EQ(session.unloadedAddIns,
            (std::vector<std::string>{"C:\\AddIns\\a.dll", "C:\\AddIns\\c.dll"}));
}

TEST_F(CadSideTest, ALostServerInTheAddInSessionDetachesWithoutASearch) {
  ThisApp->SetCAD_IsAddInSession(true);
  AppCAD_Initialize();
  Session().cadApp = cadApp;
  AppCAD_OnConnection(false);
  // The session drops its events when the server is lost. This pointer keeps the sink alive so
  // that the test can still see it detached from the session.
  const auto sink = std::static_pointer_cast<nrvtest::EventSinkDouble>(Session().events);
  // The central error handler meets the lost server.
  ThisApp->SetUnattendedApp(true);
  // CentralErrorHandler is passed only the module and procedure names and takes the error itself
  // from Err, so it has to be set first.
  Err().Set(platform::automation::RuntimeError(platform::automation::err::kRemoteServerUnavailable,
                                               "x", "gone"));
  CentralErrorHandler("mdlTest", "Proc");
  EXPECT_TRUE(ThisApp->CAD_NoServer());
  EXPECT_EQ(gSwApp, nullptr);
  EXPECT_EQ(sink->session, nullptr);
  EXPECT_EQ(JournalOf("UnRegisterDocs").size(), 1u);
  EXPECT_EQ(Session().events, nullptr);
  EXPECT_EQ(Session().cadApp, nullptr);
  EXPECT_EQ(Session().useOpenSessionCalls, 0);
}

TEST_F(CadSideTest, ALostServerFindsAHungCadProcessAndEndsIt) {
  const std::int32_t pid = StartCadProcess();
  auto& old = Attached();
  // An open session that is not valid stands for a CAD process that runs but no longer answers;
  // processId says which process that is.
  old.openSession = true;
  old.validSession = false;
  old.processId = pid;
  ThisApp->CAD_OnNoServer();
  EXPECT_TRUE(ThisApp->CAD_NoServer());
  // The lost server has led to a second session object. The reference old is no longer valid here,
  // so the checks go through the weak references.
  ASSERT_EQ(sessions.size(), 2u);
  EXPECT_TRUE(sessions[0].expired());  // the old session object ended
  EXPECT_EQ(gSldWorks4EDM, sessions[1].lock());
  EXPECT_FALSE(platform::win::IsProcessRunning(pid));
  // The first box names the hung process, the second follows with the same PID. As the process was
  // ended, its id is not kept and gCrashedCadProcessID is 0.
  ASSERT_EQ(user_.Shown().size(), 2u);
  EXPECT_EQ(user_.Shown()[0].text, "Text_632\r\n\r\nText_633 PID=" + std::to_string(pid));
  EXPECT_EQ(user_.Shown()[1].text, "Text_634 PID=" + std::to_string(pid));
  EXPECT_EQ(detail::AppGlobals().gCrashedCadProcessID, 0);
  EXPECT_EQ(gSwApp, nullptr);
}

TEST_F(CadSideTest, AHungCadProcessThatIsGoneAlreadyIsOnlyRemembered) {
  const std::int32_t pid = StartCadProcess();
  // The process exits before the search, so there is nothing left to end. No box appears, and the
  // id stays in gCrashedCadProcessID.
  platform::win::ExitSimulatedProcess(pid, 1);
  auto& old = Attached();
  old.openSession = true;
  old.validSession = false;
  old.processId = pid;
  ThisApp->CAD_OnNoServer();
  EXPECT_TRUE(user_.Shown().empty());
  EXPECT_EQ(detail::AppGlobals().gCrashedCadProcessID, pid);
}

TEST_F(CadSideTest, ALostServerFindsARunningAnsweringSession) {
  auto& session = Attached();
  auto running = platform::sldworks::SldWorksApp::Create();
  // Here validSession is left at the double's default and openApp supplies a running application,
  // which the existing session takes over without a new session object being created.
  session.openSession = true;
  session.openApp = running;
  ThisApp->CAD_OnNoServer();
  EXPECT_EQ(session.useOpenSessionCalls, 1);
  EXPECT_TRUE(running->UserControl());  // handed to the user by a session outside the add-in
  EXPECT_EQ(gSwApp, ObjectRef(running));
  EXPECT_EQ(sessions.size(), 1u);
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(CadSideTest, TheStartOptionsAreReadOnceWhileReadingSucceeds) {
  // This one bad value spoils the reading of the options as a whole: AutomaticAppStart is
  // configured as true and still comes back false until the value is corrected.
  config["DisableCreateObject"] = Variant("abc");  // does not convert
  config["AutomaticAppStart"] = Variant(true);
  ThisApp->Start();
  Session().cadApp = cadApp;
  auto& connection = *connections[0];
  EXPECT_FALSE(ThisApp->CAD_DisableCreateObject());
  EXPECT_FALSE(ThisApp->CAD_AutomaticAppStart());  // read again, failing again
  // Each failing question tries again, so two questions have cost two reads. After the correction,
  // four further questions bring the count only to 4.
  EXPECT_EQ(connection.configReads, 2);
  connection.config["DisableCreateObject"] = Variant("True");
  EXPECT_TRUE(ThisApp->CAD_DisableCreateObject());
  EXPECT_TRUE(ThisApp->CAD_AutomaticAppStart());
  EXPECT_FALSE(ThisApp->CAD_ShowProcessViewer());
  EXPECT_EQ(ThisApp->CAD_WaitAfterAddInConnectedOnAppStart(), 0);  // no definitions: 0
  EXPECT_EQ(connection.configReads, 4);
  EXPECT_EQ(JournalOf("ConfigValue DisableCreateObject").back(),
            "ConfigValue DisableCreateObject 2 SolidWorks");
  // The exit line names the whole option.
  const std::string exitLine =
      std::string("AppCAD_DisableCreateObject[done <--]") + '\0' + "DisableCreateObject=True";
  // The mark and the text in the searched line are separated by a NUL, appended as a single
  // character because a plain literal would end there. One match is expected, since only the
  // question after the correction returned True.
  std::size_t found = 0;
  for (const auto& kept : detail::LogHandler().LogBuffer) {
    if (kept.line.find(exitLine) != std::string::npos) ++found;
  }
  EXPECT_EQ(found, 1u);
}

TEST_F(CadSideTest, TheVisibilityQuestionGoesToNorvaneEachTime) {
  EXPECT_FALSE(
      ThisApp->CAD_ForceVisibleDocOnOpening("C:\\a.sldprt", "K1"));  // no connection object
  ThisApp->Start();
  connections[0]->forceVisible = true;
  EXPECT_TRUE(ThisApp->CAD_ForceVisibleDocOnOpening("C:\\a.sldprt", "K1"));
  EXPECT_TRUE(ThisApp->CAD_ForceVisibleDocOnOpening("C:\\a.sldprt", "K1"));
  // Two questions leave two journal entries, so unlike the start options this answer is not kept.
  EXPECT_EQ(JournalOf("ForceVisible").size(), 2u);
}

TEST_F(CadSideTest, TerminateReleasesTheCadObjectAndTheSession) {
  Attached();
  // Attaching first puts the CAD object into gSwApp; otherwise its release by CAD_Terminate could
  // not be seen.
  AppCAD_OnConnection(false);
  EXPECT_EQ(gSwApp, cadApp);
  ThisApp->CAD_Terminate();
  EXPECT_EQ(gSwApp, nullptr);
  EXPECT_EQ(gSldWorks4EDM, nullptr);
  EXPECT_EQ(JournalOf("session ended").size(), 1u);
}

}  // namespace
