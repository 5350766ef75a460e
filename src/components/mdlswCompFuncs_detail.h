#pragma once
// What the component procedures share.
#include "foundation/ProcScope.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr const char* kCompFuncsModule = "mdlswCompFuncs";

// The object of a variant; null for anything else.
inline platform::automation::ObjectRef ObjectIn(const platform::automation::Variant& value) {
  return value.IsObject() ? value.AsObject() : nullptr;
}

// Runs one step of a procedure that reports an error and goes on with its next step.
template <typename Step>
void ReportedStep(ProcScope& scope, Step step) {
  try {
    step();
  } catch (...) {
    scope.ReportError();
  }
}

}  // namespace nrvsw::detail
