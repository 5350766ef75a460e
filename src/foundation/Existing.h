#pragma once
// The object behind a reference that must exist; error 91 (object variable not set) when it is
// Nothing, as a call on Nothing raises in the runtime.
#include <memory>

#include "platform/automation/Error.h"

namespace nrvsw {

template <typename T>
T& Existing(const std::shared_ptr<T>& object) {
  if (!object) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return *object;
}

}  // namespace nrvsw
