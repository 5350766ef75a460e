// Selecting DefItems by key patterns, joining them by common key, and taking groups apart.
#include <array>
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
    if (IsFilledArray(Defs)) {
      for (std::int32_t i = detail::Lower(Defs); i <= detail::Upper(Defs); ++i) {
        const Variant& element = detail::At(Defs, i);
        if (!IsFilledArray(element)) continue;
        const std::int32_t upper = detail::Upper(element);
        if (firstLevel == 0 ? upper > 1 : upper < firstLevel) continue;
        std::int32_t position = -1;
        if (IsDefArrayItem(result, element, position)) {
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
        if (passes) AddItemToArray(result, element);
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
      std::string name;
      std::string qualifier;
      KeyOfElement(element, name, qualifier);
      std::vector<Variant> group{detail::At(element, detail::Lower(element))};
      std::int32_t member = i;
      while (member <= upper) {
        const Variant& item = detail::At(List, member);
        marked[static_cast<std::size_t>(member - lower)] = true;
        if (detail::Upper(item) - detail::Lower(item) > 1) {
          group.push_back(CutCommonKeyFromDefsArray(item, 0));
        } else {
          group.push_back(item);
        }
        std::int32_t from = member + 1;
        member = GetNextItemPos(name, qualifier, List, Start, from, CompareQualifiers);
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
