// The OLE busy-dialog switch: it drives the OLE message add-in that the session finds by class id,
// keeps its own record of what it switched off, restores that when released, and without the
// add-in only logs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_core2_fixture.h"
#include "app/mdlAppGlobals.h"
#include "events/clsSwOleMessageHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/OleMessageAddIn.h"

namespace {

using nrvsw::clsSwOleMessageHandler;
using platform::automation::CBool;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::sldworks::IOleMessageAddInControl;

// The fixture opens the log under this path, and the tests read it back from there.
constexpr const char* kLog = "C:\\Program Files\\Norvane\\handler-log.txt";

// The add-in's control interface; each call goes into the journal, or fails while `failing`.
class OleMessageAddInDouble : public platform::automation::Dispatch,
                              public IOleMessageAddInControl {
 public:
  explicit OleMessageAddInDouble(nrvtest::Journal journal) : journal_(std::move(journal)) {}
  // Read at each call, so a test can switch it while a handler already holds the add-in.
  bool failing = false;
  // The cast matters: with two base classes, the untyped pointer has to address the control
  // interface's part of the object, or calls through it would go to the wrong functions. Other ids
  // go on to the base class.
  void* QueryInterface(const platform::automation::Guid& iid) override {
    if (iid == IOleMessageAddInControl::kIid) return static_cast<IOleMessageAddInControl*>(this);
    return Dispatch::QueryInterface(iid);
  }
  void DisableNotRespondingDialog() override { Call("DisableNotRespondingDialog"); }
  void EnableNotRespondingDialog() override { Call("EnableNotRespondingDialog"); }
  void DisableServerBusyDialog() override { Call("DisableServerBusyDialog"); }
  void EnableServerBusyDialog() override { Call("EnableServerBusyDialog"); }
  void Reserved() override { Call("Reserved"); }
  void SetRetryReply(std::int32_t reply) override {
    Call("SetRetryReply " + std::to_string(reply));
  }

 private:
  void Call(const std::string& what) {
    // Raised before the journal entry is made, so a failed call leaves no trace there. As a signed
    // number the code is -2147417848, the automation error for an object disconnected from its
    // clients.
    if (failing) platform::automation::Raise(static_cast<std::int32_t>(0x80010108u));
    journal_->push_back("addin " + what);
  }
  nrvtest::Journal journal_;
};

class OleMessageHandlerTest : public ::testing::Test, protected nrvtest::world::AppCoreWorld {
 protected:
  OleMessageHandlerTest() {
    StartLibrary();
    nrvsw::App_SetLogMode(8 | 16 | 32 | 256);  // every line
    OpenLog(kLog);
    session = std::make_shared<nrvtest::AppSessionDouble>(journal);
    // The session has to stand here before a handler is created, since the handler asks it for the
    // add-in on creation.
    nrvsw::gSldWorks4EDM = session;
    // Start-up entries go, so that a test finds only what its own steps caused.
    journal->clear();
  }
  // Registers the add-in first and creates the handler second; in the reverse order the handler's
  // lookup would find nothing. A test that calls New directly gets the case without the add-in.
  std::shared_ptr<clsSwOleMessageHandler> WithAddIn() {
    session->addInObjectsByClassId[platform::sldworks::kOleMessageAddInClsid.ToString()] = addIn;
    return clsSwOleMessageHandler::New();
  }
  std::vector<std::string> AddInCalls() const { return JournalOf("addin "); }

