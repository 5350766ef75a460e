#pragma once
// The event dispatcher's module state: the event sink's own reference (one per process, the last
// one written wins) and the flag that shows a handler is running.
#include <memory>

#include "session/ISwEventSink.h"

namespace nrvsw {

void SetSwEventsObject(const std::shared_ptr<ISwEventSink>& events);
std::shared_ptr<ISwEventSink> GetSwEventsObject();
bool IsEventHandlerBusy();

}  // namespace nrvsw

#include <cstdint>
#include <string>

namespace nrvsw {

// The name of a sink by its event-id base (0 application, 100 part, ... 600 property sheet).
std::string GetEventSinkName(std::int32_t base);
// SolidWorks' name of notification `number` of the sink at `base`; "" for one not listed.
std::string GetSwEventName(std::int32_t base, std::int32_t number);

}  // namespace nrvsw
