#pragma once
// The CAD application's event sink (clsSwEvents) as the session object holds it and as the
// application core detaches it when the CAD server is lost. The CAD event handling implements it.
#include <memory>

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
  // The configuration changes queued for an open document (appended in order, read back as a
  // zero-based array or Empty, cleared at once); nothing for a document the sink has not
  // registered. A sink without a queue raises 438 for them.
  virtual void SetStoredConfigChanges(const platform::automation::ObjectRef& document,
                                      const platform::automation::Variant& value);
  virtual platform::automation::Variant StoredConfigChanges(
      const platform::automation::ObjectRef& document);
  virtual void ClearStoredConfigChanges(const platform::automation::ObjectRef& document);
};

}  // namespace nrvsw
