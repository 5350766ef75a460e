/*
 * Creates the one table of document operations on first call, so filling slots during static
 * initialisation works, and never deletes it.
 */
#include "session/DocOperationSeams.h"

namespace nrvsw {

DocOperationSeams& TheDocOperations() {
  static auto* slots = new DocOperationSeams();
  return *slots;
}

}  // namespace nrvsw
