// Lists and the deep comparison of values.
#include "foundation/mdlCommonHelperFuncs_arrays.h"

#include <vector>

#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_report.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Operators.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::kHelperModule;
using detail::ReportHelperError;
using platform::automation::ArrayBound;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

namespace {

// Guards the bound and element access of the list procedures below: scalars, Null, Empty and
// arrays without elements answer false, so AsArray is reached only for an array that has something
// in it.
bool HasElements(const Variant& value) { return value.IsArray() && !IsEmptyOrUnDim(value); }

// Counts the first dimension with both bounds included, so bounds 0 to 4 give 5. The array must be
// dimensioned.
std::int32_t ElementCount(const SafeArray& array) { return array.UBound(1) - array.LBound(1) + 1; }

// "name=value" with the value as given (already rendered).
std::string Line(const std::string& name, const std::string& value) { return name + "=" + value; }

std::string Flag(bool value) { return platform::automation::CStr(Variant(value)); }

// The texts of the exit line of FullVarCompare.
std::string ShownValue(const Variant& value) {
  switch (value.VarTypeNumber()) {
    case 0: return "[Variant\\Empty]";
    case 1: return "[Variant\\Null]";
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 11:
    case 14:
    case 17: return platform::automation::CStr(value);
    case 8: return "\"" + value.AsString() + "\"";
    case 9: return "[Variant\\Object]";
    case 13: return "[Variant\\DataObject]";
    // Types without a case show as an empty text in the exit line. FullVarCompare has no case for
    // the same types and calls two such values different, so a new type has to be added in both
    // switches.
    default: return {};
  }
}

// "A occurs in B": found by a search from the first character; nothing occurs in an empty text.
bool Occurs(const std::string& a, const std::string& b) {
  return platform::automation::InStr(1, b, a) > 0;
}

// Both texts are taken by value because they are upper-cased in place.
bool StringsIdentical(std::string a, std::string b, bool ignoreCase, bool inStrCompare,
                      bool invertedCompare) {
  if (ignoreCase) {
    a = platform::automation::UCase(a);
    b = platform::automation::UCase(b);
  }
  if (!inStrCompare) return a == b;
  // With a = "bc" and b = "abcd" the plain search finds a in b and answers true; the inverted one
  // looks for "abcd" in "bc" and answers false.
  return invertedCompare ? Occurs(b, a) : Occurs(a, b);
}

}  // namespace

void UnInit(Variant& variable, const std::string& callerName) {
  try {
    if (variable.IsObject()) {
      variable = Variant::Nothing();
      return;
    }
    if (!variable.IsArray()) {
      variable = Variant();
      return;
    }
    // Read before the assignments below, which replace the array that this type comes from.
    const VarType element = variable.AsArray().ElementType();
    switch (static_cast<int>(element)) {
      case 2:
      case 3:
      case 4:
      case 5:
      case 6:
      case 7:
      case 8:
      case 11:
      case 17: variable = Variant(SafeArray(element)); break;
      case 9:
      case 13: variable = Variant(SafeArray(VarType::Object)); break;
      case 0:
      case 1:
      case 10:
      case 12:
      // Element types that have no plain array of their own here, Variant itself included, all end
      // as an undimensioned array of variants.
      case 14: variable = Variant(SafeArray(VarType::Variant)); break;
      default: break;  // an array of another element type stays as it is
    }
  } catch (...) {
    const std::int32_t number = platform::automation::CurrentError().Number();
    // These three numbers end the reset quietly; any other error is reported, under the caller's
    // name too when one was given. Nothing is rethrown in either case.
    if (number == 9 || number == 13 || number == 458) return;  // the statement is skipped
    ReportHelperError(callerName.empty() ? "UnInit" : detail::WithCallerName("UnInit", callerName));
  }
}

