// Page-range lists, the name patterns of sheets and the choice of a drawing's sheets to print.
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print/mdlswDocMainFuncs_detail.h"

namespace nrvsw {

using detail::kDocMainFuncsModule;
using platform::automation::CLng;
using platform::automation::InStr;
using platform::automation::Left;
using platform::automation::Len;
using platform::automation::Mid;
using platform::automation::Right;
using platform::automation::SafeArray;
using platform::automation::Trim;
using platform::automation::UCase;
using platform::automation::Variant;

namespace {

// A range is a list of exactly two entries: first and last.
bool IsRange(const Variant& element, std::int32_t& first, std::int32_t& last) {
  // The count is tested before any element is read, and the reads start at the list's own lower
  // bound, so bounds 0 to 1 and 1 to 2 both work. On false, first and last are left untouched.
  if (!element.IsArray() || element.AsArray().ElementCount() != 2) return false;
  std::int32_t lower = LBound(element);
  first = CLng(element.AsArray().At(lower));
  last = CLng(element.AsArray().At(lower + 1));
  return true;
}

Variant Range(std::int32_t first, std::int32_t last) {
  return Variant(SafeArray::Of({Variant(first), Variant(last)}));
}

// A part of a page list: a page number, a range "a-b" in either order, or nothing (Empty).
Variant PageListElement(const std::string& part) {
  // A part that is numeric as a whole is taken as a page before any minus is looked for, so a
  // signed number such as "-3" is not read as a range without a start.
  if (platform::automation::IsNumeric(Variant(part))) return Variant(CLng(Variant(part)));
  // Positions count from 1 and 0 means no match. In "7-4" minus is 2, so Left takes "7", Mid
  // starts at 3 and takes "4", and sorting the two gives the range 4 to 7.
  std::int32_t minus = InStr(part, "-");
  if (minus == 0) return Variant();
  Variant from(Trim(Left(part, minus - 1)));
  Variant to(Trim(Mid(part, minus + 1)));
  // A bound that is missing or no number ("3-", "x-5", "1-2-3") chooses nothing.
  if (!platform::automation::IsNumeric(from) || !platform::automation::IsNumeric(to))
    return Variant();
  std::int32_t a = CLng(from);
  std::int32_t b = CLng(to);
  return Range(std::min(a, b), std::max(a, b));
}

// The page list as a list of elements; Empty for an empty list.
Variant ParsePageList(const std::string& pages) {
  std::string text = pages;
  Variant parts = GetEnumFromString(text, ",", false, "", "", 8, 8, false);
  // An Empty result makes ChooseSheetRanges act as if no pages were given, so the include pattern
  // decides.
  if (!parts.IsArray()) return Variant();
  // An unreadable part stays in the list as an Empty element. The result is then still an array,
  // so a list of nothing but such parts chooses no sheet instead of handing the choice to the
  // include pattern.
  std::vector<Variant> elements;
  for (const Variant& part : parts.AsArray().Elements())
    elements.push_back(PageListElement(part.AsString()));
  return Variant(SafeArray::Of(std::move(elements)));
}

// Whether an element of a parsed page list names the sheet (0 is no wildcard here).
bool PageListHolds(const Variant& pageList, std::int32_t sheet) {
  // The caller must have checked that pageList is an array.
  for (const Variant& element : pageList.AsArray().Elements()) {
    std::int32_t first = 0;
    std::int32_t last = 0;
    if (IsRange(element, first, last)) {
      if (first <= sheet && sheet <= last) return true;
    } else if (!element.IsArray() && !element.IsEmpty() && CLng(element) == sheet) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Compares without regard to case. Only the first star is a wildcard; a later one is compared as
// an ordinary character.
bool IsPatternConform(const std::string& CheckString, const std::string& Pattern) {
  ProcScope scope(kDocMainFuncsModule, "IsPatternConform",
                  {{"CheckString", CheckString}, {"Pattern", Pattern}});
  bool conform = false;
  try {
    std::int32_t patternLength = Len(Pattern);
    std::int32_t textLength = Len(CheckString);
    // A pattern or text of one character never conforms, so a lone "*" matches nothing. The text
    // may be one shorter than the pattern because the star may stand for no characters: "AB*"
    // accepts "AB". The same test keeps head and tail from overlapping: "AB*BC" needs at least 4
    // characters, so "ABC" fails.
    if (patternLength >= 2 && textLength >= 2 && textLength >= patternLength - 1) {
      std::string text = UCase(CheckString);
      std::string pattern = UCase(Pattern);
      std::int32_t star = InStr(pattern, "*");
      if (star == 0) {
        conform = text == pattern;
      } else {
        std::string before = Left(pattern, star - 1);
        std::string after = Mid(pattern, star + 1);
        conform = Left(text, Len(before)) == before && Right(text, Len(after)) == after;
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("CheckString", CheckString);
  scope.Var("Pattern", Pattern);
  scope.Var("Success", conform);
  return conform;
}

bool IsPageInRanges(std::int32_t Page, const Variant& PageRanges) {
  ProcScope scope(kDocMainFuncsModule, "IsPageInRanges", {{"Page", Page}});
  bool found = false;
  try {
    // Anything but an array holds no page, so a missing list gives false.
    if (PageRanges.IsArray()) {
      for (const Variant& element : PageRanges.AsArray().Elements()) {
        std::int32_t first = 0;
        std::int32_t last = 0;
        if (IsRange(element, first, last)) {
          found = first <= Page && Page <= last;
        } else if (!element.IsArray() && !element.IsEmpty()) {
          // Empty elements are kept out by the condition above; read as 0, one would count as the
          // wildcard of the next line.
          std::int32_t single = CLng(element);
          // A single 0 stands for every page, unlike in PageListHolds. A range from 0 to 0 has no
          // such meaning and holds page 0 only.
          found = single == Page || single == 0;
        }
        if (found) break;
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("Success", found);
  return found;
}

// Changes the caller's list in place. The first entry that holds or touches the page ends the
// search, and neighbours are not merged: adding 4 to {1,3}, {5,7} gives {1,4}, {5,7}.
void AddPageToRanges(std::int32_t Page, Variant& PageRanges) {
  ProcScope scope(kDocMainFuncsModule, "AddPageToRanges", {{"Page", Page}});
  try {
    // A list without elements cannot be walked: it starts afresh, as no list does.
    if (!PageRanges.IsArray() || PageRanges.AsArray().ElementCount() == 0) {
      PageRanges = Variant(SafeArray::Of({Range(Page, Page)}));
      return;
    }
    SafeArray& ranges = PageRanges.AsArray();
    std::int32_t upper = ranges.UBound();
    for (std::int32_t i = ranges.LBound(); i <= upper; ++i) {
      // A reference into the list, so assigning to element below replaces the entry itself.
      Variant& element = ranges.Ref(i);
      std::int32_t first = 0;
      std::int32_t last = 0;
      if (IsRange(element, first, last)) {
        if (first <= Page && Page <= last) return;
        if (first == Page + 1) {
          element = Range(Page, last);
          return;
        }
        if (last == Page - 1) {
          element = Range(first, Page);
          return;
        }
      } else if (!element.IsArray() && !element.IsEmpty()) {
        // A single page beside the new one becomes a range: 5 with page 6 added turns into {5,6},
        // and so does 6 with page 5 added.
        std::int32_t single = CLng(element);
        if (single == Page) return;
        if (single == Page + 1) {
          element = Range(Page, Page + 1);
          return;
        }
        if (single == Page - 1) {
          element = Range(Page - 1, Page);
          return;
        }
      }
    }
    // No entry touched the page, so the list grows by one. For bounds 0 to 2 the second number is
    // 2 - 0 + 2 = 4, the new element count, and the new range goes to index 3.
    ranges.ReDimPreserve({{ranges.LBound(), upper - ranges.LBound() + 2}});
    ranges.Ref(upper + 1) = Range(Page, Page);
  } catch (...) {
    scope.ReportError();
  }
}

Variant ChooseSheetRanges(const Variant& SheetNames, const std::string& Pages,
                          const std::string& SheetNameIncludeString,
                          const std::string& SheetNameExcludeString) {
  ProcScope scope(kDocMainFuncsModule, "ChooseSheetRanges",
                  {{"Pages", Pages},
                   {"SheetNameIncludeString", SheetNameIncludeString},
                   {"SheetNameExcludeString", SheetNameExcludeString}});
  Variant ranges;
  try {
    // A usable page list takes the place of the include pattern; the exclude pattern is applied in
    // both cases.
    Variant pageList = Pages.empty() ? Variant() : ParsePageList(Pages);
    if (SheetNames.IsArray()) {
      // Sheets count from 1 whatever the bounds of the name list. A rangeStart of 0 means that no
      // run of chosen sheets is open.
      std::int32_t sheet = 0;
      std::int32_t rangeStart = 0;
      for (const Variant& name : SheetNames.AsArray().Elements()) {
        ++sheet;
        std::string sheetName = platform::automation::CStr(name);
        bool chosen = pageList.IsArray() ? PageListHolds(pageList, sheet)
                                         : SheetNameIncludeString.empty() ||
                                               IsPatternConform(sheetName, SheetNameIncludeString);
        if (chosen && !SheetNameExcludeString.empty() &&
            IsPatternConform(sheetName, SheetNameExcludeString)) {
          chosen = false;
        }
        if (chosen && rangeStart == 0) rangeStart = sheet;
        // A run is closed by the first sheet that is not chosen. With sheets 1, 2 and 4 of 4
        // chosen, sheet 3 adds {1,2}.
        if (!chosen && rangeStart != 0) {
          AddItemToArray(ranges, Range(rangeStart, sheet - 1));
          rangeStart = 0;
        }
      }
      // A run that reaches the last sheet meets no unchosen sheet and is closed here; in the
      // example above this adds {4,4}. If nothing was chosen, the result stays Empty.
      if (rangeStart != 0) AddItemToArray(ranges, Range(rangeStart, sheet));
    }
  } catch (...) {
    // Ranges completed before the error are still returned.
    scope.ReportError();
  }
  return ranges;
}

}  // namespace nrvsw
