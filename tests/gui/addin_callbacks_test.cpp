// The add-in's callback object: SolidWorks' picks and item states, the Norvane-side library's
// hand-over of its callback and its function calls under the access key, and the connected
// notification after its delay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/mdlAppGlobals.h"
#include "gui/clsSwAddInCallbacks.h"
#include "gui_callback_fixture.h"
#include "platform/automation/Events.h"
#include "platform/automation/Members.h"
#include "platform/win/MessageLoop.h"

namespace nrvtest {
namespace {

using nrvsw::clsSwAddInCallbacks;
using platform::automation::Args;
using platform::automation::CallMethod;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// The mixed letter case matters: one of the refused calls below gives the same key in lower case.
constexpr const char* kKey = "Nrv-7f3A";

// The session as the callback object reaches it: each GUI number is journalled, then runs
// through the real GUI callback entry.
class CallbackSession : public GuiRecordingSession {
 public:
  using GuiRecordingSession::GuiRecordingSession;
  // The entry is written before the real callback runs, so it is there even if that callback
  // throws.
  void OnGUICallback(Long& number) override {
    journal_->push_back("OnGUICallback " + std::to_string(number));
    nrvsw::SW_OnGUICallback(number);
  }
  // The inherited constructor does not set this pointer. The fixture has to assign it before the
  // first GUI number arrives, because OnGUICallback dereferences it unchecked.
  Journal journal_;
};

class AddInCallbacksTest : public GuiCallbackTest {
 protected:
  // The session gets the test's journal twice, once for the base class's entries and once for the
  // GUI numbers, so that one journal holds both in the order they happened.
  AddInCallbacksTest() {
    auto cb = std::make_shared<CallbackSession>(journal);
    cb->journal_ = journal;
    cb->messageHandler = handler;
    session = cb;
    nrvsw::gSldWorks4EDM = session;
    nrvsw::gAccessKey = kKey;
    callbacks = clsSwAddInCallbacks::New();
  }
  // The key is a global that outlives the test, so it is emptied here and the next test starts
  // without one.
  ~AddInCallbacksTest() override { nrvsw::gAccessKey.clear(); }

  std::int32_t Call(const std::string& key, const std::string& name) {
    Variant args("");
    return callbacks->CallAddInFunc(key, name, args);
  }

