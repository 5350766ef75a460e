/*
 * Turns disk steps that throw into Windows-style calls that return a result. Paths pass through
 * Ansi and then go to TheDisk() or detail::Resolve. The calls that change something share Call,
 * which maps a RuntimeError to 0 and stores its reason with SetLastError. Success does not reset
 * the last error, so read it only after a failure.
 */
#include "platform/win/WinFileApi.h"

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "platform/win/DiskState.h"
#include "platform/win/WinError.h"

namespace platform::win {

using automation::RuntimeError;

namespace {

// What an "A" call receives: the text after its trip through the ANSI code page.
std::string Ansi(std::string_view text) {
  return automation::FromWindows1252(automation::ToWindows1252(text));
}

// Runs a disk step; failure is 0 with the last error set from the disk's error.
template <class Step>
std::int32_t Call(Step step) {
  // Only RuntimeError becomes a return value; other exceptions pass on to the caller.
  try {
    step();
    return 1;
  } catch (const RuntimeError& error) {
    // An error without a Windows code counts as kAccessDenied, so a failure does not leave an
    // older, unrelated code in place.
    SetLastError(error.LastDllError() != 0 ? error.LastDllError() : winerr::kAccessDenied);
    return 0;
  }
}

}  // namespace

std::int32_t GetFileAttributesA(std::string_view fileName) {
  try {
    detail::Location location = detail::Resolve(Ansi(fileName));
    if (location.Exists()) return detail::AttributesOf(location);
    // Windows tells a missing file in an existing folder (2) from a missing folder (3).
    SetLastError(location.ParentExists() ? winerr::kFileNotFound : winerr::kPathNotFound);
  } catch (const RuntimeError& error) {
    SetLastError(error.LastDllError() != 0 ? error.LastDllError() : winerr::kPathNotFound);
  }
  return attr::kInvalid;
}

std::int32_t SetFileAttributesA(std::string_view fileName, std::int32_t attributes) {
  return Call([&] { TheDisk().SetAttributes(Ansi(fileName), attributes); });
}

std::uint32_t GetLogicalDrives() {
  std::uint32_t mask = 0;
  // Drives C and D give 4 + 8 = 12.
  for (char letter : TheDisk().DriveLetters()) mask |= 1u << (letter - 'A');
  return mask;
}

std::uint32_t GetLogicalDriveStringsA(std::uint32_t bufferLength, std::string& buffer) {
  std::string text;
  for (char letter : TheDisk().DriveLetters()) text += std::string(1, letter) + ":\\" + '\0';
  auto length = static_cast<std::uint32_t>(text.size());
  // Each drive takes four characters, its NUL included. C and D make 8, so a bufferLength of 8
  // returns 9 and writes nothing, while 9 or more writes the list and returns 8.
  if (bufferLength < length + 1) return length + 1;
  if (buffer.size() < bufferLength) buffer.resize(bufferLength, '\0');
  // Overwrites just the list and its final NUL; what follows in the buffer stays.
  buffer.replace(0, text.size() + 1, text + '\0');
  return length;
}

std::int32_t GetDriveTypeA(std::string_view rootPathName) {
  std::string root = rootPathName.empty() ? TheDisk().CurrentDirectory() : Ansi(rootPathName);
  // Only "C:" and "C:\" count as a drive root; a longer path such as "C:\a" falls through to
  // NoRootDir.
  if (root.size() >= 2 && root[1] == ':' &&
      (root.size() == 2 || root == root.substr(0, 2) + "\\")) {
    return static_cast<std::int32_t>(TheDisk().TypeOfDrive(root[0]));
  }
  if (root.rfind("\\\\", 0) == 0) {
    try {
      detail::Location location = detail::Resolve(root);
      // A share counts as a remote drive only when its root itself is named and exists. A path
      // that Resolve rejects is not an error here but ends as NoRootDir.
      if (location.IsRoot() && location.Exists())
        return static_cast<std::int32_t>(DriveType::Remote);
    } catch (const RuntimeError&) {
    }
  }
  return static_cast<std::int32_t>(DriveType::NoRootDir);
}

std::int32_t SetCurrentDirectoryA(std::string_view pathName) {
  return Call([&] { TheDisk().SetCurrentDirectory(Ansi(pathName)); });
}

std::string GetCurrentDirectoryA() { return TheDisk().CurrentDirectory(); }

std::int32_t CreateDirectoryA(std::string_view pathName) {
  return Call([&] { TheDisk().MakeDirectory(Ansi(pathName)); });
}

std::int32_t RemoveDirectoryA(std::string_view pathName) {
  return Call([&] { TheDisk().RemoveDirectory(Ansi(pathName)); });
}

std::int32_t DeleteFileA(std::string_view fileName) {
  return Call([&] { TheDisk().DeleteFile(Ansi(fileName)); });
}

std::int32_t CopyFileA(std::string_view existingFileName, std::string_view newFileName,
                       bool failIfExists) {
  // This probe changes the last error when the target is absent, even if the copy then succeeds.
  if (failIfExists && GetFileAttributesA(newFileName) != attr::kInvalid) {
    SetLastError(winerr::kFileExists);
    return 0;
  }
  return Call([&] { TheDisk().CopyFile(Ansi(existingFileName), Ansi(newFileName)); });
}

std::int32_t MoveFileA(std::string_view existingFileName, std::string_view newFileName) {
  return Call([&] { TheDisk().Move(Ansi(existingFileName), Ansi(newFileName)); });
}

}  // namespace platform::win
