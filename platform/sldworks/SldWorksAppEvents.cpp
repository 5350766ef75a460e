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

const DocEventIds& IdsOf(const ModelDoc2& doc) {
  switch (doc.Model().type) {
    case model::DocType::Assembly:
      return kAssemblyDocEventIds;
    case model::DocType::Drawing:
      return kDrawingDocEventIds;
    default:
      return kPartDocEventIds;
  }
}

const automation::Guid& InterfaceOf(const ModelDoc2& doc) {
  switch (doc.Model().type) {
    case model::DocType::Assembly:
      return event_iid::kAssemblyDocEvents;
    case model::DocType::Drawing:
      return event_iid::kDrawingDocEvents;
    default:
      return event_iid::kPartDocEvents;
  }
}

}  // namespace

std::vector<Variant> SldWorksApp::RaiseAppEvent(std::int32_t dispId, Args args) {
  auto self = shared_from_this();
  std::optional<win::ProcessContextScope> context;
  if (processId_ != 0 && win::IsProcessRunning(processId_)) context.emplace(processId_);
  try {
    return events_.Raise(event_iid::kSldWorksEvents, dispId, args);
  } catch (const automation::RuntimeError&) {
    ++listenerErrors_;
    return {};
  }
}

std::vector<Variant> SldWorksApp::RaiseDocEvent(ModelDoc2& doc, std::int32_t dispId, Args args) {
  auto self = shared_from_this();
  auto keep = doc.SharedSelf();
  std::optional<win::ProcessContextScope> context;
  if (processId_ != 0 && win::IsProcessRunning(processId_)) context.emplace(processId_);
  try {
    return doc.EventPoints().Raise(InterfaceOf(doc), dispId, args);
  } catch (const automation::RuntimeError&) {
    ++listenerErrors_;
    return {};
  }
}

void SldWorksApp::OnDocumentLoaded(const std::shared_ptr<ModelDoc2>& doc) {
  RaiseAppEvent(app_event::kDocumentLoadNotify, {Variant(doc->Title()), Variant(doc->Path())});
}

void SldWorksApp::OnFileOpened(const std::shared_ptr<ModelDoc2>& doc) {
  RaiseAppEvent(app_event::kFileOpenNotify2, {Variant(doc->Path())});
}

void SldWorksApp::OnActiveDocMaybeChanged() {
  auto active = Active();
  if (active == reportedActive_.lock()) return;
  reportedActive_ = active;
  RaiseAppEvent(app_event::kActiveDocChangeNotify, {});
  RaiseAppEvent(app_event::kActiveModelDocChangeNotify, {});
}

void SldWorksApp::OnDocumentUnloading(const std::shared_ptr<ModelDoc2>& doc) {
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

void SldWorksApp::OnItemRenamed(ModelDoc2& doc, int entityType, const std::string& oldName, const std::string& newName) {
  RaiseDocEvent(doc, IdsOf(doc).renameItemNotify, {Variant(entityType), Variant(oldName), Variant(newName)});
}

}  // namespace platform::sldworks
