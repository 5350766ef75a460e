#include "platform/win/FileLocks.h"

#include <mutex>
#include <vector>

#include "platform/win/LockTable.h"

namespace platform::win {

namespace {

struct LockEntry {
  std::uint64_t id;
  std::string key;
  PartyId party;
  LockMode mode;
};

struct LockState {
  std::mutex mutex;
  std::vector<LockEntry> locks;
  std::uint64_t nextId = 1;
  PartyId currentParty = 0;
};

LockState& Locks() {
  static LockState* state = new LockState;  // never destroyed: locks may go during shutdown
  return *state;
}

}  // namespace

PartyId CurrentParty() { return Locks().currentParty; }
void SetCurrentParty(PartyId party) { Locks().currentParty = party; }

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

void FileLock::Release() noexcept {
  if (id_ != 0) detail::RemoveLock(id_);
  id_ = 0;
}

namespace detail {

std::uint64_t AddLock(const std::string& key, PartyId party, LockMode mode) {
  LockState& state = Locks();
  std::lock_guard guard(state.mutex);
  std::uint64_t id = state.nextId++;
  state.locks.push_back({id, key, party, mode});
  return id;
}

void RemoveLock(std::uint64_t id) noexcept {
  LockState& state = Locks();
  std::lock_guard guard(state.mutex);
  std::erase_if(state.locks, [id](const LockEntry& entry) { return entry.id == id; });
}

bool LockedAgainstWrite(const std::string& key, PartyId party) {
  LockState& state = Locks();
  std::lock_guard guard(state.mutex);
  for (const auto& entry : state.locks) {
    if (entry.key == key && entry.party != party) return true;
  }
  return false;
}

bool LockedAgainstRead(const std::string& key, PartyId party) {
  LockState& state = Locks();
  std::lock_guard guard(state.mutex);
  for (const auto& entry : state.locks) {
    if (entry.key == key && entry.party != party && entry.mode == LockMode::DenyReadWrite) return true;
  }
  return false;
}

bool AnyLockAtOrBelow(const std::string& key) {
  LockState& state = Locks();
  std::lock_guard guard(state.mutex);
  for (const auto& entry : state.locks) {
    if (entry.key == key || (entry.key.size() > key.size() && entry.key.compare(0, key.size(), key) == 0 &&
                             entry.key[key.size()] == '/')) {
      return true;
    }
  }
  return false;
}

void ClearLocks() {
  LockState& state = Locks();
  std::lock_guard guard(state.mutex);
  state.locks.clear();
}

}  // namespace detail
}  // namespace platform::win
