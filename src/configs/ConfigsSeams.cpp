/*
 * Creates the one seam table on first use and never deletes it, so it stays usable during
 * shutdown.
 */
#include "configs/ConfigsSeams.h"

namespace nrvsw {

ConfigsSeams& TheConfigsSeams() {
  static auto* table = new ConfigsSeams();
  return *table;
}

}  // namespace nrvsw
