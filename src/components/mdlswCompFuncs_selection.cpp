/*
 * Reads a document's selection, turns the selected objects into names, models and record keys, and
 * closes documents that an update opened. Take fills two parallel lists, the objects and the
 * components owning them, which the accessors read by 1-based position until Release gives them
 * back. The free functions each ask one question of a CAD object through late-bound calls.
 * OpenedOnTheWay has to be built before the work that may open a file, since it compares the
 * session then with the session later.
 */
#include "components/mdlswCompFuncs_selection.h"

#include "app/clsApp.h"
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_detail.h"
#include "foundation/Existing.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/DocOperationSeams.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// The CAD system's state of a suppressed component.
constexpr std::int32_t kSuppressed = 0;

ObjectRef ItemAt(const std::shared_ptr<platform::automation::Collection>& list,
                 std::int32_t index) {
  // Positions run from 1 to Count. A missing list or a position outside it gives Nothing, so with
  // three objects and two owners Owner(3) is Nothing rather than an error.
  if (!list || index < 1 || index > list->Count()) return nullptr;
  return ObjectIn(list->Item(Variant(index)));
}

bool IsOpenInSession(const std::string& FileName) {
  return Seam(TheDocOperations().SW_GetOpenDocumentByName, "SW_GetOpenDocumentByName")(FileName) !=
         nullptr;
}

}  // namespace

SelectedItems SelectedItems::Take(const ObjectRef& SuperDoc, std::int32_t SelType,
                                  std::int32_t DocType) {
  SelectedItems items;
  // Components exist in assemblies alone, configurations in parts and assemblies. Another pairing,
  // such as components of a part, leaves both lists unset, and Count then answers 0.
  const bool allowed =
      (SelType == kSelComponents && DocType == kAssemblyDoc) ||
      (SelType == kSelConfigurations && (DocType == kPartDoc || DocType == kAssemblyDoc));
  if (allowed) items.objects_ = SW_GetSelectedObjects(SuperDoc, SelType, items.owners_);
  return items;
}

ObjectRef SelectedItems::Object(std::int32_t index) const { return ItemAt(objects_, index); }

ObjectRef SelectedItems::Owner(std::int32_t index) const { return ItemAt(owners_, index); }

void SelectedItems::Release() {
  if (objects_) SW_UnGetObjects(objects_);
  if (owners_) SW_UnGetObjects(owners_);
}

RecordKeys KnownRecord(const std::string& FileName, const std::string& ConfigName) {
  RecordKeys keys;
  Variant ORXKEY;
  Variant ConfigORXKEY;
  ObjectRef noDocument;
  bool docWasOpen = false;
  std::string defBasedFullName;
  // The look-up goes by file name and configuration name; the document argument goes in empty, and
  // the last two results are dropped.
  keys.Known =
      Existing(ThisApp).EDM_IsKnown(Variant(FileName), ORXKEY, Variant(ConfigName), ConfigORXKEY,
                                    keys.IsLibraryPart, noDocument, docWasOpen, defBasedFullName);
  keys.ORXKEY = CStr(ORXKEY);
  keys.ConfigORXKEY = CStr(ConfigORXKEY);
  return keys;
}

std::string ModelPathOf(const ObjectRef& Component) {
  return CStr(CallMethod(Component, "GetPathName"));
}

ObjectRef ModelOfComponent(const ObjectRef& Component) {
  // The state is asked first, so that a suppressed component answers Nothing without its model
  // being requested.
  if (CLng(CallMethod(Component, "GetSuppression")) == kSuppressed) return nullptr;
  return ObjectIn(CallMethod(Component, "GetModelDoc2"));
}

std::string NameOf(const ObjectRef& Configuration) {
  return CStr(GetProperty(Configuration, "Name"));
}

std::int32_t DocTypeOf(const ObjectRef& Document) { return CLng(CallMethod(Document, "GetType")); }

std::string ActiveConfigOf(const ObjectRef& Document) {
  bool isDerived = false;
  std::string parentConfig;
  return Existing(gSldWorks4EDM)
      .ActiveConfigurationName(Variant(Document), isDerived, parentConfig);
}

// The member is read here, not the parameter, which has been moved from; this relies on fileName_
// being declared before wasOpen_.
OpenedOnTheWay::OpenedOnTheWay(std::string FileName)
    : fileName_(std::move(FileName)), wasOpen_(IsOpenInSession(fileName_)) {}

bool OpenedOnTheWay::CloseIfOpenedSince() const {
  // The session is asked again at this moment. A file open from the start stays open, and one that
  // is not open now needs no closing.
  if (wasOpen_ || !IsOpenInSession(fileName_)) return false;
  Existing(gSldWorks4EDM).CloseDoc(fileName_, nullptr);
  return true;
}

}  // namespace nrvsw::detail
