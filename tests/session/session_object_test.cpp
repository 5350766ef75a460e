// The session object of the add-in: its helper objects, the connected notification, its end
// steps, the GUI display states with their hooks and the way of a GUI function.
#include <gtest/gtest.h>

#include "platform/automation/Error.h"
#include "session/session_fixture.h"
#include "support/error_of.h"

namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;
using Long = std::int32_t;

// Drives the session object through its setters and getters while doubles for callbacks, sink and
// application write the calls they receive to a journal and the library writes its own trace to
// the log. A test gets the object from NewSession, hands it the doubles and then compares getters,
// SW_GetSessionValue, journal entries and counted log lines. Resetting gSldWorks4EDM ends the
// object, so the journal is cleared just before to leave only the end steps in it. Hooks sit in
// TheSessionFunctionSeams() and have to be in place before the call that should reach them.
class SessionObjectTest : public nrvtest::SessionTest {
 protected:
  std::shared_ptr<nrvtest::AddInCallbacksDouble> NewCallbacks() {
    return std::make_shared<nrvtest::AddInCallbacksDouble>(journal);
  }
  // Builds the exit entry as the log holds it: the procedure with its class prefix and done mark,
  // then the message closed by a line break. ExitLine("P", "m") joins "clsSldWorks4EDM.P[done
  // <--]" and "m\r\n", so a longer message that merely starts with "m" does not match.
  std::string ExitLine(const std::string& proc, const std::string& message) const {
    return nrvtest::Fields({"clsSldWorks4EDM." + proc + "[done <--]", message + "\r\n"});
  }
};

TEST_F(SessionObjectTest, AddInObjectTellsTheCallbackObjectFromOtherObjectsAndNothing) {
  auto& session = NewSession();
  const auto callbacks = NewCallbacks();
  session.SetAddInObject(callbacks);
  EXPECT_EQ(session.AddIn(), ObjectRef(callbacks));
  EXPECT_EQ(LogCount(ExitLine("clsISldWorks4EDM_AddInObject [-> Property Set]",
                              "TypeOfAddInObject=\"NrvSWAddIn.clsSwAddInCallbacks\"" +
                                  nrvtest::kSep + "TypeNameOfAddInObject=\"clsSwAddInCallbacks\"")),
            1u);

  // A plain Dispatch is an object but no callback object: the setter logs it as "Object" and keeps
  // the callbacks it already holds.
  session.SetAddInObject(std::make_shared<platform::automation::Dispatch>());
  EXPECT_EQ(session.AddIn(), ObjectRef(callbacks));  // unchanged
  EXPECT_EQ(LogCount(ExitLine("clsISldWorks4EDM_AddInObject [-> Property Set]",
                              "TypeOfAddInObject=\"Object\"" + nrvtest::kSep +
                                  "TypeNameOfAddInObject=\"Object\"")),
            1u);

  // Nothing passed here does not let the callbacks go: AddInObject() reads null while AddIn()
  // still answers them. Letting go takes SetAddIn(nullptr).
  session.SetAddInObject(nullptr);
  EXPECT_EQ(session.AddInObject(), nullptr);
  EXPECT_EQ(session.AddIn(), ObjectRef(callbacks));
  EXPECT_EQ(LogCount(ExitLine("clsISldWorks4EDM_AddInObject [-> Property Set]",
                              "TypeOfAddInObject=\"NOTHING\"" + nrvtest::kSep +
                                  "TypeNameOfAddInObject=\"Nothing\"")),
            1u);
  // One line for each of the three AddIn() reads above; another read added before this point
  // changes the count.
  EXPECT_EQ(LogCount(ExitLine("clsISldWorks4EDM_AddIn [-> Property Get]",
                              "TypeOfGetAddIn=[NrvSWAddIn.clsSwAddInCallbacks]")),
            3u);
}

TEST_F(SessionObjectTest, TwoConnectedNotificationsTellTheApplicationCoreOnce) {
  auto& session = NewSession();
  const auto callbacks = NewCallbacks();
  session.SetAddIn(callbacks);
  callbacks->RaiseConnected();
  callbacks->RaiseConnected();
  // The second notification still reaches the session object, hence two begin lines there, but the
  // application core is told only the first time.
  EXPECT_TRUE(SW_GetSessionValue("AddInConnected").AsBool());
  EXPECT_EQ(LogCount("mdlAppGlobals.AppCAD_OnAddInConnected[begin ->]"), 1u);
  EXPECT_EQ(LogCount("clsSldWorks4EDM.AddInCallbacks_AddInConnectedNotify[begin ->]"), 2u);

  // A callback object let go no longer reaches the session object.
  session.SetAddIn(nullptr);
  // Clearing the callback object must also end the subscription, or a later notification would
  // still call into the session object.
  EXPECT_EQ(callbacks->Listeners(), 0u);
}

