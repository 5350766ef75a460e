/*
 * Holds each item in its own heap entry, listed by position in a vector and, when it has a key,
 * also by upper-cased key in a hash map that points at the same entry. IndexOf turns a position or
 * key into a vector index for Add, Remove and Replace, while Item reads through EntryOf, which
 * answers a key from the map alone. Vector and map must change together, and each change raises
 * the revision count. Late-bound calls arrive through the table from Members and end in the same
 * typed methods.
 */
#include "platform/automation/Collection.h"

#include <algorithm>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"

namespace platform::automation {

struct Collection::Entry {
  Variant item;
  std::string foldedKey;  // empty without key
  // An empty string is a valid key, so this flag, not an empty foldedKey, tells whether byKey_
  // lists the entry.
  bool hasKey = false;
};

// Defined here because the header only declares Entry, and unique_ptr needs the full type to
// delete it.
Collection::Collection() = default;
Collection::~Collection() = default;

std::size_t Collection::IndexOf(const Variant& index) const {
  if (index.IsObject()) return IndexOf(DefaultValue(index));
  if (index.IsString()) {
    auto it = byKey_.find(UpperCase(index.AsString()));
    if (it == byKey_.end()) Raise(err::kInvalidProcedureCall);
    const Entry* entry = it->second;
    // The map knows no position, so a key costs a walk here; the entry is found because both
    // containers change together.
    auto pos = std::find_if(entries_.begin(), entries_.end(),
                            [entry](const auto& e) { return e.get() == entry; });
    return static_cast<std::size_t>(pos - entries_.begin());
  }
  // 2.5 names item 2 and 3.5 item 4; Empty becomes 0 and raises 9.
  const std::int32_t position = CLng(index);  // rounds half to even
  if (position < 1 || position > Count()) Raise(err::kSubscriptOutOfRange);
  return static_cast<std::size_t>(position) - 1;
}

void Collection::Add(const Variant& item, const Variant& key, const Variant& before,
                     const Variant& after) {
  // Every check comes before the change, so a failed Add leaves the collection as it was.
  auto entry = std::make_unique<Entry>();
  entry->item = item;
  if (!key.IsMissing()) {
    if (!key.IsString()) Raise(err::kTypeMismatch);
    entry->foldedKey = UpperCase(key.AsString());
    entry->hasKey = true;
    if (byKey_.count(entry->foldedKey)) Raise(err::kKeyAlreadyAssociated);
  }
  std::size_t at = entries_.size();
  if (!before.IsMissing() && !after.IsMissing()) Raise(err::kInvalidProcedureCall);
  if (!before.IsMissing()) at = IndexOf(before);
  // With three items, After 1 gives index 1, so the new item becomes number 2; After 3 gives 3,
  // the end.
  if (!after.IsMissing()) at = IndexOf(after) + 1;

  // Must come before the insert, whose std::move empties `entry`; the heap address stays valid
  // when the vector shifts its pointers.
  if (entry->hasKey) byKey_.emplace(entry->foldedKey, entry.get());
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
  ++revision_;
}

const Collection::Entry& Collection::EntryOf(const Variant& index) const {
  if (index.IsObject()) return EntryOf(DefaultValue(index));
  if (index.IsString()) {  // by key: the map names the entry, no walk for its position
    auto it = byKey_.find(UpperCase(index.AsString()));
    if (it == byKey_.end()) Raise(err::kInvalidProcedureCall);
    return *it->second;
  }
  return *entries_[IndexOf(index)];
}

Variant Collection::Item(const Variant& index) const { return EntryOf(index).item; }

void Collection::Remove(const Variant& index) {
  const std::size_t at = IndexOf(index);
  // Released last: the item may be the last reference to an object whose end touches us.
  std::unique_ptr<Entry> gone = std::move(entries_[at]);
  if (gone->hasKey) byKey_.erase(gone->foldedKey);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
  ++revision_;
}

void Collection::Replace(std::int32_t position, const Variant& item) {
  Entry& entry = *entries_[IndexOf(Variant(position))];
  Variant gone = std::move(entry.item);  // released last, as Remove does
  entry.item = item;
  ++revision_;
}

std::vector<Variant> Collection::Items() const {
  std::vector<Variant> items;
  items.reserve(entries_.size());
  for (const auto& e : entries_) items.push_back(e->item);
  return items;
}

std::int32_t Collection::FindItem(const std::function<bool(const Variant&)>& matches) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (matches(entries_[i]->item)) return static_cast<std::int32_t>(i + 1);
  return 0;
}

void* Collection::QueryInterface(const Guid& iid) {
  return iid == kIid ? this : AutomationObject::QueryInterface(iid);
}

const MemberTable& Collection::Members() const {
  // Built once, on the first call, and shared by all collections. Replace and FindItem are not
  // listed, so late-bound callers cannot reach them.
  static const MemberTable table =
      MemberList<Collection>("Collection")
          .Method("Add", {1, 3}, [](Collection& c, Args& a) { c.Add(a[0], a[1], a[2], a[3]); })
          .Accessor("Item", {InvokeKind::Method, InvokeKind::PropertyGet}, {1, 0},
                    [](Collection& c, Args& a) { return c.Item(a[0]); })
          .Default()
          .Method("Remove", {1, 0}, [](Collection& c, Args& a) { c.Remove(a[0]); })
          .Accessor("Count", {InvokeKind::Method, InvokeKind::PropertyGet}, {},
                    [](Collection& c, Args&) { return Variant(c.Count()); });
  return table;
}

}  // namespace platform::automation
