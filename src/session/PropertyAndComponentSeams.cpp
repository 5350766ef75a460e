/*
 * Creates the one table of property and component procedures on first call, shares it with every
 * caller and never deletes it.
 */
#include "session/PropertyAndComponentSeams.h"

namespace nrvsw {

PropertyAndComponentSeams& ThePropertyAndComponentSeams() {
  static auto* slots = new PropertyAndComponentSeams();
  return *slots;
}

}  // namespace nrvsw
