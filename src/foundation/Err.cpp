/*
 * Hands out one ErrObject, created on first use and never destroyed.
 */
#include "foundation/Err.h"

namespace nrvsw {

platform::automation::ErrObject& Err() {
  static auto* err = new platform::automation::ErrObject();
  return *err;
}

}  // namespace nrvsw
