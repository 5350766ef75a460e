/*
 * Supplies the add-in library's identity texts from one object built on the first call.
 */
#include "foundation/library_identity.h"

namespace nrvsw {

const LibraryIdentity& ThisLibrary() {
  static const LibraryIdentity identity{"NrvSWAddIn", "NrvSW-AddIn-ErrLog", "NrvSWAddIn"};
  return identity;
}

}  // namespace nrvsw
