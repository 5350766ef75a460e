#include "foundation/served_classes.h"

#include "NrvSldWorks/clsNrvSwOxaAddIn.h"
#include "nrvaddin/ClsNrvSW.h"
#include "nrvaddin/NrvAddInClass.h"
#include "nrvaddin/OxaAddInMgr.h"
#include "print/clsSendkeys.h"

namespace nrvsw {

// The Norvane side fills no entry of its own: the shared installs cover it.
void InstallOwnClasses() {}

platform::automation::ObjectRef NewServedObject(std::string_view clsid) {
  if (clsid == kClsNrvSwOxaAddIn_CLSID.ToString()) return clsNrvSwOxaAddIn::New();
  if (clsid == kClsNrvSW_CLSID.ToString()) return ClsNrvSW::New();
  if (clsid == kOxaAddInMgr_CLSID.ToString()) return OxaAddInMgr::New();
  if (clsid == kNrvAddInClass_CLSID.ToString()) return std::make_shared<NrvAddInClass>();
  if (clsid == clsSendkeysClsid().ToString()) return clsSendkeys::New();
  return nullptr;
}

}  // namespace nrvsw
