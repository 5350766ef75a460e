/*
 * Keeps the last error in a thread-local variable that starts at kSuccess in each thread.
 */
#include "platform/win/WinError.h"

namespace platform::win {

namespace {
thread_local std::int32_t tLastError = winerr::kSuccess;
}

std::int32_t GetLastError() { return tLastError; }
void SetLastError(std::int32_t code) { tLastError = code; }

}  // namespace platform::win
