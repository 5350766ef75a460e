#pragma once
// What the event handlers share: how they write their lines (module "mdlswOnEvents", texts made of
// items, each a key as the log shows it, the equals sign included, blanks and all, and its value)
// and the admission check asked with fixed demands.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr const char* kOnEventsModule = "mdlswOnEvents";

struct EventLogItem {
  std::string key;
  // A text in double quotes, a Boolean as its text, a number in decimal; none: the key alone.
  platform::automation::Variant value = platform::automation::Variant::Missing();
};

// The items joined by CR LF.
std::string EventLogText(std::initializer_list<EventLogItem> items);
void EventLog(std::int32_t level, const char* proc, const std::string& text);

// MustHandleEvent with these demands.
bool Admitted(bool customEventsEnabled, bool guiNotBusy, bool connected, bool notBlocked);

}  // namespace nrvsw::detail
