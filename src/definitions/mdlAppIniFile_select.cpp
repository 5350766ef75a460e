// Selecting DefItems by key patterns, joining them by common key, and taking groups apart.
#include <algorithm>
#include <array>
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
  key = std::to_string(lower) + ':' + std::to_string(upper);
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
    std::unordered_map<std::string, std::int32_t> keptByKey;
    bool keyed = true;
    std::string key;
    if (IsFilledArray(Defs)) {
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
        for (std::int32_t level = 1; level <= upper && passes; ++level) {
          Variant qualifier;
          const std::string name = GetKeyFromDefsItem(element, level, qualifier);
          if (name.empty()) {
            passes = false;
          } else if (level <= 3 && hasPattern[static_cast<std::size_t>(level - 1)]) {
            passes = IsPatternConform(name, *patterns[static_cast<std::size_t>(level - 1)]);
          }
        }
        if (!passes) continue;
        AddItemToArray(result, element);
        if (keyed) keptByKey.emplace(key, detail::Upper(result));
      }
    }
    if (JoinByCommonKey) result = JoinDefItemsByCommonKey(result, 0, true);
    if (CutMainLevel) result = CutMainLevelFromDefsArray(result, true, true);
    if (IsEmptyOrUnDim(result)) return Variant();
    return result;
  } catch (...) {
    detail::ReportDefsError(detail::kIniFileModule, "AppGetSpecificDefs");
    return Variant();
  }
}

bool IsPatternConform(const std::string& Name, const Variant& Patterns) {
  try {
    if (IsEmptyOrUnDim(Patterns)) return true;
    if (!Patterns.IsArray()) return platform::automation::EqualsNoCase(Name, CStr(Patterns));
    for (std::int32_t i = detail::Lower(Patterns); i <= detail::Upper(Patterns); ++i) {
      std::string entry = CStr(detail::At(Patterns, i));
      if (!entry.empty() && entry.back() == '~') entry.pop_back();
      if (platform::automation::EqualsNoCase(entry, Name)) return true;
    }
    return false;
  } catch (...) {
    detail::ReportDefsError(detail::kIniFileModule, "IsPatternConform");
    return false;
  }
}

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

Variant JoinDefItemsByCommonKey(const Variant& List, std::int32_t Start, bool CompareQualifiers) {
  try {
    if (!IsFilledArray(List)) return Variant();
    const std::int32_t lower = detail::Lower(List);
    const std::int32_t upper = detail::Upper(List);
    std::vector<bool> marked(static_cast<std::size_t>(upper - lower + 1), false);
    const GroupMembers members(List, Start, CompareQualifiers);
    std::vector<Variant> result;
    for (std::int32_t i = lower; i <= upper; ++i) {
      if (i < Start) {
        // Inside a group, its common KeyItem leads the result unchanged.
        if (i == 0) result.push_back(detail::At(List, i));
        continue;
      }
      const Variant& element = detail::At(List, i);
      if (marked[static_cast<std::size_t>(i - lower)] || !IsFilledArray(element) ||
          detail::Lower(element) > 0) {
        continue;
      }
      if (detail::Upper(element) <= 1) {
        result.push_back(element);
        continue;
      }
      std::vector<Variant> group{detail::At(element, detail::Lower(element))};
      const auto gather = [&](std::int32_t member) {
        const Variant& item = detail::At(List, member);
        marked[static_cast<std::size_t>(member - lower)] = true;
        if (detail::Upper(item) - detail::Lower(item) > 1) {
          group.push_back(CutCommonKeyFromDefsArray(item, 0));
        } else {
          group.push_back(item);
        }
      };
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
      result.push_back(
          JoinDefItemsByCommonKey(Variant(SafeArray::Of(std::move(group))), 1, CompareQualifiers));
    }
    return detail::ListOrEmpty(std::move(result));
  } catch (...) {
    detail::ReportDefsError(detail::kIniFileModule, "JoinDefItemsByCommonKey");
    return Variant();
  }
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
