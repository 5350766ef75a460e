// Sheet-name patterns, page-range lists and the choice of a drawing's sheets.
#include <gtest/gtest.h>

#include <vector>

#include "platform/automation/Convert.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print_fixture.h"

namespace {

using namespace nrvsw;
using nrvtest::PrintTest;
using platform::automation::SafeArray;
using platform::automation::Variant;

using Ranges = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The order is kept as given, so a test can build a reversed range such as (3, 1).
Variant Pair(std::int32_t first, std::int32_t last) {
  return Variant(SafeArray::Of({Variant(first), Variant(last)}));
}

Variant List(std::initializer_list<Variant> elements) { return Variant(SafeArray::Of(elements)); }

// A list of ranges as pairs; a single page n shows as (n, n) with a marker -1 in front.
Ranges AsRanges(const Variant& list) {
  // An Empty value gives no ranges, the same as a list without elements, so tests that care about
  // the difference check IsEmpty themselves.
  Ranges ranges;
  if (!list.IsArray()) return ranges;
  EXPECT_EQ(platform::automation::LBound(list), 0);
  for (const auto& element : list.AsArray().Elements()) {
    if (element.IsArray()) {
      ranges.emplace_back(platform::automation::CLng(element.AsArray().At(0)),
                          platform::automation::CLng(element.AsArray().At(1)));
    } else {
      // The marker keeps a lone 7 apart from the range (7, 7). An empty element converts to 0 and
      // shows as (-1, 0).
      ranges.emplace_back(-1, platform::automation::CLng(element));
    }
  }
  return ranges;
}

Variant Names(std::initializer_list<const char*> names) {
  std::vector<Variant> list;
  for (const char* name : names) list.emplace_back(name);
  return Variant(SafeArray::Of(std::move(list)));
}

using PageRangesTest = PrintTest;

TEST_F(PageRangesTest, PatternsMatchWithOneStarAndWithoutRegardToCase) {
  struct Case {
    const char* text;
    const char* pattern;
    bool conform;
  } cases[] = {
      {"A3 Detail", "A3*", true}, {"a3", "A3*", true},        {"A", "A*", false},
      {"Sheet1", "Sh*1", true},   {"Sheet12", "Sh*1", false}, {"Front detail", "*Detail", true},
      {"Ax B*", "A*B*", true},    {"AxB", "A*B*", false},     {"ABA", "AB*BA", false},
      {"ABBA", "AB*BA", true},    {"Blatt", "*", false},      {"Blatt", "B", false},
      {"BLATT", "blatt", true},   {"Blatt2", "Blatt", false}, {"Übersicht", "ü*", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsPatternConform(c.text, c.pattern), c.conform) << c.text << " " << c.pattern;
  EXPECT_TRUE(Logged(Line("[016]", "IsPatternConform",
                          {"CheckString=\"Sheet12\"", "Pattern=\"Sh*1\"", "Success=False"})));
}

TEST_F(PageRangesTest, SheetsAreChosenByPageListOrByPatterns) {
  // The position gives the page number, counted from 1: "A3 Detail" is page 3 and "Front detail"
  // page 7.
  Variant eight =
      Names({"Sheet1", "Sheet2", "A3 Detail", "a3", "Sheet5", "X", "Front detail", "Sheet8"});
  // Results come in page order whatever the order of the list: "8, 1, 2" gives 1-2 and 8. Reversed
  // bounds are swapped and high ones cut to the 8 sheets. For "1-8" without "*detail", pages 3 and
  // 7 drop out, leaving 1-2, 4-6 and 8. As a lone "*" fits no name, including by it chooses
  // nothing and excluding by it drops nothing.
  struct Case {
    const char* pages;
    const char* include;
    const char* exclude;
    Ranges ranges;
  } cases[] = {
      {"1, 3-4, 7", "", "", {{1, 1}, {3, 4}, {7, 7}}},
      {"4-2", "", "", {{2, 4}}},
      {" 3 - 5 ", "", "", {{3, 5}}},
      {"8, 1, 2", "", "", {{1, 2}, {8, 8}}},
      {"2-99", "", "", {{2, 8}}},
      // Nothing: page 0, a negative page, a word, a lone comma, bounds that are no numbers.
      {"0", "", "", {}},
      {"-3", "", "", {}},
      {"Blatt", "", "", {}},
      {",", "", "", {}},
      {"3-, x-5, 1-2-3", "", "", {}},
      // With a page list the include pattern does not count; the exclude pattern does.
      {"1-8", "A3*", "*detail", {{1, 2}, {4, 6}, {8, 8}}},
      {"0", "*", "", {}},
      // Without one, the include pattern chooses, the exclude pattern drops.
      {"", "", "", {{1, 8}}},
      {"  ", "", "", {{1, 8}}},
      {"", "", "Sheet*", {{3, 4}, {6, 7}}},
      {"", "A3*", "", {{3, 4}}},
      {"", "*", "", {}},
      {"", "", "*", {{1, 8}}},
      {"", "*detail", "Front*", {{3, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.pages + "\" \"" + c.include + "\" \"" + c.exclude + "\"");
    Variant ranges = ChooseSheetRanges(eight, c.pages, c.include, c.exclude);
    EXPECT_EQ(AsRanges(ranges), c.ranges);
    // No chosen sheet means an Empty value, not an array of length zero, so a caller can test for
    // it directly.
    EXPECT_EQ(ranges.IsEmpty(), c.ranges.empty());
  }
  EXPECT_FALSE(ErrorLogged("ChooseSheetRanges"));
}

TEST_F(PageRangesTest, TheRangeTestTakesRangesAndSinglePagesWithZeroForAll) {
  // A page 0 in the list admits every page, here 57. Both ends of a range belong to it. Unlike in
  // the page list, reversed bounds are not swapped, so (3, 1) holds no page. An array of three
  // elements is not taken as a range, and a value that is no array never matches.
  struct Case {
    Variant list;
    std::int32_t page;
    bool in;
  } cases[] = {
      {List({Pair(1, 3)}), 2, true},
      {List({Pair(1, 3)}), 4, false},
      {List({Pair(1, 3)}), 1, true},
      {List({Variant(0)}), 57, true},
      {List({Pair(3, 1)}), 2, false},
      {List({Variant(), Variant(5)}), 5, true},
      {List({Variant(SafeArray::Of({Variant(1), Variant(2), Variant(3)})), Variant(7)}), 2, false},
      {List({Pair(1, 1), Pair(5, 6)}), 6, true},
      {Variant(), 1, false},
      {Variant("1-3"), 1, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPageInRanges(c.page, c.list), c.in) << c.page;
  EXPECT_TRUE(Logged(Line("[008]", "IsPageInRanges", {"Page=57"})));
}

TEST_F(PageRangesTest, AddingAPageGrowsATouchingRangeOrAppendsOne) {
  // Page 4 touches (1, 3) and makes it (1, 4); page 6 leaves a gap and gets its own (6, 6). A
  // single 7 becomes the pair (6, 7) when 6 is added but stays single when 7 comes again. An empty
  // element behind a range is kept and the page appended after it, while an array made but never
  // filled ends up with the new page alone.
  struct Case {
    Variant list;
    std::int32_t page;
    Ranges ranges;
  } cases[] = {
      {Variant(), 5, {{5, 5}}},
      {List({Pair(1, 3)}), 4, {{1, 4}}},
      {List({Pair(1, 3)}), 6, {{1, 3}, {6, 6}}},
      {List({Pair(2, 3)}), 1, {{1, 3}}},
      {List({Pair(1, 3)}), 2, {{1, 3}}},
      {List({Variant(7)}), 6, {{6, 7}}},
      {List({Variant(7)}), 8, {{7, 8}}},
      {List({Variant(7)}), 7, {{-1, 7}}},
      {List({Pair(1, 2), Pair(4, 5)}), 6, {{1, 2}, {4, 6}}},
      {List({Pair(1, 2), Variant()}), 9, {{1, 2}, {-1, 0}, {9, 9}}},
      {Variant(SafeArray(platform::automation::VarType::Variant, {{0, 0}})), 3, {{3, 3}}},
  };
  // Taken by plain reference because AddPageToRanges changes the list in place, even when it
  // starts as an Empty value.
  for (auto& c : cases) {
    SCOPED_TRACE(c.page);
    AddPageToRanges(c.page, c.list);
    EXPECT_EQ(AsRanges(c.list), c.ranges);
  }
  EXPECT_FALSE(ErrorLogged("AddPageToRanges"));
}

}  // namespace
