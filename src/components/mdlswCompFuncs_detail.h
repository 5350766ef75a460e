#pragma once
// What the component procedures share.
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"

namespace nrvsw::detail {

inline constexpr char kCompFuncsModule[] = "mdlswCompFuncs";

using platform::automation::ObjectIn;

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
