#include "session/mdlswFuncCalls_filerows_slots.h"

#include "platform/automation/Error.h"

namespace nrvsw {

FileRowNeighbours& TheFileRowNeighbours() {
  static auto* neighbours = new FileRowNeighbours();
  return *neighbours;
}

namespace detail {

void RaiseEmptyFileRowSlot(const char* procedure) {
  platform::automation::RaiseNotSupported("mdlswFuncCalls", procedure);
}

}  // namespace detail
}  // namespace nrvsw
