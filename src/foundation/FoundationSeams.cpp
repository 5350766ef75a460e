/*
 * Hands out one FoundationSeams table, created on first use and never destroyed.
 */
#include "foundation/FoundationSeams.h"

namespace nrvsw {

FoundationSeams& TheFoundationSeams() {
  static auto* table = new FoundationSeams();
  return *table;
}

}  // namespace nrvsw
