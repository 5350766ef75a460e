#pragma once
// GetVersionExA over the machine settings: major, minor and build number from "WindowsVersion",
// the service-pack text from "ServicePack". The settings hold no platform family, so the machine
// reports the NT family unless a test sets another (the 9x family shares version 4.x with NT 4.0).
#include <cstdint>
#include <string>

namespace platform::win {

inline constexpr std::uint32_t VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr std::uint32_t VER_PLATFORM_WIN32_NT = 2;

struct OsVersionInfoA {
  std::uint32_t dwOSVersionInfoSize = 0;  // 148 (or 156 for the extended record) before the call
  std::uint32_t dwMajorVersion = 0;
  std::uint32_t dwMinorVersion = 0;
  std::uint32_t dwBuildNumber = 0;
  std::uint32_t dwPlatformId = 0;
  std::string szCSDVersion;  // the service-pack text (at most 127 characters)
};

// Fills the record and returns non-zero; 0 for a record size it does not know or while a test
// makes the query fail.
std::int32_t GetVersionExA(OsVersionInfoA& info);

// The machine's platform family (VER_PLATFORM_WIN32_NT unless set).
void SetWindowsPlatformId(std::uint32_t platformId);
void SetVersionQueryFails(bool fails);
// Back to the NT family and a working query.
void ResetOsVersion();

}  // namespace platform::win
