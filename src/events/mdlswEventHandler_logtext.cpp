// The event's description for the log: its SolidWorks name and number, its sink, the argument
// count and, where the names fit the values, one line per argument.
#include "events/mdlswEventHandler.h"
#include "foundation/SharedNames.h"
#include "platform/automation/Convert.h"

namespace nrvsw {

using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// The type is tested before any conversion: text gets quotes, so an empty one shows as name="" and
// stays distinct from the Empty and Null markers, and an object is marked without being converted.
std::string ArgumentLine(const Variant& name, const Variant& value) {
  const std::string prefix = CStr(name) + "=";
  if (value.IsString()) return prefix + "\"" + CStr(value) + "\"";
  if (value.IsEmpty()) return prefix + "<Varient/Empty>";
  if (value.IsNull()) return prefix + "<Varient/Null>";
  if (value.IsObject()) return prefix + "<Objekt>";
  return prefix + CStr(value);
}

}  // namespace

// Element 0 of EventArgs must hold the event id; the arguments follow it. Id 131 gives base 100
// and number 31, so the first line shows swPartFileSavePostNotify (31) and the second PartDoc
// (100).
std::string GetEventLogText(const Variant& EventArgs, const Variant& EventArgNames) {
  const SafeArray& args = EventArgs.AsArray();
  const std::int32_t eventId = CLng(args.At(0));
  const std::int32_t base = (eventId / 100) * 100;
  const std::int32_t number = eventId % 100;
  std::string text =
      "SW-EventName: " + GetSwEventName(base, number) + " (" + std::to_string(number) + ")" + kCrLf;
  text += "EventSinkName: " + GetEventSinkName(base) + " (" + std::to_string(base) + ")" + kCrLf;
  // With a lower bound of 0, the upper bound is the number of arguments without the id.
  text += "Args-Count: " + std::to_string(args.UBound()) + kCrLf;
  if (!EventArgNames.IsArray()) return text;
  const SafeArray& names = EventArgNames.AsArray();
  // One index reads both arrays below, so their bounds must agree; otherwise the three head lines
  // are the whole text.
  if (names.LBound() != args.LBound() || names.UBound() != args.UBound()) return text;
  for (std::int32_t i = args.LBound() + 1; i <= args.UBound(); ++i) {
    text += ArgumentLine(names.At(i), args.At(i)) + kCrLf;
  }
  return text;
}

}  // namespace nrvsw
