/*
 * Ties one CAD document to its event binding for as long as the document is held. SetDocument
 * checks both the new and the held document, refreshes path and type, and lets BindDocumentEvents
 * bind or release the slot chosen by that type. Events come back through a weak reference and end
 * in OnDocumentEvent. The flags, the queue of configuration changes and the model-view receivers
 * are kept beside this and do not affect the binding. Objects must come from New(), because the
 * self references need a shared owner.
 */
#include "events/clsSwDocument.h"

#include "events/clsSwModelView.h"
#include "foundation/ProcScope.h"
#include "foundation/TerminateStep.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SwEvents.h"
#include "platform/win/Processes.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Query;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::sldworks::ModelDoc2;

namespace {

constexpr const auto& kModule = kClsSwDocument_Module;
// Both flags are combined, so a life line counts as an entry and an exit line at once.
constexpr std::int32_t kLifeLineLevel = NrvLogProcEntry | NrvLogProcExit;

void Log(std::int32_t level, const std::string& text, const std::string& proc) {
  AppLogChannel().logMsg(level, text, kModule, proc);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
// The runtime's text of a Boolean.
std::string BoolText(bool value) { return platform::automation::CStr(Variant(value)); }

// The document kinds: the event interface bound and the words of the listening lines.
struct DocumentKind {
  // Compared with the number GetType returns: 1 part, 2 assembly, 3 drawing.
  std::int32_t type;
  // Added to the dispatch id before an event is handed over, so dispatch id 5 of an assembly would
  // become 205; it also tells OnDocumentEvent which kind is calling.
  std::int32_t eventBase;
  const platform::automation::Guid& events;
  const char* listening;
};
const DocumentKind kKinds[] = {
    {1, 100, platform::sldworks::event_iid::kPartDocEvents, "Part Event-Listening "},
    {2, 200, platform::sldworks::event_iid::kAssemblyDocEvents, "Assembly Event-Listening "},
    {3, 300, platform::sldworks::event_iid::kDrawingDocEvents, "Drawing Event-Listening "},
};

}  // namespace

// The session is checked before the document is asked anything, so no call goes to a document of a
// session that has ended. GetType serves as a probe too: if the call throws, the answer is false.
bool IsValidDocument(const ObjectRef& document) {
  try {
    if (!gSldWorks4EDM || !gSldWorks4EDM->IsValidSession() || !document) return false;
    const auto model = Query<ModelDoc2>(document);
    if (!model) return false;
    const int type = model->GetType();
    return type >= 1 && type <= 3;
  } catch (...) {
    return false;  // whatever fails while asking makes the document unusable here
  }
}

clsSwDocument::clsSwDocument()
    : ModelViews_(std::make_shared<platform::automation::Collection>()) {}

// Class_Initialize runs only once the shared pointer exists, and the terminate step is attached at
// the same point, so both life lines belong to an owned object.
std::shared_ptr<clsSwDocument> clsSwDocument::New() {
  auto entry = WithTerminateStep(new clsSwDocument(), &clsSwDocument::Class_Terminate);
  entry->Class_Initialize();
  return entry;
}

void clsSwDocument::Class_Initialize() {
  Log(kLifeLineLevel, "Document Event-Class Initializing", "Class_Initialize");
}

void clsSwDocument::Class_Terminate() {
  StoredConfigChanges_.clear();
  Log(kLifeLineLevel, "Document Event-Class Terminating: " + Quoted(DocPath_), "Class_Terminate");
}

// The order matters: the held document is read before it is replaced, and path and type are
// settled before the binding, which uses both.
void clsSwDocument::SetDocument(ObjectRef NewDocument) {
  const std::string proc = "Document [Property Set]";
  ProcScope scope(kModule, proc, {}, ScopeLines::None);
  try {
    std::string text;
    std::string newPath;
    if (!NewDocument) {
      text = "SetDocument=[NOTHING] ";
    } else if (IsValidDocument(NewDocument)) {
      newPath = Query<ModelDoc2>(NewDocument)->GetPathName();
      text = "SetDocument=" + Quoted(newPath) + " ";
    } else {
      // From here on an invalid document is treated like a null one, so the call releases whatever
      // was held.
      NewDocument = nullptr;
      text = "SetDocument=[Invalid, will be set NOTHING] ";
    }
    if (!Document_) {
      text += "StoredDocument=[NOTHING]";
    } else if (IsValidDocument(Document_)) {
      // Read again because the path may have changed since it was stored, for example by a save
      // under another name; the stopped line then shows the present path.
      DocPath_ = Query<ModelDoc2>(Document_)->GetPathName();
      text += "StoredDocument=" + Quoted(DocPath_);
    } else {
      Document_ = nullptr;
      text += "StoredDocument=[Invalid, will be set NOTHING]";
    }
    // On a release the old path stays, since the stopped line and the terminate line still name
    // it.
    if (NewDocument) DocPath_ = newPath;
    Log(NrvLogProcEntry, text, proc);
    Document_ = std::move(NewDocument);
    // The type also survives a release. BindDocumentEvents finds the slot to unbind by it; a reset
    // to 0 would match no kind and leave the events bound.
    if (Document_) DocType_ = Query<ModelDoc2>(Document_)->GetType();
    Log(NrvLogProcExit, BindDocumentEvents(), proc);
  } catch (...) {
    scope.ReportError();
  }
}

// Acts on the one kind whose type equals DocType_. Before a first document the type is 0, so
// nothing is bound and the text is empty.
std::string clsSwDocument::BindDocumentEvents() {
  const std::int32_t processId = platform::win::GetCurrentProcessId();
  const std::int32_t threadId = platform::win::GetCurrentThreadId();
  // Must stay in the order of kKinds, because the same index picks the kind and its binding.
  platform::automation::EventBinding* const bindings[] = {&Part, &Assembly, &Drawing};
  for (std::size_t i = 0; i < std::size(kKinds); ++i) {
    const DocumentKind& kind = kKinds[i];
    if (kind.type != DocType_) continue;
    platform::automation::EventBinding& binding = *bindings[i];
    if (Document_) {
      // Held weakly: the document's connection points must not keep its sink alive.
      const std::weak_ptr<Dispatch> self = weak_from_this();
      const std::int32_t base = kind.eventBase;
      binding.Bind(Document_, kind.events, [self, base](std::int32_t dispId, Args& args) {
        // The lock keeps the object alive while its handler runs; once the object is gone, the
        // event is answered with Empty.
        const auto alive = std::static_pointer_cast<clsSwDocument>(self.lock());
        return alive ? alive->OnDocumentEvent(base, dispId, args) : Variant();
      });
    } else {
      binding.Unbind();
    }
    return std::string(kind.listening) + (Document_ ? "started: " : "stopped: ") +
           Quoted(DocPath_) + "\r\nProcessID=" + std::to_string(processId) +
           "\r\nThreadID=" + std::to_string(threadId);
  }
  return "";
}

void clsSwDocument::SetIgnoreNextUnRegisterDoc(bool value) {
  const std::string proc = "IgnoreNextUnRegisterDoc [Property Let]";
  Log(NrvLogProcEntry, "", proc);
  IgnoreNextUnRegisterDoc_ = value;
  Log(NrvLogProcExit, "", proc);
}

// Reading does not clear the mark; the registry resets it after honouring it.
bool clsSwDocument::IgnoreNextUnRegisterDoc() {
  const std::string proc = "IgnoreNextUnRegisterDoc [Property Get]";
  Log(NrvLogProcEntry, "", proc);
  Log(NrvLogProcExit, "", proc);
  return IgnoreNextUnRegisterDoc_;
}

void clsSwDocument::SetSaved(bool value) {
  const std::string proc = "Saved [Property Let]";
  // Built anew at each call, so the entry line shows the old flag and the exit line the new one.
  const auto text = [&] { return "Saved=" + BoolText(Saved_) + "\r\nSetValue=" + BoolText(value); };
  Log(NrvLogProcEntry, text(), proc);
  Saved_ = value;
  Log(NrvLogProcExit, text(), proc);
}

bool clsSwDocument::Saved() {
  const std::string proc = "Saved [Property Get]";
  Log(NrvLogProcEntry, "Saved=" + BoolText(Saved_), proc);
  Log(NrvLogProcExit, "Saved=" + BoolText(Saved_), proc);
  return Saved_;
}

// An assignment adds to the queue instead of replacing it: after two assignments the getter
// returns an array of two.
void clsSwDocument::SetStoredConfigChanges(const Variant& value) {
  StoredConfigChanges_.push_back(value);
}

Variant clsSwDocument::StoredConfigChanges() const {
  if (StoredConfigChanges_.empty()) return Variant();
  return Variant(SafeArray::Of(StoredConfigChanges_));
}

void clsSwDocument::ClearStoredConfigChanges() { StoredConfigChanges_.clear(); }

// The receiver gets its view and its parent before it joins the collection, so a listed receiver
// can already find the document it has to leave.
void clsSwDocument::AddModelViewToEnum(const ObjectRef& AddModelView) {
  auto receiver = clsSwModelView::New();
  receiver->SetModelView(AddModelView);
  receiver->SetParent(std::static_pointer_cast<clsSwDocument>(shared_from_this()));
  ModelViews_->Add(Variant(ObjectRef(receiver)));
}

void clsSwDocument::RemoveModelViewFromEnum(const clsSwModelView& ModelViewToRemove) {
  // Entries are compared by the address of their Dispatch part, so the receiver is converted to
  // that pointer first.
  RemoveModelViewFromEnum(static_cast<const Dispatch*>(&ModelViewToRemove));
}

void clsSwDocument::RemoveModelViewFromEnum(const Dispatch* ModelViewToRemove) {
  const auto views = ModelViews_->Items();
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (views[i].IsObject() && views[i].AsObject().get() == ModelViewToRemove) {
      // The collection counts from 1, so index 0 of the copied items is position 1. Returning at
      // once leaves later entries alone.
      ModelViews_->Remove(Variant(static_cast<std::int32_t>(i + 1)));
      return;
    }
  }
}

void* clsSwDocument::QueryInterface(const platform::automation::Guid& iid) {
  if (iid == kIid) return this;
  return AutomationObject::QueryInterface(iid);
}

}  // namespace nrvsw
