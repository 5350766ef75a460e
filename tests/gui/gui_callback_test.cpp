// The GUI callback entry: busy dialogs, the busy flag, the stored functions, the connection and
// the refresh around one GUI function number.
#include <gtest/gtest.h>

#include "gui/gui_callback_fixture.h"
#include "dde/clsDDE.h"
#include "dde/clsDDEconst.h"
#include "dde/mdlDDE_state.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace nrvtest {
namespace {

using Names = std::vector<std::string>;

// Used as a filter: Entries returns these in the order they happened, not in the order listed
// here.
const Names kFrame = {"ExecStoredFuncs", "IsConnected asking", "RefreshGUI"};
const Names kDialogs = {"DisableServerBusyDialog", "DisableNotRespondingDialog",
                        "EnableServerBusyDialog", "EnableNotRespondingDialog"};

TEST_F(GuiCallbackTest, NumbersThatRunNothingStillRunTheStoredFunctionsTwice) {
  for (std::int32_t number : {0, 96, 97, -1, 100}) {
    journal->clear();
    Pick(number);
    EXPECT_EQ(Entries(kFrame), (Names{"ExecStoredFuncs", "ExecStoredFuncs"})) << number;
    EXPECT_TRUE(Calls().empty()) << number;
    // Here the list is also the expected order: both dialogs go off, then both come back on, each
    // switched once.
    EXPECT_EQ(Entries(kDialogs), kDialogs) << number;
    EXPECT_FALSE(session->guiCallbackBusy);
  }
}

TEST_F(GuiCallbackTest, AFunctionRunsConnectedBusyAndIsFollowedByTheRefresh) {
  bool busyInside = false;
  // The hook runs while a session member is being called, so it sees the flag as the function
  // itself would. Reading it after Pick would show just the lowered flag.
  session->whileMember = [&] { busyInside = session->guiCallbackBusy; };
  Pick(2);
  EXPECT_TRUE(busyInside);
  EXPECT_FALSE(session->guiCallbackBusy);
  EXPECT_EQ(
      Entries({"ExecStoredFuncs", "IsConnected asking", "RefreshGUI",
               "NewDoc2(\"\", 1, False, \"\", 0, \"\", 0, 0, 0)"}),
      (Names{"ExecStoredFuncs", "IsConnected asking",
             "NewDoc2(\"\", 1, False, \"\", 0, \"\", 0, 0, 0)", "ExecStoredFuncs", "RefreshGUI"}));
}

TEST_F(GuiCallbackTest, AFreeNumberConnectsRunsNothingAndRefreshes) {
  // Neither number has a row, yet both take the full path of a function, unlike 0 or 96, which
  // neither connect nor refresh.
  for (std::int32_t number : {72, 93}) {
    journal->clear();
    Pick(number);
    EXPECT_EQ(Entries(kFrame),
              (Names{"ExecStoredFuncs", "IsConnected asking", "ExecStoredFuncs", "RefreshGUI"}));
    EXPECT_TRUE(Calls().empty());
  }
}

TEST_F(GuiCallbackTest, WithNorvaneUnreachableNothingRunsAndNothingIsRefreshed) {
  Norvane().connectType = 0;
  Norvane().mainVersion = 0;
  Pick(2);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Entries({"RefreshGUI"}), Names{});
  // The flag has to come down on this path too. If it stayed up, later picks would count as nested
  // and do nothing.
  EXPECT_FALSE(session->guiCallbackBusy);
}

TEST_F(GuiCallbackTest, NumberNinetyEightSwitchesEventHandlingWithTheCheckOfItemNinetyEight) {
  Pick(98);
  EXPECT_FALSE(session->customEventHandling);
  EXPECT_EQ(session->status98, 1);
  Pick(98);
  EXPECT_TRUE(session->customEventHandling);
  EXPECT_EQ(session->status98, 3);
  // Two picks with two runs of the stored functions each make four equal entries; switching the
  // event handling neither connects nor refreshes.
  EXPECT_EQ(Entries(kFrame), Names(4, "ExecStoredFuncs"));
  // A status other than 1 or 3 switches nothing.
  session->status98 = 2;
  Pick(98);
  EXPECT_TRUE(session->customEventHandling);
  EXPECT_EQ(session->status98, 2);
}

TEST_F(GuiCallbackTest, NumberNinetyNineConnectsOnlyOnceTheAddInIsLoaded) {
  // Before the add-in is loaded, 99 behaves like a number that runs nothing; afterwards it behaves
  // like a free number. The fixture's destructor lowers gAddInLoaded again.
  Pick(99);
  EXPECT_EQ(Entries(kFrame), (Names{"ExecStoredFuncs", "ExecStoredFuncs"}));
  journal->clear();
  nrvsw::gAddInLoaded = true;
  Pick(99);
  EXPECT_EQ(Entries(kFrame),
            (Names{"ExecStoredFuncs", "IsConnected asking", "ExecStoredFuncs", "RefreshGUI"}));
}

