#include "session/SessionNeighbours.h"

#include "platform/automation/Error.h"

namespace nrvsw {

SessionNeighbours& TheSessionNeighbours() {
  static auto* neighbours = new SessionNeighbours();
  return *neighbours;
}

namespace detail {

void RaiseEmptySessionSlot(const char* procedure) {
  platform::automation::RaiseNotSupported("clsSldWorks4EDM", procedure);
}

platform::automation::ObjectRef NewSwDocMgr() {
  const auto& slot = TheSessionNeighbours().NewSwDocMgr;
  if (!slot) platform::automation::Raise(platform::automation::err::kCannotCreateObject);
  return slot();
}

}  // namespace detail
}  // namespace nrvsw
