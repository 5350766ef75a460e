#pragma once
// What the dispatcher's steps share: the busy flag's setter, the events object as the session
// hands it out, and one event's call of its session member.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw::detail {

void SetEventHandlerBusy(bool busy);

// The session's Events as an object for calls by name; Nothing when there is none.
platform::automation::ObjectRef EventsObject();
// Calls a document member of the events object by name (RegisterDoc, UnRegisterDoc,
// IgnoreNextUnRegisterDoc): the document goes by reference and comes back as the member left it.
// Error 91 without events object.
void CallEventsDocMember(const char* member, platform::automation::ObjectRef& document);

// One event as its handler's session member sees it.
struct EventCall {
  clsISldWorks4EDM& session;
  const platform::automation::SafeArray& EventArgs;
  platform::automation::ObjectRef& Document;
  platform::automation::ObjectRef& ModelDoc;
  std::int32_t& DocType;
};

// Calls the session member of the handler name with the event's arguments, then its follow-up;
// where the member's result is the event's result it is stored in `result` before the follow-up.
// An unknown or empty name calls nothing.
void RunEventHandler(const std::string& handlerName, EventCall& call, std::int32_t& result);

}  // namespace nrvsw::detail
