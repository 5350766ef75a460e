#pragma once
// The number of the run-time error that a step raises, 0 when it raises none.
#include <functional>

namespace nrvtest {

int ErrorOf(const std::function<void()>& step);

}  // namespace nrvtest
