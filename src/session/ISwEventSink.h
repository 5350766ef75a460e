#pragma once
// The CAD application's event sink (clsSwEvents) as the session object holds it and as the
// application core detaches it when the CAD server is lost. The CAD event handling implements it.
#include "platform/automation/Variant.h"

namespace nrvsw {

class ISwEventSink {
 public:
  virtual ~ISwEventSink() = default;
  // The CAD application whose events the sink receives; Nothing detaches it.
  virtual void SetSession(const platform::automation::ObjectRef& cadApp) = 0;
  // Drops every registered document sink, last to first.
  virtual void UnRegisterDocs() = 0;
};

}  // namespace nrvsw
