#pragma once
// Raising the runtime's file errors with the matching Windows code as the last system error, so
// that the Windows-style calls can report the same failure through GetLastError.
#include <cstdint>

namespace platform::win::detail {

[[noreturn]] void RaiseDiskError(std::int32_t runtimeNumber, std::int32_t windowsCode);

}  // namespace platform::win::detail
