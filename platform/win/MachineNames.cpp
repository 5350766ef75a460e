/*
 * Hands out the computer and user name from the settings of the mounted machine. Both calls go
 * through one helper, which checks for a mounted disk, then for room, and only then touches the
 * buffer. They differ in the error for a small buffer and in whether the size returned counts the
 * NUL.
 */
#include "platform/win/MachineNames.h"

#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/WinError.h"

namespace platform::win {

namespace {
constexpr std::int32_t kErrorBufferOverflow = 111;

// Writes the ANSI name and a NUL into the buffer's start, as the "A" calls fill a buffer.
void Fill(std::string& buffer, const std::string& name) {
  if (buffer.size() < name.size() + 1) buffer.resize(name.size() + 1, ' ');
  buffer.replace(0, name.size(), name);
  buffer[name.size()] = '\0';
}

std::int32_t Answer(const std::string& utf8Name, std::string& buffer, std::uint32_t& size,
                    bool sizeCountsNul, std::int32_t tooSmallError) {
  if (!TheDisk().IsMounted()) {
    SetLastError(winerr::kNotReady);
    return 0;
  }
  const std::string name = automation::FromWindows1252(automation::ToWindows1252(utf8Name));
  const auto needed = static_cast<std::uint32_t>(automation::ToWindows1252(utf8Name).size() + 1);
  // The needed size is stored even on failure, so that the caller can enlarge the buffer and call
  // again.
  if (size < needed) {
    size = needed;
    SetLastError(tooSmallError);
    return 0;
  }
  Fill(buffer, name);
  // For "WS-CAD01" `needed` is 9: the computer name call reports 8, while the user name call would
  // report 9.
  size = sizeCountsNul ? needed : needed - 1;
  return 1;
}
}  // namespace

std::int32_t GetComputerNameA(std::string& buffer, std::uint32_t& size) {
  return Answer(TheDisk().Settings().computerName, buffer, size, false, kErrorBufferOverflow);
}

std::int32_t GetUserNameA(std::string& buffer, std::uint32_t& size) {
  return Answer(TheDisk().Settings().userName, buffer, size, true, winerr::kInsufficientBuffer);
}

}  // namespace platform::win