TEST_F(SessionObjectTest, TheEndReleasesHelpersSessionAndValuesInOrder) {
  auto& session = NewSession();
  const auto callbacks = NewCallbacks();
  session.SetAddInObject(callbacks);
  // The sink holds a reference to itself, so only a weak pointer can show whether the end really
  // frees it. The inner block drops the test's own reference for the same reason.
  std::weak_ptr<ISwEventSink> sink;
  {
    auto held = std::make_shared<nrvtest::SelfHoldingSinkDouble>(journal);
    sink = held;
    session.SetEvents(held);
  }
  auto app = std::make_shared<nrvtest::CadAppDouble>(journal);
  session.SetSession(app);
  session.SetSessionCookie(5);
  journal->clear();

  gSldWorks4EDM.reset();
  // The sink loses its session first and unregisters its documents second; the comparison of the
  // whole journal fixes both the order and the absence of other calls.
  EXPECT_EQ(*journal, (std::vector<std::string>{"sink Session Nothing", "sink UnRegisterDocs"}));
  EXPECT_TRUE(sink.expired());  // its hold on itself is broken
  EXPECT_EQ(callbacks->Listeners(), 0u);
  EXPECT_EQ(SW_GetSession(), nullptr);
  // The values taken from the application fall back to empty text and 0, whereas the cookie set by
  // the caller outlives the session object.
  EXPECT_EQ(SW_GetSessionValue("RevisionNumber").AsString(), "");
  EXPECT_EQ(SW_GetSessionValue("HWnd").AsLong(), 0);
  EXPECT_EQ(SW_GetSessionValue("Cookie").AsLong(), 5);  // kept
  EXPECT_EQ(LogCount("clsSldWorks4EDM.Class_Terminate[begin ->]"), 1u);
  EXPECT_EQ(LogCount("clsSldWorks4EDM.Class_Terminate[done <--]"), 1u);
}

TEST_F(SessionObjectTest, WithoutTheApplicationObjectTheEndWritesNothingButRunsEveryStep) {
  auto& session = NewSession();
  session.SetEvents(std::make_shared<nrvtest::SelfHoldingSinkDouble>(journal));
  session.SetSession(std::make_shared<nrvtest::CadAppDouble>(journal));
  journal->clear();
  // With ThisApp gone before the session object, the end steps must manage without the log; the
  // journal still has to show the same two sink calls as in a normal end.
  ThisApp.reset();
  gSldWorks4EDM.reset();
  EXPECT_EQ(*journal, (std::vector<std::string>{"sink Session Nothing", "sink UnRegisterDocs"}));
  EXPECT_EQ(SW_GetSession(), nullptr);
  // The bare procedure name matches begin and done lines alike, so 0 rules out both.
  EXPECT_EQ(LogCount("Class_Terminate"), 0u);
}

TEST_F(SessionObjectTest, EventsHoldsTheSinkThroughItsMySelf) {
  auto& session = NewSession();
  session.SetEvents(nullptr);  // nothing held: touches no sink
  EXPECT_EQ(session.Events(), nullptr);
  auto sink = std::make_shared<nrvtest::SelfHoldingSinkDouble>(journal);
  session.SetEvents(sink);
  EXPECT_EQ(session.Events(), sink);
  // The test's own pointer keeps the sink alive past this call, which makes it possible to see
  // that MySelf was cleared and not just the session's view of it.
  session.SetEvents(nullptr);
  EXPECT_EQ(sink->MySelf(), nullptr);
  EXPECT_EQ(session.Events(), nullptr);
}

TEST_F(SessionObjectTest, TheDocumentManagerAccessObjectIsMadeOnTheFirstRead) {
  auto& session = NewSession();
  // No maker is in place yet, so the read raises 429. The failure is not remembered: once
  // NewSwDocMgr is set, the next read makes the object.
  EXPECT_EQ(nrvtest::ErrorOf([&] { session.DocumentManager(); }), 429);
  int made = 0;
  TheSessionFunctionSeams().NewSwDocMgr = [&] {
    ++made;
    return std::make_shared<platform::automation::Dispatch>();
  };
  const ObjectRef first = session.DocumentManager();
  EXPECT_EQ(session.DocumentManager(), first);
  EXPECT_EQ(made, 1);
}

