// SolidWorks' application and document events, raised when the document handling tells the
// application what it does; listeners run in SolidWorks' process.
#include <optional>

#include "platform/automation/Error.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/sldworks/SwEvents.h"
#include "platform/win/Processes.h"

namespace platform::sldworks {

namespace {

using automation::Args;
using automation::Variant;

// Any type other than assembly or drawing falls to the part's ids, so a new document type must be
// added both here and in InterfaceOf: RaiseDocEvent takes the interface from that function, while
// its callers mostly take the id from this one, and the two have to belong together.
const DocEventIds& IdsOf(const ModelDoc2& doc) {
  switch (doc.Model().type) {
    case model::DocType::Assembly: return kAssemblyDocEventIds;
    case model::DocType::Drawing: return kDrawingDocEventIds;
    default: return kPartDocEventIds;
  }
}

const automation::Guid& InterfaceOf(const ModelDoc2& doc) {
  switch (doc.Model().type) {
    case model::DocType::Assembly: return event_iid::kAssemblyDocEvents;
    case model::DocType::Drawing: return event_iid::kDrawingDocEvents;
    default: return event_iid::kPartDocEvents;
  }
}

}  // namespace

// An empty result means there is no process to enter: the id is 0 or the process has ended. Raise
// goes on in that case, in the caller's own context. std::in_place builds the scope directly
// inside the optional, so no temporary scope is made and ended on the way.
std::optional<win::ProcessContextScope> SldWorksApp::EnterProcess() const {
  if (processId_ == 0 || !win::IsProcessRunning(processId_)) return std::nullopt;
  return std::optional<win::ProcessContextScope>(std::in_place, processId_);
}

namespace {

// Keeps the last raises for tests and the host, not the whole history of a long session.
constexpr std::size_t kKeptRaises = 64;

}  // namespace

// RaiseAppEvent and RaiseDocEvent both end here. The listeners' answers are returned and also kept
// in lastRaises_, together with the interface, document title, id and arguments of the raise.
std::vector<Variant> SldWorksApp::Raise(automation::ConnectionPoints& points,
                                        const automation::Guid& iid, std::string document,
                                        std::int32_t dispId, Args args) {
  // A listener may release the last outside reference to the application during the raise; this
  // one keeps the members used afterwards alive. It requires the application to be owned by a
  // shared_ptr, otherwise shared_from_this throws.
  auto self = shared_from_this();
  // Held until the function returns, so the listeners are called inside the scope.
  auto context = EnterProcess();
  // The arguments are copied into the record before the raise, so it shows them as they were
  // handed in.
  RaisedEvent raised{iid, std::move(document), dispId, args, {}};
  try {
    // If this throws, the assignment does not happen: the answers stay empty, and the raise is
    // still recorded and returned with none.
    raised.answers = points.Raise(iid, dispId, args);
  } catch (const automation::RuntimeError&) {
    // A listener's runtime error is only counted, so the document operation that raised the event
    // carries on. Exceptions of other types pass through, and such a raise is not recorded.
    ++listenerErrors_;
  }
  // Recording follows the raise, so an event that a listener sets off in turn stands before the
  // one that caused it. With 64 entries kept, the 65th raise first drops the oldest.
  if (lastRaises_.size() == kKeptRaises) lastRaises_.pop_front();
  // Copied rather than moved, because the answers are still returned from the same record.
  lastRaises_.push_back(raised);
  return raised.answers;
}

std::vector<Variant> SldWorksApp::RaiseAppEvent(std::int32_t dispId, Args args) {
  return Raise(events_, event_iid::kSldWorksEvents, "", dispId, std::move(args));
}

std::vector<Variant> SldWorksApp::RaiseDocEvent(ModelDoc2& doc, std::int32_t dispId, Args args) {
  // Holds the document for the whole raise: a listener may close it, and Raise works on a
  // reference to its connection points.
  auto keep = doc.SharedSelf();
  return Raise(doc.EventPoints(), InterfaceOf(doc), doc.Title(), dispId, std::move(args));
}

void SldWorksApp::OnDocumentLoaded(const std::shared_ptr<ModelDoc2>& doc) {
  RaiseAppEvent(app_event::kDocumentLoadNotify, {Variant(doc->Title()), Variant(doc->Path())});
}

void SldWorksApp::OnFileOpened(const std::shared_ptr<ModelDoc2>& doc) {
  RaiseAppEvent(app_event::kFileOpenNotify2, {Variant(doc->Path())});
}

// Can be called after any step that might have changed the active document; it raises nothing when
// the document is the one last reported.
void SldWorksApp::OnActiveDocMaybeChanged() {
  auto active = Active();
  if (active == reportedActive_.lock()) return;
  // Stored before the raises, so that a listener whose action leads back here does not get the
  // same change reported again. As a weak reference, it does not keep a closed document alive.
  reportedActive_ = active;
  RaiseAppEvent(app_event::kActiveDocChangeNotify, {});
  RaiseAppEvent(app_event::kActiveModelDocChangeNotify, {});
}

void SldWorksApp::OnDocumentUnloading(const std::shared_ptr<ModelDoc2>& doc) {
  // Has to come before DisconnectAll, or no listener would be left to hear of the destruction.
  RaiseDocEvent(*doc, IdsOf(*doc).destroyNotify, {});
  // The document is gone for SolidWorks: its connections with it.
  doc->EventPoints().DisconnectAll();
}

void SldWorksApp::OnFileSaving(ModelDoc2& doc, const std::string& fileName, bool saveAs) {
  const DocEventIds& ids = IdsOf(doc);
  RaiseDocEvent(doc, saveAs ? ids.fileSaveAsNotify2 : ids.fileSaveNotify, {Variant(fileName)});
}

void SldWorksApp::OnFileSaved(ModelDoc2& doc, const std::string& fileName, int saveType) {
  RaiseDocEvent(doc, IdsOf(doc).fileSavePostNotify, {Variant(saveType), Variant(fileName)});
}

void SldWorksApp::OnItemRenamed(ModelDoc2& doc, int entityType, const std::string& oldName,
                                const std::string& newName) {
  RaiseDocEvent(doc, IdsOf(doc).renameItemNotify,
                {Variant(entityType), Variant(oldName), Variant(newName)});
}

// ---- notifications of user operations and document changes -----------------------------------

void SldWorksApp::OnFileNew(const std::shared_ptr<ModelDoc2>& doc,
                            const std::string& templateName) {
  RaiseAppEvent(app_event::kFileNewNotify2,
                {Variant(automation::ObjectRef(doc)),
                 Variant(static_cast<std::int32_t>(doc->Model().type)), Variant(templateName)});
}

void SldWorksApp::OnReferenceNotFound(const std::string& fullName) {
  RaiseAppEvent(app_event::kReferenceNotFoundNotify, {Variant(fullName)});
}

void SldWorksApp::OnPromptForFilename(int openOrSave, const std::string& suggestedName, int docType,
                                      int cause) {
  RaiseAppEvent(app_event::kPromptForFilenameNotify,
                {Variant(openOrSave), Variant(suggestedName), Variant(docType), Variant(cause)});
}

void SldWorksApp::OnItemAdded(ModelDoc2& doc, int entityType, const std::string& name) {
  RaiseDocEvent(doc, IdsOf(doc).addItemNotify, {Variant(entityType), Variant(name)});
}

void SldWorksApp::OnItemDeleted(ModelDoc2& doc, int entityType, const std::string& name) {
  RaiseDocEvent(doc, IdsOf(doc).deleteItemNotify, {Variant(entityType), Variant(name)});
}

void SldWorksApp::OnCustomPropertyAdded(ModelDoc2& doc, const std::string& name,
                                        const std::string& configuration, const std::string& value,
                                        int type) {
  RaiseDocEvent(doc, IdsOf(doc).addCustomPropertyNotify,
                {Variant(name), Variant(configuration), Variant(value), Variant(type)});
}

void SldWorksApp::OnCustomPropertyChanged(ModelDoc2& doc, const std::string& name,
                                          const std::string& configuration,
                                          const std::string& oldValue, const std::string& newValue,
                                          int type) {
  RaiseDocEvent(
      doc, IdsOf(doc).changeCustomPropertyNotify,
      {Variant(name), Variant(configuration), Variant(oldValue), Variant(newValue), Variant(type)});
}

void SldWorksApp::OnCustomPropertyDeleted(ModelDoc2& doc, const std::string& name,
                                          const std::string& configuration,
                                          const std::string& value, int type) {
  RaiseDocEvent(doc, IdsOf(doc).deleteCustomPropertyNotify,
                {Variant(name), Variant(configuration), Variant(value), Variant(type)});
}

void SldWorksApp::OnFileDropping(ModelDoc2& assembly, const std::string& fileName) {
  // The id comes straight from the assembly events and not from IdsOf, while RaiseDocEvent picks
  // the interface by the document's own type. The document passed must therefore be an assembly,
  // or id and interface would not match.
  RaiseDocEvent(assembly, assembly_event::kFileDropPreNotify, {Variant(fileName)});
}

void SldWorksApp::OnFileDropped(ModelDoc2& assembly, const std::string& fileName) {
  RaiseDocEvent(assembly, assembly_event::kFileDropNotify, {Variant(fileName)});
}

}  // namespace platform::sldworks
