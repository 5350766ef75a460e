#pragma once
// The machine's table of file locks, keyed by the host path of the locked file.
#include <cstdint>
#include <string>

#include "platform/win/FileLocks.h"

namespace platform::win::detail {

std::uint64_t AddLock(const std::string& key, PartyId party, LockMode mode);
void RemoveLock(std::uint64_t id) noexcept;
// True when a party other than `party` holds a lock on the key (for reads: a DenyReadWrite lock).
bool LockedAgainstWrite(const std::string& key, PartyId party);
bool LockedAgainstRead(const std::string& key, PartyId party);
// True when any party holds a lock on the key or on an entry below it (a folder with open files).
bool AnyLockAtOrBelow(const std::string& key);
void ClearLocks();

}  // namespace platform::win::detail
