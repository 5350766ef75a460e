// Selecting DefItems by key patterns, joining them by common key, and taking groups apart.
#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "definitions/DefsShapes.h"
#include "definitions/mdlAppIniFile.h"
#include "definitions/mdlAppIniFile_state.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

bool IsFilledArray(const Variant& value) { return value.IsArray() && !IsEmptyOrUnDim(value); }

// Name and qualifier of a level-1 KeyItem: a pair (name, qualifier) or a text.
void KeyOfElement(const Variant& element, std::string& name, std::string& qualifier) {
  const Variant& key = detail::At(element, detail::Lower(element));
  name.clear();
  qualifier.clear();
  if (key.IsArray()) {
    if (IsFilledArray(key) && detail::Upper(key) == 1) {
      name = CStr(detail::At(key, detail::Lower(key)));
      qualifier = CStr(detail::At(key, 1));
    }
  } else {
    name = CStr(key);
  }
}

void Warn(const std::string& text) {
  detail::DefsLog(LogModeWriteFile, "Invalid DefItemInfo: \r\n" + text, detail::kIniFileModule,
                  "IsParentDefItem");
}

bool IsOneDimensional(const Variant& value) { return value.AsArray().Dimensions() == 1; }

// Appends a text folded to upper case, behind its length, so that keys of several texts stay
// apart: two folded texts are equal exactly when EqualsNoCase holds for the texts.
void AppendFolded(std::string& key, std::string_view text) {
  // ASCII letters fold byte for byte, in the key itself.
  if (platform::automation::IsAscii(text)) {
    key += std::to_string(text.size());
    key += ':';
    const std::size_t from = key.size();
    key += text;
    detail::FoldAsciiUpper(key.data() + from, text.size());
    return;
  }
  const std::string folded = platform::automation::UpperCase(text);
  key += std::to_string(folded.size());
  key += ':';
  key += folded;
}

// A KeyItem read as plain text: a text, or a pair of a text and a text or Empty (no qualifier).
// Items with other KeyItems are compared by IsDefArrayItem and GetNextItemPos themselves, which
// read them with the runtime's conversions and report what they cannot read.
bool PlainKeyItem(const Variant& keyItem, const Variant*& name, const Variant*& qualifier) {
  name = &keyItem;
  qualifier = nullptr;
  if (keyItem.IsArray()) {
    if (!IsFilledArray(keyItem) || !IsOneDimensional(keyItem) || detail::Upper(keyItem) != 1) {
      return false;
    }
    name = &detail::At(keyItem, detail::Lower(keyItem));
    qualifier = &detail::At(keyItem, 1);
    if (qualifier->IsEmpty()) qualifier = nullptr;
  }
  return name->IsString() && (qualifier == nullptr || qualifier->IsString());
}

// The key levels of a DefItem as IsDefArrayItem compares them, as one text: the item's bounds,
// then per level the name and the qualifier, if any, without regard to case. False when a level is
// not plain text.
bool ComparisonKey(const Variant& item, std::string& key) {
  if (!IsOneDimensional(item)) return false;
  const std::int32_t lower = detail::Lower(item);
  const std::int32_t upper = detail::Upper(item);
  key.clear();  // keeps its storage for the next item's key
  key += std::to_string(lower);
  key += ':';
  key += std::to_string(upper);
  for (std::int32_t index = lower; index < upper; ++index) {
    const Variant* name = nullptr;
    const Variant* qualifier = nullptr;
    if (!PlainKeyItem(detail::At(item, index), name, qualifier)) return false;
    AppendFolded(key, name->AsString());
    key += qualifier == nullptr ? '-' : '+';
    if (qualifier != nullptr) AppendFolded(key, qualifier->AsString());
  }
  return true;
}

// Texts that stay where they are while more are added, kept in large blocks: an index whose keys
// are views of them costs no heap block per key.
class StableTexts {
 public:
  std::string_view Add(std::string_view text) {
    if (room_ < text.size()) {
      const std::size_t size = std::max(kBlock, text.size());
      blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
      next_ = blocks_.back().get();
      room_ = size;
    }
    std::copy(text.begin(), text.end(), next_);
    const std::string_view kept(next_, text.size());
    next_ += text.size();
    room_ -= text.size();
    return kept;
  }

 private:
  static constexpr std::size_t kBlock = 16 * 1024;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;
  std::size_t room_ = 0;
};

