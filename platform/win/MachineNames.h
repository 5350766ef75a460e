#pragma once
// The computer's and the user's name as Windows hands them out (GetComputerNameA, GetUserNameA),
// taken from the machine settings. Both fill the start of the caller's buffer and fail with the
// thread's last error set, as the Windows calls do.
#include <cstdint>
#include <string>

namespace platform::win {

// `size` is the buffer's size in characters. On success writes the name and a NUL into the
// buffer, sets `size` to the name's length and returns non-zero. When the buffer is too small,
// fails with ERROR_BUFFER_OVERFLOW (111) and sets `size` to the size needed; without a mounted
// machine fails with ERROR_NOT_READY (21).
std::int32_t GetComputerNameA(std::string& buffer, std::uint32_t& size);
// As above, but `size` counts the NUL on success, and a small buffer fails with
// ERROR_INSUFFICIENT_BUFFER (122).
std::int32_t GetUserNameA(std::string& buffer, std::uint32_t& size);

}  // namespace platform::win
