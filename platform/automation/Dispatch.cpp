/*
 * Supplies the fallbacks for automation objects: a class that overrides nothing is named "Object",
 * offers no interface and answers late-bound calls with error 438.
 */
#include "platform/automation/Dispatch.h"

#include "platform/automation/Error.h"

namespace platform::automation {

Dispatch::~Dispatch() = default;

std::string Dispatch::TypeName() const { return "Object"; }

void* Dispatch::QueryInterface(const Guid&) { return nullptr; }

Variant Dispatch::Invoke(std::string_view, InvokeKind, Args&) {
  Raise(err::kObjectDoesNotSupportProperty);
}

Variant Dispatch::InvokeByDispId(std::int32_t, InvokeKind, Args&) {
  Raise(err::kObjectDoesNotSupportProperty);
}

}  // namespace platform::automation
