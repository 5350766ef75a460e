/*
 * Listens to the SolidWorks application and keeps the registry of open documents, one
 * clsSwDocument for each. SetSession binds the application events and stores the session, which
 * RegisterDocs needs before it can walk the open documents. Registering goes through
 * AddDocumentToEnum and unregistering through RemoveDocumentFromEnum, both guarded by PositionOf,
 * which finds a document by identity. The registry does not exist until a first add, so the
 * methods check for it before they use it. The queued configuration changes live in the entries;
 * the methods here only find the right one.
 */
#include "events/clsSwEvents.h"

#include <algorithm>

#include "app/AppSeams.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "events/mdlswEventHandler.h"
#include "foundation/ProcScope.h"
#include "foundation/TerminateStep.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Dispatch.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SwEvents.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Query;
using platform::automation::Variant;
using platform::sldworks::ModelDoc2;
using platform::sldworks::SldWorks;

namespace {
constexpr char kModule[] = "clsSwEvents";
constexpr std::int32_t kLifeLineLevel = NrvLogProcEntry | NrvLogProcExit;
}  // namespace

std::shared_ptr<clsSwEvents> clsSwEvents::New() {
  auto events = WithTerminateStep(new clsSwEvents(), &clsSwEvents::Class_Terminate);
  events->Class_Initialize();
  return events;
}

void clsSwEvents::Class_Initialize() {
  App_LogMsg(kLifeLineLevel, "SolidWorks Event-Listening started", kModule, "Class_Initialize");
}

void clsSwEvents::Class_Terminate() {
  // The application object may be gone by the time the sink is released, so the line is written
  // only while it exists.
  if (ThisApp) {
    ThisApp->LogMsg(kLifeLineLevel, "SolidWorks Event-Listening ended", kModule, "Class_Terminate");
  }
}

void clsSwEvents::SetSession(const ObjectRef& cadApp) {
  // Held weakly: the application's connection points must not keep its sink alive.
  const std::weak_ptr<Dispatch> self = weak_from_this();
  ApplicationEvents.Bind(cadApp, platform::sldworks::event_iid::kSldWorksEvents,
                         [self](std::int32_t dispId, Args& args) {
                           const auto alive = std::static_pointer_cast<clsSwEvents>(self.lock());
                           return alive ? alive->OnApplicationEvent(dispId, args) : Variant();
                         });
  // Stored after the binding: if Bind throws, the former session stays in place.
  Application = cadApp;
}

bool clsSwEvents::Busy() { return IsEventHandlerBusy(); }

// Returns the globally held sink, which need not be this object.
std::shared_ptr<ISwEventSink> clsSwEvents::MySelf() { return GetSwEventsObject(); }

void clsSwEvents::SetMySelf(const std::shared_ptr<ISwEventSink>& self) { SetSwEventsObject(self); }

// Positions count from 1 so that 0 can mean not registered; the third entry gives 3 and sits at
// index 2.
std::int16_t clsSwEvents::PositionOf(const ObjectRef& document) const {
  if (!Registry) return 0;
  for (std::int16_t i = 1; i <= static_cast<std::int16_t>(Registry->size()); ++i) {
    if ((*Registry)[i - 1]->Document() == document) return i;
  }
  return 0;
}

void clsSwEvents::RegisterDoc(const ObjectRef& document) {
  ProcScope scope(kModule, "RegisterDoc");
  try {
    if (!document) return;
    // A document is listed once. A repeated call keeps the existing entry with its queue, flags
    // and views.
    if (PositionOf(document) != 0) {
      scope.SkipExitLine();
      return;
    }
    AddDocumentToEnum(document);
  } catch (...) {
    scope.ReportError();
  }
}

void clsSwEvents::UnRegisterDoc(const ObjectRef& document) {
  ProcScope scope(kModule, "UnRegisterDoc");
  try {
    if (!document || !Registry) return;
    const std::int16_t position = PositionOf(document);
    if (position == 0) return;
    const auto& entry = (*Registry)[position - 1];
    // The mark is good for one call: the first unregistration only clears it, the next one removes
    // the entry.
    if (entry->IgnoreNextUnRegisterDoc()) {
      entry->SetIgnoreNextUnRegisterDoc(false);
    } else {
      RemoveDocumentFromEnum(position);
    }
    scope.SkipExitLine();
  } catch (...) {
    scope.ReportError();
  }
}

// Both parameters go both ways: a null document is looked up by FileName and handed back, while a
// given document has its path written into FileName.
void clsSwEvents::IgnoreNextUnRegisterDoc(ObjectRef& document, std::string& FileName) {
  ProcScope scope(kModule, "IgnoreNextUnRegisterDoc", {{"FileName", FileName}});
  try {
    if (!document) {
      const auto app = Query<SldWorks>(gSwApp);
      document = app ? ObjectRef(app->GetOpenDocumentByName(FileName)) : nullptr;
    } else if (const auto model = Query<ModelDoc2>(document)) {
      FileName = model->GetPathName();
    }
    // Brings the logged value up to date, since FileName may have been filled in just above.
    scope.Var("FileName", FileName);
    if (!document) return;
    if (const std::int16_t position = PositionOf(document); position != 0) {
      (*Registry)[position - 1]->SetIgnoreNextUnRegisterDoc(true);
      scope.SkipExitLine();
      return;
    }
    AddDocumentToEnum(document);
  } catch (...) {
    scope.ReportError();
  }
}

