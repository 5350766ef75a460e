/*
 * Serves one object with two faces: SolidWorks connects and disconnects it, and clients publish
 * through it. SetUp stores a document and target that the next Run uses up by writing the file
 * directly; a Run without them works on the active document of the application kept since
 * ConnectToSW, through the dialog. The steps are noted in the publisher journal.
 */
#include "platform/kvx/KvxPublisherAddIn.h"

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/kvx/KvxDialog.h"
#include "platform/kvx/KvxFile.h"
#include "platform/kvx/KvxPublisher.h"
#include "platform/sldworks/SwAddin.h"

namespace platform::kvx {
namespace {

using automation::CallMethod;
using automation::ObjectRef;

ObjectRef ActiveDocOf(const ObjectRef& app) {
  if (!app) return nullptr;
  auto doc = automation::GetProperty(app, "ActiveDoc");
  return doc.IsObject() ? doc.AsObject() : nullptr;
}

// A document counts as open when the application still finds one under the same path name.
bool IsOpen(const ObjectRef& app, const ObjectRef& document) {
  if (!app || !document) return false;
  auto open = CallMethod(app, "GetOpenDocumentByName", CallMethod(document, "GetPathName"));
  return open.IsObject() && open.AsObject() != nullptr;
}

class KvxPublisherAddIn : public automation::AutomationObject,
                          public sldworks::SwAddin,
                          public IKvxPublisher {
 public:
  void* QueryInterface(const automation::Guid& iid) override {
    // Each interface is a separate base with its own address, so the pointer must be cast to the
    // requested one before it becomes void*.
    if (iid == sldworks::SwAddin::kIid) return static_cast<sldworks::SwAddin*>(this);
    if (iid == IKvxPublisher::kIid) return static_cast<IKvxPublisher*>(this);
    return AutomationObject::QueryInterface(iid);
  }
  const automation::MemberTable& Members() const override {
    static const automation::MemberList<KvxPublisherAddIn> table("SwKVXPublisher");
    return table;
  }

  bool ConnectToSW(const ObjectRef& thisSW, std::int32_t) override {
    app_ = thisSW;
    return true;
  }
  bool DisconnectFromSW() override {
    app_ = nullptr;
    setUpApp_ = nullptr;
    setUpDocument_ = nullptr;
    return true;
  }

  void Run() override {
    if (setUpDocument_) {
      NotePublisher("Run direct " + target_);
      // Taking the set-up out before writing makes it serve one Run, even when the write fails;
      // the next Run then opens the dialog.
      ObjectRef document = std::move(setUpDocument_);
      setUpApp_ = nullptr;
      const std::string target = std::move(target_);
      target_.clear();
      if (WriteKvxFile(target, document, "direct")) NotePublisher("File " + target);
      return;
    }
    NotePublisher("Run dialog");
    ObjectRef document = ActiveDocOf(app_);
    if (!document) return;
    RunPublisherDialog(document);
  }

  std::int32_t Enabled() override {
    if (PublisherSettings().publishingOff) return 0;
    // An active document is enough; otherwise the set-up document must still be open, looked up in
    // its own application if SetUp gave one.
    if (ActiveDocOf(app_)) return 1;
    return IsOpen(setUpApp_ ? setUpApp_ : app_, setUpDocument_) ? 1 : 0;
  }

  void SetUp(const ObjectRef& swApp, const ObjectRef& document,
             const std::string& target) override {
    setUpApp_ = swApp;
    setUpDocument_ = document;
    target_ = target;
    NotePublisher(
        "SetUp " +
        (document ? automation::CStr(CallMethod(document, "GetPathName")) : std::string()) +
        " -> " + target);
  }

 private:
  ObjectRef app_;
  ObjectRef setUpApp_;
  ObjectRef setUpDocument_;
  std::string target_;
};

}  // namespace

ObjectRef NewKvxPublisherAddIn() { return std::make_shared<KvxPublisherAddIn>(); }

}  // namespace platform::kvx
