// The 32 document event handlers: part, assembly and drawing notifications, each handed to the
// event dispatcher with its id (the kind's base plus the dispatch id), its arguments and their
// names; the dispatcher's result goes back to SolidWorks.
#include <vector>

#include "events/clsSwDocument.h"
#include "events/mdlswEventHandler.h"
#include "platform/sldworks/SwEvents.h"

namespace nrvsw {

namespace {

using platform::sldworks::DocEventIds;

struct DocumentEvent {
  const char* name;
  std::int32_t DocEventIds::*id;  // null: the event of one kind only, by its own id
  std::int32_t ownId;
  std::int32_t ownBase;
  std::vector<std::string> argNames;
};

// In the class's order; the assembly's two file-drop handlers come after its destroy handler.
const std::vector<DocumentEvent>& DocumentEvents() {
  static const std::vector<DocumentEvent> events = {
      {"AddItemNotify", &DocEventIds::addItemNotify, 0, 0, {"EntityType", "ItemName"}},
      {"RenameItemNotify",
       &DocEventIds::renameItemNotify,
       0,
       0,
       {"EntityType", "OldName", "NewName"}},
      {"DeleteItemNotify", &DocEventIds::deleteItemNotify, 0, 0, {"EntityType", "ItemName"}},
      {"AddCustomPropertyNotify",
       &DocEventIds::addCustomPropertyNotify,
       0,
       0,
       {"propName", "Configuration", "Value", "valueType"}},
      {"ChangeCustomPropertyNotify",
       &DocEventIds::changeCustomPropertyNotify,
       0,
       0,
       {"propName", "Configuration", "oldValue", "newValue", "valueType"}},
      {"DeleteCustomPropertyNotify",
       &DocEventIds::deleteCustomPropertyNotify,
       0,
       0,
       {"propName", "Configuration", "Value", "valueType"}},
      {"DestroyNotify", &DocEventIds::destroyNotify, 0, 0, {}},
      {"FileDropPreNotify",
       nullptr,
       platform::sldworks::assembly_event::kFileDropPreNotify,
       200,
       {"FileName"}},
      {"FileDropNotify",
       nullptr,
       platform::sldworks::assembly_event::kFileDropNotify,
       200,
       {"FileName"}},
      {"FileSaveAsNotify2", &DocEventIds::fileSaveAsNotify2, 0, 0, {"FileName"}},
      {"FileSaveNotify", &DocEventIds::fileSaveNotify, 0, 0, {"FileName"}},
      {"FileSavePostNotify", &DocEventIds::fileSavePostNotify, 0, 0, {"saveType", "FileName"}},
  };
  return events;
}

struct Kind {
  const char* prefix;
  const DocEventIds& ids;
};

const Kind& KindOf(std::int32_t base) {
  static const Kind part{"Part_", platform::sldworks::kPartDocEventIds};
  static const Kind assembly{"Assembly_", platform::sldworks::kAssemblyDocEventIds};
  static const Kind drawing{"Drawing_", platform::sldworks::kDrawingDocEventIds};
  return base == 200 ? assembly : base == 300 ? drawing : part;
}

}  // namespace

clsSwDocument::Variant clsSwDocument::OnDocumentEvent(std::int32_t base, std::int32_t dispId,
                                                      Args& args) {
  const Kind& kind = KindOf(base);
  for (const DocumentEvent& event : DocumentEvents()) {
    const bool handled =
        event.id ? kind.ids.*event.id == dispId : event.ownBase == base && event.ownId == dispId;
    if (!handled) continue;
    return Variant(HandOverEvent(base + dispId, kind.prefix + std::string(event.name),
                                 event.argNames, args, shared_from_this(), Document_, DocType_));
  }
  return Variant();  // a notification the class has no handler for
}

}  // namespace nrvsw
