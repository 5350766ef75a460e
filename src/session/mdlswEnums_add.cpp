// Adding to a list: the key (or the file names) an item kind takes out of the item, and the keyed
// and keyless add.
#include <vector>

#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "session/SessionApp.h"
#include "session/mdlswEnums.h"
#include "session/mdlswEnums_nameindex.h"
#include "session/mdlswEnums_refindex.h"
#include "session/mdlswEnums_state.h"

namespace nrvsw {

using platform::automation::Collection;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Trim;
using platform::automation::Variant;

namespace detail {

namespace {

constexpr std::int32_t kAddKeyed = 0;
constexpr std::int32_t kAddKeyless = 4;

// The item as an array; a value of another kind has no elements to take (13).
const SafeArray& ArrayOf(const Variant& item) {
  if (!item.IsArray()) platform::automation::Raise(platform::automation::err::kTypeMismatch);
  return item.AsArray();
}

// Whether the item reaches element `last` (the count is tested before any element is read).
bool Reaches(const Variant& item, std::int32_t last) {
  const SafeArray& array = ArrayOf(item);
  return array.IsDimensioned() && array.UBound() >= last;
}

std::int32_t ElementCount(const Variant& item) {
  const SafeArray& array = ArrayOf(item);
  return array.IsDimensioned() ? array.UBound() - array.LBound() + 1 : 0;
}

std::string TrimmedElement(const Variant& item, std::int32_t i) {
  return Trim(CStr(ArrayOf(item).At(i)));
}

// The header element that keys a structure record, by Norvane's main version.
std::int32_t StructureKeyElement() {
  switch (SessionApp().EDM_MainVersion()) {
    case 4: return 2;
    case 5: return 1;
    default: return 0;
  }
}

// Kinds 2 and 3: every `step`-th name of the list from its second position on, completed against
// the folder; the item is the list itself or {list, folder}.
void AddListedFiles(EnumList& list, const std::string& EnumName, const Variant& item,
                    std::int32_t step) {
  const SafeArray& outer = ArrayOf(item);
  const bool withFolder = outer.IsDimensioned() && outer.At(outer.LBound()).IsArray();
  const Variant& names = withFolder ? outer.At(outer.LBound()) : item;
  const std::string folder = withFolder && Reaches(item, outer.LBound() + 1)
                                 ? Trim(CStr(outer.At(outer.LBound() + 1)))
                                 : std::string();
  const SafeArray& pairs = ArrayOf(names);
  if (!pairs.IsDimensioned()) return;
  for (std::int32_t i = pairs.LBound() + 1; i <= pairs.UBound(); i += step) {
    const std::string file = CompleteFileName(Trim(CStr(pairs.At(i))), folder);
    AddItemToEnum(list, EnumName, Variant(file), file, false, Variant::Missing(), kAddKeyed);
  }
}

// Kinds 4 and 5: {name, list of names, folder}.
void AddNameAndListedFiles(EnumList& list, const std::string& EnumName, const Variant& item) {
  if (ElementCount(item) != 3) return;
  const SafeArray& array = ArrayOf(item);
  const std::int32_t first = array.LBound();
  const std::string folder = Trim(CStr(array.At(first + 2)));
  std::vector<std::string> names{CStr(array.At(first))};
  const Variant& more = array.At(first + 1);
  if (!IsEmptyOrUnDim(more)) {
    for (const Variant& name : ArrayOf(more).Elements()) names.push_back(CStr(name));
  }
  for (const std::string& name : names) {
    const std::string file = CompleteFileName(Trim(name), folder);
    AddItemToEnum(list, EnumName, Variant(file), file, false, Variant::Missing(), kAddKeyed);
  }
}

// The key of the kinds that store the item itself under one key; false when the item is too
// short for its kind or the kind stores nothing.
bool KeyOfItem(std::int32_t ItemKind, const Variant& item, std::string& key) {
  using namespace enum_item;
  switch (ItemKind) {
    case kSaveAsRecord:
      if (!Reaches(item, 8)) return false;
      key = TrimmedElement(item, 2);
      return true;
    case kDocStructure: {
      if (!Reaches(item, 0)) return false;
      const Variant& header = ArrayOf(item).At(0);
      if (!Reaches(header, 2)) return false;
      key = TrimmedElement(header, StructureKeyElement());
      return true;
    }
    case kByElement0:
    case kKnownFile:
      if (!Reaches(item, 0)) return false;
      key = TrimmedElement(item, 0);
      return true;
    case kPullDownMenu:
    case kPopUpMenu:
    case kToolBar: {
      const std::int32_t last = ItemKind == kPullDownMenu ? 2 : ItemKind == kPopUpMenu ? 1 : 4;
      if (!Reaches(item, last)) return false;
      key = TrimmedElement(item, 0);
      return true;
    }
    case kKnownConfig:
      if (!Reaches(item, 2)) return false;
      key = TrimmedElement(item, 0) + "[" + TrimmedElement(item, 1) + "]";
      return true;
    default: return false;
  }
}

}  // namespace

void AddToEnum2(EnumList& list, const std::string& EnumName, std::int32_t ItemKind,
                const Variant& Item, bool Replace) {
  ProcScope scope(kEnumsModule, "AddToEnum2", {}, ScopeLines::None);
  try {
    if (IsEmptyOrUnDim(Item)) return;
    using namespace enum_item;
    switch (ItemKind) {
      case kFilePairs: AddListedFiles(list, EnumName, Item, 2); return;
      case kFileTriples: AddListedFiles(list, EnumName, Item, 3); return;
      case kFileAndList:
      case kFileAndList2: AddNameAndListedFiles(list, EnumName, Item); return;
      case kReplacedReference:
        if (Reaches(Item, 3)) {
          AddItemToEnum(list, EnumName, Item, "", false, Variant::Missing(), kAddKeyless);
        }
        return;
      default: {
        std::string key;
        if (KeyOfItem(ItemKind, Item, key)) {
          AddItemToEnum(list, EnumName, Item, key, Replace, Variant::Missing(), kAddKeyed);
        }
        return;
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

void AddItemToEnum(EnumList& list, const std::string& EnumName, const Variant& Item,
                   const std::string& Key, bool Replace, const Variant& /*CompareItem*/,
                   std::int32_t AddMode) {
  const std::string key = Trim(Key);
  if (AddMode == kAddKeyed) {
    if (key.empty()) return;
    if (!list) {
      list = std::make_shared<Collection>();
    } else {
      Variant found;
      if (QueryEnum2(list, EnumName, key, Variant::Missing(), found, enum_query::kByKey, 5, -1)) {
        if (!Replace) return;
        list->Remove(Variant(key));
      }
    }
    list->Add(Item, Variant(key));
    if (IsFileNameList(EnumName)) NoteFileNameEntryAdded(list, Item);
  } else if (AddMode == kAddKeyless) {
    if (list) {
      Variant found;
      if (QueryEnum2(list, EnumName, "", Item, found, enum_query::kFullInfo, 5, -1)) return;
    } else {
      list = std::make_shared<Collection>();
    }
    list->Add(Item);
    NoteReplacedReferenceAdded(list, Item);
  }
}

}  // namespace detail

void AddToEnum(const std::string& EnumName, std::int32_t ItemKind, const Variant& Item,
               bool Replace, std::int32_t index) {
  ProcScope scope(detail::kEnumsModule, "AddToEnum", {}, ScopeLines::None);
  try {
    detail::EnumList* list = detail::ResolveEnum(EnumName, index);
    if (!list) {
      detail::LogUnknownEnum("AddToEnum", EnumName);
      return;
    }
    detail::AddToEnum2(*list, EnumName, ItemKind, Item, Replace);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

}  // namespace nrvsw
