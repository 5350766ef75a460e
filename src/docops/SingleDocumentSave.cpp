/*
 * Hands out the one seam table, created on first call and never destroyed.
 */
#include "docops/SingleDocumentSave.h"

#include "foundation/Seam.h"

namespace nrvsw {

DocOpsSeams& TheDocOpsSeams() {
  static auto* table = new DocOpsSeams();
  return *table;
}

}  // namespace nrvsw
