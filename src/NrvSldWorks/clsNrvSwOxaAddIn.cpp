/*
 * Ties the life of the application object to an add-in object and passes Norvane's calls on to it.
 * Creation starts the application if none runs, connecting stores the Norvane object in the shared
 * globals, and callbacks then go through ThisApp.
 */
#include "NrvSldWorks/clsNrvSwOxaAddIn.h"

#include "app/AppSeams.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/Err.h"
#include "foundation/mdlAppErrorHandler.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

std::shared_ptr<clsNrvSwOxaAddIn> clsNrvSwOxaAddIn::New() {
  std::shared_ptr<clsNrvSwOxaAddIn> object(new clsNrvSwOxaAddIn(), [](clsNrvSwOxaAddIn* self) {
    // The stop logs and writes files: an error there must not escape a release.
    try {
      self->Terminate();
    } catch (...) {
      Err().SetFromCurrentException();
      CentralErrorHandler(kClsNrvSwOxaAddIn_Name, "Class_Terminate");
    }
    delete self;
  });
  // Initialize runs once the deleter is in place, so an exception from Start still leads to
  // Terminate and delete.
  object->Initialize();
  return object;
}

void clsNrvSwOxaAddIn::Initialize() {
  // With two objects A and B, B finds ThisApp set and keeps startedApp_ false, so the end of B
  // leaves the application running.
  if (ThisApp) return;
  startedApp_ = true;
  ThisApp = std::make_shared<clsApp>();
  ThisApp->Start();
}

void clsNrvSwOxaAddIn::Terminate() {
  if (!startedApp_ || !ThisApp) return;
  ThisApp->Finish();
  ThisApp = nullptr;
}

bool clsNrvSwOxaAddIn::ConnectToNRV(ObjectRef& ThisNRV) {
  // Only the library's own connection objects come here (the call class and the add-in manager).
  auto connection = std::dynamic_pointer_cast<INRV4CAD3D>(ThisNRV);
  // A null reference passes this check and clears the stored connection below, with False as the
  // answer; only a foreign object raises the type mismatch.
  if (ThisNRV && !connection) platform::automation::Raise(platform::automation::err::kTypeMismatch);
  gNRV4CAD3D = connection;
  if (!gNRV4CAD3D) return false;
  gNrvEventListener = detail::NewNrvEventListener(gNRV4CAD3D);
  ThisApp->EDM_OnConnection();
  return true;
}

bool clsNrvSwOxaAddIn::DisconnectFromNRV() {
  if (gNRV4CAD3D) {
    gNRV4CAD3D->Finish();
    gNRV4CAD3D = nullptr;
  }
  gNrvEventListener = nullptr;
  return false;
}

std::int32_t clsNrvSwOxaAddIn::CallBackAddIn(std::string& CallbackFn, Variant& Args) {
  if (!ThisApp) return 0;
  return ThisApp->EDM_OnCallBack(CallbackFn, Args);
}

void* clsNrvSwOxaAddIn::QueryInterface(const platform::automation::Guid& iid) {
  // The cast selects the NrvAddIn base inside this object; a plain void pointer to the object
  // could carry another address.
  if (iid == NrvAddIn::kIid) return static_cast<NrvAddIn*>(this);
  return AutomationObject::QueryInterface(iid);
}

const platform::automation::MemberTable& clsNrvSwOxaAddIn::Members() const {
  static const platform::automation::MemberTable table(kClsNrvSwOxaAddIn_Name);
  return table;
}

}  // namespace nrvsw
