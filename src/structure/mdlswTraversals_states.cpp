// The component state tests of the traversal.
#include "foundation/ProcScope.h"
#include "structure/mdlswTraversals.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw {

namespace {
// Takes a plain function pointer, so the lambdas handed in must capture nothing. The result has to
// reach the scope before the return ends it.
bool StateTest(const char* proc, const char* result, std::int32_t state,
               bool (*test)(std::int32_t)) {
  ProcScope scope(detail::kTraversalsModule, proc, {{"ChildSuppression", state}});
  const bool found = test(state);
  scope.Var(result, found);
  return found;
}
}  // namespace

bool SW_IsSuppressed(std::int32_t SuppressionState) {
  return StateTest("SW_IsSuppressed", "IsSuppressedComponent", SuppressionState,
                   [](std::int32_t s) { return s == 0; });
}

// States 1 and 4 both count; 0, 2 and 3 do not. Since 0 belongs to SW_IsSuppressed alone, no state
// passes both tests.
bool SW_IsLightweight(std::int32_t SuppressionState) {
  return StateTest("SW_IsLightweight", "IsLightweightComponent", SuppressionState,
                   [](std::int32_t s) { return s == 1 || s == 4; });
}

}  // namespace nrvsw
