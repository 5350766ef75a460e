#pragma once
// The runtime's file statements and functions over the machine's disk, with the runtime's errors:
// Dir, MkDir, RmDir, Kill, FileCopy, Name, FileLen, FileDateTime, GetAttr, SetAttr, CurDir, ChDir,
// ChDrive. Kill, Name and SetAttr of a file this runtime has open under a number raise 55; FileCopy
// of a file it writes raises 70, as Windows' sharing rules hold inside one process too.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::win {

// The runtime's attribute arguments of Dir.
namespace vbattr {
inline constexpr std::int32_t kNormal = 0;
inline constexpr std::int32_t kReadOnly = 1;
inline constexpr std::int32_t kHidden = 2;
inline constexpr std::int32_t kSystem = 4;
inline constexpr std::int32_t kVolume = 8;
inline constexpr std::int32_t kDirectory = 16;
inline constexpr std::int32_t kArchive = 32;
}  // namespace vbattr

// Dir(pattern, attributes): the first matching name (files; hidden, system and folders only when
// asked for), "" when none. Sorted by name without regard to case.
std::string Dir(std::string_view pattern, std::int32_t attributes = vbattr::kNormal);
// Dir(): the next name of the last search, "" at its end; raises 5 when no search is running.
std::string Dir();

void MkDir(std::string_view path);
void RmDir(std::string_view path);
// Deletes files; the last name may hold wildcards. Raises 53 when nothing matches.
void Kill(std::string_view pathPattern);
void FileCopy(std::string_view source, std::string_view target);
// Name source As target.
void Name(std::string_view source, std::string_view target);
std::int64_t FileLen(std::string_view path);
// The last-write time as a local OLE date.
double FileDateTime(std::string_view path);
std::int32_t GetAttr(std::string_view path);
void SetAttr(std::string_view path, std::int32_t attributes);
// CurDir(drive): the current folder of the drive ("" = the current drive).
std::string CurDir(std::string_view drive = {});
void ChDir(std::string_view path);
// ChDrive: the first letter of the text; "" does nothing.
void ChDrive(std::string_view drive);

}  // namespace platform::win
