// The admission check of the moment's demands and the pre-event step of every event.
#include <gtest/gtest.h>

#include "nrv/INRV4CAD3D.h"
#include "onevents/on_events_fixture.h"

namespace nrvtest {
namespace {

using Names = std::vector<std::string>;

// The fields follow the order of MustHandleEvent's parameters, which is also the order of the
// checks. False means "not demanded", not "must be off".
struct Demands {
  bool enabled, guiNotBusy, connected, notBlocked;
};

// Drives the bare check through Check and the whole pre-event step through PreEvent, and reads the
// results from the journal of calls and from the traced lines.
class AdmissionTest : public OnEventsTest {
 protected:
  bool Check(Demands d) {
    return nrvsw::MustHandleEvent(d.enabled, d.guiNotBusy, d.connected, d.notBlocked);
  }
  // Goes through the seam table that the session functions use. The document type matters only to
  // the derived configuration events, so the other tests leave it at 1.
  bool PreEvent(std::string name, std::int32_t docType = 1) {
    return nrvsw::TheSessionFunctionSeams().SW_PreEvent(name, docType);
  }
  // What the check asked of Norvane and what it ran.
  Names Asked() const { return Calls({"IsConnected", "ExecStoredFuncs"}); }
};

// Only a running GUI function and a blocked connection leave a hidden message. Refusals because
// custom events are off or Norvane is unreachable leave none. The texts are compared in full.
constexpr const char* kGuiBusy = "A GUI-Callback-Function call is still in execution!";
constexpr const char* kBlocked = "The DDE-Connection to NORVANE is blocked for DdeExecute calls!";

TEST_F(AdmissionTest, EachDemandIsCheckedOnlyWhileTheEarlierOnesHold) {
  const Names connected = {"IsConnected silent"};
  const Names connectedAndReplayed = {"IsConnected silent", "ExecStoredFuncs"};
  // The four booleans after the demands are the state set up for the case; asked and hidden are
  // what the check may leave behind in the journal and the trace.
  struct Case {
    const char* what;
    Demands demands;
    bool customEvents, guiBusy, reachable, blocked;
    bool admitted;
    Names asked;
    Names hidden;
  };
  // The first case has the worst state, with custom events off, a GUI function running and the
  // connection blocked, yet it passes because nothing is demanded. The last two show that the
  // replay hangs on the demand for "not blocked", which brings the connection check with it, and
  // not on the connection demand.
  const std::vector<Case> cases = {
      {"nothing demanded", {false, false, false, false}, false, true, false, true, true, {}, {}},
      {"all free",
       {true, true, true, true},
       true,
       false,
       true,
       false,
       true,
       connectedAndReplayed,
       {}},
      {"custom events off", {true, true, true, true}, false, true, false, true, false, {}, {}},
      {"GUI function runs",
       {true, true, true, true},
       true,
       true,
       true,
       false,
       false,
       {},
       {kGuiBusy}},
      {"GUI function runs, switch not asked",
       {false, true, true, false},
       false,
       true,
       true,
       false,
       false,
       {},
       {kGuiBusy}},
      {"Norvane unreachable", {true, true, true, true}, true, false, false, false, false, {}, {}},
      {"blocked", {true, true, true, true}, true, false, true, true, false, connected, {kBlocked}},
      {"not blocked needs the connection too",
       {false, false, false, true},
       false,
       false,
       true,
       false,
       true,
       connectedAndReplayed,
       {}},
      {"connected only: nothing replayed",
       {false, false, true, false},
       false,
       false,
       true,
       true,
       true,
       connected,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Asked reads the whole journal, so calls of the previous case must go first.
    journal->clear();
    session->customEventHandling = c.customEvents;
    session->guiCallbackBusy = c.guiBusy;
    // Reachable means a connection type and a main version that are both set. With both at 0 the
    // check fails without an IsConnected call reaching the journal.
    Connection().connectType = c.reachable ? 1 : 0;
    Connection().mainVersion = c.reachable ? 5 : 0;
    Connection().blocked = c.blocked;
    // Clearing the journal does not remove traced messages, so their number is noted and only
    // those added after it are compared.
    const auto hiddenBefore = Hidden("MustHandleEvent").size();
    EXPECT_EQ(Check(c.demands), c.admitted);
    EXPECT_EQ(Asked(), c.asked);
    const auto hidden = Hidden("MustHandleEvent");
    EXPECT_EQ(Names(hidden.begin() + static_cast<std::ptrdiff_t>(hiddenBefore), hidden.end()),
              c.hidden);
  }
}

TEST_F(AdmissionTest, BothLinesShowTheDemandsTheStateAndTheLevel) {
  session->guiCallbackBusy = true;
  // The GUI check refuses, so the connection is not reached.
  EXPECT_FALSE(Check({false, true, true, false}));
  EXPECT_EQ(Entries("MustHandleEvent"),
            Names{"SwCustomEventHandlingMustBeEnabled=False\r\nSwGuiCallbackMustNotBeBusy=True\r\n"
                  "NrvMustBeConnected =True\r\nNrvMustNotBeBlocked =False\r\nEntryLevel =1"});
  // The exit line shows False for a state the check did not look at: the switch was not demanded,
  // and the connection comes after the check that refused. The uneven blanks before the equals
  // signs are part of the text.
  EXPECT_EQ(Exits("MustHandleEvent"),
            Names{"HandleEvent=False\r\nSwCustomEventHandlingEnabled =False\r\n"
                  "SwGuiCallbackIsBusy=True\r\nNrvIsConnected=False\r\nNrvIsBlocked =False\r\n"
                  "EntryLevel =1"});
}

TEST_F(AdmissionTest, WithoutSessionOrConnectionObjectTheirDemandsFail) {
  nrvsw::gSldWorks4EDM = nullptr;
  // The switch cannot be read without a session, so demanding it fails.
  EXPECT_FALSE(Check({true, false, false, false}));
  // The GUI demand still holds: without a session no GUI function counts as running.
  EXPECT_TRUE(Check({false, true, false, false}));
  nrvsw::gSldWorks4EDM = session;
  // Kept so that the global can be put back before the test ends.
  const auto connection = nrvsw::gNRV4CAD3D;
  nrvsw::gNRV4CAD3D = nullptr;
  EXPECT_FALSE(Check({false, false, true, false}));
  // Demanding "not blocked" fails as well, as it includes the connection.
  EXPECT_FALSE(Check({false, false, false, true}));
  nrvsw::gNRV4CAD3D = connection;
  EXPECT_TRUE(Asked().empty());
}

TEST_F(AdmissionTest, OnlyTheOutermostCheckReplaysTheStoredFunctions) {
  bool nestedAdmitted = false;
  // Places a second check inside the replay started by the first one, which is the only way to
  // reach level 2.
  session->whileExecStoredFuncs = [&] {
    session->whileExecStoredFuncs = nullptr;
    nestedAdmitted = Check({false, false, false, true});
  };
  EXPECT_TRUE(Check({false, false, false, true}));
  EXPECT_TRUE(nestedAdmitted);
  // Two checks were admitted, but there is one replay. If the inner check replayed too, the stored
  // functions would be started again while they are still running.
  EXPECT_EQ(Calls({"ExecStoredFuncs"}), Names{"ExecStoredFuncs"});
  const auto entries = Entries("MustHandleEvent");
  ASSERT_EQ(entries.size(), 2u);
  // The second entry belongs to the inner check, as the outer one wrote its line before the replay
  // began.
  EXPECT_NE(entries[1].find("EntryLevel =2"), std::string::npos);
  // The level is back at 0: the next check is the outermost again.
  journal->clear();
  EXPECT_TRUE(Check({false, false, false, true}));
  EXPECT_EQ(Calls({"ExecStoredFuncs"}), Names{"ExecStoredFuncs"});
}

TEST_F(AdmissionTest, AnErrorSkipsTheRemainingChecksAndKeepsTheAnswerAsFarAsReduced) {
  // The session raises an error when asked whether a GUI function runs, the first question this
  // check puts.
  session->raiseOnGuiBusy = true;
  // The answer starts as True and is only ever lowered by a failed demand. The error came before
  // any of them, so True remains and the event is admitted.
  EXPECT_TRUE(Check({false, true, true, true}));
  EXPECT_EQ(Errors("mdlswOnEvents.MustHandleEvent"), 1u);
  EXPECT_TRUE(Asked().empty());
  // The exit line is written after an error too.
  EXPECT_EQ(Exits("MustHandleEvent").size(), 1u);
  session->raiseOnGuiBusy = false;
  EXPECT_TRUE(Check({false, false, false, false}));
  // Level 1 again shows that the failed check gave its level back. Otherwise no later check would
  // be the outermost and the stored functions would no longer be replayed.
  EXPECT_NE(Entries("MustHandleEvent").back().find("EntryLevel =1"), std::string::npos);
}

TEST_F(AdmissionTest, InsideTheAddInSessionTheHandlerNameDecides) {
  // Norvane is free, custom events on and no GUI function running: every checked name passes.
  for (const char* name : {"OnFileNew",
                           "OnFileDropInAssyBegin",
                           "OnFileDropInAssy",
                           "OnPromptForFilename",
                           "OnReferenceNotFound",
                           "OnAddCustomProperty",
                           "OnChangeCustomProperty",
                           "OnComponentAdd",
                           "OnComponentRename",
                           "OnComponentDelete",
                           "OnConfigurationAdd",
                           "OnConfigurationRename",
                           "OnConfigurationDelete",
                           "OnFileSave",
                           "PostFileSave",
                           "OnDocDestroy",
                           "OnAppDestroy",
                           "OnActiveModelDocChange",
                           "OnDocumentLoad",
                           "OnFileOpen",
                           "OnFileSaveAs"}) {
    EXPECT_TRUE(PreEvent(name)) << name;
  }
  // Names are compared whole and by case: empty, lower-case, extended and unlisted names are all
  // refused.
  for (const char* name : {"", "onfilesave", "OnFileSaveAsX", "OnActiveDocChange"}) {
    journal->clear();
    EXPECT_FALSE(PreEvent(name)) << name;
    // The active document is set before the name is looked at, while Norvane is not asked about a
    // name that is refused.
    EXPECT_EQ(Calls({"SetActiveDoc", "IsConnected"}), Names{"SetActiveDoc"}) << name;
  }
  EXPECT_EQ(Lines("SW_PreEvent").size(), 0u);
  EXPECT_EQ(Entries("SW_PreEvent").back(), "OnEventFunc=\"OnActiveDocChange\"");
  EXPECT_EQ(Exits("SW_PreEvent").back(), "HandleEvent=False");
}

TEST_F(AdmissionTest, CheckedNamesFollowTheirDemandsAndTheOthersDoNot) {
  // With the switch off, the names that demand it fail and the others pass, which tells the two
  // groups apart.
  session->customEventHandling = false;
  for (const char* name : {"OnDocumentLoad", "OnFileOpen", "OnFileSaveAs"}) {
    EXPECT_FALSE(PreEvent(name)) << name;
  }
  // This name is checked too, but without demanding the switch, as the GUI case below shows.
  EXPECT_TRUE(PreEvent("OnActiveModelDocChange"));
  EXPECT_TRUE(PreEvent("OnFileSave"));
  EXPECT_TRUE(Hidden("MustHandleEvent").empty());

  session->customEventHandling = true;
  session->guiCallbackBusy = true;
  EXPECT_FALSE(PreEvent("OnActiveModelDocChange"));
  EXPECT_FALSE(PreEvent("OnFileOpen"));
  // An unchecked name passes even while a GUI function runs, so exactly two messages are left, one
  // for each refusal above.
  EXPECT_TRUE(PreEvent("OnComponentAdd"));
  EXPECT_EQ(Hidden("MustHandleEvent"), Names(2, kGuiBusy));

  // Reset so that the blocked connection is the only reason left for a refusal.
  session->guiCallbackBusy = false;
  Connection().blocked = true;
  EXPECT_TRUE(PreEvent("OnActiveModelDocChange"));  // it does not ask for the blocking
  EXPECT_FALSE(PreEvent("OnDocumentLoad"));
}

TEST_F(AdmissionTest, OutsideTheAddInSessionTheAddInIsWokenAndNothingAdmitted) {
  // OnFileSave needs no check inside the session, so its refusal here comes from the session
  // alone. The add-in is woken after the active document is set, and Norvane is not asked.
  session->addInSession = false;
  EXPECT_FALSE(PreEvent("OnFileSave"));
  EXPECT_EQ(Calls({"SetActiveDoc", "WakeUpAddIn", "IsConnected"}),
            (Names{"SetActiveDoc", "WakeUpAddIn NrvSWAddIn"}));
}

TEST_F(AdmissionTest, DerivedConfigurationEventsPassWhenTheOptionsTakeDerivedConfigurations) {
  // The document type picks the setting: type 1 reads the SLDPRT options and type 2 the SLDASM
  // options. With 4 the derived events pass, with 1 they are refused.
  Setting("SLDPRT|ConfigurationHandlingOptions", "4");
  Setting("SLDASM|ConfigurationHandlingOptions", "1");
  EXPECT_TRUE(PreEvent("OnDerivedConfigurationAdd", 1));
  EXPECT_TRUE(PreEvent("OnDerivedConfigurationRename", 1));
  EXPECT_FALSE(PreEvent("OnDerivedConfigurationDelete", 2));
}

TEST_F(AdmissionTest, AFailingSessionIsReportedAndRefuses) {
  // Without a session the step raises an error. Unlike MustHandleEvent, whose answer starts as
  // True, it then refuses, and it still writes its exit line.
  nrvsw::gSldWorks4EDM = nullptr;
  EXPECT_FALSE(PreEvent("OnFileSave"));
  EXPECT_EQ(Errors("mdlswOnEvents.SW_PreEvent"), 1u);
  EXPECT_EQ(Exits("SW_PreEvent"), Names{"HandleEvent=False"});
  nrvsw::gSldWorks4EDM = session;
}

}  // namespace
}  // namespace nrvtest
