/*
 * Runs the step and turns a RuntimeError into its number; exceptions of other types pass through.
 */
#include "support/error_of.h"

#include "platform/automation/Error.h"

namespace nrvtest {

int ErrorOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const platform::automation::RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace nrvtest
