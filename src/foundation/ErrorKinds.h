#pragma once
// Run-time errors that the error handlers answer in a way of their own.
#include <cstdint>

#include "platform/automation/Error.h"

namespace nrvsw {

inline constexpr std::int32_t kErrRpcServerFault = static_cast<std::int32_t>(0x80010105u);
inline constexpr std::int32_t kErrRpcDisconnected = static_cast<std::int32_t>(0x80010108u);
inline constexpr std::int32_t kErrRpcBadStubData = static_cast<std::int32_t>(0x800706F7u);

// Bad file name, file not found, permission denied, path/file access error.
inline bool IsFileError(std::int32_t number) {
  return number == 52 || number == 53 || number == 70 || number == 76;
}

// The CAD server is gone or faulted.
inline bool IsLostServer(std::int32_t number) {
  return number == platform::automation::err::kRemoteServerUnavailable ||
         number == kErrRpcServerFault || number == kErrRpcDisconnected;
}

}  // namespace nrvsw
