#include "events/mdlswEventHandler.h"

namespace nrvsw {

namespace {
std::shared_ptr<ISwEventSink> SwEventsObject;
bool EventHandlerBusy = false;
}  // namespace

void SetSwEventsObject(const std::shared_ptr<ISwEventSink>& events) { SwEventsObject = events; }
std::shared_ptr<ISwEventSink> GetSwEventsObject() { return SwEventsObject; }
bool IsEventHandlerBusy() { return EventHandlerBusy; }

}  // namespace nrvsw
