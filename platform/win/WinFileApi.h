#pragma once
// Windows' file and drive calls (the ANSI forms) over the machine's disk. They return failure and
// leave the reason as the thread's last error (WinError.h) instead of raising. Texts are converted
// to the ANSI code page on the way in, as the "A" calls do, so a character that Windows-1252 lacks
// arrives as "?" (an invalid name).
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::win {

// Attributes, or -1 (INVALID_FILE_ATTRIBUTES) with the last error 2, 3 or 123.
std::int32_t GetFileAttributesA(std::string_view fileName);
// Non-zero on success.
std::int32_t SetFileAttributesA(std::string_view fileName, std::int32_t attributes);

// Bit 0 for A:, bit 1 for B:, ...
std::uint32_t GetLogicalDrives();
// Writes "C:\<NUL>D:\<NUL><NUL>" into the first characters of `buffer` (grown to `bufferLength`
// when shorter) and returns its length without the final NUL; when `bufferLength` is too small,
// writes nothing and returns the length needed with the final NUL.
std::uint32_t GetLogicalDriveStringsA(std::uint32_t bufferLength, std::string& buffer);
// The type of the drive whose root is given ("C:\"); NoRootDir for an unknown drive.
std::int32_t GetDriveTypeA(std::string_view rootPathName);

std::int32_t SetCurrentDirectoryA(std::string_view pathName);
// The current folder (no buffer games: the text itself).
std::string GetCurrentDirectoryA();

std::int32_t CreateDirectoryA(std::string_view pathName);
std::int32_t RemoveDirectoryA(std::string_view pathName);
std::int32_t DeleteFileA(std::string_view fileName);
std::int32_t CopyFileA(std::string_view existingFileName, std::string_view newFileName,
                       bool failIfExists);
std::int32_t MoveFileA(std::string_view existingFileName, std::string_view newFileName);

}  // namespace platform::win
