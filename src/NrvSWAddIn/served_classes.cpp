#include "served_classes.h"

#include "NrvSWAddIn/clsSW4NRV.h"
#include "gui/mdlswGUI.h"

namespace nrvsw {

platform::automation::ObjectRef NewServedObject(std::string_view clsid) {
  InstallGuiCallback();
  if (clsid == kClsSW4NRV_Guid.ToString()) return clsSW4NRV::New();
  return nullptr;
}

}  // namespace nrvsw
