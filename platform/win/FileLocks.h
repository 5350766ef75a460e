#pragma once
// Parties and the locks they hold on files. A party is a process of the simulated machine; the
// caller says which one is acting (the machine's current-process context sets it as it switches).
// A file locked by one party refuses other parties' writes and deletes, and with
// `LockMode::DenyReadWrite` their reads too; the holder itself is never refused.
#include <cstdint>

namespace platform::win {

using PartyId = std::uint32_t;

// The party on whose behalf disk calls run (default 0).
PartyId CurrentParty();
void SetCurrentParty(PartyId party);

// Sets the current party for a scope and restores the previous one.
class PartyScope {
 public:
  explicit PartyScope(PartyId party) : saved_(CurrentParty()) { SetCurrentParty(party); }
  ~PartyScope() { SetCurrentParty(saved_); }
  PartyScope(const PartyScope&) = delete;
  PartyScope& operator=(const PartyScope&) = delete;

 private:
  PartyId saved_;
};

enum class LockMode {
  DenyWrite,      // others may read (a file open for writing, a document open in the CAD system)
  DenyReadWrite,  // others may neither read nor write
};

// A held lock; released when it goes (or by Release). Made by Disk::Lock.
class FileLock {
 public:
  FileLock() = default;
  // Takes over a lock of the machine's lock table (Disk::Lock makes them).
  explicit FileLock(std::uint64_t id) : id_(id) {}
  ~FileLock() { Release(); }
  FileLock(FileLock&& other) noexcept : id_(other.id_) { other.id_ = 0; }
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return id_ != 0; }
  void Release() noexcept;

 private:
  std::uint64_t id_ = 0;
};

}  // namespace platform::win