// The members of the groups of a list: for each key that GetNextItemPos compares (the level-1
// name and, when asked, qualifier, without regard to case) the positions from Start on of the
// elements that it finds, in order. Read in one pass, so that gathering a group costs its members
// and not a search through the rest of the list for each one. Not built when such a key is not
// plain text: GetNextItemPos then searches, and reports what it cannot read.
class GroupMembers {
 public:
  GroupMembers(const Variant& list, std::int32_t start, bool compareQualifiers) {
    if (!IsOneDimensional(list)) return;
    lower_ = detail::Lower(list);
    const std::int32_t upper = detail::Upper(list);
    place_.assign(static_cast<std::size_t>(upper - lower_ + 1), Place{});
    std::unordered_map<std::string, std::size_t> groupOfKey;
    std::string key;
    for (std::int32_t i = std::max(lower_, start); i <= upper; ++i) {
      const Variant& element = detail::At(list, i);
      if (!IsFilledArray(element) || detail::Lower(element) > 0 || detail::Upper(element) <= 0) {
        continue;
      }
      const Variant* name = nullptr;
      const Variant* qualifier = nullptr;
      if (!IsOneDimensional(element) ||
          !PlainKeyItem(detail::At(element, detail::Lower(element)), name, qualifier)) {
        return;
      }
      key.clear();
      AppendFolded(key, name->AsString());
      // An absent qualifier counts as the empty text.
      if (compareQualifiers) AppendFolded(key, qualifier ? qualifier->AsString() : std::string());
      const auto [entry, added] = groupOfKey.try_emplace(key, members_.size());
      if (added) members_.emplace_back();
      auto& members = members_[entry->second];
      place_[static_cast<std::size_t>(i - lower_)] = Place{entry->second, members.size()};
      members.push_back(i);
    }
    built_ = true;
  }

  bool Built() const { return built_; }

  // The members of the group that the element at `first` starts: it and those after it.
  std::span<const std::int32_t> From(std::int32_t first) const {
    const Place& place = place_[static_cast<std::size_t>(first - lower_)];
    return std::span<const std::int32_t>(members_[place.group]).subspan(place.rank);
  }

 private:
  struct Place {
    std::size_t group = 0;
    std::size_t rank = 0;
  };
  bool built_ = false;
  std::int32_t lower_ = 0;
  std::vector<Place> place_;
  std::vector<std::vector<std::int32_t>> members_;
};

Variant JoinGroups(const Variant& List, SafeArray* owned, std::int32_t Start,
                   bool CompareQualifiers);

// IsPatternConform of a name read where it stands.
bool PatternConform(std::string_view Name, const Variant& Patterns);

// The name of a DefItem's level as GetKeyFromDefsItem gives it: read where it stands when the
// level is plain text, else GetKeyFromDefsItem's text kept in `converted`.
std::string_view LevelName(const Variant& item, std::int32_t level, std::string& converted) {
  if (IsFilledArray(item) && level >= 1) {
    const std::int32_t index = detail::Lower(item) + level - 1;
    const Variant* name = nullptr;
    const Variant* qualifier = nullptr;
    if (index < detail::Upper(item) && PlainKeyItem(detail::At(item, index), name, qualifier)) {
      return name->AsString();
    }
  }
  Variant qualifier;
  converted = GetKeyFromDefsItem(item, level, qualifier);
  return converted;
}

}  // namespace

