#pragma once
// Windows error codes that the simulated machine's Windows-style calls leave behind, and the
// calling thread's last error (GetLastError / SetLastError).
#include <cstdint>

namespace platform::win {

namespace winerr {
inline constexpr std::int32_t kSuccess = 0;
inline constexpr std::int32_t kFileNotFound = 2;
inline constexpr std::int32_t kPathNotFound = 3;
inline constexpr std::int32_t kAccessDenied = 5;
inline constexpr std::int32_t kInvalidDrive = 15;
inline constexpr std::int32_t kNotSameDevice = 17;
inline constexpr std::int32_t kNoMoreFiles = 18;
inline constexpr std::int32_t kNotReady = 21;
inline constexpr std::int32_t kSharingViolation = 32;
inline constexpr std::int32_t kHandleDiskFull = 39;
inline constexpr std::int32_t kBadNetPath = 53;
inline constexpr std::int32_t kFileExists = 80;
inline constexpr std::int32_t kInvalidParameter = 87;
inline constexpr std::int32_t kInsufficientBuffer = 122;
inline constexpr std::int32_t kInvalidName = 123;
inline constexpr std::int32_t kDirNotEmpty = 145;
inline constexpr std::int32_t kBadPathName = 161;
inline constexpr std::int32_t kAlreadyExists = 183;
inline constexpr std::int32_t kMoreData = 234;
inline constexpr std::int32_t kDirectoryName = 267;
inline constexpr std::int32_t kInvalidPrinterName = 1801;
inline constexpr std::int32_t kNotConnected = 2250;
}  // namespace winerr

// The last error of the calling thread, as Windows keeps it per thread.
std::int32_t GetLastError();
void SetLastError(std::int32_t code);

}  // namespace platform::win
