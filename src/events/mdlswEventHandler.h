#pragma once
// The central event dispatcher: every SolidWorks notification that the application sink or a
// document sink receives comes here as an event id (sink base 0, 100, 200 or 300 plus the
// notification's dispatch id) with its arguments. It keeps the registry of open documents
// current, switches the OLE busy dialogs off around the event, names the handler, asks the
// session's PreEvent, runs the session member of that name and logs the event in full. The module
// also keeps the event sink's own reference and the dispatcher's busy flag.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/Dispatch.h"
#include "app/ISwEventSink.h"

namespace nrvsw {

inline constexpr char kEventHandlerModule[] = "mdlswEventHandler";

void SetSwEventsObject(const std::shared_ptr<ISwEventSink>& events);
std::shared_ptr<ISwEventSink> GetSwEventsObject();
bool IsEventHandlerBusy();

// EventArgs: element 0 the event id, then the notification's arguments; EventArgNames: element 0
// the sink procedure's name, then the arguments' names (for the log only). Document is the
// document sink (Nothing for application events). Answers the handler's result for SolidWorks.
std::int32_t SW_EventHandler(platform::automation::Variant& EventArgs,
                             platform::automation::Variant& EventArgNames,
                             platform::automation::ObjectRef& Document,
                             platform::automation::ObjectRef& ModelDoc, std::int32_t& DocType);
// The session member that handles the event; "" for none.
std::string GetOnEventFuncName(const platform::automation::Variant& EventArgs);
// The event's description for the log, one line each ended by CR LF.
std::string GetEventLogText(const platform::automation::Variant& EventArgs,
                            const platform::automation::Variant& EventArgNames);

// What a sink's notification procedure does: packs the event id and arguments (and the procedure
// and argument names) into the two arrays and hands them to SW_EventHandler.
std::int32_t HandOverEvent(std::int32_t eventId, const std::string& procName,
                           const std::vector<std::string>& argNames,
                           const platform::automation::Args& args,
                           platform::automation::ObjectRef Document,
                           platform::automation::ObjectRef ModelDoc, std::int32_t DocType);

// The name of a sink by its event-id base (0 application, 100 part, ... 600 property sheet).
std::string GetEventSinkName(std::int32_t base);
// SolidWorks' name of notification `number` of the sink at `base`; "" for one not listed.
std::string GetSwEventName(std::int32_t base, std::int32_t number);

}  // namespace nrvsw