Variant AppGetSpecificDefs(const Variant& Defs, const Variant& PatternMainKeys,
                           const Variant& PatternSubKeys, const Variant& PatternSubSubKeys,
                           bool JoinByCommonKey, bool CutMainLevel) {
  try {
    const std::array<const Variant*, 3> patterns{&PatternMainKeys, &PatternSubKeys,
                                                 &PatternSubSubKeys};
    std::array<bool, 3> hasPattern{};
    std::int32_t firstLevel = 0;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
      hasPattern[i] = !IsEmptyOrUnDim(*patterns[i]);
      if (hasPattern[i] && firstLevel == 0) firstLevel = static_cast<std::int32_t>(i) + 1;
    }
    Variant result;
    // The kept elements by key, so that each element is compared with what is kept once and not
    // with every kept element in turn; once an element's key is not plain text, IsDefArrayItem
    // compares.
    std::unordered_map<std::string_view, std::int32_t> keptByKey;
    StableTexts keys;
    bool keyed = true;
    std::string key;
    if (IsFilledArray(Defs)) {
      keptByKey.reserve(Defs.AsArray().ElementCount());
      for (std::int32_t i = detail::Lower(Defs); i <= detail::Upper(Defs); ++i) {
        const Variant& element = detail::At(Defs, i);
        if (!IsFilledArray(element)) continue;
        const std::int32_t upper = detail::Upper(element);
        if (firstLevel == 0 ? upper > 1 : upper < firstLevel) continue;
        std::int32_t position = -1;
        keyed = keyed && ComparisonKey(element, key);
        bool kept = false;
        if (keyed) {
          const auto found = keptByKey.find(key);
          kept = found != keptByKey.end();
          if (kept) position = found->second;
        } else {
          kept = IsDefArrayItem(result, element, position);
        }
        if (kept) {
          result.AsArray().Set(position, element);
          continue;
        }
        bool passes = true;
        std::string converted;
        for (std::int32_t level = 1; level <= upper && passes; ++level) {
          const std::string_view name = LevelName(element, level, converted);
          if (name.empty()) {
            passes = false;
          } else if (level <= 3 && hasPattern[static_cast<std::size_t>(level - 1)]) {
            passes = PatternConform(name, *patterns[static_cast<std::size_t>(level - 1)]);
          }
        }
        if (!passes) continue;
        AddItemToArray(result, element);
        if (keyed) keptByKey.emplace(keys.Add(key), detail::Upper(result));
      }
    }
    // The kept list is the selection's own: the join takes its elements instead of copying them.
    if (JoinByCommonKey) {
      result = JoinGroups(result, result.IsArray() ? &result.AsArray() : nullptr, 0, true);
    }
    if (CutMainLevel) result = CutMainLevelFromDefsArray(result, true, true);
    if (IsEmptyOrUnDim(result)) return Variant();
    return result;
  } catch (...) {
    detail::ReportDefsError(detail::kIniFileModule, "AppGetSpecificDefs");
    return Variant();
  }
}

bool IsPatternConform(const std::string& Name, const Variant& Patterns) {
  return PatternConform(Name, Patterns);
}

namespace {

bool PatternConform(std::string_view Name, const Variant& Patterns) {
  try {
    if (IsEmptyOrUnDim(Patterns)) return true;
    if (!Patterns.IsArray()) return platform::automation::EqualsNoCase(Name, CStr(Patterns));
    for (std::int32_t i = detail::Lower(Patterns); i <= detail::Upper(Patterns); ++i) {
      const Variant& pattern = detail::At(Patterns, i);
      std::string converted;
      std::string_view entry =
          pattern.IsString() ? pattern.AsString() : (converted = CStr(pattern));
      if (!entry.empty() && entry.back() == '~') entry.remove_suffix(1);
      if (platform::automation::EqualsNoCase(entry, Name)) return true;
    }
    return false;
  } catch (...) {
    detail::ReportDefsError(detail::kIniFileModule, "IsPatternConform");
    return false;
  }
}

}  // namespace

std::string GetKeyFromDefsItem(const Variant& DefItem, std::int32_t Level, Variant& Qualifier) {
  try {
    Qualifier = Variant();
    if (!IsFilledArray(DefItem)) return {};
    const std::int32_t index = detail::Lower(DefItem) + Level - 1;
    if (Level < 1 || index >= detail::Upper(DefItem)) return {};
    const Variant& key = detail::At(DefItem, index);
    if (key.IsString()) return key.AsString();
    if (IsFilledArray(key) && detail::Upper(key) == 1) {
      Qualifier = detail::At(key, 1);
      return CStr(detail::At(key, detail::Lower(key)));
    }
    return {};
  } catch (...) {
    detail::ReportDefsError(detail::kIniFileModule, "GetKeyFromDefsItem");
    return {};
  }
}

bool IsDefArrayItem(const Variant& List, const Variant& DefItem, std::int32_t& Position) {
  try {
    Position = -1;
    if (!IsFilledArray(List) || !IsFilledArray(DefItem)) return false;
    const std::int32_t lower = detail::Lower(DefItem);
    const std::int32_t upper = detail::Upper(DefItem);
    for (std::int32_t i = detail::Lower(List); i <= detail::Upper(List); ++i) {
      const Variant& element = detail::At(List, i);
      if (!IsFilledArray(element) || detail::Lower(element) != lower ||
          detail::Upper(element) != upper) {
        continue;
      }
      bool same = true;
      for (std::int32_t level = 1; level <= upper - lower && same; ++level) {
        Variant q1;
        Variant q2;
        same = platform::automation::EqualsNoCase(GetKeyFromDefsItem(element, level, q1),
                                                  GetKeyFromDefsItem(DefItem, level, q2));
        if (same) {
          if (q1.IsEmpty() != q2.IsEmpty()) {
            same = false;
          } else if (!q1.IsEmpty()) {
            same = platform::automation::EqualsNoCase(CStr(q1), CStr(q2));
          }
        }
      }
      if (same) {
        Position = i;
        return true;
      }
    }
    return false;
  } catch (...) {
    detail::ReportDefsError(detail::kIniFileModule, "IsDefArrayItem");
    Position = -1;
    return false;
  }
}

