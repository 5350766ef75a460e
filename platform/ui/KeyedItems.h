#pragma once
// The keys of the common controls' item collections (list items, image-list pictures, tab-strip
// buttons, image-combo items): compared exactly; a key in use raises 35602 when added, a key not
// found raises 35601. An empty key is no key and never collides.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation/Error.h"

namespace platform::ui {

inline constexpr std::int32_t kElementNotFound = 35601;
inline constexpr std::int32_t kKeyNotUnique = 35602;

template <typename Item>
std::int32_t FindKey(const std::vector<Item>& items, const std::string& key) {
  if (key.empty()) return -1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].key == key) return static_cast<std::int32_t>(i);
  }
  return -1;
}

template <typename Item>
void RequireNewKey(const std::vector<Item>& items, const std::string& key) {
  if (FindKey(items, key) >= 0)
    automation::Raise(kKeyNotUnique, {}, "Key is not unique in collection");
}

// The 0-based position of the item with that key.
template <typename Item>
std::int32_t PositionOfKey(const std::vector<Item>& items, const std::string& key) {
  const std::int32_t at = FindKey(items, key);
  if (at < 0) automation::Raise(kElementNotFound, {}, "Element not found");
  return at;
}

}  // namespace platform::ui