void AddItemToArray(Variant& list, const Variant& item) {
  try {
    // Null has to be named here: IsEmptyOrUnDim answers false for it, yet it starts a new list
    // just as Empty does, because HasElements rejects whatever is not an array.
    const bool growable = list.IsArray() || list.IsEmpty() || list.IsMissing() || list.IsNull();
    if (!growable) return;
    Variant value = item;  // the item may be the list itself or one of its elements
    if (!HasElements(list)) {
      SafeArray one(VarType::Variant, {ArrayBound{0, 1}});
      one.Set(0, std::move(value));
      list = Variant(std::move(one));
      return;
    }
    // ReDim Preserve to 0 .. UBound + 1, in place: the elements keep their places in storage
    // order, and a list grown item by item is not copied for each item.
    SafeArray& array = list.AsArray();
    // Only a single dimension can be grown by one element; the raise goes to the outer handler,
    // which reports it and leaves the list unchanged.
    if (array.Dimensions() != 1)
      platform::automation::Raise(platform::automation::err::kSubscriptOutOfRange);
    // Lower bound and element count as they were, kept so that a failed Set can restore them.
    const ArrayBound before{array.LBound(1), static_cast<std::int32_t>(array.ElementCount())};
    const std::int32_t upper = array.UBound(1) + 1;
    // Bounds that hold fewer elements than the list leave no room to keep them all.
    if (upper + 1 < before.count)
      platform::automation::Raise(platform::automation::err::kSubscriptOutOfRange);
    // ArrayBound takes the lower bound and the count. A list 0 to 2 has upper = 3 and becomes {0,
    // 4}, that is 0 to 3, with index 3 free for the item. A list that started at 1 starts at 0
    // afterwards.
    array.ReDimPreserve({ArrayBound{0, upper + 1}});
    try {
      array.Set(upper, std::move(value));
    } catch (...) {
      array.ReDimPreserve({before});  // an item the list cannot hold leaves the list as it was
      throw;
    }
  } catch (...) {
    ReportHelperError("AddItemToArray");
  }
}

Variant JoinArrays(const Variant& first, const Variant& second) {
  std::vector<Variant> joined;
  try {
    for (const Variant* part : {&first, &second}) {
      // A part that is a scalar, Null or an empty array adds nothing and is no error, so a list
      // can be joined to a variable that was never filled.
      if (!HasElements(*part)) continue;
      const SafeArray& array = part->AsArray();
      // Walks the part's own bounds, while the result is numbered anew: parts with bounds 1 to 2
      // and 0 to 1 give one list 0 to 3.
      for (std::int32_t i = array.LBound(1); i <= array.UBound(1); ++i) {
        joined.push_back(array.At(i));
      }
    }
  } catch (...) {
    // After a reported error the elements gathered so far are still returned below.
    ReportHelperError("JoinArrays");
  }
  if (joined.empty()) return Variant();
  return Variant(SafeArray::Of(std::move(joined)));
}