namespace {

// A DefItem without its common key (the element at 0), taken from a list the join owns: its other
// elements move down a place in the item's own storage, as CutCommonKeyFromDefsArray would lay
// them out in a copy. The key goes to `key`. A typed array is cut as a copy.
Variant CutCommonKeyInPlace(Variant item, Variant& key) {
  SafeArray& array = item.AsArray();
  const std::int32_t lower = array.LBound(1);
  const std::int32_t upper = array.UBound(1);
  if (array.ElementType() != platform::automation::VarType::Variant || lower > 0) {
    key = detail::At(item, 0);
    return CutCommonKeyFromDefsArray(item, 0);
  }
  key = std::move(array.Ref(0));
  for (std::int32_t i = 0; i < upper; ++i) array.Ref(i) = std::move(array.Ref(i + 1));
  array.ReDimPreserve({platform::automation::ArrayBound{lower, upper - lower}});
  return item;
}

// JoinDefItemsByCommonKey over a list that is either the caller's (`owned` null: every element
// that goes into the result is copied) or handed over (`owned` is its array): then, where the
// groups' members are known in advance, each element is moved into the result, since each is read
// once, and cut where it lies.
Variant JoinGroups(const Variant& List, SafeArray* owned, std::int32_t Start,
                   bool CompareQualifiers) try {
  if (!IsFilledArray(List)) return Variant();
  const std::int32_t lower = detail::Lower(List);
  const std::int32_t upper = detail::Upper(List);
  std::vector<bool> marked(static_cast<std::size_t>(upper - lower + 1), false);
  const GroupMembers members(List, Start, CompareQualifiers);
  // GetNextItemPos reads the elements after each member again, so only a known grouping takes.
  if (!members.Built() ||
      (owned != nullptr && owned->ElementType() != platform::automation::VarType::Variant)) {
    owned = nullptr;
  }
  const auto take = [&](std::int32_t i) -> Variant {
    if (owned != nullptr) return std::move(owned->Ref(i));
    return detail::At(List, i);
  };
  std::vector<Variant> result;
  result.reserve(static_cast<std::size_t>(upper - lower + 1));
  for (std::int32_t i = lower; i <= upper; ++i) {
    if (i < Start) {
      // Inside a group, its common KeyItem leads the result unchanged.
      if (i == 0) result.push_back(take(i));
      continue;
    }
    const Variant& element = detail::At(List, i);
    if (marked[static_cast<std::size_t>(i - lower)] || !IsFilledArray(element) ||
        detail::Lower(element) > 0) {
      continue;
    }
    if (detail::Upper(element) <= 1) {
      result.push_back(take(i));
      continue;
    }
    std::vector<Variant> group(1);
    if (members.Built()) group.reserve(1 + members.From(i).size());
    if (owned == nullptr) group[0] = detail::At(element, detail::Lower(element));
    const auto gather = [&](std::int32_t member) {
      const Variant& item = detail::At(List, member);
      marked[static_cast<std::size_t>(member - lower)] = true;
      const bool cut = detail::Upper(item) - detail::Lower(item) > 1;
      if (owned == nullptr) {
        group.push_back(cut ? CutCommonKeyFromDefsArray(item, 0) : item);
      } else if (!cut) {
        group.push_back(take(member));
      } else if (member == i && detail::Lower(item) == 0) {
        // The group's common KeyItem is this first member's key.
        group.push_back(CutCommonKeyInPlace(take(member), group[0]));
      } else {
        Variant key;
        group.push_back(CutCommonKeyInPlace(take(member), key));
      }
    };
    if (owned != nullptr && detail::Lower(element) < 0) {
      group[0] = detail::At(element, detail::Lower(element));
    }
    if (members.Built()) {
      for (const std::int32_t member : members.From(i)) gather(member);
    } else {
      std::string name;
      std::string qualifier;
      KeyOfElement(element, name, qualifier);
      for (std::int32_t member = i; member <= upper;) {
        gather(member);
        std::int32_t from = member + 1;
        member = GetNextItemPos(name, qualifier, List, Start, from, CompareQualifiers);
      }
    }
    Variant joined(SafeArray::Of(std::move(group)));
    result.push_back(JoinGroups(joined, &joined.AsArray(), 1, CompareQualifiers));
  }
  return detail::ListOrEmpty(std::move(result));
} catch (...) {
  detail::ReportDefsError(detail::kIniFileModule, "JoinDefItemsByCommonKey");
  return Variant();
}

}  // namespace

