/*
 * Fills the version record from the machine settings, combined with a platform family and a
 * failure switch that are held here and can be set or reset. The query checks the record size,
 * then the switch, and sets the last error in both cases without touching the record. Only after
 * that does it read the settings, so a change to them shows in the next call.
 */
#include "platform/win/OsVersion.h"

#include "platform/win/Disk.h"
#include "platform/win/WinError.h"

namespace platform::win {
namespace {

struct VersionState {
  std::uint32_t platformId = VER_PLATFORM_WIN32_NT;
  bool fails = false;
};

VersionState& State() {
  static VersionState* state = new VersionState;  // never destroyed
  return *state;
}

}  // namespace

std::int32_t GetVersionExA(OsVersionInfoA& info) {
  if (info.dwOSVersionInfoSize != 148 && info.dwOSVersionInfoSize != 156) {
    SetLastError(winerr::kInsufficientBuffer);
    return 0;
  }
  if (State().fails) {
    SetLastError(winerr::kInvalidParameter);
    return 0;
  }
  const auto& settings = TheDisk().Settings();
  int major = 0, minor = 0, build = 0;
  settings.VersionNumbers(major, minor, build);
  info.dwMajorVersion = static_cast<std::uint32_t>(major);
  info.dwMinorVersion = static_cast<std::uint32_t>(minor);
  // For the 9x family, version 4.10 with build 2222 is packed below as 0x040A08AE; NT reports the
  // plain 2222.
  info.dwPlatformId = State().platformId;
  // The 9x family keeps the version in the high word of the build number.
  info.dwBuildNumber = info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS
                           ? (static_cast<std::uint32_t>(major) << 24) |
                                 (static_cast<std::uint32_t>(minor) << 16) |
                                 (static_cast<std::uint32_t>(build) & 0xFFFF)
                           : static_cast<std::uint32_t>(build);
  info.szCSDVersion = settings.servicePack.substr(0, 127);
  return 1;
}

void SetWindowsPlatformId(std::uint32_t platformId) { State().platformId = platformId; }
void SetVersionQueryFails(bool fails) { State().fails = fails; }
void ResetOsVersion() { State() = VersionState{}; }

}  // namespace platform::win
