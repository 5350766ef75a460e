/*
 * Performs one delayed action per arming, driven by a timer that each sender owns. The two Start
 * methods store what the action needs and then enable the timer; the tick disables it, chooses its
 * role by whether a publisher is held, and acts. New connects the timer's event to the tick, and
 * the deleter undoes that connection before the object goes. An error in the action is reported
 * rather than passed on, so the tick still reaches its last step, which gives up the shared
 * pending reference if that points to this sender.
 */
#include "print/clsSendkeys.h"

#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/WhileAppLogChannel.h"
#include "foundation/clsWaitStation.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/kvx/KvxPublisher.h"
#include "platform/win/Keyboard.h"
#include "print/mdlswSaveAs_senders.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "clsSendkeys";

std::string NothingMark(const ObjectRef& object) {
  return object ? "[Not Is Nothing]" : "[Is Nothing]";
}

// The sender's lines appear only while the application object exists; values stand bare.
class SenderScope : public ProcScope {
 public:
  SenderScope(const char* proc, NameValues args)
      : ProcScope(kModule, proc, std::move(args), ScopeLines::EntryAndExit, WhileAppLogChannel(),
                  ValueQuotes::Bare) {}
};

}  // namespace

std::shared_ptr<clsSendkeys> clsSendkeys::New() {
  // The custom deleter gives Class_Terminate its place before the delete, while the members are
  // still intact.
  std::shared_ptr<clsSendkeys> sender(new clsSendkeys(), [](clsSendkeys* self) noexcept {
    // Nothing may leave a deleter.
    DropError([self] { self->Class_Terminate(); });
    delete self;
  });
  // Runs once the shared pointer owns the object: if it throws, the deleter still cleans up, and
  // Class_Terminate tests MyTimer for the case that no timer was created.
  sender->Class_Initialize();
  return sender;
}

void clsSendkeys::Class_Initialize() {
  MyTimer = clsWinApiTimer::Create();
  // The binding holds no reference to the sender: its release ends the binding first.
  MyTimerEvents.Bind(MyTimer, clsWinApiTimer::kEventsIid, [this](std::int32_t, Args&) {
    MyTimer_Timer();
    return Variant();
  });
}

void clsSendkeys::Class_Terminate() {
  MySwKVXPublisher = nullptr;
  MySWCloseDoc = nullptr;
  // The bound handler holds a bare pointer to this sender, so it is undone before the timer is
  // stopped and dropped; a tick arriving afterwards would reach a destroyed object.
  MyTimerEvents.Unbind();
  if (MyTimer) {
    MyTimer->SetEnabled(false);
    MyTimer = nullptr;
  }
}

void clsSendkeys::StartSendkeysTimer(std::string& MessageToSend, std::int32_t& WriteRetard) {
  // The old countdown stops before the fields change, so a second call replaces a waiting action
  // instead of adding one.
  MyTimer->SetEnabled(false);
  SenderScope scope("StartSendkeysTimer",
                    {{"MessageToSend", MessageToSend}, {"WriteRetard", WriteRetard}});
  try {
    MyMessage = MessageToSend;
    MyTimer->SetInterval(WriteRetard);
    // Enabled last, so that text and interval are in place when the countdown starts; a failure
    // above leaves the sender unarmed.
    MyTimer->SetEnabled(true);
  } catch (...) {
    scope.ReportError();
  }
}

void clsSendkeys::StartDialogTimer(ObjectRef& SwKVXPublisher, std::int32_t& StartRetard,
                                   std::string& KVXCloseMessage, std::int32_t& KVXCloseRetard,
                                   ObjectRef& SWCloseDoc, std::string& SWCloseDocument,
                                   bool& MustCloseDoc) {
  MyTimer->SetEnabled(false);
  SenderScope scope("StartDialogTimer", {{"SwKVXPublisher", NothingMark(SwKVXPublisher)},
                                         {"StartRetard", StartRetard},
                                         {"KVXCloseMessage", KVXCloseMessage},
                                         {"KVXCloseRetard", KVXCloseRetard},
                                         {"SWCloseDoc", NothingMark(SWCloseDoc)},
                                         {"SWCloseDocument", SWCloseDocument},
                                         {"MustCloseDoc", MustCloseDoc}});
  try {
    // A null publisher keeps whatever is already held. The tick chooses its role by this member,
    // so a sender that holds none takes the keystroke role.
    if (SwKVXPublisher) MySwKVXPublisher = SwKVXPublisher;
    MyMustCloseDoc = MustCloseDoc;
    // Without a close request the document fields keep their earlier values; the tick logs them
    // but closes nothing while the flag is false.
    if (MustCloseDoc) {
      MySWCloseDoc = SWCloseDoc;
      MySWCloseDocument = SWCloseDocument;
    }
    MyKVXCloseMessage = KVXCloseMessage;
    MyKVXCloseRetard = KVXCloseRetard;
    MyTimer->SetInterval(StartRetard);
    MyTimer->SetEnabled(true);
  } catch (...) {
    scope.ReportError();
  }
}

