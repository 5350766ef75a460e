/*
 * Carries out the runtime's file statements by passing them to TheDisk and adding what belongs to
 * the runtime. That is the state of a running Dir search, the refusal to touch files open under a
 * number, and the conversion of times and attribute bits. Refusals are raised before the disk call
 * they guard. The Dir search is one shared object, so a new search replaces the one in progress.
 */
#include "platform/win/FileStatements.h"

#include <vector>

#include "platform/automation/Clock.h"
#include "platform/automation/Error.h"
#include "platform/automation/OleDate.h"
#include "platform/win/Disk.h"
#include "platform/win/DiskState.h"
#include "platform/win/NumberedFiles.h"
#include "platform/win/WindowsPath.h"

namespace platform::win {

using namespace automation::err;
using automation::Raise;
using automation::RuntimeError;

namespace {

struct DirSearch {
  bool running = false;
  std::vector<std::string> names;
  std::size_t next = 0;
};

DirSearch& Search() {
  static auto* search = new DirSearch;  // never destroyed
  return *search;
}

// Folder, hidden and system entries are left out unless their bit is asked for; read-only and
// archive never exclude. An entry with bits 34 (hidden and archive) fails for 0 and passes for 2.
// Asking for folders adds them to the files rather than listing them alone.
bool Wanted(const DiskEntry& entry, std::int32_t attributes) {
  if ((entry.attributes & attr::kDirectory) && !(attributes & vbattr::kDirectory)) return false;
  if ((entry.attributes & attr::kHidden) && !(attributes & vbattr::kHidden)) return false;
  if ((entry.attributes & attr::kSystem) && !(attributes & vbattr::kSystem)) return false;
  return true;
}

void RefuseIfOpen(std::string_view path) {
  if (IsPathOpen(path)) Raise(kFileAlreadyOpen);
}

bool LastNameHasWildcards(std::string_view path) {
  std::size_t slash = path.find_last_of("\\/");
  return HasWildcards(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::string Dir(std::string_view pattern, std::int32_t attributes) {
  DirSearch& search = Search();
  // Cleared before listing, so an error that leaves this function also leaves no search running.
  search = {};
  std::vector<DiskEntry> entries;
  try {
    entries = TheDisk().List(pattern, (attributes & vbattr::kDirectory) != 0);
  } catch (const RuntimeError& error) {
    if (error.Number() != kPathNotFound) throw;  // an unknown share lists nothing
  }
  for (const auto& entry : entries) {
    if (Wanted(entry, attributes)) search.names.push_back(entry.name);
  }
  search.running = true;
  return Dir();
}

// The call that runs past the last name returns "" and ends the search; the one after it raises. A
// search that matched nothing is therefore already over when Dir(pattern) returns.
std::string Dir() {
  DirSearch& search = Search();
  if (!search.running) Raise(kInvalidProcedureCall);
  if (search.next >= search.names.size()) {
    search.running = false;
    return {};
  }
  return search.names[search.next++];
}

void MkDir(std::string_view path) { TheDisk().MakeDirectory(path); }

void RmDir(std::string_view path) { TheDisk().RemoveDirectory(path); }

// Without wildcards in the last name this deletes one file and leaves a missing one to DeleteFile.
// With them, the matches are collected before the first deletion.
void Kill(std::string_view pathPattern) {
  if (!LastNameHasWildcards(pathPattern)) {
    RefuseIfOpen(pathPattern);
    TheDisk().DeleteFile(pathPattern);
    return;
  }
  std::string folder = detail::MakeFull(pathPattern, true).Parent().ToString();
  // A drive's root already ends in a backslash, "C:\", while a deeper folder such as "C:\Work"
  // does not.
  if (folder.back() != '\\') folder += '\\';
  std::vector<std::string> matches;
  // Hidden and system files and folders are passed over, so a pattern that fits only those raises
  // file not found.
  for (const auto& entry : TheDisk().List(pathPattern)) {
    if (Wanted(entry, vbattr::kNormal)) matches.push_back(folder + entry.name);
  }
  if (matches.empty()) Raise(kFileNotFound);
  for (const auto& file : matches) {
    // Checked file by file: an open file stops the loop, and the matches before it are already
    // deleted.
    RefuseIfOpen(file);
    TheDisk().DeleteFile(file);
  }
}

void FileCopy(std::string_view source, std::string_view target) {
  // Windows' sharing rules hold inside one process too: a file this runtime writes is not copied.
  if (IsPathOpen(source, true)) Raise(kPermissionDenied);
  if (TheDisk().Exists(target) && IsPathOpen(target)) Raise(kPermissionDenied);
  TheDisk().CopyFile(source, target);
}

void Name(std::string_view source, std::string_view target) {
  // A missing source skips the open check and is left to Move.
  if (TheDisk().Exists(source)) RefuseIfOpen(source);
  TheDisk().Move(source, target);
}

std::int64_t FileLen(std::string_view path) { return TheDisk().Length(path); }

double FileDateTime(std::string_view path) {
  std::int64_t utc = TheDisk().LastWriteUtcMicros(path);
  std::int64_t local = utc + std::int64_t{automation::TimeZoneOffsetMinutes()} * 60'000'000;
  // The double modulo also rounds times before the epoch down: for -1,500,000 the remainder
  // becomes 500,000 and the result is -2,000,000.
  local -=
      ((local % 1'000'000) + 1'000'000) % 1'000'000;  // whole seconds, as the runtime shows them
  return automation::OleDateFromMicros(local);
}

std::int32_t GetAttr(std::string_view path) {
  std::int32_t bits = TheDisk().Attributes(path);
  if (bits == attr::kInvalid) {
    // Called only for the error it raises; the length is not used.
    TheDisk().Length(path);  // raises 53 or 76 as the case is
    Raise(kFileNotFound);
  }
  // Drops the normal bit, so 128 becomes 0, while 33 (read-only and archive) stays 33.
  return bits & 0x3F;  // the runtime's attribute values; a plain file is 0
}

void SetAttr(std::string_view path, std::int32_t attributes) {
  if (TheDisk().Exists(path)) RefuseIfOpen(path);
  TheDisk().SetAttributes(path, attributes);
}

// Only the first character counts, so "D:\x" asks for drive D.
std::string CurDir(std::string_view drive) {
  if (drive.empty()) return TheDisk().CurrentDirectory();
  return TheDisk().CurrentDirectoryOf(drive.front());
}

void ChDir(std::string_view path) { TheDisk().ChangeDirectory(path); }

void ChDrive(std::string_view drive) {
  if (drive.empty()) return;
  TheDisk().ChangeDrive(drive.front());
}

}  // namespace platform::win
