// A small SolidWorks add-in for the tests. On connect it registers its callback object, adds a
// menu with two items, a pop-up item and a toolbar, and listens to the application's events and
// to the events of every document that is opened; on disconnect it removes what it added. It
// notes everything in a journal that its callback object answers as "Journal", one line a note.
// Its callback object also answers the shared callback interface of the system's add-in: it notes
// SetNrvCallback and CallAddInFunc (answering 0) and raises AddInConnectedNotify a while after the
// connect, on the machine's clock.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Convert.h"
#include "platform/automation/Events.h"
#include "platform/automation/Members.h"
#include "platform/com/ClassFactory.h"
#include "platform/sldworks/SwAddin.h"
#include "platform/sldworks/SwEvents.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "app/clsSwAddInCallbacksInterface.h"

namespace {

using namespace platform::automation;
namespace sw = platform::sldworks;

// Loaded as a library, this code hands out a TestAddIn through DllGetClassObject. ConnectToSW
// creates the TestCallbacks object and registers it with SolidWorks, then adds menu items and a
// toolbar command that name that object's methods as text. Clicks, application events and document
// events end up as lines in one journal shared by the whole library, which a test reads through
// the "Journal" property. DisconnectFromSW takes the menu and toolbar away and ends the event
// bindings before it lets go of the application.
constexpr Guid kAddInClsid = Guid::Literal("{EEE1FB51-D022-47CF-AD50-57245447EFE9}");
// From the connect to the connected notification.
constexpr std::int64_t kConnectedDelayMillis = 8000;

// Allocated once and not deleted, so a destructor that runs late, such as TestAddIn's, can still
// add its line.
std::vector<std::string>& Journal() {
  static auto* journal = new std::vector<std::string>();
  return *journal;
}

void Note(std::string line) { Journal().push_back(std::move(line)); }

// Objects and empty values are caught before CStr, which leaves it the plain values; an object
// becomes a fixed word so that lines can be compared.
std::string Text(const Variant& v) {
  if (v.IsObject()) return "<object>";
  if (v.IsEmpty()) return "";
  return CStr(v);
}

// An event 5 from "app" with the arguments "A" and 2 becomes "app 5|A|2".
std::string EventLine(const char* source, std::int32_t dispId, const Args& args) {
  std::string line = std::string(source) + " " + std::to_string(dispId);
  for (const Variant& a : args) line += "|" + Text(a);
  return line;
}

// Reachable in two ways: by member name through AutomationObject, which the menus and toolbar rely
// on, and directly through the shared callback interface.
class TestCallbacks : public AutomationObject, public nrvsw::_clsSwAddInCallbacks {
 public:
  // The result is a void pointer, so the cast to the right base has to happen here. With two base
  // classes the plain this pointer could have the wrong address for the interface asked for.
  void* QueryInterface(const Guid& iid) override {
    if (iid == nrvsw::_clsSwAddInCallbacks::kIid)
      return static_cast<nrvsw::_clsSwAddInCallbacks*>(this);
    if (iid == ConnectionPoints::kIid) return &events_;
    return AutomationObject::QueryInterface(iid);
  }

  // Writes down what arrived and the process it arrived in, so a test can tell the caller's
  // process id from the one the add-in runs in.
  void SetNrvCallback(const std::string& AccessKey, const ObjectRef& NrvCallback, std::int32_t hwnd,
                      std::int32_t ProcessID, std::int32_t ThreadID, bool PassThrough) override {
    Note("SetNrvCallback key=" + AccessKey + " callback=" + (NrvCallback ? "<object>" : "Nothing") +
         " " + std::to_string(hwnd) + " " + std::to_string(ProcessID) + " " +
         std::to_string(ThreadID) + " " + (PassThrough ? "True" : "False") +
         " pid=" + std::to_string(platform::win::GetCurrentProcessId()));
  }
  std::int32_t CallAddInFunc(const std::string& AccessKey, const std::string& FnName,
                             Variant& FnArgs) override {
    Note("CallAddInFunc key=" + AccessKey + " " + FnName + "|" + Text(FnArgs) +
         " pid=" + std::to_string(platform::win::GetCurrentProcessId()));
    return 0;
  }
  // The four states count from 0 to 3: enabled adds 1 and checked adds 2, so checked and disabled
  // is 2.
  std::int32_t UncheckedAndDisabled() override { return 0; }
  std::int32_t UncheckedAndEnabled() override { return 1; }
  std::int32_t CheckedAndDisabled() override { return 2; }
  std::int32_t CheckedAndEnabled() override { return 3; }
  std::int32_t PDMenuEnableMethod98() override { return 0; }
  void MenuItem(std::int32_t Number) override { Note("MenuItem" + std::to_string(Number)); }

