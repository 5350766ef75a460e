#pragma once
// The Windows file attribute bits as GetFileAttributes and the runtime's GetAttr report them.
#include <cstdint>

namespace platform::win::attr {
inline constexpr std::int32_t kReadOnly = 1;
inline constexpr std::int32_t kHidden = 2;
inline constexpr std::int32_t kSystem = 4;
inline constexpr std::int32_t kVolume = 8;  // listing only
inline constexpr std::int32_t kDirectory = 16;
inline constexpr std::int32_t kArchive = 32;
inline constexpr std::int32_t kNormal = 128;  // a file with no other bit
// INVALID_FILE_ATTRIBUTES as a signed 32-bit value: the file or folder does not exist.
inline constexpr std::int32_t kInvalid = -1;
// The bits a caller can set; the directory bit comes from what the entry is.
inline constexpr std::int32_t kSettable = kReadOnly | kHidden | kSystem | kArchive;
}  // namespace platform::win::attr
