/*
 * Wraps an object for a caller in another simulated process, so that its late-bound calls run in
 * the owner's call context. ForCaller decides whether a wrapper is needed; the overrides then
 * enter that context and forward to the target.
 */
#include "platform/com/ProcessProxy.h"

#include "platform/automation/Events.h"

namespace platform::com {

using automation::Args;
using automation::InvokeKind;
using automation::ObjectRef;
using automation::Variant;

ObjectRef ProcessProxy::ForCaller(const ObjectRef& object, std::int32_t ownerProcess,
                                  std::int32_t callerProcess) {
  // Process 0 on either side means no crossing: owner 0 and caller 7 give the bare object, owner 3
  // and caller 7 a proxy.
  if (!object || ownerProcess == 0 || callerProcess == 0 || ownerProcess == callerProcess) {
    return object;
  }
  if (automation::Query<ProcessProxy>(object)) return object;
  return ObjectRef(new ProcessProxy(object, ownerProcess));
}

std::string ProcessProxy::TypeName() const {
  // Named so that it lives until the target has returned; an unnamed temporary would be destroyed
  // before the call.
  const auto inOwner = automation::EnterCallContext(owner_);
  return target_->TypeName();
}

void* ProcessProxy::QueryInterface(const automation::Guid& iid) {
  if (iid == kIid) return this;
  // A listener connects from its own process; the connection point remembers it.
  if (iid == automation::ConnectionPoints::kIid) return target_->QueryInterface(iid);
  return nullptr;
}

Variant ProcessProxy::Invoke(std::string_view name, InvokeKind kind, Args& args) {
  const auto inOwner = automation::EnterCallContext(owner_);
  return target_->Invoke(name, kind, args);
}

Variant ProcessProxy::InvokeByDispId(std::int32_t dispId, InvokeKind kind, Args& args) {
  const auto inOwner = automation::EnterCallContext(owner_);
  return target_->InvokeByDispId(dispId, kind, args);
}

}  // namespace platform::com