TEST_F(GuiCallbackTest, ANestedPickChangesNothingAndLeavesTheBusyFlag) {
  // Raising the flag by hand stands for an outer pick still running. That outer pick owns the
  // dialog states and the flag, so the nested one must leave the dialogs off and the flag up.
  session->guiCallbackBusy = true;
  handler->serverBusyEnabled = false;
  handler->notRespondingEnabled = false;
  Pick(2);
  EXPECT_TRUE(session->guiCallbackBusy);
  EXPECT_TRUE(journal->empty());
  EXPECT_FALSE(handler->serverBusyEnabled);
  EXPECT_FALSE(handler->notRespondingEnabled);
}

TEST_F(GuiCallbackTest, OnlyTheDialogsThatWereOnComeBackOn) {
  handler->serverBusyEnabled = false;
  Pick(0);
  // A dialog found off gets neither switch. Enabling it afterwards would turn on something that
  // was off before the pick.
  EXPECT_EQ(Entries(kDialogs), (Names{"DisableNotRespondingDialog", "EnableNotRespondingDialog"}));
  EXPECT_FALSE(handler->serverBusyEnabled);
  EXPECT_TRUE(handler->notRespondingEnabled);
}

TEST_F(GuiCallbackTest, WithoutAMessageHandlerTheFunctionStillRuns) {
  session->messageHandler = nullptr;
  // Row 21 needs no open document, so the missing handler is the one thing that differs from an
  // ordinary pick.
  Pick(21);
  EXPECT_EQ(Calls(), Names{"PrintSaveAsReport(False, False)"});
}

// The function runs with Norvane's long DDE time-outs, which are reset after it, also when the
// function fails.
class GuiCallbackTimeOutsTest : public GuiCallbackTest {
 protected:
  GuiCallbackTimeOutsTest() {
    nrvsw::detail::ResetDdeState();
    PutSessionDefinitions("DDE_Execute_MaxTimeOut = 600\r\n");
    std::int32_t action = 2, type = 0;
    nrvsw::ThisApp->Def("DDE_Execute_MaxTimeOut", "", "", action, type, 0, 0, false);
    Norvane().dde = nrvsw::clsDDE::New();
    // Connected through the callback object, Norvane's later calls go by DDE.
    session->whileSetActiveDoc = [this] {
      // Without the check of the busy flag, a SetActiveDoc outside a pick would already change the
      // connection type.
      if (session->guiCallbackBusy) Norvane().connectType = nrvsw::NrvDdeConnection;
    };
    // The normal time-out is 300 and the defined long one 600, so a single reading tells which of
    // the two is in force.
    Norvane().dde->SetDDE_Parameter(nrvsw::DDE_Execute_TimeOut, 0,
                                    platform::automation::Variant(300));
    journal->clear();
  }
  ~GuiCallbackTimeOutsTest() override {
    // This runs before the base destructor, while the connection can still be reached. The DDE
    // object goes first, then the state is reset for the next test.
    Norvane().dde.reset();
    nrvsw::detail::ResetDdeState();
  }
  std::int32_t ExecuteTimeOut() {
    return platform::automation::CLng(Norvane().dde->DDE_Parameter(nrvsw::DDE_Execute_TimeOut));
  }
};

TEST_F(GuiCallbackTimeOutsTest, TheFunctionRunsWithTheLongTimeOutsAndTheyAreResetAfterIt) {
  std::int32_t during = 0;
  session->whileMember = [&] { during = ExecuteTimeOut(); };
  Pick(21);
  EXPECT_EQ(during, 600);
  EXPECT_EQ(ExecuteTimeOut(), 300);
  // The first pick left the connection type at DDE through the SetActiveDoc hook. Putting it back
  // lets the second pick start from the same point as the first.
  Norvane().connectType = nrvsw::NrvCbConnection;
  session->whileMember = [&] {
    during = ExecuteTimeOut();
    // The error leaves the function after the time-out was read, so the checks below show that
    // both the time-out and the busy flag are put back on failure as well.
    platform::automation::Raise(5);
  };
  Pick(21);
  EXPECT_EQ(during, 600);
  EXPECT_EQ(ExecuteTimeOut(), 300);
  EXPECT_FALSE(session->guiCallbackBusy);
}

TEST_F(GuiCallbackTest, TheSlotsOfTheSessionAreFilled) {
  auto& slots = nrvsw::TheSessionFunctionSeams();
  ASSERT_TRUE(slots.SW_OnGUICallback);
  std::int32_t type = 9, number = 98, oldStatus = 1, newStatus = 3, status = 2;
  // Setting answers the new status, 3, and not the old 1; getting answers the 2 it was handed.
  EXPECT_EQ(slots.SW_OnSetGUIDisplayStatus(type, number, oldStatus, newStatus), 3);
  EXPECT_EQ(slots.SW_OnGetGUIDisplayStatus(type, number, status), 2);
}

}  // namespace
}  // namespace nrvtest
