#include "events/clsSwDocument.h"

#include "foundation/ProcScope.h"
#include "platform/automation/Dispatch.h"
#include "platform/sldworks/ModelDoc2.h"
#include "session/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::sldworks::ModelDoc2;

namespace {

constexpr const char* kModule = "clsSwDocument";
constexpr std::int32_t kEntryLevel = 8;
constexpr std::int32_t kExitLevel = 16;

void Log(std::int32_t level, const std::string& text, const std::string& proc) {
  AppLogChannel().logMsg(level, text, kModule, proc);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

bool IsValidDocument(const platform::automation::ObjectRef& document) {
  try {
    if (!gSldWorks4EDM || !gSldWorks4EDM->IsValidSession() || !document) return false;
    const auto model = platform::automation::Query<ModelDoc2>(document);
    if (!model) return false;
    const int type = model->GetType();
    return type >= 1 && type <= 3;
  } catch (...) {
    return false;  // whatever fails while asking makes the document unusable here
  }
}

void clsSwDocument::SetDocument(ObjectRef NewDocument) {
  const std::string proc = "Document [Property Set]";
  std::string text;
  std::string newPath;
  if (!NewDocument) {
    text = "SetDocument=[NOTHING] ";
  } else if (IsValidDocument(NewDocument)) {
    newPath = platform::automation::Query<ModelDoc2>(NewDocument)->GetPathName();
    text = "SetDocument=" + Quoted(newPath) + " ";
  } else {
    NewDocument = nullptr;
    text = "SetDocument=[Invalid, will be set NOTHING] ";
  }
  if (!Document_) {
    text += "StoredDocument=[NOTHING]";
  } else if (IsValidDocument(Document_)) {
    DocPath_ = platform::automation::Query<ModelDoc2>(Document_)->GetPathName();
    text += "StoredDocument=" + Quoted(DocPath_);
  } else {
    Document_ = nullptr;
    text += "StoredDocument=[Invalid, will be set NOTHING]";
  }
  if (NewDocument) DocPath_ = newPath;
  Log(kEntryLevel, text, proc);
  Document_ = std::move(NewDocument);
  if (Document_) DocType_ = platform::automation::Query<ModelDoc2>(Document_)->GetType();
  Log(kExitLevel, "", proc);
}

void clsSwDocument::SetIgnoreNextUnRegisterDoc(bool value) {
  const std::string proc = "IgnoreNextUnRegisterDoc [Property Let]";
  Log(kEntryLevel, "", proc);
  IgnoreNextUnRegisterDoc_ = value;
  Log(kExitLevel, "", proc);
}

bool clsSwDocument::IgnoreNextUnRegisterDoc() {
  const std::string proc = "IgnoreNextUnRegisterDoc [Property Get]";
  Log(kEntryLevel, "", proc);
  Log(kExitLevel, "", proc);
  return IgnoreNextUnRegisterDoc_;
}

void clsSwDocument::SetSaved(bool value) {
  const std::string proc = "Saved [Property Let]";
  const auto text = [&] { return "Saved=" + BoolText(Saved_) + "\r\nSetValue=" + BoolText(value); };
  Log(kEntryLevel, text(), proc);
  Saved_ = value;
  Log(kExitLevel, text(), proc);
}

bool clsSwDocument::Saved() {
  const std::string proc = "Saved [Property Get]";
  Log(kEntryLevel, "Saved=" + BoolText(Saved_), proc);
  Log(kExitLevel, "Saved=" + BoolText(Saved_), proc);
  return Saved_;
}

void clsSwDocument::SetStoredConfigChanges(const Variant& value) {
  StoredConfigChanges_.push_back(value);
}

Variant clsSwDocument::StoredConfigChanges() const {
  if (StoredConfigChanges_.empty()) return Variant();
  return Variant(SafeArray::Of(StoredConfigChanges_));
}

void clsSwDocument::ClearStoredConfigChanges() { StoredConfigChanges_.clear(); }

}  // namespace nrvsw
