/*
 * Holds the process-wide table of function slots and makes a Document Manager object through it,
 * raising an error while that slot is empty.
 */
#include "session/SessionFunctionSeams.h"

#include "platform/automation/Error.h"

namespace nrvsw {

SessionFunctionSeams& TheSessionFunctionSeams() {
  // Never deleted, so the slots stay usable while other static objects are destroyed at exit.
  static auto* neighbours = new SessionFunctionSeams();
  return *neighbours;
}

namespace detail {

platform::automation::ObjectRef NewSwDocMgr() {
  const auto& slot = TheSessionFunctionSeams().NewSwDocMgr;
  if (!slot) platform::automation::Raise(platform::automation::err::kCannotCreateObject);
  return slot();
}

}  // namespace detail
}  // namespace nrvsw
