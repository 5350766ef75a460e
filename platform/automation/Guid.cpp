/*
 * Turns GUID text into a Guid and back, leaving validation to detail::ParseGuid.
 */
#include "platform/automation/Guid.h"

#include <cstdio>

namespace platform::automation {

std::optional<Guid> Guid::Parse(std::string_view text) {
  Guid g;
  if (!detail::ParseGuid(text, g)) return std::nullopt;
  return g;
}

std::string Guid::ToString() const {
  // The text takes 38 characters plus the terminating null, so 40 bytes suffice.
  char buf[40];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(data1), data2, data3, data4[0], data4[1], data4[2], data4[3],
                data4[4], data4[5], data4[6], data4[7]);
  return buf;
}

}  // namespace platform::automation
