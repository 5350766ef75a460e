#pragma once
// How the function progress window's operations log and go on: a step whose failure is reported
// under the operation's name before the next step runs, and a line of its own.
#include <functional>

#include "foundation/ProcScope.h"

namespace nrvsw::detail {

inline void Step(ProcScope& scope, const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    scope.ReportError();
  }
}

// One line with the entry and exit bits together, values as they stand.
void SingleLine(const char* proc, const NameValues& values);

}  // namespace nrvsw::detail
