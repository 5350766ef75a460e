#include "platform/win/HostFiles.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/automation/Clock.h"
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/win/DiskErrors.h"
#include "platform/win/WinError.h"

namespace platform::win::detail {

namespace fs = std::filesystem;
using automation::err::kDiskFull;
using automation::err::kPathFileAccessError;

std::optional<fs::path> FindNoCase(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  // An entry of exactly that name is the answer: one look-up instead of reading the folder.
  if (!name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos) {
    fs::path exact = folder / name;
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  }
  std::optional<fs::path> found;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (entry == name) return it->path();
    if (!found && automation::EqualsNoCase(entry, name)) found = it->path();
  }
  return found;
}

namespace {
// The files open for appending, whose last-write times may wait to be set.
std::vector<HostAppendFile*>& OpenAppendFiles() {
  static auto* files = new std::vector<HostAppendFile*>;
  return *files;
}

void ApplyPendingTimes() {
  for (HostAppendFile* file : OpenAppendFiles()) file->ApplyPendingTime();
}
}  // namespace

std::int64_t HostLastWriteUtcMicros(const fs::path& file) {
  ApplyPendingTimes();
  std::error_code ec;
  auto time = fs::last_write_time(file, ec);
  if (ec) return 0;
  auto sys = std::chrono::file_clock::to_sys(time);
  return std::chrono::duration_cast<std::chrono::microseconds>(sys.time_since_epoch()).count();
}

void SetHostLastWriteUtcMicros(const fs::path& file, std::int64_t utcMicros) {
  // A time set now stands over one a write left waiting.
  ApplyPendingTimes();
  std::chrono::sys_time<std::chrono::microseconds> sys{std::chrono::microseconds(utcMicros)};
  std::error_code ec;
  fs::last_write_time(file, std::chrono::file_clock::from_sys(sys), ec);
}

std::int64_t NowUtcMicros() { return automation::CurrentClock().UtcMicros(); }

std::string ReadHostFile(const fs::path& file) {
  // Sized from the file and read in whole blocks, not a character at a time through a stream.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  struct stat info {};
  std::string bytes;
  if (::fstat(fd, &info) == 0 && info.st_size > 0)
    bytes.resize(static_cast<std::size_t>(info.st_size));
  // An error ends the reading with what was read, as a stream does.
  const auto readInto = [fd](char* to, std::size_t size) -> std::size_t {
    for (;;) {
      const ssize_t got = ::read(fd, to, size);
      if (got < 0 && errno == EINTR) continue;
      return got > 0 ? static_cast<std::size_t>(got) : 0;
    }
  };
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const std::size_t got = readInto(bytes.data() + filled, bytes.size() - filled);
    if (got == 0) break;
    filled += got;
  }
  bytes.resize(filled);
  // What the file grew by since its size was taken.
  char more[4096];
  while (const std::size_t got = readInto(more, sizeof more)) bytes.append(more, got);
  ::close(fd);
  return bytes;
}

namespace {
[[noreturn]] void RaiseWriteFailure(int writeErrno) {
  if (writeErrno == ENOSPC) RaiseDiskError(kDiskFull, winerr::kHandleDiskFull);
  RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
}
}  // namespace

HostAppendFile::HostAppendFile(const fs::path& file)
    : fd_(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666)) {
  if (fd_ < 0) RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  OpenAppendFiles().push_back(this);
}

HostAppendFile::~HostAppendFile() {
  ApplyPendingTime();
  auto& files = OpenAppendFiles();
  files.erase(std::find(files.begin(), files.end(), this));
  ::close(fd_);
}

void HostAppendFile::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      RaiseWriteFailure(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void HostAppendFile::SetLastWriteUtcMicros(std::int64_t utcMicros) {
  timePending_ = true;
  pendingMicros_ = utcMicros;
}

void HostAppendFile::ApplyPendingTime() {
  if (!timePending_) return;
  timePending_ = false;
  // Microseconds since the Unix epoch, as the system clock counts them.
  std::int64_t seconds = pendingMicros_ / 1000000;
  std::int64_t micros = pendingMicros_ % 1000000;
  if (micros < 0) {
    --seconds;
    micros += 1000000;
  }
  const timespec times[2] = {{0, UTIME_OMIT},
                             {static_cast<time_t>(seconds), static_cast<long>(micros * 1000)}};
  ::futimens(fd_, times);
}

void WriteHostFile(const fs::path& file, std::string_view bytes, bool append) {
  // A rewrite writes over the old bytes and then cuts the file to its new length: emptying the file
  // first would make the host flush it to the device when it closes.
  const int fd =
      ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : 0), 0666);
  if (fd < 0) RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  int failure = 0;
  for (std::string_view rest = bytes; !rest.empty() && failure == 0;) {
    const ssize_t written = ::write(fd, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failure = written < 0 ? errno : ENOSPC;
      break;
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  if (failure == 0 && !append && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
    failure = errno;
  if (::close(fd) != 0 && failure == 0 && errno != EINTR) failure = errno;
  if (failure != 0) RaiseWriteFailure(failure);
}

}  // namespace platform::win::detail
