#include "platform/automation/Events.h"

#include <algorithm>
#include <utility>

#include "platform/automation/CallContext.h"
#include "platform/automation/Error.h"

namespace platform::automation {

struct ConnectionPoints::Listener {
  EventCookie cookie;
  Guid iid;
  ObjectRef object;
  EventHandler handler;
  bool connected = true;
  std::int32_t process = 0;  // the listener's process: its calls run there
};

namespace {

[[noreturn]] void RaiseEventsNotSupported() { Raise(err::kEventsNotSupported); }

}  // namespace

ConnectionPoints::ConnectionPoints(std::initializer_list<Guid> eventInterfaces)
    : interfaces_(eventInterfaces) {}

ConnectionPoints::~ConnectionPoints() { DisconnectAll(); }

bool ConnectionPoints::Supports(const Guid& iid) const {
  return std::find(interfaces_.begin(), interfaces_.end(), iid) != interfaces_.end();
}

EventCookie ConnectionPoints::Connect(const Guid& iid, ObjectRef listener) {
  if (!listener) automation::Raise(err::kObjectVariableNotSet);
  return Add(iid, std::move(listener), nullptr);
}

EventCookie ConnectionPoints::Connect(const Guid& iid, EventHandler handler) {
  if (!handler) automation::Raise(err::kObjectVariableNotSet);
  return Add(iid, nullptr, std::move(handler));
}

EventCookie ConnectionPoints::Add(const Guid& iid, ObjectRef listener, EventHandler handler) {
  if (!Supports(iid)) RaiseEventsNotSupported();
  const EventCookie cookie = nextCookie_++;
  listeners_.push_back(std::make_shared<Listener>(
      Listener{cookie, iid, std::move(listener), std::move(handler), true, CurrentCallContext()}));
  return cookie;
}

bool ConnectionPoints::Disconnect(EventCookie cookie) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [cookie](const auto& l) { return l->cookie == cookie; });
  if (it == listeners_.end()) return false;
  // Released only on return: dropping the listener may end it, and with it possibly this
  // source, so nothing of this object is touched afterwards.
  std::shared_ptr<Listener> gone = std::move(*it);
  listeners_.erase(it);
  gone->connected = false;
  return true;
}

void ConnectionPoints::DisconnectAll() {
  std::vector<std::shared_ptr<Listener>> gone;
  gone.swap(listeners_);
  for (auto& l : gone) l->connected = false;
}

std::size_t ConnectionPoints::ListenerCount(const Guid& iid) const {
  return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                                [&iid](const auto& l) { return l->iid == iid; }));
}

std::vector<Variant> ConnectionPoints::Raise(const Guid& iid, std::int32_t dispId, Args& args) {
  // The snapshot keeps each listener alive for its call even when it disconnects meanwhile;
  // the loop touches only the snapshot, since a listener may end this source.
  std::vector<std::shared_ptr<Listener>> snapshot;
  for (const auto& l : listeners_) {
    if (l->iid == iid) snapshot.push_back(l);
  }
  std::vector<Variant> results;
  results.reserve(snapshot.size());
  for (const auto& l : snapshot) {
    if (!l->connected) continue;
    const auto inListenersProcess = EnterCallContext(l->process);
    if (l->handler) {
      results.push_back(l->handler(dispId, args));
      continue;
    }
    try {
      results.push_back(l->object->InvokeByDispId(dispId, InvokeKind::Method, args));
    } catch (const RuntimeError& e) {
      if (e.Number() != err::kObjectDoesNotSupportProperty) throw;
      results.emplace_back();  // the listener does not handle this event
    }
  }
  return results;
}

EventBinding::~EventBinding() { Unbind(); }

std::shared_ptr<ConnectionPoints> EventBinding::PointsOf(const ObjectRef& source, const Guid& iid) {
  auto points = Query<ConnectionPoints>(source);
  if (!points || !points->Supports(iid)) RaiseEventsNotSupported();
  return points;
}

void EventBinding::Bind(const ObjectRef& source, const Guid& iid, EventHandler handler) {
  ObjectRef keep = source;  // `source` may refer to what Unbind releases
  Unbind();
  if (!keep) return;
  cookie_ = PointsOf(keep, iid)->Connect(iid, std::move(handler));
  source_ = std::move(keep);
}

void EventBinding::Bind(const ObjectRef& source, const Guid& iid, ObjectRef listener) {
  ObjectRef keep = source;
  Unbind();
  if (!keep) return;
  cookie_ = PointsOf(keep, iid)->Connect(iid, std::move(listener));
  source_ = std::move(keep);
}

void EventBinding::Unbind() {
  // Take the state first: the disconnect may release the listener that owns this binding.
  ObjectRef source = std::move(source_);
  source_ = nullptr;
  const EventCookie cookie = std::exchange(cookie_, 0);
  if (!source) return;
  if (auto points = Query<ConnectionPoints>(source)) points->Disconnect(cookie);
}

}  // namespace platform::automation
