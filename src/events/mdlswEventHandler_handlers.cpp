// The dispatch table: each handler name calls the session member of that name with the event's
// arguments; the members marked as giving the result hand SolidWorks their answer. Adding a
// component or a configuration to a library part may ask the registry to ignore the part's next
// destroy notification.
#include <functional>
#include <map>

#include "app/clsApp.h"
#include "events/mdlswEventHandler_state.h"
#include "foundation/Existing.h"
#include "foundation/SharedNames.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/PropertyAndComponentSeams.h"

namespace nrvsw::detail {

namespace {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// Element n of the event's arguments as text, or as a 32-bit number.
std::string A(const EventCall& c, std::int32_t n) { return CStr(c.EventArgs.At(n)); }
// Element 0 is the event id, so the notification's own arguments start at 1.
Long L(const EventCall& c, std::int32_t n) { return CLng(c.EventArgs.At(n)); }

// The index of the library-part definition that the file matches; -1 when it is no library part.
std::int32_t LibraryPartDefIndex(const std::string& fileName) {
  // No document is handed in, so the question is put by file name; the open state and the full
  // name that come back are not used.
  ObjectRef noDocument;
  bool docWasOpen = false;
  std::string defBasedFullName;
  // Starting at -1 means that a lookup which leaves the index unset counts as no library part for
  // the callers.
  std::int32_t foundPathDefIndex = -1;
  if (!Existing(ThisApp).IsLibraryPart(Variant(fileName), noDocument, docWasOpen, defBasedFullName,
                                       foundPathDefIndex)) {
    return -1;
  }
  return foundPathDefIndex;
}

// Runs after OnComponentAdd has answered. The event gives just a component name, so the path is
// worked out from the assembly's path and that name, then matched to a library-part definition,
// whose setting decides whether the registry is told to ignore the next destroy notification.
void ComponentFollowUp(EventCall& c) {
  const std::string assemblyPath = CStr(CallMethod(c.ModelDoc, "GetPathName"));
  auto& slots = ThePropertyAndComponentSeams();
  std::string instanceNumber;
  // The path lookup gets the name that CutInstanceNumber returns, not the raw event argument; the
  // instance number it fills in is not used further.
  const std::string name =
      Seam(slots.CutInstanceNumber, "CutInstanceNumber")(A(c, 2), false, instanceNumber);
  const std::string componentPath = Seam(slots.GetComponentsPathNameFromAssembly,
                                         "GetComponentsPathNameFromAssembly")(assemblyPath, name);
  const std::int32_t defIndex = LibraryPartDefIndex(componentPath);
  // The index is tested first so that -1 is never passed to the settings query.
  if (defIndex < 0 || !ThisApp->LibPartIgnoreDestroyEventAfterComponentAdd(defIndex)) return;
  // There is no document reference for the component here, so the first argument is null and the
  // registry gets the path instead.
  platform::automation::Args args{Variant(nullptr), Variant(componentPath)};
  platform::automation::CallByName(EventsObject(), "IgnoreNextUnRegisterDoc",
                                   platform::automation::InvokeKind::Method, args);
}

// Here the document of the event is itself the possible library part, so its own path is matched,
// without the component lookup that ComponentFollowUp needs.
void ConfigurationFollowUp(EventCall& c) {
  const std::int32_t defIndex = LibraryPartDefIndex(CStr(CallMethod(c.ModelDoc, "GetPathName")));
  if (defIndex < 0 || !ThisApp->LibPartIgnoreDestroyEventAfterConfigurationAdd(defIndex)) return;
  // Without a document sink the request goes to the registry with the model; with one, the flag is
  // set on the sink itself.
  if (!c.Document) {
    CallEventsDocMember("IgnoreNextUnRegisterDoc", c.ModelDoc);
  } else {
    platform::automation::SetProperty(c.Document, "IgnoreNextUnRegisterDoc", true);
  }
}

// A member without result for the event, and one whose result is the event's.
using Notice = std::function<void(EventCall&)>;
using Answer = std::function<Long(EventCall&)>;
// Entries in the table fill either notice or answer, not both. An empty function tests false and
// is skipped by RunEventHandler, and followUp is filled just for the two add events.
struct Handler {
  Notice notice;
  Answer answer;
  Notice followUp;
};

// Keys must match the names from GetOnEventFuncName letter for letter; a name without an entry
// here does nothing and raises no error. The table is built once, on the first call.
const std::map<std::string, Handler>& Handlers() {
  static const std::map<std::string, Handler> handlers = {
      {"OnActiveModelDocChange",
       {[](EventCall& c) { c.session.OnActiveModelDocChange(); }, {}, {}}},
      {"OnDocDestroy",
       {[](EventCall& c) { c.session.OnDocDestroy(c.Document, c.ModelDoc, c.DocType); }, {}, {}}},
      {"OnDocumentLoad",
       {[](EventCall& c) {
          // The arguments are converted into named locals here and in the entries below, so a
          // change made to them by the session member does not reach the event's argument array,
          // which is logged afterwards.
          std::string title = A(c, 1), path = A(c, 2);
          c.session.OnDocumentLoad(title, path, c.ModelDoc, c.DocType);
        },
        {},
        {}}},
      {"OnFileDropInAssyBegin",
       {[](EventCall& c) {
          std::string fileName = A(c, 1);
          c.session.OnFileDropInAssyBegin(fileName, c.ModelDoc);
        },
        {},
        {}}},
      {"OnFileDropInAssy",
       {{},
        [](EventCall& c) {
          std::string fileName = A(c, 1);
          return c.session.OnFileDropInAssy(fileName, c.ModelDoc);
        },
        {}}},
      {"OnFileNew",
       {[](EventCall& c) {
          std::string templateName = A(c, 1);
          c.session.OnFileNew(c.ModelDoc, c.DocType, templateName);
        },
        {},
        {}}},
      {"OnFileOpen",
       {[](EventCall& c) {
          std::string fileName = A(c, 1);
          c.session.OnFileOpen(fileName, c.ModelDoc, c.DocType);
        },
        {},
        {}}},
      {"OnFileSave",
       {{},
        [](EventCall& c) {
          std::string fileName = A(c, 1);
          return c.session.OnFileSave(fileName, c.Document, c.ModelDoc, c.DocType);
        },
        {}}},
      {"PostFileSave",
       {{},
        [](EventCall& c) {
          // This event carries the save type first, so the file name is element 2, whereas
          // OnFileSave finds it in element 1.
          Long saveType = L(c, 1);
          std::string fileName = A(c, 2);
          // An event that arrives through this table is a live notification, not the replay of a
          // stored call.
          bool isStoredEventExecution = false;
          return c.session.PostFileSave(saveType, fileName, c.Document, c.ModelDoc, c.DocType,
                                        isStoredEventExecution);
        },
        {}}},
      {"OnFileSaveAs",
       {{},
        [](EventCall& c) {
          std::string fileName = A(c, 1);
          return c.session.OnFileSaveAs(fileName, c.ModelDoc, c.DocType);
        },
        {}}},
      {"OnPromptForFilename",
       {[](EventCall& c) {
          Long openOrSave = L(c, 1);
          std::string suggested = A(c, 2);
          // Element 3 is passed over; the cause is element 4.
          Long cause = L(c, 4);
          c.session.OnPromptForFilename(openOrSave, suggested, c.DocType, cause);
        },
        {},
        {}}},
      {"OnReferenceNotFound",
       {{},
        [](EventCall& c) {
          std::string fileName = A(c, 1);
          return c.session.OnReferenceNotFound(fileName);
        },
        {}}},
      {"OnAddCustomProperty",
       {[](EventCall& c) {
          std::string name = A(c, 1), config = A(c, 2), value = A(c, 3);
          Long valueType = L(c, 4);
          c.session.OnAddCustomProperty(name, config, value, valueType, c.ModelDoc, c.DocType);
        },
        {},
        {}}},
      {"OnChangeCustomProperty",
       {[](EventCall& c) {
          std::string name = A(c, 1), config = A(c, 2), oldValue = A(c, 3), newValue = A(c, 4);
          // The old and new values take elements 3 and 4, which moves the type to 5; for an added
          // property there is one value and the type is element 4.
          Long valueType = L(c, 5);
          c.session.OnChangeCustomProperty(name, config, oldValue, newValue, valueType, c.ModelDoc,
                                           c.DocType);
        },
        {},
        {}}},
      {"OnComponentAdd",
       {{},
        [](EventCall& c) {
          // Element 1 is the item type that already chose this handler, so the name is element 2,
          // as in the other item events.
          std::string name = A(c, 2);
          return c.session.OnComponentAdd(name, c.ModelDoc, c.DocType);
        },
        ComponentFollowUp}},
      {"OnComponentRename",
       {{},
        [](EventCall& c) {
          // A rename carries both names, the old one in element 2 and the new one in element 3.
          std::string oldName = A(c, 2), newName = A(c, 3);
          return c.session.OnComponentRename(oldName, newName, c.ModelDoc, c.DocType);
        },
        {}}},
      {"OnComponentDelete",
       {{},
        [](EventCall& c) {
          std::string name = A(c, 2);
          return c.session.OnComponentDelete(name, c.ModelDoc, c.DocType);
        },
        {}}},
      {"OnConfigurationAdd",
       {{},
        [](EventCall& c) {
          std::string name = A(c, 2);
          return c.session.OnConfigurationAdd(name, c.ModelDoc, c.DocType);
        },
        ConfigurationFollowUp}},
      {"OnConfigurationRename",
       {{},
        [](EventCall& c) {
          std::string oldName = A(c, 2), newName = A(c, 3);
          return c.session.OnConfigurationRename(oldName, newName, c.ModelDoc, c.DocType);
        },
        {}}},
      {"OnConfigurationDelete",
       {{},
        [](EventCall& c) {
          std::string name = A(c, 2);
          return c.session.OnConfigurationDelete(name, c.ModelDoc, c.DocType);
        },
        {}}},
      {"OnAppDestroy", {[](EventCall& c) { c.session.OnAppDestroy(); }, {}, {}}},
  };
  return handlers;
}

}  // namespace

// The answer is stored before the follow-up runs, so a follow-up that throws does not lose it.
// Nothing is caught here; errors go to the caller, SW_EventHandler, which reports them.
void RunEventHandler(const std::string& handlerName, EventCall& call, std::int32_t& result) {
  const auto found = Handlers().find(handlerName);
  // The empty name of an event without a handler ends here too, with the result untouched.
  if (found == Handlers().end()) return;
  const Handler& handler = found->second;
  if (handler.notice) handler.notice(call);
  if (handler.answer) result = handler.answer(call);
  if (handler.followUp) handler.followUp(call);
}

}  // namespace nrvsw::detail
