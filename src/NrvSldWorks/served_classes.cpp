#include "served_classes.h"

#include "NrvSldWorks/clsNrvSwOxaAddIn.h"

namespace nrvsw {

platform::automation::ObjectRef NewServedObject(std::string_view clsid) {
  if (clsid == kClsNrvSwOxaAddIn_CLSID.ToString()) return clsNrvSwOxaAddIn::New();
  return nullptr;
}

}  // namespace nrvsw
