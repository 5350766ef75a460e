#pragma once
// An object of one simulated process as a caller in another process holds it: every late-bound
// call runs in the owner's process. A typed interface crosses through a typed proxy that the
// interface's declaration provides (QueryAcrossProcesses); the proxy itself offers none.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/automation/CallContext.h"
#include "platform/automation/Dispatch.h"

namespace platform::com {

class ProcessProxy final : public automation::Dispatch {
 public:
  static constexpr automation::Guid kIid =
      automation::Guid::Literal("{5F0C2E91-7B3D-4A68-9E14-C8D27A6B0F53}");

  // The object as held by a caller running in `callerProcess`: a proxy when the object lives in
  // another process, else the object itself. A proxy is never wrapped again.
  static automation::ObjectRef ForCaller(const automation::ObjectRef& object,
                                         std::int32_t ownerProcess, std::int32_t callerProcess);

  const automation::ObjectRef& Target() const { return target_; }
  std::int32_t OwnerProcess() const { return owner_; }

  std::string TypeName() const override;
  void* QueryInterface(const automation::Guid& iid) override;
  automation::Variant Invoke(std::string_view name, automation::InvokeKind kind,
                             automation::Args& args) override;
  automation::Variant InvokeByDispId(std::int32_t dispId, automation::InvokeKind kind,
                                     automation::Args& args) override;

 private:
  ProcessProxy(automation::ObjectRef target, std::int32_t owner)
      : target_(std::move(target)), owner_(owner) {}

  automation::ObjectRef target_;
  std::int32_t owner_;
};

// The interface I of an object that may live in another process: for a proxy, a new TypedProxy
// (constructed from the target's I and the owner process) whose calls run in the owner's process;
// else the object's own interface. Null when the object lacks I.
template <typename I, typename TypedProxy>
std::shared_ptr<I> QueryAcrossProcesses(const automation::ObjectRef& object) {
  if (const auto proxy = automation::Query<ProcessProxy>(object)) {
    auto target = automation::Query<I>(proxy->Target());
    if (!target) return nullptr;
    return std::make_shared<TypedProxy>(std::move(target), proxy->OwnerProcess());
  }
  return automation::Query<I>(object);
}

}  // namespace platform::com