TEST_F(SessionObjectTest, DisplayStatesKeepTheirBoundsAndAskTheGuisHooks) {
  auto& session = NewSession();
  std::vector<std::string> calls;
  Long setAnswer = -1;  // -1: answer the new status
  Long getAnswer = -1;  // -1 or 4: outside the states
  // The hook's return value decides what is stored: a negative setAnswer accepts the requested
  // status, another one replaces it.
  TheSessionFunctionSeams().SW_OnSetGUIDisplayStatus = [&](Long& type, Long& number,
                                                           Long& oldStatus, Long& newStatus) {
    calls.push_back("set " + std::to_string(type) + " " + std::to_string(number) + " " +
                    std::to_string(oldStatus) + " " + std::to_string(newStatus));
    return setAnswer < 0 ? newStatus : setAnswer;
  };
  TheSessionFunctionSeams().SW_OnGetGUIDisplayStatus = [&](Long&, Long&, Long&) {
    calls.push_back("get");
    return getAnswer;
  };

  // Types 8 and 12 and the numbers -1 and 100 are refused quietly: the caller's status stays 3,
  // the read gives 0 and neither hook is asked.
  for (const auto& [type, number] : {std::pair{8, 5}, {12, 5}, {9, -1}, {9, 100}}) {
    Long status = 3;
    session.SetGUIDisplayStatus(type, number, status);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(session.GUIDisplayStatus(type, number), 0);
  }
  EXPECT_TRUE(calls.empty());

  Long status = 3;
  session.SetGUIDisplayStatus(10, 5, status);
  session.SetGUIDisplayStatus(10, 5, status);  // the same status: no hook
  EXPECT_EQ(calls, std::vector<std::string>{"set 10 5 0 3"});
  // The caller asks for 2 and the hook answers 1, so 1 must come back through the reference and be
  // what later reads start from.
  setAnswer = 1;
  status = 2;
  session.SetGUIDisplayStatus(10, 5, status);
  EXPECT_EQ(status, 1);  // the hook's answer is stored and handed back

  // An answer of -1 or 4 is no state, so the stored 1 is returned; the 2 given further down is one
  // and takes precedence over it.
  for (const Long answer : {-1, 4}) {
    getAnswer = answer;
    EXPECT_EQ(session.GUIDisplayStatus(10, 5), 1);
  }
  getAnswer = 2;
  EXPECT_EQ(session.GUIDisplayStatus(10, 5), 2);
  getAnswer = -1;
  EXPECT_EQ(session.GUIDisplayStatus(9, 5), 0);  // other types keep their own states
  EXPECT_EQ(session.GUIDisplayStatus(11, 5), 0);
}

TEST_F(SessionObjectTest, WithoutShowFuncInfoDlgAGuiFunctionGoesStraightToTheCallbackEntry) {
  auto& session = NewSession();
  std::vector<Long> entry;
  TheSessionFunctionSeams().SW_OnGUICallback = [&](Long& number) { entry.push_back(number); };
  // This hook fails the test if it is reached, which proves the direct way; the entry list shows
  // that number 42 arrived exactly once.
  TheSessionFunctionSeams().BusyForm_OnGUICallback = [](Long) { FAIL() << "busy form"; };
  Long number = 42;
  session.OnGUICallback(number);
  EXPECT_EQ(entry, std::vector<Long>{42});
}

TEST_F(SessionObjectTest, EventMembersPassTheirArgumentsByReferenceAndEmptySlotsRaise438) {
  auto& session = NewSession();
  std::string name = "SW_OnFileSave";
  Long docType = 1;
  // With no handler in the slot the call raises 438 and leaves both arguments as they were; the
  // "!" appended once below confirms it for the name.
  EXPECT_EQ(nrvtest::ErrorOf([&] { session.PreEvent(name, docType); }), 438);
  // The handler changes both arguments, and the caller's own variables must show it: the name
  // gains "!" and the type goes from 1 to 2. Passing copies along the way would lose this.
  TheSessionFunctionSeams().SW_PreEvent = [](std::string& fn, Long& type) {
    fn += "!";
    type = 2;
    return false;
  };
  EXPECT_FALSE(session.PreEvent(name, docType));
  EXPECT_EQ(name, "SW_OnFileSave!");
  EXPECT_EQ(docType, 2);
  session.RefreshGUI();  // no GUI yet: nothing happens
}

// Even with the first flag true, opening a session is answered with false, and waking the add-in
// gives 0.
TEST_F(SessionObjectTest, TheAddInOpensNoSessionOfItsOwn) {
  auto& session = NewSession();
  EXPECT_FALSE(session.OpenSession(true, false, false));
  EXPECT_FALSE(session.UseOpenSession());
  EXPECT_EQ(session.WakeUpAddIn("NrvSWAddIn"), 0);
}

}  // namespace
