// The application event handlers: each of SolidWorks' application notifications handed to the
// event dispatcher with its id, its arguments and their names, and the document it concerns; the
// dispatcher's result goes back to SolidWorks.
#include "app/mdlAppGlobals.h"
#include "events/clsSwEvents.h"
#include "events/mdlswEventHandler.h"
#include "platform/automation/Convert.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SwEvents.h"

namespace nrvsw {

using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Query;
using platform::automation::Variant;
namespace app_event = platform::sldworks::app_event;

namespace {

// The open document of a full file name in the session's CAD application, with its type (0 when
// none is open).
struct OpenDocument {
  ObjectRef model;
  std::int32_t type = 0;
};

OpenDocument OpenDocumentOf(const Variant& fileName) {
  OpenDocument found;
  const auto app = Query<platform::sldworks::SldWorks>(gSwApp);
  if (!app) return found;
  const auto model = app->GetOpenDocumentByName(CStr(fileName));
  if (!model) return found;
  found.model = model;
  found.type = model->GetType();
  return found;
}

std::int32_t HandOver(std::int32_t eventId, const char* proc, std::vector<std::string> names,
                      const clsSwEvents::Args& values, ObjectRef model = nullptr,
                      std::int32_t docType = 0) {
  return HandOverEvent(eventId, proc, names, values, nullptr, std::move(model), docType);
}

}  // namespace

Variant clsSwEvents::OnApplicationEvent(std::int32_t dispId, Args& args) {
  const auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : Variant(); };
  switch (dispId) {
    case app_event::kActiveModelDocChangeNotify:
      return Variant(HandOver(dispId, "Application_ActiveModelDocChangeNotify", {}, {}));
    case app_event::kDestroyNotify:
      return Variant(HandOver(dispId, "Application_DestroyNotify", {}, {}));
    case app_event::kDocumentLoadNotify: {
      const OpenDocument doc = OpenDocumentOf(arg(1));
      return Variant(HandOver(dispId, "Application_DocumentLoadNotify", {"docTitle", "docPath"},
                              {arg(0), arg(1)}, doc.model, doc.type));
    }
    case app_event::kFileNewNotify2: {
      // The new document and its type travel as ModelDoc and DocType.
      const Variant newDoc = arg(0);
      return Variant(HandOver(dispId, "Application_FileNewNotify2",
                              {"NewDoc", "DocType", "TemplateName"}, {arg(2)},
                              newDoc.IsObject() ? newDoc.AsObject() : nullptr, CLng(arg(1))));
    }
    case app_event::kFileOpenNotify2: {
      const OpenDocument doc = OpenDocumentOf(arg(0));
      return Variant(HandOver(dispId, "Application_FileOpenNotify2", {"FileName"}, {arg(0)},
                              doc.model, doc.type));
    }
    case app_event::kReferenceNotFoundNotify:
      return Variant(
          HandOver(dispId, "Application_ReferenceNotFoundNotify", {"FileName"}, {arg(0)}));
    case app_event::kPromptForFilenameNotify:
      return Variant(HandOver(dispId, "Application_PromptForFilenameNotify",
                              {"OpenOrSave", "SuggestedFileName", "DocType", "Cause"},
                              {arg(0), arg(1), arg(2), arg(3)}, nullptr, CLng(arg(2))));
    default: return Variant();  // a notification the class has no handler for
  }
}

}  // namespace nrvsw
