#pragma once
// The CAD application's event sink (clsSwEvents) as the session object holds it and as the
// application core detaches it when the CAD server is lost. The CAD event handling implements it.
#include <memory>

#include "platform/automation/Error.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class ISwEventSink {
 public:
  virtual ~ISwEventSink() = default;
  // The CAD application whose events the sink receives; Nothing detaches it.
  virtual void SetSession(const platform::automation::ObjectRef& cadApp) = 0;
  // One document sink for every document open in the CAD application.
  virtual void RegisterDocs() = 0;
  // Drops every registered document sink, last to first.
  virtual void UnRegisterDocs() = 0;
  // The sink's reference to itself while it is the session's sink; the session object clears it
  // when it lets the sink go, which breaks that cycle.
  virtual std::shared_ptr<ISwEventSink> MySelf() = 0;
  virtual void SetMySelf(const std::shared_ptr<ISwEventSink>& self) = 0;
  // True while the event dispatcher runs a handler: a call made now comes from an event.
  virtual bool Busy() = 0;

  // The queue of configuration changes of a registered document: appends a copy of the value,
  // reads the queue (a zero-based array, oldest first; Empty when nothing is queued), empties it.
  // A sink without the queue raises 438 naming the member.
  virtual void SetStoredConfigChanges(const platform::automation::ObjectRef& /*document*/,
                                      const platform::automation::Variant& /*value*/) {
    platform::automation::RaiseNotSupported("clsSwEvents", "StoredConfigChanges");
  }
  virtual platform::automation::Variant StoredConfigChanges(
      const platform::automation::ObjectRef& /*document*/) {
    platform::automation::RaiseNotSupported("clsSwEvents", "StoredConfigChanges");
  }
  virtual void ClearStoredConfigChanges(const platform::automation::ObjectRef& /*document*/) {
    platform::automation::RaiseNotSupported("clsSwEvents", "ClearStoredConfigChanges");
  }
};

}  // namespace nrvsw
