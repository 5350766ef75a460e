#include "platform/win/FileLocks.h"

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win/LockTable.h"

namespace platform::win {

namespace {

struct LockEntry {
  std::uint64_t id;
  PartyId party;
  LockMode mode;
};

// The locks by the key of their file, and each lock's key by its id, so that a check costs one
// look-up however many files are locked. Ordered by key: a folder and the entries below it are one
// range.
struct LockState {
  std::mutex mutex;
  std::map<std::string, std::vector<LockEntry>> byKey;
  std::unordered_map<std::uint64_t, std::string> keyOfId;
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
  state.byKey[key].push_back({id, party, mode});
  state.keyOfId.emplace(id, key);
  return id;
}

void RemoveLock(std::uint64_t id) noexcept {
  LockState& state = Locks();
  std::lock_guard guard(state.mutex);
  const auto key = state.keyOfId.find(id);
  if (key == state.keyOfId.end()) return;
  const auto locks = state.byKey.find(key->second);
  if (locks != state.byKey.end()) {
    std::erase_if(locks->second, [id](const LockEntry& entry) { return entry.id == id; });
    if (locks->second.empty()) state.byKey.erase(locks);
  }
  state.keyOfId.erase(key);
}

namespace {
// Whether a party other than `party` holds a lock on the key that `refuses` says counts.
template <typename Refuses>
bool LockedAgainst(const std::string& key, PartyId party, Refuses refuses) {
  LockState& state = Locks();
  std::lock_guard guard(state.mutex);
  const auto locks = state.byKey.find(key);
  if (locks == state.byKey.end()) return false;
  for (const auto& entry : locks->second)
    if (entry.party != party && refuses(entry)) return true;
  return false;
}
}  // namespace

bool LockedAgainstWrite(const std::string& key, PartyId party) {
  return LockedAgainst(key, party, [](const LockEntry&) { return true; });
}

bool LockedAgainstRead(const std::string& key, PartyId party) {
  return LockedAgainst(
      key, party, [](const LockEntry& entry) { return entry.mode == LockMode::DenyReadWrite; });
}

bool AnyLockAtOrBelow(const std::string& key) {
  LockState& state = Locks();
  std::lock_guard guard(state.mutex);
  if (state.byKey.count(key)) return true;
  const std::string below = key + "/";
  const auto next = state.byKey.lower_bound(below);
  return next != state.byKey.end() && next->first.compare(0, below.size(), below) == 0;
}

void ClearLocks() {
  LockState& state = Locks();
  std::lock_guard guard(state.mutex);
  state.byKey.clear();
  state.keyOfId.clear();
}

}  // namespace detail
}  // namespace platform::win
