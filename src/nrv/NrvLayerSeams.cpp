/*
 * Creates each seam table on first call, so slots can be filled while the library loads, whatever
 * the initialization order.
 */
#include "nrv/NrvLayerSeams.h"

namespace nrvsw {

NrvCallLayerSeams& TheNrvCallLayer() {
  static auto* table = new NrvCallLayerSeams;
  return *table;
}

NrvRecordSeams& TheNrvRecordFuncs() {
  static auto* table = new NrvRecordSeams;
  return *table;
}

}  // namespace nrvsw
