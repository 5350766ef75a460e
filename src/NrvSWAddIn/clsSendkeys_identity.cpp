/*
 * Supplies the class id of clsSendkeys as one constant, parsed at compile time.
 */
#include "print/clsSendkeys.h"

namespace nrvsw {

const platform::automation::Guid& clsSendkeysClsid() {
  static constexpr platform::automation::Guid clsid =
      platform::automation::Guid::Literal("{8C4F1E27-5D93-4A06-B7E2-31F9A0C65D14}");
  return clsid;
}

}  // namespace nrvsw
