/*
 * Creates the shared NrvSeams table on first use and keeps it.
 */
#include "nrv/NrvSeams.h"

namespace nrvsw {

NrvSeams& TheNrvSeams() {
  static auto* table = new NrvSeams();
  return *table;
}

}  // namespace nrvsw
