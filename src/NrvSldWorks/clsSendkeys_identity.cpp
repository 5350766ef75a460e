/*
 * Gives clsSendkeys its class identifier in this library, a compile-time constant returned by
 * reference.
 */
#include "print/clsSendkeys.h"

namespace nrvsw {

const platform::automation::Guid& clsSendkeysClsid() {
  static constexpr platform::automation::Guid clsid =
      platform::automation::Guid::Literal("{E19B6A52-07C4-4D38-9F5A-6B2D83E1C079}");
  return clsid;
}

}  // namespace nrvsw
