// The add-in class as SolidWorks drives it: creation and release of its objects, the take-over in
// ConnectToSW with and without Norvane, and DisconnectFromSW.
#include <gtest/gtest.h>

#include "NrvSWAddIn/addin_fixture.h"
#include "session/mdlswSession.h"

namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;
using platform::automation::Variant;

class AddInClassTest : public nrvtest::AddInTest {};

// The fixture starts with ThisApp empty, so the first object has to create the application. The
// second must find the same pointer and only raise the instance count.
TEST_F(AddInClassTest, OnlyTheFirstObjectStartsTheApplicationAndAReleaseWithoutConnectionKeepsIt) {
  auto first = NewAddIn();
  ASSERT_NE(ThisApp, nullptr);
  const auto app = ThisApp;
  EXPECT_TRUE(ThisApp->CAD_IsAddInSession());
  EXPECT_NE(gSldWorks4EDM, nullptr);
  auto second = NewAddIn();
  EXPECT_EQ(ThisApp, app);
  EXPECT_EQ(gAddInInstances, 2);
  EXPECT_TRUE(
      LogHas(nrvtest::Fields({"clsSW4NRV.Class_Initialize[begin ->]", "Instances = 2\r\n"})));
  // Dropping these two references destroys nothing yet, because the fixture's list shares both
  // objects. ReleaseAll lets go of the last references and brings the count to 0.
  first = second = nullptr;
  ReleaseAll();
  EXPECT_EQ(gAddInInstances, 0);
  EXPECT_EQ(ThisApp, app);  // never connected: the application lives on
  EXPECT_FALSE(LogHas("*** LOG END ***"));
}

// Connect is expected to succeed although Norvane gives no connection: its answer is about taking
// over SolidWorks, and the log reports Norvane separately as NRV_ConnectSuccess=False.
TEST_F(AddInClassTest, WithoutNorvaneTheAddInTakesSolidWorksOverWithoutGuiAndAsksForTheNotice) {
  auto addIn = NewAddIn();
  NorvaneNotRunning();
  ASSERT_TRUE(Connect(*addIn, 7));

  auto& session = *gSldWorks4EDM;
  EXPECT_EQ(gSwApp, ObjectRef(solidWorks->App()));
  EXPECT_EQ(session.Session(), ObjectRef(solidWorks->App()));
  EXPECT_TRUE(session.IsAddInSession());
  EXPECT_FALSE(session.Connecting());
  EXPECT_EQ(session.SessionCookie(), 7);
  EXPECT_EQ(solidWorks->App()->GetAddInObject(kClsSW4NRV_CLSID), nullptr);  // not loaded by name
  EXPECT_EQ(ThisApp->CAD_MainVersion(), 17);                                // of revision 17.0.0
  EXPECT_TRUE(gAddInLoaded);
  EXPECT_TRUE(JournalOf("SW_RefreshGUI").empty());
  // The notice is asked for with 100 even though the defined wait is 0 ms; a defined wait is added
  // to this.
  EXPECT_EQ(callbacks->requestedDelays, std::vector<std::int32_t>{100});
  EXPECT_TRUE(LogHas("Application will take over SolidWorks SessionReference"));
  EXPECT_TRUE(LogHas(
      nrvtest::Fields({"clsSW4NRV.SwAddin_ConnectToSW[done <--]", "SessionCookie=7", "Success=True",
                       "SetAddInCallbackSuccess=True", "NRV_ConnectSuccess=False",
                       "WaitAfterAddInConnectedOnAppStart=0 ms\r\n"})));
}

TEST_F(AddInClassTest, WithNorvaneTheGuiIsBuiltAndTheNoticeWaitsTheDefinedTimeMore) {
  auto addIn = NewAddIn();
  // Only connection type 1 is accepted, so the GUI is refreshed here only if the add-in tries that
  // type.
  Connection().onConnect = [](std::int32_t type) { return type == 1; };
  PutSessionDefinitions("WaitAfterAddInConnectedOnAppStart = 500\r\n");
  ASSERT_TRUE(Connect(*addIn));
  EXPECT_EQ(JournalOf("SW_RefreshGUI").size(), 1u);
  // The 500 from the definitions plus the 100 that is asked for without any definition.
  EXPECT_EQ(callbacks->requestedDelays, std::vector<std::int32_t>{600});
  EXPECT_TRUE(LogHas(nrvtest::Fields(
      {"NRV_ConnectSuccess=True", "WaitAfterAddInConnectedOnAppStart=500 ms\r\n"})));
}

// The session object is taken away after the add-in has made it, so Connect has to answer False by
// itself and leave the globals unset.
TEST_F(AddInClassTest, WithoutSessionObjectNothingIsTakenOver) {
  auto addIn = NewAddIn();
  gSldWorks4EDM = nullptr;
  EXPECT_FALSE(Connect(*addIn));
  EXPECT_EQ(gSwApp, nullptr);
  EXPECT_FALSE(gAddInLoaded);
  EXPECT_TRUE(callbacks->requestedDelays.empty());
}

