/*
 * Gives the three queue members default bodies that raise, so a sink without a queue need not
 * override them.
 */
#include "session/ISwEventSink.h"

#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::RaiseNotSupported;
using platform::automation::Variant;

void ISwEventSink::SetStoredConfigChanges(const ObjectRef&, const Variant&) {
  RaiseNotSupported("clsSwEvents", "StoredConfigChanges");
}

Variant ISwEventSink::StoredConfigChanges(const ObjectRef&) {
  // Raising leaves the function, so no Variant is returned; reading and writing report the same
  // member name.
  RaiseNotSupported("clsSwEvents", "StoredConfigChanges");
}

void ISwEventSink::ClearStoredConfigChanges(const ObjectRef&) {
  RaiseNotSupported("clsSwEvents", "ClearStoredConfigChanges");
}

}  // namespace nrvsw
