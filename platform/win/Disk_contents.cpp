// Reading and writing file contents, files open for writing, and locks.
#include "platform/automation/Error.h"
#include "platform/automation/FaultPoints.h"
#include "platform/win/Disk.h"
#include "platform/win/DiskChecks.h"
#include "platform/win/DiskErrors.h"
#include "platform/win/DiskState.h"
#include "platform/win/HostFiles.h"
#include "platform/win/LockTable.h"
#include "platform/win/WinError.h"

namespace platform::win {

namespace fs = std::filesystem;
using namespace automation::err;
using detail::Location;
using detail::RaiseDiskError;

namespace {

// The held lock doubles as the sign that the file is open: Write refuses once Close has released
// it. Opening and closing without a write leaves the host file as OpenForWrite left it.
class OpenDiskFile : public DiskFile {
 public:
  OpenDiskFile(Location location, FileLock lock)
      : location_(std::move(location)), path_(location_.StoredPath()), lock_(std::move(lock)) {}

  // The host file opens at the first write and stays open until the file is closed.
  void Write(std::string_view bytes) override {
    if (!lock_.Held()) RaiseDiskError(kBadFileNameOrNumber, winerr::kInvalidParameter);  // closed
    if (!host_) host_ = std::make_unique<detail::HostAppendFile>(location_.host);
    host_->Append(bytes);
    host_->SetLastWriteUtcMicros(detail::NowUtcMicros());
    // Repeated at each write, because SetAttributes may clear the bit while the file is open.
    detail::SetArchiveBit(location_);
  }

  std::int64_t Length() const override {
    std::error_code ec;
    auto size = fs::file_size(location_.host, ec);
    return ec ? 0 : static_cast<std::int64_t>(size);
  }

  void Close() override {
    // The host file is closed before the lock goes, so no other party gets the lock while this
    // handle is still open.
    host_.reset();
    lock_.Release();
  }
  const std::string& Path() const override { return path_; }

 private:
  // The order of the members matters: path_ is built from location_, which must be initialised
  // first. On destruction host_ goes before lock_, the same order as in Close().
  Location location_;
  std::string path_;
  FileLock lock_;
  std::unique_ptr<detail::HostAppendFile> host_;
};

FileLock LockLocation(const Location& location, LockMode mode) {
  std::string key = location.Key();
  // The test is the one for writing whatever mode is asked for, so a file that another party has
  // locked against writing cannot be locked for reading either.
  if (detail::LockedAgainstWrite(key, CurrentParty()))
    RaiseDiskError(kPermissionDenied, winerr::kSharingViolation);
  return FileLock(detail::AddLock(key, CurrentParty(), mode));
}

}  // namespace

FileLock Disk::Lock(std::string_view path, LockMode mode) {
  Location location = detail::Resolve(path);
  detail::RequireExistingFile(location);
  return LockLocation(location, mode);
}

// A missing or blocked path answers false, but a bad name or an unknown drive or share still
// raises.
bool Disk::IsLockedByOther(std::string_view path) const {
  Location location = detail::Resolve(path);
  return location.Exists() && detail::LockedAgainstWrite(location.Key(), CurrentParty());
}

void Disk::CheckReadable(std::string_view path) const {
  detail::RequireReadableFile(detail::Resolve(path));
}

std::string Disk::ReadBytes(std::string_view path) const {
  Location location = detail::Resolve(path);
  detail::RequireReadableFile(location);
  return detail::ReadHostFile(location.host);
}

void Disk::WriteBytes(std::string_view path, std::string_view bytes) {
  Location location = detail::Resolve(path);
  detail::RequireWritableFile(location);
  // Tested before the host file is touched, so a simulated full disk leaves the old contents in
  // place.
  if (automation::FaultPointFails(automation::FaultKind::DiskWrite, path))
    RaiseDiskError(kDiskFull, winerr::kHandleDiskFull);
  detail::WriteHostFile(location.host, bytes, false);
  // The first Location may date from before the file existed, with found one short of the names,
  // so the path is resolved again.
  detail::TouchWritten(detail::ResolveFull(location.path));
}

std::unique_ptr<DiskFile> Disk::OpenForWrite(std::string_view path, bool append) {
  Location location = detail::Resolve(path);
  detail::RequireWritableFile(location);
  if (automation::FaultPointFails(automation::FaultKind::DiskWrite, path))
    RaiseDiskError(kDiskFull, winerr::kHandleDiskFull);
  bool existed = location.Exists();
  // An existing file opened for output is truncated here, and a missing one is created even for
  // append. In the remaining case, append to an existing file, contents and time stay as they are
  // until the first write.
  const bool created = !existed || !append;
  if (created) detail::WriteHostFile(location.host, {}, false);
  // Appending to an existing file changed nothing on the way: the path resolves as before.
  Location opened = created ? detail::ResolveFull(location.path) : std::move(location);
  FileLock lock = LockLocation(opened, LockMode::DenyWrite);
  // Gives the new or emptied file the machine's time at once, even if nothing is written later. It
  // must come before opened is moved away.
  if (created) detail::TouchWritten(opened);
  return std::make_unique<OpenDiskFile>(std::move(opened), std::move(lock));
}

}  // namespace platform::win