// The publisher's enabled answer; when not 0 it has run and the close keystrokes are sent.
std::int32_t clsSendkeys::RunPublisher() {
  // An object that does not offer the publisher interface raises here. The tick reports the error,
  // and the document close that follows this call is skipped too.
  auto publisher = platform::automation::Query<platform::kvx::IKvxPublisher>(MySwKVXPublisher);
  if (!publisher)
    platform::automation::Raise(platform::automation::err::kObjectDoesNotSupportProperty);
  const std::int32_t enabled = publisher->Enabled();
  // This is a normal return: nothing is run or typed, but the tick still closes the document if
  // that was asked for.
  if (enabled == 0) return enabled;
  publisher->Run();
  // The pause lies between the run and the keystrokes; with a value of 0 or less they follow at
  // once.
  if (MyKVXCloseRetard > 0) {
    clsWaitStation station;
    station.Sleep(MyKVXCloseRetard, true, true);
  }
  platform::win::SendKeys(MyKVXCloseMessage);
  return enabled;
}

void clsSendkeys::MyTimer_Timer() {
  // Clearing the pending reference below may drop the last other reference.
  auto self = std::static_pointer_cast<clsSendkeys>(shared_from_this());
  // The role is fixed at the start because the publisher reference is cleared further down, before
  // the same flag selects the pending reference.
  const bool dialogRole = MySwKVXPublisher != nullptr;
  NameValues entry;
  if (dialogRole) {
    entry = {{"MySwKVXPublisher", NothingMark(MySwKVXPublisher)},
             {"MyKVXCloseMessage", MyKVXCloseMessage},
             {"MyMustCloseDoc", MyMustCloseDoc},
             {"MySWCloseDoc", NothingMark(MySWCloseDoc)},
             {"MySWCloseDocument", MySWCloseDocument}};
  } else {
    entry = {{"MyMessage", MyMessage}};
  }
  SenderScope scope("MyTimer_Timer", entry);
  std::int32_t enabled = 0;
  try {
    // Stopping the timer before the action means that an action which throws cannot leave it
    // running for another tick.
    MyTimer->SetEnabled(false);  // acts at most once per arming
    if (dialogRole) {
      enabled = RunPublisher();
      if (MyMustCloseDoc) Existing(gSldWorks4EDM).CloseDoc(MySWCloseDocument, MySWCloseDoc);
    } else {
      platform::win::SendKeys(MyMessage);
    }
  } catch (...) {
    scope.ReportError();
  }
  if (dialogRole) {
    scope.Var("KVXPublishEnabled", enabled);
    // Repeats the values captured on entry, not the members as they stand after the action.
    for (auto& [name, value] : entry) scope.Var(name, value);
    // With the publisher dropped, a later StartSendkeysTimer on this sender gets the keystroke
    // role.
    MySwKVXPublisher = nullptr;
  }
  // Only this sender's own reference: another sender of the same role must still act.
  auto& pending = dialogRole ? detail::PendingDialogSender : detail::PendingKeystrokeSender;
  if (pending == self) pending = nullptr;
}

const platform::automation::MemberTable& clsSendkeys::Members() const {
  using S = clsSendkeys;
  using platform::automation::CBool;
  using platform::automation::CLng;
  using platform::automation::CStr;
  // The table is built on the first call and shared by all senders; the handlers receive the
  // sender as an argument and capture nothing.
  static const platform::automation::MemberList<S> table = [] {
    platform::automation::MemberList<S> m("clsSendkeys");
    m.Method("StartSendkeysTimer", {2, 0}, [](S& s, Args& a) {
       std::string message = CStr(a[0]);
       std::int32_t delay = CLng(a[1]);
       s.StartSendkeysTimer(message, delay);
       // The converted values go back into the argument slots: a delay given as the text "500"
       // leaves the number 500 there.
       a[0] = Variant(message);
       a[1] = Variant(delay);
     }).Method("StartDialogTimer", {7, 0}, [](S& s, Args& a) {
      ObjectRef publisher = ObjectIn(a[0]);
      std::int32_t startDelay = CLng(a[1]);
      std::string closeMessage = CStr(a[2]);
      std::int32_t closeDelay = CLng(a[3]);
      ObjectRef doc = ObjectIn(a[4]);
      std::string docName = CStr(a[5]);
      bool mustClose = CBool(a[6]);
      s.StartDialogTimer(publisher, startDelay, closeMessage, closeDelay, doc, docName, mustClose);
      // The object slots 0 and 4 are not written back; StartDialogTimer does not reassign them.
      a[1] = Variant(startDelay);
      a[2] = Variant(closeMessage);
      a[3] = Variant(closeDelay);
      a[5] = Variant(docName);
      a[6] = Variant(mustClose);
    });
    return m;
  }();
  return table;
}

}  // namespace nrvsw