Variant JoinDefItemsByCommonKey(const Variant& List, std::int32_t Start, bool CompareQualifiers) {
  return JoinGroups(List, nullptr, Start, CompareQualifiers);
}

std::int32_t GetNextItemPos(const std::string& Name, const std::string& Qualifier,
                            const Variant& List, std::int32_t Start, std::int32_t& From,
                            bool CompareQualifiers) {
  std::int32_t notFound = 0;
  try {
    notFound = detail::Upper(List) + 1;
    if (From < detail::Lower(List)) From = detail::Lower(List);
    if (From < Start) From = Start;
    for (std::int32_t i = From; i <= detail::Upper(List); ++i) {
      const Variant& element = detail::At(List, i);
      if (!IsFilledArray(element) || detail::Lower(element) > 0 || detail::Upper(element) <= 0) {
        continue;
      }
      std::string name;
      std::string qualifier;
      KeyOfElement(element, name, qualifier);
      if (!platform::automation::EqualsNoCase(name, Name)) continue;
      if (CompareQualifiers && !platform::automation::EqualsNoCase(qualifier, Qualifier)) continue;
      return i;
    }
    return notFound;
  } catch (...) {
    detail::ReportDefsError(detail::kIniFileModule, "GetNextItemPos");
    return notFound;
  }
}

Variant CutCommonKeyFromDefsArray(const Variant& Array, std::int32_t Position) {
  try {
    const std::int32_t lower = detail::Lower(Array);
    const std::int32_t upper = detail::Upper(Array);
    if (Position < lower || Position > upper) return Variant();
    SafeArray cut(platform::automation::VarType::Variant, {{lower, upper - lower}});
    std::int32_t to = lower;
    for (std::int32_t i = lower; i <= upper; ++i) {
      if (i != Position) cut.Set(to++, detail::At(Array, i));
    }
    return Variant(std::move(cut));
  } catch (...) {
    detail::ReportDefsError(detail::kIniFileModule, "CutCommonKeyFromDefsArray");
    return Variant::Null();
  }
}

Variant CutMainLevelFromDefsArray(const Variant& List, bool OnlySingleElement,
                                  bool EmptyForSeveral) {
  try {
    if (!IsFilledArray(List)) return Variant();
    const Variant& first = detail::At(List, detail::Lower(List));
    if (!OnlySingleElement) return CutCommonKeyFromDefsArray(first, 0);
    if (detail::Upper(List) == detail::Lower(List)) return CutCommonKeyFromDefsArray(first, 0);
    return EmptyForSeveral ? Variant() : List;
  } catch (...) {
    detail::ReportDefsError(detail::kIniFileModule, "CutMainLevelFromDefsArray");
    return Variant::Null();
  }
}

bool IsParentDefItem(const Variant& Item, Variant& Name, Variant& Qualifier, Variant& Value,
                     bool IsCommonKeyItem) {
  Name = Variant();
  Qualifier = Variant();
  Value = Variant();
  if (!Item.IsArray()) {
    if (IsCommonKeyItem) {
      Name = Item;
    } else {
      Warn("DefItem must be an Array in a ValueDef-Item");
    }
    return false;
  }
  if (IsEmptyOrUnDim(Item) || detail::Upper(Item) <= 0) return false;
  const Variant& last = detail::At(Item, detail::Upper(Item));
  if (last.IsArray()) {
    return IsFilledArray(last) && detail::Upper(last) == 1 && !detail::At(last, 1).IsArray();
  }
  if (detail::Upper(Item) != 1) return false;
  const Variant& first = detail::At(Item, 0);
  if (!first.IsArray()) {
    Name = first;
  } else if (IsCommonKeyItem) {
    Warn("First Position cannot be an Array in a CommonKey-Item");
  } else if (IsFilledArray(first) && detail::Upper(first) == 1) {
    if (!detail::At(first, 0).IsArray()) Name = detail::At(first, 0);
    if (!detail::At(first, 1).IsArray()) Qualifier = detail::At(first, 1);
  }
  const Variant& second = detail::At(Item, 1);
  if (second.IsArray()) {
    Warn("Second Position cannot be an Array in neither a CommonKey-Item nor a ValueDef-Item");
    return false;
  }
  if (IsCommonKeyItem) {
    Qualifier = second;
  } else {
    Value = second;
  }
  return false;
}

}  // namespace nrvsw
