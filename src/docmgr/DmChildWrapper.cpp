/*
 * Keeps a child wrapper's two parent references and logs their setting and reading through the
 * base class's field helpers. The typed parent getters go through the logging getters, so they
 * write the same lines.
 */
#include "docmgr/DmChildWrapper.h"

#include "docmgr/ISwDMApplication.h"
#include "docmgr/ISwDMDocument.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Query;

namespace {
constexpr const char* kApplicationKind = "SwDMApplication";
constexpr const char* kDocumentKind = "SwDMDocument";
}  // namespace

void DmChildWrapper::SetApplication(const ObjectRef& application) {
  SetParentField("Application", "MyApp", kApplicationKind, app_, application);
}

void DmChildWrapper::SetDocument(const ObjectRef& document) {
  SetParentField("Document", "MyDoc", kDocumentKind, doc_, document);
}

ObjectRef DmChildWrapper::ApplicationObject() {
  return ParentField("Application", "MyApp", kApplicationKind, app_);
}

ObjectRef DmChildWrapper::DocumentObject() {
  return ParentField("Document", "MyDoc", kDocumentKind, doc_);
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

// The held object goes first, then the parents, whose accessors write their own lines between this
// scope's entry and exit. The exit message is built anew afterwards, so it shows what is still
// held.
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
