/*
 * Finds a replaced reference by a text key built from its three compared elements, using one index
 * shared by all calls. A query rebuilds the index when it belongs to another list or count, then
 * looks up the key; a noted addition extends it without a rebuild. If an entry cannot be read, the
 * index stops answering and the caller has to walk the list.
 */
#include "session/mdlswEnums_refindex.h"

#include <string>
#include <unordered_map>

#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw::detail {

using platform::automation::Variant;

namespace {

struct ReferenceIndex {
  std::weak_ptr<platform::automation::Collection> list;
  std::int32_t count = -1;
  bool usable = false;
  std::unordered_map<std::string, std::int32_t> firstPosition;
};

ReferenceIndex& Index() {
  static ReferenceIndex index;
  return index;
}

bool Reaches3(const Variant& item) {
  return item.IsArray() && item.AsArray().IsDimensioned() && item.AsArray().UBound() >= 3;
}

// Elements 1 to 3 as the query compares them, each with its length ahead, so that no two
// different triples give one key. Raises what reading the elements raises.
std::string KeyOf(const Variant& item) {
  std::string key;
  for (std::int32_t i = 1; i <= 3; ++i) {
    // "ab", "c" gives 2:AB1:C and "a", "bc" gives 1:A2:BC, though the bare texts would both join
    // to ABC.
    const std::string part = platform::automation::UCase(
        platform::automation::Trim(platform::automation::CStr(item.AsArray().At(i))));
    key += std::to_string(part.size()) + ':' + part;
  }
  return key;
}

void Rebuild(ReferenceIndex& index, const EnumList& list) {
  index = ReferenceIndex{list, list->Count(), true, {}};
  std::int32_t position = 0;
  try {
    for (const Variant& entry : list->Items()) {
      ++position;
      // A short entry gets no key but still uses up its position. For equal entries the first
      // position stays, because emplace does not overwrite.
      if (Reaches3(entry)) index.firstPosition.emplace(KeyOf(entry), position);
    }
  } catch (...) {
    index.usable = false;
  }
}

bool Current(const ReferenceIndex& index, const EnumList& list) {
  return index.list.lock() == list && index.count == list->Count();
}

}  // namespace

std::optional<std::int32_t> FindReplacedReference(const EnumList& list, const Variant& compare) {
  if (!list || !Reaches3(compare)) return std::nullopt;
  ReferenceIndex& index = Index();
  if (!Current(index, list)) Rebuild(index, list);
  if (!index.usable) return std::nullopt;
  std::string key;
  try {
    key = KeyOf(compare);
  } catch (...) {
    // The walk then decides whether the unreadable element raises, since it may never get to
    // compare it.
    return std::nullopt;
  }
  const auto found = index.firstPosition.find(key);
  return found == index.firstPosition.end() ? 0 : found->second;
}

void NoteReplacedReferenceAdded(const EnumList& list, const Variant& item) {
  ReferenceIndex& index = Index();
  if (!list || index.list.lock() != list || index.count + 1 != list->Count()) return;
  // The count moves on even for an item that gets no key, so that the next addition still follows
  // on and receives its true position.
  index.count = list->Count();
  if (!index.usable || !Reaches3(item)) return;
  try {
    index.firstPosition.emplace(KeyOf(item), index.count);
  } catch (...) {
    index.usable = false;
  }
}

}  // namespace nrvsw::detail
