#pragma once
// The checks that the disk's operations share before they touch the host.
#include "platform/win/DiskState.h"

namespace platform::win::detail {

// An existing file (not a folder): 53 when missing, 76 when its folder is missing.
void RequireExistingFile(const Location& location);
// A file the current party may read: an existing file not locked against reading by another party.
void RequireReadableFile(const Location& location);
// A place where the current party may write a file: its folder exists (76), it is no folder (75),
// not read-only (75), not locked by another party (70).
void RequireWritableFile(const Location& location);
// Marks a file as just written: last-write time now, archive bit set.
void TouchWritten(const Location& location);
// The archive bit of TouchWritten alone, for a file whose time its open handle sets.
void SetArchiveBit(const Location& location);

}  // namespace platform::win::detail
