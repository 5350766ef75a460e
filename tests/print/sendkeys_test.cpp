// The keystroke sender on virtual time: the keystroke role types its text into the focus window,
// the dialog role runs the publisher, types the close keystrokes after a pause and closes a
// document on request; each acts once per arming and clears only its own pending reference.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/clsApp.h"
#include "foundation/library_fixture.h"
#include "platform/automation/Error.h"
#include "platform/kvx/KvxPublisher.h"
#include "platform/win/Keyboard.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"
#include "print/clsSendkeys.h"
#include "print/mdlswSaveAs_senders.h"
#include "support/session_double.h"

namespace {

using nrvsw::clsSendkeys;
using platform::automation::ObjectRef;
namespace win = platform::win;

using Steps = std::shared_ptr<std::vector<std::string>>;

// Keys to the window in front are noted with a "keys:" prefix, the publisher's and the session's
// calls in order beside them.
class FakePublisher : public platform::automation::AutomationObject,
                      public platform::kvx::IKvxPublisher {
 public:
  explicit FakePublisher(Steps steps) : steps_(std::move(steps)) {}
  // The answer Enabled gives. With 0 the sender calls neither Run nor the close keys, and a
  // requested document close still happens.
  std::int32_t enabled = 1;
  bool fails = false;

  // The object has two base classes, so a caller asking for the publisher interface must get the
  // address of that base part, which the static_cast works out. Other identifiers are left to
  // AutomationObject.
  void* QueryInterface(const platform::automation::Guid& iid) override {
    if (iid == IKvxPublisher::kIid) return static_cast<IKvxPublisher*>(this);
    return AutomationObject::QueryInterface(iid);
  }
  // The table is a function-local static: it is built on the first call, shared by later
  // instances, and outlives the call that returns a reference to it.
  const platform::automation::MemberTable& Members() const override {
    static const platform::automation::MemberList<FakePublisher> table("FakePublisher");
    return table;
  }
  // The step is noted before the error is raised, so a failing run still leaves "Run" in the list
  // and a test can tell it from a run that was never tried.
  void Run() override {
    steps_->push_back("Run");
    if (fails) platform::automation::Raise(platform::automation::err::kPermissionDenied);
    // The publisher's dialog processes messages while it is open.
    win::ProcessPendingMessages();
  }
  std::int32_t Enabled() override {
    steps_->push_back("Enabled");
    return enabled;
  }
  // Noted although no test expects it: the step lists are compared exactly, so an unexpected SetUp
  // call would show up in them.
  void SetUp(const ObjectRef&, const ObjectRef&, const std::string&) override {
    steps_->push_back("SetUp");
  }

 private:
  Steps steps_;
};

// Takes the place of the session object and notes the document name and whether a document
// reference came with it, as in "CloseDoc C:\Work\a.sldprt doc" or, for a null reference, "...
// nothing".
class CloseRecorder : public nrvsw::clsISldWorks4EDM {
 public:
  explicit CloseRecorder(Steps steps) : steps_(std::move(steps)) {}
  void CloseDoc(const std::string& DocName, const ObjectRef& swDoc) override {
    steps_->push_back("CloseDoc " + DocName + (swDoc ? " doc" : " nothing"));
  }

 private:
  Steps steps_;
};

// The keyboard handler, the publisher and the close recorder all append to one shared vector, so
// its order is the order in which their effects happened. Time moves under the control of Pass,
// which makes delays exact to the millisecond.
class SendkeysTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  static constexpr const char* kLog = "C:\\Logs\\sendkeys.txt";

  SendkeysTest() {
    win::ResetKeyboard();
    win::WindowSpec setup;
    setup.className = "Test";
    setup.title = "Front";
    front = win::CreateSimulatedWindow(setup);
    win::SetForegroundWindow(front);
    // The handler keeps a plain pointer to the fixture, so it must not be called after the fixture
    // is gone; the destructor resets windows, message loop and keyboard for that reason.
    win::SetKeyboardHandler(front, [this](const win::KeyStroke& key) {
      steps->push_back("key " + key.Text());
      return true;
    });
    nrvsw::gSldWorks4EDM = std::make_shared<CloseRecorder>(steps);
    publisher = std::make_shared<FakePublisher>(steps);
    workspace_.MakeFolders("C:\\Logs");
    OpenLog(kLog);
    nrvsw::App_SetLogMode(nrvsw::NrvLogProcEntry + nrvsw::NrvLogProcExit);
    // With a null ThisApp the sender writes nothing to the log, so the tests that search the log
    // depend on this object.
    nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
  }
  // The pending references are globals and would carry an armed sender into the next test, so they
  // are dropped first, while the window and the message loop still stand.
  ~SendkeysTest() override {
    nrvsw::detail::ResetPendingSenders();
    win::ResetWindows();
    win::ResetMessageLoop();
    win::ResetKeyboard();
  }

