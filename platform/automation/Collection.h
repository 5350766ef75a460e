#pragma once
// The runtime's Collection: items in insertion order at 1-based positions, each with an optional
// key; keys are compared without regard to case. Late-bound members Add, Item (the default
// member), Remove and Count; C++ callers use the typed members and Items() for For Each.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/automation/Members.h"

namespace platform::automation {

class Collection : public AutomationObject {
 public:
  // Reaches a collection behind an ObjectRef: Query<Collection>(object).
  static constexpr Guid kIid = Guid::Literal("{A4C46780-499F-101B-BB78-00AA00383CBB}");

  Collection();
  ~Collection() override;

  // Adds an item with an optional key (a string), at the end or before/after an item given by
  // position or key. Errors: 457 for a key already in use, 13 for a key that is no string, 5 for
  // both Before and After or an unknown key, 9 for a position out of range.
  void Add(const Variant& item, const Variant& key = Variant::Missing(),
           const Variant& before = Variant::Missing(), const Variant& after = Variant::Missing());
  // The item at a position (a number, rounded) or with a key (a string, also when it looks like a
  // number). Error 9 for a position out of range, 5 for an unknown key.
  Variant Item(const Variant& index) const;
  void Remove(const Variant& index);
  // Puts `item` in place of the item at a position, which keeps its key; error 9 for a position
  // out of range. The same as removing it and adding the new item there, without moving the rest.
  void Replace(std::int32_t position, const Variant& item);
  std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }
  // The items in order, for walking them (a copy: the walk may change the collection).
  std::vector<Variant> Items() const;
  // The position of the first item, in order, that `matches` accepts; 0 for none. The items are
  // looked at in place, without a copy, so `matches` must not change the collection.
  std::int32_t FindItem(const std::function<bool(const Variant&)>& matches) const;
  // Changes with every Add and Remove, so that an index kept beside the items can tell that it
  // no longer describes them.
  std::uint64_t Revision() const { return revision_; }

  void* QueryInterface(const Guid& iid) override;
  const MemberTable& Members() const override;

 private:
  struct Entry;
  // Index into entries_ of the item that `index` names, with the runtime's errors.
  std::size_t IndexOf(const Variant& index) const;
  // The entry that `index` names, with the same errors; by key without walking the items.
  const Entry& EntryOf(const Variant& index) const;

  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::string, Entry*> byKey_;  // keys folded to upper case
  std::uint64_t revision_ = 0;
};

}  // namespace platform::automation
