// The OLE message add-in: switches SolidWorks' OLE dialogs through the application it is loaded
// into. Each member can be made to fail (InjectFailure with its type name "SwOleMsgAddIn").
#include "platform/sldworks/OleMessageAddIn.h"

#include <memory>

#include "platform/automation/Error.h"
#include "platform/com/ClassRegistry.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/sldworks/SwAddin.h"

namespace platform::sldworks {

namespace {

using automation::Guid;
using automation::ObjectRef;

// One object with three faces: the dispatch base, the add-in interface that connects it to the
// application, and the control interface that changes the dialog states. It stores none of those
// states itself; each control call writes straight into the connected application.
class OleMessageAddIn final : public automation::Dispatch,
                              public SwAddin,
                              public IOleMessageAddInControl {
 public:
  std::string TypeName() const override { return "SwOleMsgAddIn"; }
  void* QueryInterface(const Guid& iid) override {
    // Each base can sit at its own address inside the object, and a void pointer forgets the type.
    // The cast must therefore name the very interface that was asked for.
    if (iid == SwAddin::kIid) return static_cast<SwAddin*>(this);
    if (iid == IOleMessageAddInControl::kIid) return static_cast<IOleMessageAddInControl*>(this);
    return Dispatch::QueryInterface(iid);
  }

  bool ConnectToSW(const ObjectRef& thisSW, std::int32_t) override {
    if (!thisSW) return false;
    // The pointer that comes back carries no ownership. The shared pointer built from it below
    // borrows the ownership of thisSW while pointing at the application, so app_ expires together
    // with that object.
    void* app = thisSW->QueryInterface(SldWorksApp::kAppIid);
    if (!app) return false;
    // Weak: the application holds its add-ins.
    app_ = std::shared_ptr<SldWorksApp>(thisSW, static_cast<SldWorksApp*>(app));
    return true;
  }
  // Only the link is dropped: dialogs switched off stay off, because the states live in the
  // application.
  bool DisconnectFromSW() override {
    app_.reset();
    return true;
  }

  void DisableNotRespondingDialog() override {
    States("DisableNotRespondingDialog").notRespondingDialogEnabled = false;
  }
  void EnableNotRespondingDialog() override {
    States("EnableNotRespondingDialog").notRespondingDialogEnabled = true;
  }
  void DisableServerBusyDialog() override {
    States("DisableServerBusyDialog").serverBusyDialogEnabled = false;
  }
  void EnableServerBusyDialog() override {
    States("EnableServerBusyDialog").serverBusyDialogEnabled = true;
  }
  // Changes nothing, but still fails like the others when a failure is injected or no application
  // is connected.
  void Reserved() override { States("Reserved"); }
  void SetRetryReply(std::int32_t reply) override { States("SetRetryReply").retryReply = reply; }

 private:
  // The states of the application the add-in is loaded into; error 91 when it is not loaded.
  OleMessageStates& States(std::string_view member) {
    // Comes before the connection check, so an injected failure shows even when the add-in is not
    // loaded.
    CheckInjectedFailure(*this, TypeName(), member);
    const auto app = app_.lock();
    if (!app) automation::Raise(automation::err::kObjectVariableNotSet);
    return app->OleMessages();
  }

  std::weak_ptr<SldWorksApp> app_;
};

// Runs with the initialization of this file's statics, so the class can be created without an
// explicit call. Each creation gives a new, unconnected object.
const bool kProvided = [] {
  com::ProvideMachineClass(kOleMessageAddInClsid,
                           [] { return std::make_shared<OleMessageAddIn>(); });
  return true;
}();

}  // namespace

// Uses the same class id as the factory above; the two must agree for the listed add-in to be the
// one created.
void RegisterOleMessageAddIn(bool loadAtStartup) {
  RegisterSolidWorksAddIn({kOleMessageAddInClsid, kOleMessageAddInProgId, kOleMessageAddInLibrary,
                           "OLE Message Add-In", "Switches the OLE busy dialogs of SolidWorks",
                           loadAtStartup});
}

}  // namespace platform::sldworks