  // Raises the connected notification after the delay, from the current thread's messages.
  void NotifyConnectedLater() {
    // A weak pointer, so the waiting work does not keep the object alive; if it is gone when the
    // delay ends, nothing is noted or raised. shared_from_this also requires that the object
    // already belongs to a shared_ptr, so this cannot be called from the constructor.
    std::weak_ptr<TestCallbacks> weak = std::static_pointer_cast<TestCallbacks>(shared_from_this());
    // Posted to the calling thread, which has to be processing its messages when the 8000 ms are
    // over.
    platform::win::PostThreadWork(platform::win::GetCurrentThreadId(), kConnectedDelayMillis,
                                  [weak] {
                                    auto self = weak.lock();
                                    if (!self) return;
                                    Note("AddInConnectedNotify");
                                    Args none;
                                    self->events_.Raise(nrvsw::k__clsSwAddInCallbacksIid,
                                                        nrvsw::kDispIdAddInConnectedNotify, none);
                                  });
  }

  const MemberTable& Members() const override {
    // Built on the first call and shared by all instances, which is why the handlers receive the
    // object as a parameter.
    static const MemberList<TestCallbacks> table = [] {
      MemberList<TestCallbacks> m("TestCallbacks");
      for (int n = 0; n < 100; ++n) {
        std::string name = "MenuItem" + std::to_string(n);
        // The name is captured by copy because the loop's variable is gone by the time the item is
        // clicked.
        m.Method(name, [name](TestCallbacks&, Args&) {
          Note(name + " pid=" + std::to_string(platform::win::GetCurrentProcessId()));
        });
      }
      m.Method("UncheckedAndDisabled", [](TestCallbacks&, Args&) { return Variant(0); })
          .Method("UncheckedAndEnabled", [](TestCallbacks&, Args&) { return Variant(1); })
          .Method("SetNrvCallback",
                  [](TestCallbacks& c, Args& a) {
                    // Anything but an object as the callback becomes null, which the note then
                    // shows as "Nothing".
                    c.SetNrvCallback(CStr(a[0]), a[1].IsObject() ? a[1].AsObject() : nullptr,
                                     CLng(a[2]), CLng(a[3]), CLng(a[4]), CBool(a[5]));
                  })
          .Get("Journal", [](TestCallbacks&, Args&) {
            std::string text;
            for (const std::string& line : Journal()) text += line + "\n";
            return Variant(text);
          });
      return m;
    }();
    return table;
  }

 private:
  // Created for the same interface id that the delayed notification raises on.
  ConnectionPoints events_{nrvsw::k__clsSwAddInCallbacksIid};
};

// Keeps the application from connect to disconnect, and with it the cookie and toolbar id that the
// later calls must pass back.
class TestAddIn : public AutomationObject, public sw::SwAddin {
 public:
  // The journal is cleared on connect, not on disconnect, so this line can be read after the
  // add-in has been let go.
  ~TestAddIn() override { Note("Release"); }

  void* QueryInterface(const Guid& iid) override {
    if (iid == sw::SwAddin::kIid) return static_cast<sw::SwAddin*>(this);
    return AutomationObject::QueryInterface(iid);
  }
  const MemberTable& Members() const override {
    // Has no members by name; the host works with the add-in through the SwAddin interface alone.
    static const MemberList<TestAddIn> table("TestAddIn");
    return table;
  }