bool FullVarCompare(const Variant& first, const Variant& second, std::int32_t Level,
                    bool IgnoreCase, bool InStrCompare, bool InvertedCompare) {
  ProcScope scope(kHelperModule, "FullVarCompare",
                  {{"Level", Level},
                   {"IgnoreCase", IgnoreCase},
                   {"InStrCompare", InStrCompare},
                   {"InvertedCompare", InvertedCompare}});
  scope.SkipExitLine();  // written below: its item texts have a form of their own
  std::int32_t diffItem = -1;
  std::int32_t itemCount1 = -1;
  std::int32_t itemCount2 = -1;
  bool identical = false;
  std::string item1;
  std::string item2;
  // The type numbers must match before any value is looked at, so a Long 1 and a Double 1 differ.
  // An array's number includes its element type, so an array of Long never equals an array of
  // Variant, whatever they hold.
  const int type1 = first.VarTypeNumber();
  const int type2 = second.VarTypeNumber();
  try {
    if (type1 == type2) {
      if (first.IsArray()) {
        const bool empty1 = IsEmptyOrUnDim(first);
        const bool empty2 = IsEmptyOrUnDim(second);
        // Settled before the bounds are read, since an undimensioned array has none. Two empty
        // arrays are identical, an empty and a filled one are not.
        if (empty1 || empty2) {
          identical = empty1 && empty2;
        } else {
          const SafeArray& a = first.AsArray();
          const SafeArray& b = second.AsArray();
          itemCount1 = ElementCount(a);
          itemCount2 = ElementCount(b);
          // Both bounds must agree, not just the counts: 0 to 2 and 1 to 3 hold three elements
          // each but are different.
          if (a.LBound(1) == b.LBound(1) && a.UBound(1) == b.UBound(1)) {
            identical = true;
            // The loop variable is the DiffItem of the exit line, so it is declared outside. A
            // break leaves it at the first differing index; when all elements match it ends one
            // past the upper bound, 3 for an array 0 to 2.
            for (diffItem = a.LBound(1); diffItem <= a.UBound(1); ++diffItem) {
              // Nested values are compared with the same flags except the inversion, which is
              // always off: inside arrays the first side's text is sought in the second's. Level
              // only marks the depth in the log lines.
              if (!FullVarCompare(a.At(diffItem), b.At(diffItem), Level + 1, IgnoreCase,
                                  InStrCompare, false)) {
                identical = false;
                break;
              }
            }
          }
        }
      } else {
        // Only the exit line uses these texts; the comparison below works on the values. For
        // arrays they stay empty, since each element writes a line of its own.
        item1 = ShownValue(first);
        item2 = ShownValue(second);
        switch (type1) {
          case 0:
          case 1: identical = true; break;
          case 2:
          case 3:
          case 4:
          case 5:
          case 6:
          case 7:
          case 11:
          case 14:
          case 17: identical = platform::automation::Equals(first, second); break;
          case 8:
            identical = StringsIdentical(first.AsString(), second.AsString(), IgnoreCase,
                                         InStrCompare, InvertedCompare);
            break;
          case 9:
          case 13: identical = first.AsObject() == second.AsObject(); break;
          default: identical = false; break;
        }
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  std::string exitText =
      Line("Level", std::to_string(Level)) + "\r\n" + Line("Identical", Flag(identical)) + "\r\n" +
      Line("DiffItem", std::to_string(diffItem)) + "\r\n" +
      Line("ItemCount1", std::to_string(itemCount1)) + "\r\n" +
      Line("ItemCount2", std::to_string(itemCount2)) + "\r\n" + Line("Item1", item1) + "\r\n" +
      Line("Item2", item2) + "\r\n" + Line("VarType1", std::to_string(type1)) + "\r\n" +
      Line("VarType2", std::to_string(type2));
  AppLogChannel().logMsg(NrvLogProcExit, exitText, kHelperModule, "FullVarCompare");
  return identical;
}

bool IsItemInArray(const Variant& item, const Variant& list, std::int32_t& ItemIndex,
                   bool IgnoreCase, bool InStrCompare, bool InvertedCompare) {
  ProcScope scope(kHelperModule, "IsItemInArray",
                  {{"IgnoreCase", IgnoreCase},
                   {"InStrCompare", InStrCompare},
                   {"InvertedCompare", InvertedCompare}});
  // Set before the search, so the caller never finds an index left over from an earlier one.
  ItemIndex = -1;
  bool found = false;
  std::int32_t itemCount = 0;
  try {
    if (HasElements(list)) {
      const SafeArray& array = list.AsArray();
      itemCount = ElementCount(array);
      for (std::int32_t i = array.LBound(1); i <= array.UBound(1); ++i) {
        // The item goes in first. With InStrCompare the item "b" therefore matches the element
        // "abc"; with InvertedCompare as well, an element matches when it occurs in the item.
        if (FullVarCompare(item, array.At(i), 1, IgnoreCase, InStrCompare, InvertedCompare)) {
          found = true;
          // An index in the array's own bounds, not a position: a match on the first element of a
          // list 1 to 3 gives 1. GetArrayItem takes the same kind of index.
          ItemIndex = i;
          break;
        }
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  scope.Var("ItemFound", found);
  scope.Var("ItemIndex", ItemIndex);
  scope.Var("ItemCount", itemCount);
  return found;
}

Variant GetArrayItem(const Variant& list, std::int32_t ItemIndex) {
  ProcScope scope(kHelperModule, "GetArrayItem", {{"ItemIndex", ItemIndex}});
  // These starting values reach the exit line when the list has no elements, where -1 tells that
  // no base or type was read.
  std::int32_t indexBase = -1;
  std::int32_t itemVarType = -1;
  std::int32_t itemCount = 0;
  Variant result;
  try {
    if (HasElements(list)) {
      const SafeArray& array = list.AsArray();
      indexBase = array.LBound(1);
      itemCount = ElementCount(array);
      // The bounds are tested here so that a wrong index gives Null and a log line instead of a
      // raised error. For bounds 1 to 3 the index 0 is already outside. Callers can tell this Null
      // from the Empty of a list without elements, though an element may itself be Null.
      if (ItemIndex < array.LBound(1) || ItemIndex > array.UBound(1)) {
        result = Variant::Null();
        AppLogChannel().logMsg(NrvLogErrMsg,
                               "Index out of range!\r\n" +
                                   Line("ItemIndex", std::to_string(ItemIndex)) + "\r\n" +
                                   Line("IndexBase", std::to_string(indexBase)) + "\r\n" +
                                   Line("ItemCount", std::to_string(itemCount)) + "\r\n" +
                                   Line("ItemVarType", std::to_string(itemVarType)),
                               kHelperModule, "GetArrayItem");
      } else {
        const Variant& element = array.At(ItemIndex);
        itemVarType = element.VarTypeNumber();
        // Copied out, so the result does not depend on the list afterwards.
        result = element;
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  scope.Var("ItemIndex", ItemIndex);
  scope.Var("IndexBase", indexBase);
  scope.Var("ItemCount", itemCount);
  scope.Var("ItemVarType", itemVarType);
  return result;
}

}  // namespace nrvsw
