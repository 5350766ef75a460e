#include "events/mdlSwOnEvents_detail.h"

#include "events/mdlSwOnEvents.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"

namespace nrvsw::detail {

std::string EventLogText(std::initializer_list<EventLogItem> items) {
  std::string text;
  for (const auto& [key, value] : items) {
    if (!text.empty()) text += "\r\n";
    text += key;
    if (value.IsString()) {
      text += "\"" + value.AsString() + "\"";
    } else if (!value.IsMissing()) {
      text += platform::automation::CStr(value);
    }
  }
  return text;
}

void EventLog(std::int32_t level, const char* proc, const std::string& text) {
  App_LogMsg(level, LogText(text), kOnEventsModule, proc);
}

bool Admitted(bool customEventsEnabled, bool guiNotBusy, bool connected, bool notBlocked) {
  return MustHandleEvent(customEventsEnabled, guiNotBusy, connected, notBlocked);
}

}  // namespace nrvsw::detail
