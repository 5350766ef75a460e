// The handler name of an event: the session member that handles it, by event id; the item events
// (add, rename, delete) by what the item is.
#include <map>

#include "events/mdlswEventHandler.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/sldworks/SwEvents.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

namespace {

using platform::automation::CLng;
namespace notify_entity = platform::sldworks::notify_entity;

// Keys are the sink's base plus the notification's number. The same notification can have
// different numbers in different document sinks: a save is 106, 206 and 306, but an added custom
// property is 121, 226 and 320. An id for another sink therefore can't be found by adding 100 and
// has to be listed.
const std::map<std::int32_t, const char*>& PlainHandlers() {
  static const std::map<std::int32_t, const char*> names = {
      {3, "OnAppDestroy"},
      {5, "OnActiveModelDocChange"},
      {11, "OnDocumentLoad"},
      {12, "OnFileNew"},
      {13, "OnFileOpen"},
      {14, "OnReferenceNotFound"},
      {15, "OnPromptForFilename"},
      {102, "OnDocDestroy"},
      {202, "OnDocDestroy"},
      {302, "OnDocDestroy"},
      {106, "OnFileSave"},
      {206, "OnFileSave"},
      {306, "OnFileSave"},
      {121, "OnAddCustomProperty"},
      {226, "OnAddCustomProperty"},
      {320, "OnAddCustomProperty"},
      {122, "OnChangeCustomProperty"},
      {227, "OnChangeCustomProperty"},
      {321, "OnChangeCustomProperty"},
      {126, "OnFileSaveAs"},
      {231, "OnFileSaveAs"},
      {323, "OnFileSaveAs"},
      {131, "PostFileSave"},
      {239, "PostFileSave"},
      {326, "PostFileSave"},
      {223, "OnFileDropInAssy"},
      {238, "OnFileDropInAssyBegin"},
  };
  return names;
}

// The item events: their configuration and component handler names.
struct ItemHandlers {
  // Chosen when the item is a configuration, whatever the custom-event switch says.
  const char* configuration;
  // Chosen when the item is a component and custom event handling is on; otherwise the event has
  // no handler name.
  const char* component;
};
// Add, rename and delete follow one another in each sink, but from different starts: 116 to 118,
// 218 to 220 and 315 to 317.
const std::map<std::int32_t, ItemHandlers>& ItemEventHandlers() {
  static const ItemHandlers add{"OnConfigurationAdd", "OnComponentAdd"};
  static const ItemHandlers rename{"OnConfigurationRename", "OnComponentRename"};
  static const ItemHandlers remove{"OnConfigurationDelete", "OnComponentDelete"};
  static const std::map<std::int32_t, ItemHandlers> names = {
      {116, add},    {218, add},    {315, add},    {117, rename}, {219, rename},
      {316, rename}, {118, remove}, {220, remove}, {317, remove},
  };
  return names;
}

}  // namespace

// An empty name means that no session member runs. Event 206 gives OnFileSave from the plain
// table; event 218 is not there, so its item type decides between OnConfigurationAdd and
// OnComponentAdd, and another item type gives an empty name. The id is read before the try block,
// so a failure there goes to the caller.
std::string GetOnEventFuncName(const platform::automation::Variant& EventArgs) {
  const std::int32_t eventId = CLng(EventArgs.AsArray().At(0));
  ProcScope scope(kEventHandlerModule, "GetOnEventFuncName",
                  {{"swEvent", platform::automation::Variant::Long(eventId)}});
  std::string name;
  try {
    if (const auto plain = PlainHandlers().find(eventId); plain != PlainHandlers().end()) {
      name = plain->second;
    } else if (const auto item = ItemEventHandlers().find(eventId);
               item != ItemEventHandlers().end()) {
      // Element 1 is read as the item type just for ids in the item table; in plain events that
      // place can hold something else, such as a file name.
      const std::int32_t entityType = CLng(EventArgs.AsArray().At(1));
      if (entityType == notify_entity::kConfiguration) {
        name = item->second.configuration;
      } else if (entityType == notify_entity::kComponent &&
                 Existing(gSldWorks4EDM).CustomEventHandlingEnabled()) {
        name = item->second.component;
      }
    }
  } catch (...) {
    // A failure while choosing is reported here and the name found so far is returned, normally
    // the empty one.
    scope.ReportError();
  }
  scope.Var("OnEventFuncName", name);
  return name;
}

}  // namespace nrvsw