TEST_F(AddInClassTest, AnErrorDuringTheTakeOverEndsConnectingAndAsksForNoNotice) {
  auto addIn = NewAddIn();
  Connection().onConnect = [](std::int32_t) { return true; };
  // The error strikes after Norvane has accepted the connection, which is why the log below shows
  // NRV_ConnectSuccess=True beside Success=False. It must not leave Connect, and the Connecting
  // state must be ended all the same.
  TheSessionFunctionSeams().SW_RefreshGUI = [] {
    platform::automation::Raise(platform::automation::err::kInvalidProcedureCall);
  };
  EXPECT_FALSE(Connect(*addIn));
  EXPECT_FALSE(gSldWorks4EDM->Connecting());
  EXPECT_FALSE(gAddInLoaded);
  EXPECT_TRUE(callbacks->requestedDelays.empty());
  EXPECT_TRUE(LogHas(nrvtest::Fields({"SessionCookie=7", "Success=False",
                                      "SetAddInCallbackSuccess=True", "NRV_ConnectSuccess=True"})));
}

TEST_F(AddInClassTest, TheMainVersionIsTheWholeNumberAtTheStartOfTheRevision) {
  for (const auto& [revision, version] :
       {std::pair<const char*, std::int32_t>{"17.0.0", 17}, {"8.2", 8}, {"2010", 2010}, {"", 0}}) {
    // Set before Connect, which reads the revision. The earlier objects stay alive, so every round
    // writes to the same application: the empty revision comes after 2010, and the 0 shows that
    // the old version was replaced.
    solidWorks->App()->SetRevisionNumber(revision);
    auto addIn = NewAddIn();
    NorvaneNotRunning();
    ASSERT_TRUE(Connect(*addIn));
    EXPECT_EQ(ThisApp->CAD_MainVersion(), version) << revision;
  }
}

TEST_F(AddInClassTest, DisconnectingRemovesTheGuiAndAsksNorvaneToUnloadUnlessItRunsAsJobServer) {
  struct Case {
    std::int32_t mainVersion;
    bool jobserver;
    std::vector<std::string> removed;
    std::vector<std::string> unload;
  };
  const std::vector<std::string> none;
  // Main version 0 leaves the GUI alone but still asks for the unload; running as job server does
  // the reverse. The 5 that ends the unload call is not the main version, as it also stands in the
  // case with 0.
  for (const Case& c :
       {Case{5, false, {"RemoveAddedGUI"}, {"OxaCall NrvSldWorksDLL.ClsNrvSW UnLoadOxaAddIn 5"}},
        Case{5, true, {"RemoveAddedGUI"}, none},
        Case{0, false, none, {"OxaCall NrvSldWorksDLL.ClsNrvSW UnLoadOxaAddIn 5"}}}) {
    auto addIn = NewAddIn();
    Connection().onConnect = [](std::int32_t) { return true; };
    ASSERT_TRUE(Connect(*addIn));
    // Changed only after the connection is made, so that all cases connect alike and just the
    // disconnect sees the difference.
    Connection().mainVersion = c.mainVersion;
    Connection().jobserver = c.jobserver;
    // Drops the entries of the connect and of earlier rounds, since the lists below are compared
    // in full.
    journal->clear();
    EXPECT_TRUE(addIn->DisconnectFromSW());
    EXPECT_EQ(JournalOf("RemoveAddedGUI"), c.removed) << c.mainVersion << c.jobserver;
    EXPECT_EQ(JournalOf("OxaCall"), c.unload) << c.mainVersion << c.jobserver;
    EXPECT_EQ(gSwApp, nullptr);
    // The session object itself outlives the disconnect; it only lets go of the add-in and its
    // events.
    EXPECT_EQ(gSldWorks4EDM->AddIn(), nullptr);
    EXPECT_EQ(gSldWorks4EDM->Events(), nullptr);
    EXPECT_TRUE(LogHas(nrvtest::Fields(
        {"clsSW4NRV.SwAddin_DisconnectFromSW[done <--]", "SessionCookie=7", "Success=True\r\n"})));
  }
}

TEST_F(AddInClassTest, ReleasingTheLastObjectAfterADisconnectFinishesTheApplication) {
  auto addIn = NewAddIn();
  NorvaneNotRunning();
  ASSERT_TRUE(Connect(*addIn));
  auto second = NewAddIn();
  EXPECT_TRUE(addIn->DisconnectFromSW());
  // The object goes only when both this reference and the one at the end of the fixture's list are
  // gone. The first object still lives, so the application must stay despite the disconnect.
  second = nullptr;
  added.pop_back();  // the second goes: the application stays
  EXPECT_NE(ThisApp, nullptr);
  EXPECT_FALSE(LogHas("*** LOG END ***"));
  addIn = nullptr;
  // Now the last object goes. Unlike a release without any connection, this one ends the
  // application and closes the log.
  ReleaseAll();
  EXPECT_EQ(ThisApp, nullptr);
  EXPECT_FALSE(gAddInLoaded);
  EXPECT_EQ(gAddInInstances, 0);
  EXPECT_TRUE(LogHas("*** LOG END ***"));
}

}  // namespace
