/*
 * Puts a document's extension within reach of automation callers. The object holds a shared
 * pointer to its document and no data of its own, so its methods pass their work on to that
 * document. Calls by name go through the member table, whose entries convert the variant
 * arguments, call the C++ method and wrap the result as a variant. The selection and object
 * insertion members join the same table through two functions defined beside their own code.
 */
#include "platform/sldworks/ModelDocExtension.h"

#include "platform/automation/Convert.h"
#include "platform/sldworks/MassProperty.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/ObjectInsertion.h"
#include "platform/sldworks/ComponentSelection.h"
#include "platform/sldworks/PageSetup.h"

namespace platform::sldworks {

using automation::Args;
using automation::Variant;

std::shared_ptr<ModelDocExtension> ModelDoc2::Extension() {
  Enter("Extension");
  // Each call makes a new extension, so two calls give different objects over the same document.
  // The extension shares ownership, and a caller that keeps it keeps the document alive.
  return std::make_shared<ModelDocExtension>(SharedSelf());
}

std::shared_ptr<MassProperty> ModelDocExtension::CreateMassProperty() {
  Enter("CreateMassProperty");
  return std::make_shared<MassProperty>(doc_, doc_->Model().activeConfiguration);
}

std::shared_ptr<ModelDoc2> ModelDocExtension::Document() {
  Enter("Document");
  return doc_;
}

int ModelDocExtension::UsePageSetup() const {
  Enter("UsePageSetup");
  return doc_->PageSetupInUse();
}

void ModelDocExtension::SetUsePageSetup(int value) {
  Enter("UsePageSetup");
  // A value outside the range is dropped without an error: after 2, setting 4 still reads back 2.
  if (value >= 0 && value <= 3) doc_->SetPageSetupInUse(value);
}

void* ModelDocExtension::QueryInterface(const automation::Guid& iid) {
  if (iid == kIid) return static_cast<ModelDocExtension*>(this);
  return SwObject::QueryInterface(iid);
}

const automation::MemberTable& ModelDocExtension::Members() const {
  using E = ModelDocExtension;
  static const automation::MemberList<E> table = [] {
    automation::MemberList<E> m("ModelDocExtension");
    m.Method("CreateMassProperty",
             [](E& e, Args&) { return Variant(automation::ObjectRef(e.CreateMassProperty())); })
        .Get("Document", [](E& e, Args&) { return Variant(automation::ObjectRef(e.Document())); })
        .Get("UsePageSetup", [](E& e, Args&) { return Variant(e.UsePageSetup()); })
        .Let("UsePageSetup", [](E& e, Args& a) { e.SetUsePageSetup(automation::CLng(a[0])); })
        .Get("AppPageSetup",
             [](E& e, Args&) { return Variant(automation::ObjectRef(e.AppPageSetup())); })
        .Method("PrintOut2", automation::Params{5, 0},
                [](E& e, Args& a) {
                  // The pages stay a variant because they may be empty, one number or an array.
                  return Variant(e.PrintOut2(a[0], automation::CLng(a[1]), automation::CBool(a[2]),
                                             automation::CStr(a[3]), automation::CStr(a[4])));
                })
        .Method("PrintOut", automation::Params{6, 0},
                [](E& e, Args& a) {
                  return Variant(e.PrintOut(automation::CLng(a[0]), automation::CLng(a[1]),
                                            automation::CLng(a[2]), automation::CBool(a[3]),
                                            automation::CStr(a[4]), automation::CStr(a[5])));
                })
        .Method("GetPersistReference3", automation::Params{1, 0},
                [](E& e, Args& a) { return e.GetPersistReference3(automation::ObjectIn(a[0])); })
        .Method("GetObjectFromPersistReference3", automation::Params{1, 1}, [](E& e, Args& a) {
          // The lookup fills errorCode, so it has to run before the code is copied out. The second
          // argument is optional, hence the size check before it is written.
          int errorCode = 0;
          Variant found(e.GetObjectFromPersistReference3(a[0], errorCode));
          if (a.size() > 1) a[1] = Variant(errorCode);
          return found;
        });
    // The table is const once built, so these members must be added inside the initializer, which
    // runs once, at the first call.
    AddExtensionSelectionMembers(m);
    AddObjectInsertionMembers(m);
    return m;
  }();
  return table;
}

}  // namespace platform::sldworks
