/*
 * Tests a resolved Location before host files are read or changed, and throws the runtime error
 * that fits the first failed test. The read check builds on the existence check, while the write
 * check lets a missing file pass. After a write, the touch functions bring the file's time and
 * attribute record up to date.
 */
#include "platform/win/DiskChecks.h"

#include "platform/automation/Error.h"
#include "platform/win/DiskErrors.h"
#include "platform/win/FileAttributes.h"
#include "platform/win/FileLocks.h"
#include "platform/win/HostFiles.h"
#include "platform/win/LockTable.h"
#include "platform/win/WinError.h"

namespace platform::win::detail {

using namespace automation::err;

void RequireExistingFile(const Location& location) {
  // A blocked path also fails Exists() and ParentExists(), so without this test first the error
  // would be 76 instead of 75.
  if (location.blocked) RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  if (!location.Exists()) {
    if (!location.ParentExists()) RaiseDiskError(kPathNotFound, winerr::kPathNotFound);
    RaiseDiskError(kFileNotFound, winerr::kFileNotFound);
  }
  if (location.IsDirectory()) RaiseDiskError(kFileNotFound, winerr::kAccessDenied);
}

void RequireReadableFile(const Location& location) {
  RequireExistingFile(location);
  if (LockedAgainstRead(location.Key(), CurrentParty()))
    RaiseDiskError(kPermissionDenied, winerr::kSharingViolation);
}

void RequireWritableFile(const Location& location) {
  if (location.blocked || location.IsRoot())
    RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  if (!location.ParentExists()) RaiseDiskError(kPathNotFound, winerr::kPathNotFound);
  // If C:\a.txt is a file, C:\a.txt\b has one of its two names found, so ParentExists() holds and
  // the parent's type must be tested too.
  if (!location.ParentIsDirectory()) RaiseDiskError(kPathNotFound, winerr::kPathNotFound);
  if (!location.Exists()) return;
  if (location.IsDirectory()) RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  if (AttributesOf(location) & attr::kReadOnly)
    RaiseDiskError(kPathFileAccessError, winerr::kAccessDenied);
  if (LockedAgainstWrite(location.Key(), CurrentParty()))
    RaiseDiskError(kPermissionDenied, winerr::kSharingViolation);
}

void TouchWritten(const Location& location) {
  SetHostLastWriteUtcMicros(location.host, NowUtcMicros());
  SetArchiveBit(location);
}

void SetArchiveBit(const Location& location) {
  FileAttributeTable& table = State().attributes;
  const std::string& key = location.Key();
  // A file without a record already reads as archive in AttributesOf, so nothing needs setting for
  // it.
  if (auto bits = table.Get(key); bits && !(*bits & attr::kArchive)) {
    std::int32_t withArchive = *bits | attr::kArchive;
    table.Set(key, withArchive, withArchive == attr::kArchive);
  }
}

}  // namespace platform::win::detail