  std::shared_ptr<nrvtest::AppSessionDouble> session;
  // Initialised before the constructor's body runs, but after the base classes, so the journal it
  // is given already exists. The fixture keeps its own reference, through which a test can set
  // `failing` later.
  std::shared_ptr<OleMessageAddInDouble> addIn = std::make_shared<OleMessageAddInDouble>(journal);
};

TEST_F(OleMessageHandlerTest, WithoutTheAddInBothDialogsReadAsOnAndNoSwitchIsExecuted) {
  const auto handler = clsSwOleMessageHandler::New();
  // Creation alone causes exactly one lookup, by the class id's text form; the switches have not
  // been used yet.
  EXPECT_EQ(JournalOf("GetAddInObject"),
            std::vector<std::string>{"GetAddInObject " +
                                     platform::sldworks::kOleMessageAddInClsid.ToString()});
  handler->DisableServerBusyDialog();
  handler->DisableNotRespondingDialog();
  // With no add-in to carry out the switch, the record must not claim that a dialog is off.
  EXPECT_TRUE(handler->ServerBusyDialogEnabled());
  EXPECT_TRUE(handler->NotRespondingDialogEnabled());
  // Read after the two properties, because the checks at the end look for the lines that reading
  // them writes.
  const std::string log = FileText(kLog);
  EXPECT_NE(log.find("Executed=False"), std::string::npos);
  EXPECT_EQ(log.find("Executed=True"), std::string::npos);
  EXPECT_NE(
      log.find("AddIn_CLSID=\"" + platform::sldworks::kOleMessageAddInClsid.ToString() + "\""),
      std::string::npos);
  EXPECT_NE(log.find("ServerBusyDialogEnabled[Property Get][done <--]"), std::string::npos) << log;
  EXPECT_NE(log.find("ServerBusyDialogEnabled=True"), std::string::npos);
}

TEST_F(OleMessageHandlerTest, OffTwiceCallsTheAddInTwiceAndOneSwitchOnUndoesBoth) {
  const auto handler = WithAddIn();
  handler->DisableServerBusyDialog();
  handler->DisableServerBusyDialog();
  // The record is a plain on/off state, not a count: off, off, on ends as on. The add-in still
  // receives each of the three calls, repeats included.
  EXPECT_FALSE(handler->ServerBusyDialogEnabled());
  handler->EnableServerBusyDialog();
  EXPECT_TRUE(handler->ServerBusyDialogEnabled());
  EXPECT_EQ(AddInCalls(), (std::vector<std::string>{"addin DisableServerBusyDialog",
                                                    "addin DisableServerBusyDialog",
                                                    "addin EnableServerBusyDialog"}));
}

TEST_F(OleMessageHandlerTest, ReleaseSwitchesBackOnWhatItSwitchedOffServerBusyFirst) {
  auto handler = WithAddIn();
  handler->DisableNotRespondingDialog();
  handler->DisableServerBusyDialog();
  // Removes the two switch-off calls, so that the comparison below holds only what the release
  // causes.
  journal->clear();
  // Drops the only reference, which runs the handler's termination at this point and not at the
  // end of the test.
  handler = nullptr;
  EXPECT_EQ(AddInCalls(), (std::vector<std::string>{"addin EnableServerBusyDialog",
                                                    "addin EnableNotRespondingDialog"}));
  const std::string log = FileText(kLog);
  EXPECT_NE(log.find("Class_Terminate"), std::string::npos);
}

TEST_F(OleMessageHandlerTest, TheRetryReplyReachesTheAddInAndChangesNoState) {
  const auto handler = WithAddIn();
  std::int32_t reply = 2;
  handler->SetRetryReply(reply);
  EXPECT_EQ(AddInCalls(), std::vector<std::string>{"addin SetRetryReply 2"});
  // A reply is passed on without touching the record, so both dialogs still read as on.
  EXPECT_TRUE(handler->ServerBusyDialogEnabled());
  EXPECT_TRUE(handler->NotRespondingDialogEnabled());
}

TEST_F(OleMessageHandlerTest, AFailingAddInCallIsReportedAndLeavesTheFlag) {
  const auto handler = WithAddIn();
  addIn->failing = true;
  handler->DisableServerBusyDialog();
  // The add-in's error does not reach the caller, and the record changes only when the call
  // succeeded: the dialog was never switched off, so it still reads as on.
  EXPECT_TRUE(handler->ServerBusyDialogEnabled());
  // Reset while the handler still lives, so that a call on its release would not raise.
  addIn->failing = false;
}

TEST_F(OleMessageHandlerTest, CallersReachItsMembersByName) {
  // Held as a plain object reference, so the members below are reached by name and not through the
  // class.
  const ObjectRef handler = WithAddIn();
  platform::automation::CallMethod(handler, "DisableNotRespondingDialog");
  EXPECT_FALSE(CBool(GetProperty(handler, "NotRespondingDialogEnabled")));
  EXPECT_TRUE(CBool(GetProperty(handler, "ServerBusyDialogEnabled")));
  platform::automation::Args reply{platform::automation::Variant(std::int32_t{5})};
  handler->Invoke("SetRetryReply", platform::automation::InvokeKind::Method, reply);
  // The two property reads add nothing here: they are answered from the handler's own record,
  // without asking the add-in.
  EXPECT_EQ(AddInCalls(), (std::vector<std::string>{"addin DisableNotRespondingDialog",
                                                    "addin SetRetryReply 5"}));
}

}  // namespace