  // Runs what falls due within `millis` from now, millisecond by millisecond; keys that a tick
  // posts are delivered in the same step.
  void Pass(std::int64_t millis) {
    // The end is fixed on entry. A tick that itself lets time pass, as the pause before the close
    // keys does, can carry the clock beyond it, and the loop then stops at the next check instead
    // of adding its remaining milliseconds.
    const auto until = runtime_.Clock().TickMillis() + millis;
    for (;;) {
      Settle();
      Settle();
      // The check follows the settling, so work due exactly at the end still runs: after
      // Pass(499), Pass(1) lets a 500 ms timer act.
      if (runtime_.Clock().TickMillis() >= until) break;
      runtime_.Clock().AdvanceMillis(1);
    }
  }
  // A pass that never moves the clock: something is always due.
  static void Settle() {
    // With an empty queue, processing messages may move the virtual clock on to the next timer,
    // and Pass would lose its single steps. The empty work item prevents that.
    win::PostThreadWork(win::GetCurrentThreadId(), 0, [] {});
    win::ProcessPendingMessages();
  }
  static void ArmKeys(clsSendkeys& sender, std::string text, std::int32_t delay) {
    sender.StartSendkeysTimer(text, delay);
  }
  // Taking the arguments by value turns a test's literals and its FakePublisher pointer into named
  // std::string and ObjectRef variables, which the sender can take by reference.
  void ArmDialog(clsSendkeys& sender, ObjectRef pub, std::int32_t delay, std::string closeText,
                 std::int32_t closeDelay, ObjectRef doc, std::string docName, bool mustClose) {
    sender.StartDialogTimer(pub, delay, closeText, closeDelay, doc, docName, mustClose);
  }
  // Copies the steps and empties the vector in place. The recorders hold the same shared pointer,
  // so putting a new vector into the fixture would leave them writing to the old one.
  std::vector<std::string> Taken() {
    auto taken = *steps;
    steps->clear();
    return taken;
  }
  std::string Log() const { return FileText(kLog); }

  Steps steps = std::make_shared<std::vector<std::string>>();
  win::Hwnd front = 0;
  std::shared_ptr<FakePublisher> publisher;
  // A bare automation object is enough, since the close recorder tests the reference for null and
  // calls nothing on it.
  ObjectRef doc = std::make_shared<platform::automation::Dispatch>();
};

using Keys = std::vector<std::string>;

TEST_F(SendkeysTest, TheKeystrokeRoleTypesItsTextOnceWhenItsDelayHasPassed) {
  auto sender = clsSendkeys::New();
  nrvsw::detail::PendingKeystrokeSender = sender;
  ArmKeys(*sender, "abc{ENTER}", 500);
  Pass(499);
  EXPECT_TRUE(Taken().empty());
  Pass(1);
  EXPECT_EQ(Taken(), (Keys{"key a", "key b", "key c", "key ENTER"}));
  EXPECT_EQ(nrvsw::detail::PendingKeystrokeSender, nullptr);
  // The long extra pass shows that the timer does not repeat: a periodic 500 ms timer would have
  // typed the text again.
  Pass(5000);
  EXPECT_TRUE(Taken().empty());
  EXPECT_NE(Log().find("MyMessage=abc{ENTER}"), std::string::npos);
}

// The first arming would be due at 500 and the second, made at 400, is due at 900. Nothing at 899
// and a single "key b" afterwards prove that the first timer and its text are both gone.
TEST_F(SendkeysTest, ArmingAgainBeforeTheTickReplacesTheTextAndRestartsTheDelay) {
  auto sender = clsSendkeys::New();
  ArmKeys(*sender, "a", 500);
  Pass(400);
  ArmKeys(*sender, "b", 500);
  Pass(499);
  EXPECT_TRUE(Taken().empty());
  Pass(2000);
  EXPECT_EQ(Taken(), Keys{"key b"});
}

