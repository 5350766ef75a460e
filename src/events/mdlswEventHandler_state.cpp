/*
 * Keeps the event sink and the busy flag as plain variables of the library, without locking, and
 * calls members of the session's events object by name. That object is fetched anew from
 * gSldWorks4EDM for each call and not kept here.
 */
#include "events/mdlswEventHandler_state.h"

#include "events/mdlswEventHandler.h"
#include "platform/automation/Members.h"

namespace nrvsw {

namespace {
std::shared_ptr<ISwEventSink> SwEventsObject;
bool EventHandlerBusy = false;
}  // namespace

void SetSwEventsObject(const std::shared_ptr<ISwEventSink>& events) { SwEventsObject = events; }
std::shared_ptr<ISwEventSink> GetSwEventsObject() { return SwEventsObject; }
bool IsEventHandlerBusy() { return EventHandlerBusy; }

namespace detail {

void SetEventHandlerBusy(bool busy) { EventHandlerBusy = busy; }

platform::automation::ObjectRef EventsObject() {
  if (!gSldWorks4EDM) return nullptr;
  // The cast also gives null when Events() returns nothing or an object that is not a Dispatch.
  return std::dynamic_pointer_cast<platform::automation::Dispatch>(gSldWorks4EDM->Events());
}

void CallEventsDocMember(const char* member, platform::automation::ObjectRef& document) {
  platform::automation::Args args{platform::automation::Variant(document)};
  platform::automation::CallByName(EventsObject(), member, platform::automation::InvokeKind::Method,
                                   args);
  // Anything but an object left in args[0] becomes null. If the call raises, this line is not
  // reached and document keeps its old value.
  document = args[0].IsObject() ? args[0].AsObject() : nullptr;
}

}  // namespace detail
}  // namespace nrvsw
