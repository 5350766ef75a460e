#include "docmgr/DmChildWrapper.h"

#include "docmgr/ISwDMApplication.h"
#include "docmgr/ISwDMDocument.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Query;

namespace {
constexpr const char* kApplicationKind = "SwDMApplication";
constexpr const char* kDocumentKind = "SwDMDocument";

// An accessor set: the argument on entry, the field on exit.
void SetParent(const std::string& className, const char* accessor, const char* label, const char* kind,
               ObjectRef& field, const ObjectRef& value) {
  DmScope scope(className, PropertySet(accessor), DmMessage().Ref(accessor, PresenceWord(value, kind)));
  field = value;
  scope.Exit(DmMessage().Ref(label, PresenceWord(field, kind)));
}

// A member get: the field on entry, the result on exit.
ObjectRef GetParent(const std::string& className, const char* member, const char* label, const char* kind,
                    const ObjectRef& field) {
  DmScope scope(className, PropertyGet(member), DmMessage().Ref(label, PresenceWord(field, kind)));
  ObjectRef result = field;
  scope.Exit(DmMessage().Ref(kind, PresenceWord(result, kind)));
  return result;
}
}  // namespace

void DmChildWrapper::SetApplication(const ObjectRef& application) {
  SetParent(ClassName(), "Application", "MyApp", kApplicationKind, app_, application);
}

void DmChildWrapper::SetDocument(const ObjectRef& document) {
  SetParent(ClassName(), "Document", "MyDoc", kDocumentKind, doc_, document);
}

ObjectRef DmChildWrapper::ApplicationObject() {
  return GetParent(ClassName(), "Application", "MyApp", kApplicationKind, app_);
}

ObjectRef DmChildWrapper::DocumentObject() {
  return GetParent(ClassName(), "Document", "MyDoc", kDocumentKind, doc_);
}

std::shared_ptr<ISwDMApplication> DmChildWrapper::ParentApplication() {
  return Query<ISwDMApplication>(ApplicationObject());
}

std::shared_ptr<ISwDMDocument> DmChildWrapper::ParentDocument() {
  return Query<ISwDMDocument>(DocumentObject());
}

std::string DmChildWrapper::EndMessage() const {
  return HeldMessage().Ref("MyApp", PresenceWord(app_, kApplicationKind));
}

void DmChildWrapper::Class_Terminate() {
  DmScope scope(ClassName(), "Class_Terminate", EndMessage());
  scope.Run([&] {
    ReleaseHeld();
    SetApplication(nullptr);
    SetDocument(nullptr);
  });
  scope.Exit(EndMessage());
}

}  // namespace nrvsw
