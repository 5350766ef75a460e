#pragma once
// The handle types of the simulated Windows services. Handles are small numbers handed out by the
// tables that own them; a window procedure or timer procedure is the address of a function.
#include <cstdint>

namespace platform::win {

using Hwnd = std::int32_t;          // a window; 0 is none
using HModule = std::int32_t;       // a module's load address in its process; 0 is none
using KernelHandle = std::int32_t;  // a process or snapshot handle; 0 is none (null handle)

// The exit code a process reports while it is still running (STILL_ACTIVE).
inline constexpr std::uint32_t kStillActive = 259;

}  // namespace platform::win
