/*
 * Supplies the Norvane-side library's identity texts, likewise built once.
 */
#include "foundation/library_identity.h"

namespace nrvsw {

const LibraryIdentity& ThisLibrary() {
  static const LibraryIdentity identity{"NrvSldWorks", "NrvSW-ErrLog", "NrvSldWorks"};
  return identity;
}

}  // namespace nrvsw
