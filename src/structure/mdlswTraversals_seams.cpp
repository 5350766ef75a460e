/*
 * Keeps one table of traversal routines, built on first use and never destroyed.
 */
#include "structure/mdlswTraversals_seams.h"

namespace nrvsw {

TraversalSeams& TheTraversalSeams() {
  static auto* table = new TraversalSeams();
  return *table;
}

}  // namespace nrvsw
