/*
 * Wraps the Document Manager application and forwards calls to it by member name, with a log scope
 * around them. Class_Initialize has to come first: it gets the factory, then the application, then
 * perhaps the second interface, and the other methods depend on what it left held. The public
 * overrides hand over to private methods that check for the needed interface, make the call inside
 * scope.Run and copy by-reference results back to the caller. Opened documents come back in new
 * wrappers tied to this application, while the search option wrapper is shared between calls.
 */
#include "docmgr/SwDMApplication.h"

#include "docmgr/DmCadRevision.h"
#include "docmgr/SwDMDocument.h"
#include "docmgr/SwDMSearchOption.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/swdocmgr/ClassFactory.h"

namespace nrvsw {

using platform::automation::Args;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
namespace dm = platform::swdocmgr;

namespace {
constexpr const char* kClass = "SwDMApplication";
constexpr const char* kSearchOptionKind = "SwDMSearchOption";
}  // namespace

// The id given here is the Document Manager's own, not the wrapper id that QueryInterface answers
// to. Construction fetches no application; Class_Initialize does that.
SwDMApplication::SwDMApplication() : DmWrapper(kClass, "MyApp", dm::iid::kApplication) {}

// The constructor is private, so creation goes through Make, which the befriended DmWrapper
// provides.
std::shared_ptr<SwDMApplication> SwDMApplication::New() { return Make<SwDMApplication>(); }

// ---------------------------------------------------------------- creation and end

void SwDMApplication::Class_Initialize() {
  DmScope scope(kClass, "Class_Initialize", HeldMessage());
  // A failing step skips the rest; the wrapper keeps what it holds.
  scope.Run([&] {
    // A factory that is already held is used again, so a repeated run asks it for the application
    // without creating another one.
    if (!factory_) {
      factory_ = DmInterface(Variant(ObjectRef(dm::CreateClassFactory(dm::clsid::kClassFactory))),
                             dm::iid::kClassFactory);
    }
    if (factory_) {
      Args none;
      HoldObject(
          platform::automation::CallByName(factory_, "GetApplication", InvokeKind::Method, none)
              .AsObject());
    }
    // Has to come last, because it queries the application held just above, both for its version
    // and for its second interface.
    ChooseSecondInterface();
  });
  scope.Exit(HeldMessage());
}

void SwDMApplication::ChooseSecondInterface() {
  const double revision = DmCadRevision();
  bool second = revision >= 15.3;
  // A revision of 0 stands for no CAD session, and the file version decides instead. So 15.3 gives
  // true and 15.2 gives false without a version query, while 0 with version "3800" gives true and
  // with "3700" false.
  if (revision == 0) {
    Args none;
    const std::string version =
        CStr(CallHeld("GetLatestSupportedFileVersion", InvokeKind::Method, none));
    second = platform::automation::Val(version) >= 3800;
  }
  // Same application object, asked for another interface. If this is skipped, myApp2_ stays null
  // and OpenDocument2 returns no document.
  if (second) myApp2_ = DmInterface(Variant(Held()), dm::iid::kApplication2);
}

void SwDMApplication::Class_Terminate() {
  DmScope scope(kClass, "Class_Terminate", HeldMessage());
  // The application is let go before the factory it came from.
  ReleaseHeld();
  factory_.reset();
  scope.Exit(HeldMessage());
}

// ---------------------------------------------------------------- documents

std::shared_ptr<SwDMDocument> SwDMApplication::NewDocument(const std::function<Variant()>& open) {
  // The wrapper exists and knows its application before the document is opened. If open fails or
  // gives no document, the shared_ptr drops the unused wrapper.
  std::shared_ptr<SwDMDocument> made = SwDMDocument::New();
  // shared_from_this needs this object to be owned by a shared_ptr already, which creation through
  // New provides.
  made->SetApplication(shared_from_this());
  const Variant document = open();
  // Two cases count as no document: an answer that is not an object, and an object reference that
  // is null. The order matters, since AsObject is asked only once the kind is known.
  if (!document.IsObject() || !document.AsObject()) return nullptr;
  made->SetHeldObject(document.AsObject());
  return made;
}

std::shared_ptr<ISwDMDocument> SwDMApplication::GetDocument(const std::string& FullPathName,
                                                            std::int32_t docType,
                                                            bool allowReadOnly,
                                                            std::int32_t& result) {
  return OpenDocument(FullPathName, docType, allowReadOnly, result);
}

std::shared_ptr<SwDMDocument> SwDMApplication::OpenDocument(const std::string& FullPathName,
                                                            std::int32_t docType,
                                                            bool allowReadOnly,
                                                            std::int32_t& result) {
  // Logged under the public member name, GetDocument, not under the name of this helper.
  DmScope scope(kClass, "GetDocument",
                DmMessage()
                    .Text("FullPathName", FullPathName)
                    .Number("docType", docType)
                    .Flag("allowReadOnly", allowReadOnly));
  // Declared outside the lambda, so it is still null for the return below when a step inside Run
  // fails.
  std::shared_ptr<SwDMDocument> document;
  if (Held()) {
    scope.Run([&] {
      document = NewDocument([&] {
        // The Document Manager writes its open result code into the caller's variable.
        Args args{Variant(FullPathName), Variant(docType), Variant(allowReadOnly), Variant(result)};
        const Variant answer = CallHeld("GetDocument", InvokeKind::Method, args);
        // Copied back before NewDocument looks at the answer, so the caller gets the code even
        // without a document: if args[3] comes back as 5 with a null answer, result is 5 and the
        // return value is null.
        result = CLng(args[3]);
        return answer;
      });
    });
  }
  scope.Exit(DmMessage().Number("result", result));
  return document;
}

std::shared_ptr<ISwDMDocument> SwDMApplication::GetDocument2(const ObjectRef& documentStream,
                                                             std::int32_t& result) {
  return OpenDocument2(documentStream, result);
}

std::shared_ptr<SwDMDocument> SwDMApplication::OpenDocument2(const ObjectRef& documentStream,
                                                             std::int32_t& result) {
  DmScope scope(kClass, "GetDocument2");
  std::shared_ptr<SwDMDocument> document;
  // Depends on the second interface, not on the held application. Without it the caller gets null
  // and result keeps its incoming value.
  if (myApp2_) {
    scope.Run([&] {
      document = NewDocument([&] {
        Args args{Variant(documentStream), Variant(result)};
        const Variant answer =
            platform::automation::CallByName(myApp2_, "GetDocument2", InvokeKind::Method, args);
        result = CLng(args[1]);
        return answer;
      });
    });
  }
  scope.Exit(DmMessage().Number("result", result));
  return document;
}

// ---------------------------------------------------------------- copies and moves

std::int32_t SwDMApplication::Transfer(const char* member, const std::string& fromName,
                                       const std::string& toName, const Variant& fromChildren,
                                       const Variant& toChildren, std::int32_t CopyOption,
                                       const std::shared_ptr<ISwDMSearchOption>& pSrcOption) {
  // The entry message is built only while entry lines are written.
  DmMessage entry;
  if (DmNeedLog(NrvLogProcEntry)) {
    entry.Text("fromName", fromName).Text("toName", toName);
    entry.Array("fromChildrenArrayItemsType", "fromChildrenArrayItemsCount", fromChildren)
        .Array("toChildrenArrayItemsType", "toChildrenArrayItemsCount", toChildren);
    entry.Number("CopyOption", CopyOption)
        .Ref("pSrcOption", PresenceWord(pSrcOption, kSearchOptionKind));
  }
  // The same string names the log scope and the member invoked below, so it must be spelled
  // exactly as the Document Manager spells it.
  DmScope scope(kClass, member, entry);
  // Also the return value when no application is held or the call fails.
  std::int32_t result = 0;
  if (Held()) {
    scope.Run([&] {
      // The arguments go by position. HeldBy takes the Document Manager's own search option out of
      // the wrapper, since the call needs that object and not the wrapper.
      Args args{Variant(fromName),   Variant(toName),
                fromChildren,        toChildren,
                Variant(CopyOption), Variant(SwDMSearchOption::HeldBy(pSrcOption))};
      result = CLng(CallHeld(member, InvokeKind::Method, args));
    });
  }
  scope.Exit(DmMessage().Number("ReturnValue", result));
  return result;
}

std::int32_t SwDMApplication::CopyDocument(const std::string& fromName, const std::string& toName,
                                           const Variant& fromChildren, const Variant& toChildren,
                                           std::int32_t CopyOption,
                                           std::shared_ptr<ISwDMSearchOption>& pSrcOption) {
  return Transfer("CopyDocument", fromName, toName, fromChildren, toChildren, CopyOption,
                  pSrcOption);
}

std::int32_t SwDMApplication::MoveDocument(const std::string& fromName, const std::string& toName,
                                           const Variant& fromChildren, const Variant& toChildren,
                                           std::int32_t CopyOption,
                                           std::shared_ptr<ISwDMSearchOption>& pSrcOption) {
  return Transfer("MoveDocument", fromName, toName, fromChildren, toChildren, CopyOption,
                  pSrcOption);
}

// ---------------------------------------------------------------- search option and version

std::shared_ptr<ISwDMSearchOption> SwDMApplication::GetSearchOptionObject() {
  return SearchOption();
}

std::shared_ptr<SwDMSearchOption> SwDMApplication::SearchOption() {
  DmScope scope(kClass, "GetSearchOptionObject");
  std::shared_ptr<SwDMSearchOption> result;
  if (Held()) {
    scope.Run([&] {
      // One wrapper serves successive calls, and each successful call puts a newly fetched object
      // into it. A caller that kept the wrapper from an earlier call therefore works with the new
      // object too.
      if (!searchOption_) searchOption_ = SwDMSearchOption::New();
      Args none;
      searchOption_->SetHeldObject(
          CallHeld("GetSearchOptionObject", InvokeKind::Method, none).AsObject());
      // A wrapper over nothing is not kept; a later call makes a new one.
      if (!searchOption_->HeldObject()) searchOption_.reset();
      // Set last, so a call that fails before this point returns null even if a wrapper from an
      // earlier call is still kept.
      result = searchOption_;
    });
  }
  scope.Exit(
      DmMessage().Ref("GetSearchOptionObject", PresenceWord(searchOption_, kSearchOptionKind)));
  return result;
}

std::int32_t SwDMApplication::GetLatestSupportedFileVersion() {
  return ForwardNumber("GetLatestSupportedFileVersion", "GetLatestSupportedFileVersion",
                       "LatestSupportedFileVersion");
}

void* SwDMApplication::QueryInterface(const platform::automation::Guid& iid) {
  // The cast must come before the conversion to void*: with two base classes the ISwDMApplication
  // part can lie at another address than the object itself, and the receiver casts the pointer
  // straight back to that interface.
  if (iid == ISwDMApplication::kIid) return static_cast<ISwDMApplication*>(this);
  return DmWrapper::QueryInterface(iid);
}

}  // namespace nrvsw
