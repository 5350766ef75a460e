#pragma once
// Connection points: an object that raises events keeps its listeners per event interface and
// calls each of them with the event's dispatch id and arguments. By-reference arguments of an
// event (a Cancel flag) are shared by all listeners and visible to the raiser afterwards.
//
// A source holds its listeners, and a listener usually holds its source (EventBinding): a cycle.
// It is broken by the listener's owner (EventBinding::Unbind, or the binding going away) or by
// the source (DisconnectAll when it terminates).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/automation/Dispatch.h"

namespace platform::automation {

// A listener in C++: answers one event (dispatch id and arguments) with a result.
using EventHandler = std::function<Variant(std::int32_t dispId, Args& args)>;

// Names one connection; 0 is never a valid cookie.
using EventCookie = std::uint32_t;

// The connection points of one source object, held as a member of it. The source answers
// QueryInterface(ConnectionPoints::kIid) with this member, so that Query<ConnectionPoints>(source)
// finds it.
class ConnectionPoints {
 public:
  static constexpr Guid kIid = Guid::Literal("{B196B284-BAB4-101A-B69C-00AA00341D07}");

  // The event interfaces that the source raises.
  explicit ConnectionPoints(std::initializer_list<Guid> eventInterfaces);
  ~ConnectionPoints();
  ConnectionPoints(const ConnectionPoints&) = delete;
  ConnectionPoints& operator=(const ConnectionPoints&) = delete;

  bool Supports(const Guid& iid) const;

  // Connects a listener object, called through InvokeByDispId(dispId, Method, args), or a C++
  // handler. Error 459 for an interface the source does not raise, 91 for Nothing.
  EventCookie Connect(const Guid& iid, ObjectRef listener);
  EventCookie Connect(const Guid& iid, EventHandler handler);
  // Drops the listener of `cookie`; false when no listener has it (already disconnected).
  bool Disconnect(EventCookie cookie);
  // Drops every listener: the source's terminate step.
  void DisconnectAll();
  std::size_t ListenerCount(const Guid& iid) const;

  // Raises an event to the listeners connected when raising starts, in the order they connected;
  // one that disconnects before its turn is skipped. Answers each called listener's result. A
  // listener object without a member for the event counts as answering Empty; any other error of
  // a listener ends the raise and reaches the raiser. The raiser holds a reference to itself while
  // raising, since a listener may drop the last other one.
  std::vector<Variant> Raise(const Guid& iid, std::int32_t dispId, Args& args);

 private:
  struct Listener;
  EventCookie Add(const Guid& iid, ObjectRef listener, EventHandler handler);

  std::vector<Guid> interfaces_;
  std::vector<std::shared_ptr<Listener>> listeners_;
  EventCookie nextCookie_ = 1;
};

// The listener side of one connection, as an object variable declared to receive events: binding
// it to a source connects, rebinding or unbinding disconnects the previous source, and a binding
// that goes away disconnects too.
class EventBinding {
 public:
  EventBinding() = default;
  ~EventBinding();
  EventBinding(const EventBinding&) = delete;
  EventBinding& operator=(const EventBinding&) = delete;

  // Binds to `source`'s events of interface `iid` (Nothing only unbinds). Error 459 when the
  // source does not raise them; the previous binding is then already released.
  void Bind(const ObjectRef& source, const Guid& iid, EventHandler handler);
  void Bind(const ObjectRef& source, const Guid& iid, ObjectRef listener);
  void Unbind();

  const ObjectRef& Source() const { return source_; }
  bool IsBound() const { return source_ != nullptr; }

 private:
  static std::shared_ptr<ConnectionPoints> PointsOf(const ObjectRef& source, const Guid& iid);

  ObjectRef source_;
  EventCookie cookie_ = 0;
};

}  // namespace platform::automation