void clsSwEvents::RegisterDocs() {
  ProcScope scope(kModule, "RegisterDocs");
  try {
    const auto app = Query<SldWorks>(Application);
    if (!app) {
      scope.SkipExitLine();
      return;
    }
    // RegisterDoc passes over known documents, so this walk can be repeated at any time to pick up
    // new ones.
    for (auto doc = app->GetFirstDocument(); doc; doc = doc->GetNext()) RegisterDoc(doc);
  } catch (...) {
    scope.ReportError();
  }
}

void clsSwEvents::UnRegisterDocs() {
  ProcScope scope(kModule, "UnRegisterDocs");
  try {
    if (!Registry) return;
    // Runs from the end so that a removal does not shift the positions still to come: three
    // entries go as 3, 2, 1. Should entries vanish meanwhile, a position beyond the end is turned
    // away by RemoveDocumentFromEnum.
    for (auto position = static_cast<std::int16_t>(Registry->size()); position >= 1; --position) {
      RemoveDocumentFromEnum(position);
    }
  } catch (...) {
    scope.ReportError();
  }
}

// A document that is not registered has no queue, so its value is dropped without a message.
void clsSwEvents::SetStoredConfigChanges(const ObjectRef& document, const Variant& value) {
  ProcScope scope(kModule, "StoredConfigChanges", {}, ScopeLines::None);
  try {
    if (!Registry) return;
    for (const auto& entry : *Registry) {
      if (entry->Document() == document) entry->SetStoredConfigChanges(value);
    }
  } catch (...) {
    scope.ReportError();
  }
}

// Empty stands for an unregistered document as well as for an empty queue; callers cannot tell the
// two apart.
Variant clsSwEvents::StoredConfigChanges(const ObjectRef& document) {
  ProcScope scope(kModule, "StoredConfigChanges", {}, ScopeLines::None);
  try {
    Variant changes;
    if (!Registry) return changes;
    for (const auto& entry : *Registry) {
      if (entry->Document() == document) changes = entry->StoredConfigChanges();
    }
    return changes;
  } catch (...) {
    scope.ReportError();
    return Variant();
  }
}

void clsSwEvents::ClearStoredConfigChanges(const ObjectRef& document) {
  ProcScope scope(kModule, "ClearStoredConfigChanges");
  try {
    if (!Registry) return;
    for (const auto& entry : *Registry) {
      if (entry->Document() == document) entry->ClearStoredConfigChanges();
    }
  } catch (...) {
    scope.ReportError();
  }
}

// The list is a copy but its entries are shared, so a caller can walk it while documents are
// registered or removed.
std::vector<std::shared_ptr<clsSwDocument>> clsSwEvents::Entries() const {
  return Registry ? *Registry : std::vector<std::shared_ptr<clsSwDocument>>{};
}

void clsSwEvents::AddDocumentToEnum(const ObjectRef& document) {
  ProcScope scope(kModule, "AddDocumentToEnum");
  try {
    if (!document) return;
    auto entry = clsSwDocument::New();
    entry->SetDocument(document);
    if (!Registry) Registry.emplace();
    // SetDocument clears an invalid document instead of failing, so this check is what keeps
    // entries without a document out of the registry.
    if (entry->Document()) Registry->push_back(std::move(entry));
  } catch (...) {
    scope.ReportError();
  }
}

void clsSwEvents::RemoveDocumentFromEnum(std::int16_t position) {
  ProcScope scope(kModule, "RemoveDocumentFromEnum", {{"Position", Variant::Integer(position)}});
  try {
    // Guards against positions that went stale while other entries were being removed.
    if (!Registry || position < 1 || position > static_cast<std::int16_t>(Registry->size())) return;
    // Held here: letting go of the document's events can unregister documents meanwhile (a
    // server that is gone sends its error handler closing them), so the entry is removed where
    // it then stands, when it still stands.
    const auto entry = (*Registry)[position - 1];
    const auto& views = entry->ModelViews();
    // Counts down because the collection shrinks with each removal; the receivers leave before the
    // document's own events are released.
    for (std::int32_t view = views->Count(); view >= 1; --view) views->Remove(Variant(view));
    // A null document makes the entry unbind its events.
    entry->SetDocument(nullptr);
    if (!Registry) return;
    const auto at = std::find(Registry->begin(), Registry->end(), entry);
    if (at != Registry->end()) Registry->erase(at);
  } catch (...) {
    scope.ReportError();
  }
}

// Only sets the factory; a sink is created when NewSwEvents is called, so this must run before
// that.
void InstallSwEvents() {
  TheAppSeams().NewSwEvents = [] { return std::shared_ptr<ISwEventSink>(clsSwEvents::New()); };
}

}  // namespace nrvsw
