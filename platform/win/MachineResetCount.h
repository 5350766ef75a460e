#pragma once
// How many times the machine was reset (ResetMachine). A table kept outside the machine's own (the
// libraries that the class registry loaded) compares it with the count it saw, to learn that the
// world it served is gone.
#include <cstdint>

namespace platform::win {

std::uint64_t MachineResetCount();

}  // namespace platform::win
