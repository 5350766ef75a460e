#pragma once
// An object whose release runs its terminate step first, as the original runs Class_Terminate when
// the last reference goes: the step is explicit and runs in a deleter that never throws, never in
// a destructor or during static destruction.
#include <memory>

#include "foundation/ErrorSteps.h"

namespace nrvsw {

// Takes ownership of `object`; its `terminate` member runs when the last reference goes. Errors of
// the step are its own to report: the release goes on without them.
template <typename T>
std::shared_ptr<T> WithTerminateStep(T* object, void (T::*terminate)()) {
  return std::shared_ptr<T>(object, [terminate](T* self) noexcept {
    // Nothing may leave a deleter.
    DropError([self, terminate] { (self->*terminate)(); });
    delete self;
  });
}

}  // namespace nrvsw