// The pending reference is cleared by the tick, and without a timer there is no tick, so such a
// sender stays referenced until somebody else replaces or resets it.
TEST_F(SendkeysTest, ADelayOfZeroOrLessNeverActsAndTheSenderStaysPending) {
  for (std::int32_t delay : {0, -100}) {
    auto sender = clsSendkeys::New();
    nrvsw::detail::PendingKeystrokeSender = sender;
    ArmKeys(*sender, "a", delay);
    EXPECT_FALSE(sender->IsArmed());
    Pass(60000);
    EXPECT_TRUE(Taken().empty());
    EXPECT_EQ(nrvsw::detail::PendingKeystrokeSender, sender);
  }
}

// The role follows from whether a publisher is present, not from the method used for arming. The
// tick therefore clears the keystroke reference and leaves the dialog one, and the close text,
// document and close request have no effect.
TEST_F(SendkeysTest, ADialogArmingWithoutPublisherStaysInTheKeystrokeRole) {
  auto sender = clsSendkeys::New();
  nrvsw::detail::PendingKeystrokeSender = sender;
  nrvsw::detail::PendingDialogSender = clsSendkeys::New();
  ArmDialog(*sender, nullptr, 100, "%{F4}", 0, doc, "C:\\Work\\a.sldprt", true);
  Pass(100);
  EXPECT_TRUE(Taken().empty());  // its message is empty; no publisher, no close keys, no closing
  EXPECT_EQ(nrvsw::detail::PendingKeystrokeSender, nullptr);
  EXPECT_NE(nrvsw::detail::PendingDialogSender, nullptr);
}

TEST_F(SendkeysTest, TheDialogRoleRunsThePublisherPausesTypesTheCloseKeysAndClosesTheDocument) {
  auto sender = clsSendkeys::New();
  nrvsw::detail::PendingDialogSender = sender;
  ArmDialog(*sender, publisher, 1000, "%{F4}", 2000, doc, "C:\\Work\\a.sldprt", true);
  const auto start = runtime_.Clock().TickMillis();
  Pass(1000);
  EXPECT_EQ(runtime_.Clock().TickMillis() - start, 3000);  // the close delay passed after the run
  // CloseDoc is a direct call inside the tick, while the keys are posted and reach the window at
  // the next message processing. That is why the close comes before Alt+F4 here although the keys
  // are typed first.
  EXPECT_EQ(Taken(), (Keys{"Enabled", "Run", "CloseDoc C:\\Work\\a.sldprt doc", "key Alt+F4"}));
  EXPECT_EQ(nrvsw::detail::PendingDialogSender, nullptr);

  // The publisher is dropped: the same sender armed for keys acts in the keystroke role.
  ArmKeys(*sender, "x", 100);
  Pass(100);
  EXPECT_EQ(Taken(), Keys{"key x"});
}

TEST_F(SendkeysTest, ACloseDelayOfZeroTypesTheCloseKeysAtOnceAndMustCloseFalseKeepsTheDocument) {
  auto sender = clsSendkeys::New();
  const auto start = runtime_.Clock().TickMillis();
  // Document and name are handed over as well, so the missing CloseDoc step can be due to nothing
  // but the false flag.
  ArmDialog(*sender, publisher, 1000, "{LEFT}{ENTER}", 0, doc, "C:\\Work\\a.sldprt", false);
  Pass(1000);
  EXPECT_EQ(runtime_.Clock().TickMillis() - start, 1000);
  EXPECT_EQ(Taken(), (Keys{"Enabled", "Run", "key LEFT", "key ENTER"}));
}

TEST_F(SendkeysTest, APublisherThatIsNotEnabledIsNotRunButTheDocumentIsStillClosed) {
  publisher->enabled = 0;
  auto sender = clsSendkeys::New();
  ArmDialog(*sender, publisher, 1000, "%{F4}", 0, doc, "C:\\Work\\a.sldprt", true);
  Pass(1000);
  EXPECT_EQ(Taken(), (Keys{"Enabled", "CloseDoc C:\\Work\\a.sldprt doc"}));
  EXPECT_NE(Log().find("KVXPublishEnabled=0"), std::string::npos);
}