  bool ConnectToSW(const ObjectRef& app, std::int32_t cookie) override {
    Journal().clear();  // each connection starts a journal of its own
    Note("ConnectToSW cookie=" + std::to_string(cookie) +
         " pid=" + std::to_string(platform::win::GetCurrentProcessId()));
    app_ = app;
    cookie_ = cookie;
    callbacks_ = std::make_shared<TestCallbacks>();
    callbacks_->NotifyConnectedLater();
    // Comes before the menus and the toolbar, because their items name methods that are looked up
    // on this object.
    Note("SetAddinCallbackInfo " +
         Text(CallMethod(app, "SetAddinCallbackInfo", 0, ObjectRef(callbacks_), cookie)));
    Note("AddMenu " + Text(CallMethod(app, "AddMenu", 2, "TestAddIn", -1)));
    // The text before the @ is the item and the text after it the menu created above. "MenuItem7"
    // is the method for a click, and "UncheckedAndEnabled" is the one asked for the item's state.
    Note("AddMenuItem2 " +
         Text(CallMethod(app, "AddMenuItem2", 2, cookie, "Save to Norvane@TestAddIn", -1,
                         "MenuItem7", "UncheckedAndEnabled", "Saves the document")));
    Note("AddMenuItem3 " +
         Text(CallMethod(app, "AddMenuItem3", 2, cookie, "Locked@TestAddIn", -1, "MenuItem8",
                         "UncheckedAndDisabled", "", "C:\\Bitmaps\\locked.bmp")));
    Note("AddMenuPopupItem2 " +
         Text(CallMethod(app, "AddMenuPopupItem2", 2, cookie, 20, "Component info", "MenuItem9",
                         "UncheckedAndEnabled", "", "")));
    toolbarId_ = CLng(CallMethod(app, "AddToolbar4", cookie, "TestAddIn", "C:\\Bitmaps\\small.bmp",
                                 "C:\\Bitmaps\\large.bmp", 0, 4));
    // Uses the same method as the first menu item, so a click on either leaves the same note.
    Note("AddToolbarCommand2 " +
         Text(CallMethod(app, "AddToolbarCommand2", cookie, toolbarId_, 0, "MenuItem7",
                         "UncheckedAndEnabled", "Save", "Saves the document")));
    // The handler holds the plain this pointer, so the binding must not outlive the add-in. It
    // answers 0 to the events it receives.
    appEvents_.Bind(app, sw::event_iid::kSldWorksEvents, [this](std::int32_t dispId, Args& args) {
      Note(EventLine("app", dispId, args));
      // The path in the first argument is used to find the document, so it must already be open
      // under that path when the event arrives.
      if (dispId == sw::app_event::kFileOpenNotify2) ListenTo(CStr(args[0]));
      return Variant(0);
    });
    return true;
  }

  bool DisconnectFromSW() override {
    Note("DisconnectFromSW");
    Note("RemoveMenu " + Text(CallMethod(app_, "RemoveMenu", 2, "TestAddIn", "")));
    // The same request again, so the journal also holds the answer given after the first removal.
    Note("RemoveMenu " + Text(CallMethod(app_, "RemoveMenu", 2, "TestAddIn", "")));
    Note("RemoveToolbar2 " + Text(CallMethod(app_, "RemoveToolbar2", cookie_, toolbarId_)));
    // The bindings go before app_, and app_ goes last because the removals above call through it.
    // callbacks_ is kept, so a connected notification still waiting can be raised as long as the
    // add-in object lives.
    docEvents_.clear();
    appEvents_.Unbind();
    app_.reset();
    return true;
  }

 private:
  void ListenTo(const std::string& path) {
    ObjectRef doc = CallMethod(app_, "GetOpenDocumentByName", path).AsObject();
    int type = CLng(CallMethod(doc, "GetType"));
    // The event interface depends on the document type: 2 is an assembly, 3 a drawing, and other
    // values are taken as parts.
    const Guid& iid = type == 2   ? sw::event_iid::kAssemblyDocEvents
                      : type == 3 ? sw::event_iid::kDrawingDocEvents
                                  : sw::event_iid::kPartDocEvents;
    // Bound in place in a std::list, whose elements do not move as more documents open. The
    // bindings stay until the disconnect, even if a document is closed before.
    docEvents_.emplace_back();
    docEvents_.back().Bind(doc, iid, [](std::int32_t dispId, Args& args) {
      Note(EventLine("doc", dispId, args));
      return Variant(0);
    });
  }

  ObjectRef app_;
  std::int32_t cookie_ = 0;
  std::int32_t toolbarId_ = 0;
  std::shared_ptr<TestCallbacks> callbacks_;
  EventBinding appEvents_;
  std::list<EventBinding> docEvents_;
};

}  // namespace

// C linkage and default visibility keep the entry point findable by its plain name in the loaded
// library.
extern "C" __attribute__((visibility("default"))) std::int32_t DllGetClassObject(
    const char* clsid, ObjectRef* object) {
  // For a class id other than the add-in's own, the out object is left as it was.
  if (Guid::Parse(clsid) != kAddInClsid) return platform::com::kClassNotAvailable;
  *object = std::make_shared<TestAddIn>();
  return platform::com::kServedOk;
}
