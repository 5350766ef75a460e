/*
 * Exercises the connections between an event source and its listeners: delivery order, arguments
 * shared by reference, cookies, and how long the objects live. Document owns the connection points
 * and raises through them; Watcher answers through its member table, while other listeners are
 * plain handlers. Both kinds stand in the same listener list and get the same Args, so a later
 * listener sees what an earlier one wrote. A bound EventBinding keeps the source alive and the
 * source keeps the listener, so a bound pair lives until one side ends the connection.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Error.h"
#include "platform/automation/Events.h"
#include "platform/automation/Members.h"
#include "support/error_of.h"

namespace platform::automation {
namespace {

using nrvtest::ErrorOf;

constexpr Guid kDocumentEvents = Guid::Literal("{11111111-2222-3333-4444-555555555555}");
constexpr Guid kOtherEvents = Guid::Literal("{11111111-2222-3333-4444-666666666666}");
constexpr Guid kUnraisedEvents = Guid::Literal("{11111111-2222-3333-4444-777777777777}");
constexpr std::int32_t kBeforeClose = 1;  // BeforeClose(ByRef Cancel)
constexpr std::int32_t kRenamed = 2;      // Renamed(NewName)

// A source: closing asks its listeners first, any of them may cancel.
class Document : public AutomationObject {
 public:
  // The interfaces that can be connected to. Connecting with another id, such as kUnraisedEvents,
  // raises kEventsNotSupported.
  ConnectionPoints events{kDocumentEvents, kOtherEvents};
  bool open = true;

  // Raises BeforeClose with Cancel = False and closes only if the flag is still false when the
  // last listener has answered. A listener's error leaves through Raise before open is touched.
  // The document must be owned by a shared_ptr, as it takes a reference to itself first.
  bool Close() {
    ObjectRef self = shared_from_this();  // a listener may drop every other reference
    Args args{false};
    events.Raise(kDocumentEvents, kBeforeClose, args);
    if (!args[0].AsBool()) open = false;
    return !open;
  }
  // Hands out the address of the member itself, so the pointer is good only while the document
  // lives.
  void* QueryInterface(const Guid& iid) override {
    return iid == ConnectionPoints::kIid ? &events : nullptr;
  }
  const MemberTable& Members() const override {
    static const MemberTable table = MemberList<Document>("Document");
    return table;
  }
};

// A listener object that binds itself to a document: the usual reference cycle.
class Watcher : public AutomationObject {
 public:
  EventBinding document;
  bool cancel = false;
  std::vector<std::string> heard;

  // Passes the watcher itself instead of a handler, so events arrive at its member table.
  void Watch(const ObjectRef& source) {
    document.Bind(source, kDocumentEvents, shared_from_this());
  }
  const MemberTable& Members() const override {
    // The dispatch id ties the method to the event number that the raise carries. There is no
    // member for kRenamed, so that event is answered with Empty.
    static const MemberTable table =
        MemberList<Watcher>("Watcher")
            .Method("Document_BeforeClose", {1, 0},
                    [](Watcher& w, Args& args) {
                      // Noted before the flag is changed, so heard shows the value as it arrived.
                      w.heard.push_back("BeforeClose cancel=" +
                                        std::string(args[0].AsBool() ? "1" : "0"));
                      // Written into the shared argument; left alone otherwise, so that a cancel
                      // from an earlier listener stands.
                      if (w.cancel) args[0] = true;
                      return Variant(7);
                    })
            .DispId(kBeforeClose);
    return table;
  }
};

TEST(Events, ReachEveryListenerAndShareByReferenceArguments) {
  auto doc = std::make_shared<Document>();
  auto watcher = std::make_shared<Watcher>();
  watcher->cancel = true;
  // Bound before the handler below is connected: listeners are called in that order, and the
  // handler is to see the watcher's cancel.
  watcher->Watch(doc);
  std::vector<std::string> heard;
  doc->events.Connect(kDocumentEvents, [&](std::int32_t id, Args& args) {
    // The event number decides how the argument is read: a Boolean for BeforeClose, a text for
    // Renamed.
    heard.push_back(id == kBeforeClose ? std::string("cancel=") + (args[0].AsBool() ? "1" : "0")
                                       : "renamed " + args[0].AsString());
    return Variant();
  });
  EXPECT_EQ(doc->events.ListenerCount(kDocumentEvents), 2u);

  EXPECT_FALSE(doc->Close());  // the watcher cancelled, the handler after it saw the flag
  EXPECT_EQ(watcher->heard, std::vector<std::string>{"BeforeClose cancel=0"});
  EXPECT_EQ(heard, std::vector<std::string>{"cancel=1"});
  EXPECT_TRUE(doc->open);

  Args args{false};
  auto results = doc->events.Raise(kDocumentEvents, kBeforeClose, args);
  ASSERT_EQ(results.size(), 2u);
  // Results stand in connection order: the watcher's 7, then the handler's Empty.
  EXPECT_EQ(results[0].AsLong(), 7);
  EXPECT_TRUE(results[1].IsEmpty());

  // Events of another interface reach nobody here; an event the watcher has no member for
  // counts as answered with Empty and does not stop the others.
  Args renamed{"new"};
  EXPECT_TRUE(doc->events.Raise(kOtherEvents, kRenamed, renamed).empty());
  results = doc->events.Raise(kDocumentEvents, kRenamed, renamed);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(heard.back(), "renamed new");

  watcher->cancel = false;
  EXPECT_TRUE(doc->Close());
  // Ends the cycle between watcher and document, which would otherwise outlive the test.
  watcher->document.Unbind();
}

TEST(Events, DisconnectByCookieAndErrors) {
  auto doc = std::make_shared<Document>();
  int calls = 0;
  const EventCookie cookie =
      doc->events.Connect(kDocumentEvents, [&](std::int32_t, Args&) { return Variant(++calls); });
  EXPECT_NE(cookie, 0u);
  doc->Close();
  EXPECT_TRUE(doc->events.Disconnect(cookie));
  // A spent cookie is answered with false, not with an error.
  EXPECT_FALSE(doc->events.Disconnect(cookie));
  doc->Close();
  EXPECT_EQ(calls, 1);

  EXPECT_EQ(ErrorOf([&] {
              doc->events.Connect(kUnraisedEvents, [](std::int32_t, Args&) { return Variant(); });
            }),
            err::kEventsNotSupported);
  EXPECT_EQ(ErrorOf([&] { doc->events.Connect(kDocumentEvents, ObjectRef()); }),
            err::kObjectVariableNotSet);
  EventBinding binding;
  EXPECT_EQ(ErrorOf([&] {
              binding.Bind(std::make_shared<Watcher>(), kDocumentEvents,
                           [](std::int32_t, Args&) { return Variant(); });
            }),
            err::kEventsNotSupported);
  // A Watcher offers no connection points, and the failed Bind leaves the binding unbound.
  EXPECT_FALSE(binding.IsBound());

  // A listener's own error reaches the raiser.
  doc->events.Connect(kDocumentEvents,
                      [](std::int32_t, Args&) -> Variant { Raise(err::kDivisionByZero); });
  EXPECT_EQ(ErrorOf([&] { doc->Close(); }), err::kDivisionByZero);
}

TEST(Events, ListenersMayDisconnectWhileTheEventIsRaised) {
  auto doc = std::make_shared<Document>();
  std::vector<std::string> calls;
  // Captured by reference and filled in further down, before the first raise reads it.
  EventCookie second = 0;
  EventBinding self;
  self.Bind(doc, kDocumentEvents, [&](std::int32_t, Args&) {
    calls.push_back("first");
    // The lines after this still use the captures, so the raise has to keep the running handler
    // alive after it is disconnected.
    self.Unbind();                   // itself
    doc->events.Disconnect(second);  // and a listener after it
    doc->events.Connect(kDocumentEvents, [&](std::int32_t, Args&) {
      calls.push_back("late");  // connected during the raise: from the next raise on
      return Variant();
    });
    return Variant();
  });
  second = doc->events.Connect(kDocumentEvents, [&](std::int32_t, Args&) {
    calls.push_back("second");
    return Variant();
  });
  doc->events.Connect(kDocumentEvents, [&](std::int32_t, Args&) {
    calls.push_back("third");
    return Variant();
  });
  doc->Close();
  // "second" was connected when the raise began, but is skipped because it was disconnected before
  // its turn.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  Args args{false};
  doc->events.Raise(kDocumentEvents, kBeforeClose, args);
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
}

TEST(Events, SourceMayGoAwayWhileItRaises) {
  std::weak_ptr<Dispatch> watch;
  EventBinding binding;
  {
    auto doc = std::make_shared<Document>();
    watch = doc;
    binding.Bind(doc, kDocumentEvents, [&](std::int32_t, Args&) {
      binding.Unbind();  // drops the last reference but the raiser's own
      return Variant();
    });
  }
  ASSERT_FALSE(watch.expired());
  auto* doc = static_cast<Document*>(watch.lock().get());  // only the binding holds it now
  // The handler unbinds in the middle of Close, which then still reads args and writes open; its
  // own reference makes that possible. Afterwards doc dangles and must not be used.
  EXPECT_TRUE(doc->Close());
  EXPECT_TRUE(watch.expired());
}

TEST(Events, CyclesBreakWhenEitherSideEndsTheConnection) {
  for (bool listenerEnds : {true, false}) {
    // Weak references, so that the test itself keeps neither object alive.
    std::weak_ptr<Dispatch> docAlive, watcherAlive;
    {
      auto doc = std::make_shared<Document>();
      auto watcher = std::make_shared<Watcher>();
      watcher->Watch(doc);
      docAlive = doc;
      watcherAlive = watcher;
    }
    ASSERT_FALSE(docAlive.expired()) << "source and listener hold each other";
    ASSERT_FALSE(watcherAlive.expired());
    if (listenerEnds) {
      // The temporary from lock() lives to the end of the statement, so the object outlasts the
      // call that breaks the cycle.
      static_cast<Watcher*>(watcherAlive.lock().get())->document.Unbind();
    } else {
      static_cast<Document*>(docAlive.lock().get())->events.DisconnectAll();
    }
    EXPECT_TRUE(docAlive.expired()) << listenerEnds;
    EXPECT_TRUE(watcherAlive.expired()) << listenerEnds;
  }
}

TEST(Events, RebindingMovesTheConnection) {
  auto first = std::make_shared<Document>();
  auto second = std::make_shared<Document>();
  EventBinding binding;
  int calls = 0;
  auto handler = [&](std::int32_t, Args&) { return Variant(++calls); };
  binding.Bind(first, kDocumentEvents, handler);
  // Binding again ends the connection to the first document, so only the second Close is counted.
  binding.Bind(second, kDocumentEvents, handler);
  EXPECT_EQ(first->events.ListenerCount(kDocumentEvents), 0u);
  EXPECT_EQ(binding.Source(), second);
  first->Close();
  second->Close();
  EXPECT_EQ(calls, 1);
  binding.Bind(nullptr, kDocumentEvents, handler);  // Set ... = Nothing
  EXPECT_FALSE(binding.IsBound());
  EXPECT_EQ(second->events.ListenerCount(kDocumentEvents), 0u);
}

}  // namespace
}  // namespace platform::automation