TEST_F(SendkeysTest, AnErrorInTheTickIsReportedSkipsTheRestAndStillClearsItsReference) {
  publisher->fails = true;
  auto sender = clsSendkeys::New();
  nrvsw::detail::PendingDialogSender = sender;
  ArmDialog(*sender, publisher, 1000, "%{F4}", 0, doc, "C:\\Work\\a.sldprt", true);
  // The tick clears the last reference to the sender it is running in, so the object has to stay
  // alive until its own tick has ended.
  sender = nullptr;  // only the pending reference holds it now
  Pass(1000);
  EXPECT_EQ(Taken(), (Keys{"Enabled", "Run"}));
  EXPECT_EQ(nrvsw::detail::PendingDialogSender, nullptr);
  EXPECT_NE(Log().find("clsSendkeys.MyTimer_Timer[Error -X-]"), std::string::npos);
  // The error is handled inside the tick; none may leave the timer callback and reach the message
  // loop.
  EXPECT_EQ(win::EscapedCallbackErrors(), 0);
}

// Both senders are in the keystroke role, so the tick has to compare the pending reference with
// itself before clearing it. The outside sender acts at 100, the pending one at 100 + 900 = 1000.
TEST_F(SendkeysTest, AnOutsideSenderDoesNotReleaseThePendingSenderOfItsRole) {
  auto pending = clsSendkeys::New();
  nrvsw::detail::PendingKeystrokeSender = pending;
  ArmKeys(*pending, "p", 1000);
  pending = nullptr;
  auto outside = clsSendkeys::New();
  ArmKeys(*outside, "o", 100);
  Pass(100);
  EXPECT_EQ(Taken(), Keys{"key o"});
  ASSERT_NE(nrvsw::detail::PendingKeystrokeSender, nullptr);
  Pass(900);
  EXPECT_EQ(Taken(), Keys{"key p"});
  EXPECT_EQ(nrvsw::detail::PendingKeystrokeSender, nullptr);
}

TEST_F(SendkeysTest,
       TheFillSenderActsWhileThePublisherRunsAndNothingIsLoggedWithoutTheApplication) {
  nrvsw::ThisApp = nullptr;
  auto dialog = clsSendkeys::New();
  auto fill = clsSendkeys::New();
  ArmDialog(*dialog, publisher, 1000, "%{F4}", 500, nullptr, "", false);
  // Due at 1200, after the dialog sender's tick at 1000 and before its close pause of 500 has run
  // out. The file name must therefore arrive after Run and before Alt+F4, which is what the first
  // three steps and the last one check.
  ArmKeys(*fill, "C:\\Out\\a.kvx{ENTER}", 1200);
  Pass(1000);
  auto taken = Taken();
  ASSERT_GE(taken.size(), 3u);
  EXPECT_EQ(taken[0], "Enabled");
  EXPECT_EQ(taken[1], "Run");
  EXPECT_EQ(taken[2], "key C");
  EXPECT_EQ(taken.back(), "key Alt+F4");
  EXPECT_EQ(Log().find("clsSendkeys"), std::string::npos);
}

TEST_F(SendkeysTest, TheMembersTakeTheirArgumentsByName) {
  ObjectRef sender = clsSendkeys::New();
  // Calls by name go through the sender's member table and convert each Variant to the parameter's
  // type, a path the direct calls in the other tests do not touch.
  platform::automation::Args args{platform::automation::Variant("q"),
                                  platform::automation::Variant(100)};
  platform::automation::CallByName(sender, "StartSendkeysTimer",
                                   platform::automation::InvokeKind::Method, args);
  Pass(100);
  EXPECT_EQ(Taken(), Keys{"key q"});
  using platform::automation::Variant;
  // The order is that of StartDialogTimer's parameters: publisher, delay, close text, close delay,
  // document, document name, close request. The publisher is wrapped as ObjectRef first so that
  // the Variant holds an object.
  platform::automation::Args dialogArgs{
      Variant(ObjectRef(publisher)), Variant(100), Variant("x"), Variant(0), Variant(doc),
      Variant("C:\\Work\\a.sldprt"), Variant(true)};
  platform::automation::CallByName(sender, "StartDialogTimer",
                                   platform::automation::InvokeKind::Method, dialogArgs);
  Pass(100);
  EXPECT_EQ(Taken(), (Keys{"Enabled", "Run", "CloseDoc C:\\Work\\a.sldprt doc", "key x"}));
}

}  // namespace
