/*
 * Wraps one open document, logs its members and forwards them to the Document Manager. When an
 * object is set, HoldObject takes as many document interfaces from it as the revision, or failing
 * that the application's file version, allows. That choice may need the application, so
 * SetApplication has to come before the document is set and the document has to be released before
 * the application. Reference lists are returned as they come, while the configuration manager is
 * handed out in a new wrapper that gets this document and its application as parents.
 */
#include "docmgr/SwDMDocument.h"

#include <array>
#include <utility>

#include "docmgr/DmCadRevision.h"
#include "docmgr/ISwDMApplication.h"
#include "docmgr/SwDMConfigurationMgr.h"
#include "docmgr/SwDMSearchOption.h"
#include "platform/automation/Error.h"
#include "platform/swdocmgr/DmObject.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::Guid;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Query;
namespace dm_iid = platform::swdocmgr::iid;

namespace {
constexpr const char* kClass = "SwDMDocument";
constexpr const char* kApplicationKind = "SwDMApplication";
}  // namespace

SwDMDocument::SwDMDocument() : DmWrapper(kClass, "MyDoc", dm_iid::kDocument1) {}

std::shared_ptr<SwDMDocument> SwDMDocument::New() { return Make<SwDMDocument>(); }

// ---------------------------------------------------------------- the held interfaces

int SwDMDocument::ChosenInterfaceCount() const {
  // A revision of 0 counts as unknown and sends the choice on to the application's file version
  // below.
  const double revision = DmCadRevision();
  // The limits are inclusive and tested from the top: 16 gives 4, 15.5 gives 2, 13.2 gives 1 and
  // 13 gives 0. The value 3 does not occur.
  if (revision != 0) return revision >= 16 ? 4 : revision >= 15 ? 2 : revision >= 13.2 ? 1 : 0;
  const auto application = Query<ISwDMApplication>(app_);
  // With neither a revision nor an application there is nothing to choose by, so the error is
  // raised here and HoldObject stops before it changes a field.
  if (!application) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  const std::int32_t version = application->GetLatestSupportedFileVersion();
  // The same steps by file version: 3800 gives 4, 3500 gives 2, 3100 gives 1 and 3000 gives 0.
  return version >= 3800 ? 4 : version >= 3400 ? 2 : version >= 3100 ? 1 : 0;
}

void SwDMDocument::HoldObject(const ObjectRef& document) {
  const int count = ChosenInterfaceCount();
  const Variant d(document);
  // With a count of 0 no interface is taken and the fields keep what they had.
  if (count < 1) return;
  SetHeld(DmInterface(d, dm_iid::kDocument1));
  // In this order; a refused query leaves the fields taken before it.
  const std::array<std::pair<ObjectRef*, Guid>, 3> later{{{&myDoc2_, dm_iid::kDocument2},
                                                          {&myDoc4_, dm_iid::kDocument4},
                                                          {&myDoc3_, dm_iid::kDocument3}}};
  // The first interface is already held, so the loop starts at 1 and entry i - 1 belongs to step
  // i. A count of 2 fills only myDoc2_; a count of 4 fills myDoc2_, myDoc4_ and myDoc3_. The order
  // of the array therefore decides which fields a smaller count reaches.
  for (int i = 1; i < count; ++i) *later[i - 1].first = DmInterface(d, later[i - 1].second);
}

void SwDMDocument::SetApplication(const ObjectRef& application) {
  SetParentField("Application", "MyApp", kApplicationKind, app_, application);
}

ObjectRef SwDMDocument::ApplicationObject() {
  return ParentField("Application", "MyApp", kApplicationKind, app_);
}

std::string SwDMDocument::EndMessage() const {
  return HeldMessage().Ref("MyApp", PresenceWord(app_, kApplicationKind));
}

void SwDMDocument::Class_Terminate() {
  // EndMessage is evaluated here and again at the exit, so the two lines show the fields before
  // and after the release.
  DmScope scope(kClass, "Class_Terminate", EndMessage());
  // The document first: its choice may still ask MyApp for the file version.
  scope.Run([&] {
    SetHeldObject(nullptr);
    SetApplication(nullptr);
  });
  scope.Exit(EndMessage());
}

// ---------------------------------------------------------------- members 1 to 5

std::shared_ptr<ISwDMApplication> SwDMDocument::Application() {
  return Query<ISwDMApplication>(ApplicationObject());
}

std::string SwDMDocument::FullName() { return TextProperty("FullName"); }

platform::automation::Variant SwDMDocument::ReferenceList(
    const char* member, std::shared_ptr<ISwDMSearchOption>& pSrcOption) {
  DmScope scope(kClass, member,
                DmMessage().Ref("pSrcOption", PresenceWord(pSrcOption, "SwDMSearchOption")));
  Variant result;
  // Without a held document no call is made and the result stays an empty Variant; the exit line
  // is written all the same.
  if (Held()) {
    scope.Run([&] {
      // The Document Manager gets the option the wrapper holds; the caller keeps its wrapper.
      Args args{Variant(SwDMSearchOption::HeldBy(pSrcOption))};
      // The one name serves as log name and as the member called, so it must match the Document
      // Manager's spelling.
      result = CallHeld(member, InvokeKind::Method, args);
    });
  }
  scope.ExitWithArrayLine(result);
  return result;
}

platform::automation::Variant SwDMDocument::GetAllExternalReferences(
    std::shared_ptr<ISwDMSearchOption>& pSrcOption) {
  return ReferenceList("GetAllExternalReferences", pSrcOption);
}

platform::automation::Variant SwDMDocument::WhereUsed(
    std::shared_ptr<ISwDMSearchOption>& pSrcOption) {
  return ReferenceList("WhereUsed", pSrcOption);
}

std::shared_ptr<ISwDMConfigurationMgr> SwDMDocument::ConfigurationManager() {
  return NewConfigurationManager();
}

std::shared_ptr<SwDMConfigurationMgr> SwDMDocument::NewConfigurationManager() {
  // Declared before the scope: a dropped manager wrapper ends after the exit line.
  std::shared_ptr<SwDMConfigurationMgr> made;
  DmScope scope(kClass, PropertyGet("ConfigurationManager"));
  std::shared_ptr<SwDMConfigurationMgr> result;
  if (Held()) {
    scope.Run([&] {
      made = SwDMConfigurationMgr::New();
      made->SetApplication(app_);
      // shared_from_this needs this wrapper to be owned by a shared_ptr already, as it is when it
      // comes from New. The manager wrapper then refers to this document as its parent.
      made->SetDocument(shared_from_this());
      Args none;
      made->SetHeldObject(
          CallHeld("ConfigurationManager", InvokeKind::PropertyGet, none).AsObject());
      // A manager wrapper without an object is not handed out; the caller gets null, just as after
      // a failed call or with no document held.
      if (made->HeldObject()) result = made;
    });
  }
  scope.Exit(DmMessage().Ref("ConfigurationManager", PresenceWord(result, "SwDMConfigurationMgr")));
  return result;
}

void* SwDMDocument::QueryInterface(const Guid& iid) {
  if (iid == ISwDMDocument::kIid) return static_cast<ISwDMDocument*>(this);
  return DmWrapper::QueryInterface(iid);
}

}  // namespace nrvsw
