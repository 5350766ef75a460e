/*
 * Both functions run a step under a catch-all and report success as a bool; they differ in whether
 * Err learns of the error.
 */
#include "foundation/ErrorSteps.h"

#include "foundation/Err.h"

namespace nrvsw {

bool ResumeNext(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (...) {
    Err().SetFromCurrentException();
    return false;
  }
}

bool DropError(const std::function<void()>& step) noexcept {
  try {
    step();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace nrvsw
