#include "session/mdlswFuncCalls_filerows_seams.h"

#include "platform/automation/Error.h"

namespace nrvsw {

FileRowSeams& TheFileRowSeams() {
  static auto* neighbours = new FileRowSeams();
  return *neighbours;
}

namespace detail {

void RaiseEmptyFileRowSlot(const char* procedure) {
  platform::automation::RaiseNotSupported("mdlswFuncCalls", procedure);
}

}  // namespace detail
}  // namespace nrvsw