  std::shared_ptr<clsSwAddInCallbacks> callbacks;
};

// The picks go through the late-bound call by name, as an outside caller would make them. Letter
// case is ignored, and the numbers end at 99: MenuItem100 is no member, so the call itself raises
// the error.
TEST_F(AddInCallbacksTest, SolidWorksPicksAMenuItemByNameAndTheSessionGetsItsNumber) {
  CallMethod(callbacks, "MenuItem7");
  CallMethod(callbacks, "menuitem0");
  CallMethod(callbacks, "MenuItem99");
  EXPECT_EQ(JournalOf("OnGUICallback"),
            (std::vector<std::string>{"OnGUICallback 7", "OnGUICallback 0", "OnGUICallback 99"}));
  EXPECT_THROW(CallMethod(callbacks, "MenuItem100"), platform::automation::RuntimeError);
}

TEST_F(AddInCallbacksTest, TheStateMethodsAnswerTheFourItemStates) {
  // The answer is a sum of two flags: 1 for enabled and 2 for checked. Checked and disabled is
  // therefore 2, checked and enabled 2 + 1 = 3.
  const std::vector<std::pair<const char*, std::int32_t>> states = {{"UncheckedAndDisabled", 0},
                                                                    {"UncheckedAndEnabled", 1},
                                                                    {"CheckedAndDisabled", 2},
                                                                    {"CheckedAndEnabled", 3}};
  for (const auto& [name, value] : states) {
    EXPECT_EQ(CallMethod(callbacks, name).AsLong(), value) << name;
  }
}

// The answer falls from 3 to 1: the check mark goes and the item stays enabled. This needs the
// session's forwarding to the real GUI callback, since a session that merely journalled the number
// would leave the flag as it was.
TEST_F(AddInCallbacksTest, PullDownItem98IsDrawnCheckedUntilGuiFunction98SwitchesEventHandlingOff) {
  EXPECT_EQ(CallMethod(callbacks, "PDMenuEnableMethod98").AsLong(), 3);
  CallMethod(callbacks, "MenuItem98");
  EXPECT_EQ(CallMethod(callbacks, "PDMenuEnableMethod98").AsLong(), 1);
  EXPECT_FALSE(session->customEventHandling);
}

// For a GUI number the answer 0 says that the number was passed on; both calls give it although
// the numbers differ.
TEST_F(AddInCallbacksTest, CallAddInFuncRunsAGuiNumberInAnyCaseAndAnswersZero) {
  EXPECT_EQ(Call(kKey, "menuitem96"), 0);
  EXPECT_EQ(Call(kKey, "MENUITEM0"), 0);
  EXPECT_EQ(JournalOf("OnGUICallback"),
            (std::vector<std::string>{"OnGUICallback 96", "OnGUICallback 0"}));
}

TEST_F(AddInCallbacksTest, CallAddInFuncRefusesWhatCannotRunWithMinusOne) {
  struct Case {
    const char* heldKey;
    const char* givenKey;
    const char* name;
  };
  const std::vector<Case> cases = {
      {kKey, kKey, "MenuItem"},         // the bare prefix: no number
      {kKey, kKey, "MenuItemX"},        // not a number
      {kKey, "nrv-7f3a", "MenuItem7"},  // the key compares with letter case
      {kKey, "", "SW_SaveDoc"},         // no key given
      {"", "", "MenuItem7"},            // no key held: nothing matches
  };
  for (const Case& c : cases) {
    nrvsw::gAccessKey = c.heldKey;
    // Emptied for each case, so that the two checks below speak for this case alone and an entry
    // of an earlier one cannot hide or cause a failure.
    journal->clear();
    EXPECT_EQ(Call(c.givenKey, c.name), -1) << c.name << " with key '" << c.givenKey << "'";
    EXPECT_TRUE(JournalOf("OnGUICallback").empty()) << c.name;
    EXPECT_TRUE(JournalOf("CallFunc").empty()) << c.name;
  }
}

TEST_F(AddInCallbacksTest, CallAddInFuncHandsANamedFunctionToTheSessionAsAnEngineeringDocument) {
  // A value that neither the refusal (-1) nor the GUI number path (0) gives, so seeing it again
  // proves that the session's own result came through.
  session->callFuncResult = -99;
  Variant args("a;b");
  Args byName{Variant(kKey), Variant("SW_Unknown"), args};
  EXPECT_EQ(
      callbacks->Invoke("CallAddInFunc", platform::automation::InvokeKind::Method, byName).AsLong(),
      -99);
  // The entry shows what the callback object fills in for a caller who gives just key, name and
  // arguments: context 5, not in context, two empty texts for the context's file and key, and
  // return type 0.
  EXPECT_EQ(JournalOf("CallFunc"), std::vector<std::string>{"CallFunc SW_Unknown 5 False   0"});
  EXPECT_EQ(platform::automation::CStr(session->lastFuncArgs), "a;b");
}

TEST_F(AddInCallbacksTest, SetNrvCallbackActsOnlyForTheHeldKey) {
  const ObjectRef norvaneCallback = std::make_shared<platform::automation::Dispatch>();
  // The last argument already asks for the pass-through here, so the wrong key alone is what keeps
  // the callback and the window handle from being taken.
  callbacks->SetNrvCallback("wrong", norvaneCallback, 11, 22, 33, true);
  EXPECT_EQ(Norvane().Callback(), nullptr);
  EXPECT_NE(Norvane().hwnd(), 11);

  // Called by name without the last argument. The handle, process and thread numbers are taken
  // over, but the callback itself is not passed on until the call below asks for it with true.
  CallMethod(callbacks, "SetNrvCallback", kKey, norvaneCallback, 11, 22, 33);
  EXPECT_EQ(Norvane().Callback(), nullptr);  // kept only: no pass-through
  EXPECT_EQ(Norvane().hwnd(), 11);
  EXPECT_EQ(Norvane().ProcessID(), 22);
  EXPECT_EQ(Norvane().ThreadID(), 33);

  callbacks->SetNrvCallback(kKey, norvaneCallback, 11, 22, 33, true);
  EXPECT_EQ(Norvane().Callback(), norvaneCallback);
}

TEST_F(AddInCallbacksTest, TheConnectedNotificationComesAtOnceOrOnceAfterTheLastDelay) {
  std::vector<std::int64_t> notifiedAt;  // tick counts
  platform::automation::EventBinding listener;
  // The handler writes to notifiedAt by reference, so the binding is declared after it and is
  // destroyed first.
  listener.Bind(callbacks, nrvsw::k__clsSwAddInCallbacksIid, [&](std::int32_t dispId, Args&) {
    if (dispId == nrvsw::kDispIdAddInConnectedNotify)
      notifiedAt.push_back(runtime_.Clock().TickMillis());
    return Variant();
  });
  const std::int64_t start = runtime_.Clock().TickMillis();
  // A delay of zero or less raises the event inside the call: both ticks equal the start, with no
  // message loop run in between.
  callbacks->RaiseEventAddInConnected(0);
  callbacks->RaiseEventAddInConnected(-5);
  EXPECT_EQ(notifiedAt, (std::vector<std::int64_t>{start, start}));

  notifiedAt.clear();
  const int timersBefore = platform::win::ActiveTimerCount();
  callbacks->RaiseEventAddInConnected(150);
  // The first notification would be due at start + 150. At start + 100 it is still pending, and
  // the second call sets the wait anew: 100 + 150 gives the single tick start + 250. Had the first
  // timer survived, a tick at start + 150 would be listed as well.
  runtime_.Clock().AdvanceMillis(100);
  callbacks->RaiseEventAddInConnected(150);  // replaces the pending one
  while (platform::win::ProcessPendingMessages()) {
  }
  EXPECT_EQ(notifiedAt, std::vector<std::int64_t>{start + 250});
  EXPECT_EQ(platform::win::ActiveTimerCount(), timersBefore);  // disabled before it raised
}

}  // namespace
}  // namespace nrvtest
