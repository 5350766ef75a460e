/*
 * Turns raised SolidWorks events into lines of text. PrintNotifications walks the queue in order
 * and asks NotificationName for each event's name, which is looked up by the event interface first
 * and the dispatch id second. ValueText writes arguments and answers alike, so both sides of the
 * arrow read the same way. The queue is only read; emptying it is left to the caller.
 */
#include "world/SwNotifications.h"

#include <ostream>

#include "platform/automation/Convert.h"
#include "platform/sldworks/SwEvents.h"

namespace nrvhost {

namespace {

namespace sw = platform::sldworks;
using platform::automation::Variant;

// Gives null for an unknown id, as DocEventName does; NotificationName then falls back to the
// number.
const char* AppEventName(std::int32_t dispId) {
  switch (dispId) {
    case sw::app_event::kFileOpenNotify: return "FileOpenNotify";
    case sw::app_event::kFileNewNotify: return "FileNewNotify";
    case sw::app_event::kDestroyNotify: return "DestroyNotify";
    case sw::app_event::kActiveDocChangeNotify: return "ActiveDocChangeNotify";
    case sw::app_event::kActiveModelDocChangeNotify: return "ActiveModelDocChangeNotify";
    case sw::app_event::kDocumentLoadNotify: return "DocumentLoadNotify";
    case sw::app_event::kFileNewNotify2: return "FileNewNotify2";
    case sw::app_event::kFileOpenNotify2: return "FileOpenNotify2";
    case sw::app_event::kReferenceNotFoundNotify: return "ReferenceNotFoundNotify";
    case sw::app_event::kPromptForFilenameNotify: return "PromptForFilenameNotify";
    default: return nullptr;
  }
}

const char* DocEventName(const sw::DocEventIds& ids, std::int32_t dispId) {
  // The ids come from the structure passed in and differ by document type, so they cannot be case
  // labels; a table pairs them with the names that the types share.
  const std::pair<std::int32_t, const char*> names[] = {
      {ids.destroyNotify, "DestroyNotify"},
      {ids.fileSaveNotify, "FileSaveNotify"},
      {ids.addItemNotify, "AddItemNotify"},
      {ids.renameItemNotify, "RenameItemNotify"},
      {ids.deleteItemNotify, "DeleteItemNotify"},
      {ids.addCustomPropertyNotify, "AddCustomPropertyNotify"},
      {ids.changeCustomPropertyNotify, "ChangeCustomPropertyNotify"},
      {ids.deleteCustomPropertyNotify, "DeleteCustomPropertyNotify"},
      {ids.fileSaveAsNotify2, "FileSaveAsNotify2"},
      {ids.fileSavePostNotify, "FileSavePostNotify"}};
  for (const auto& [id, name] : names)
    if (id == dispId) return name;
  return nullptr;
}

const char* EventName(const sw::RaisedEvent& raised) {
  if (raised.iid == sw::event_iid::kSldWorksEvents) return AppEventName(raised.dispId);
  if (raised.iid == sw::event_iid::kPartDocEvents)
    return DocEventName(sw::kPartDocEventIds, raised.dispId);
  if (raised.iid == sw::event_iid::kDrawingDocEvents)
    return DocEventName(sw::kDrawingDocEventIds, raised.dispId);
  // What is left after the three tests above is treated as an assembly's event. The two drop
  // events are tested here because the table shared by the document types has no entry for them.
  if (raised.dispId == sw::assembly_event::kFileDropNotify) return "FileDropNotify";
  if (raised.dispId == sw::assembly_event::kFileDropPreNotify) return "FileDropPreNotify";
  return DocEventName(sw::kAssemblyDocEventIds, raised.dispId);
}

std::string ValueText(const Variant& value) {
  // Objects and empty values have no useful text of their own, so their type's name stands for
  // them.
  if (value.IsObject() || value.IsEmpty()) return platform::automation::TypeName(value);
  // The quotes tell the string "5" from the number 5.
  if (value.IsString()) return "\"" + value.AsString() + "\"";
  // CStr throws for a value it cannot convert; the type's name is printed then, so that one odd
  // argument does not end the listing.
  try {
    return platform::automation::CStr(value);
  } catch (const std::exception&) {
    return platform::automation::TypeName(value);
  }
}

}  // namespace

std::string NotificationName(const sw::RaisedEvent& raised) {
  const char* name = EventName(raised);
  return name ? name : "event " + std::to_string(raised.dispId);
}

void PrintNotifications(const std::deque<sw::RaisedEvent>& raised, std::ostream& out) {
  for (const auto& event : raised) {
    out << "notification " << NotificationName(event);
    if (!event.document.empty()) out << " of " << event.document;
    out << " (";
    for (std::size_t i = 0; i < event.args.size(); ++i)
      out << (i ? ", " : "") << ValueText(event.args[i]);
    out << ") -> ";
    // An event without listeners has no answers at all, which is different from a listener that
    // answered with an empty value.
    if (event.answers.empty()) out << "no listener";
    for (std::size_t i = 0; i < event.answers.size(); ++i)
      out << (i ? ", " : "") << ValueText(event.answers[i]);
    out << "\n";
  }
}

}  // namespace nrvhost
