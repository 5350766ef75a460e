#pragma once
// The few host file-system steps the disk builds on: finding a name without regard to case, file
// times in the machine's clock, and whole-file reads and writes with host failures turned into the
// runtime's errors.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::win::detail {

// The entry of `folder` whose name equals `name` without regard to case (an exact match first),
// found by reading the folder: for a folder that has no index (FolderIndex.h).
std::optional<std::filesystem::path> FindNoCase(const std::filesystem::path& folder,
                                                std::string_view name);

std::int64_t HostLastWriteUtcMicros(const std::filesystem::path& file);
void SetHostLastWriteUtcMicros(const std::filesystem::path& file, std::int64_t utcMicros);
// The machine clock's present moment.
std::int64_t NowUtcMicros();

std::string ReadHostFile(const std::filesystem::path& file);
// Writes (or appends) bytes; a full host disk raises 61, another failure 75.
void WriteHostFile(const std::filesystem::path& file, std::string_view bytes, bool append);

// A host file held open for appending, as a file open for output keeps its handle: each Append is
// one write straight to the file (nothing waits in a buffer, so a crash loses no line), and the
// path is looked up once, when the file opens. Failures raise as WriteHostFile's do.
class HostAppendFile {
 public:
  explicit HostAppendFile(const std::filesystem::path& file);
  ~HostAppendFile();
  HostAppendFile(const HostAppendFile&) = delete;
  HostAppendFile& operator=(const HostAppendFile&) = delete;

  void Append(std::string_view bytes);
  // The file's last-write time, in the machine clock's microseconds. It reaches the host file
  // when the file closes or when any file time of the disk is read or set (HostLastWriteUtcMicros,
  // SetHostLastWriteUtcMicros), so that a write costs one system call, not two.
  void SetLastWriteUtcMicros(std::int64_t utcMicros);
  // Sets a time that waits on the host file.
  void ApplyPendingTime();

 private:
  int fd_ = -1;
  bool timePending_ = false;
  std::int64_t pendingMicros_ = 0;
};

}  // namespace platform::win::detail
