// Selecting DefItems by key patterns, joining them by common key, taking groups apart.
#include <gtest/gtest.h>

#include "definitions/defs_fixture.h"
#include "support/allocations/allocation_count.h"

namespace {

using namespace nrvsw;
using nrvtest::List;
using nrvtest::Show;
using platform::automation::SafeArray;
using platform::automation::Variant;

class SelectionTest : public nrvtest::DefsTest {};

const Variant kNone = Variant::Missing();

// Show with each array's element type and lower bound, so that two results differ in their text
// wherever their arrays differ.
std::string Layout(const Variant& value) {
  if (!value.IsArray()) return Show(value);
  const SafeArray& array = value.AsArray();
  std::string text = std::to_string(static_cast<int>(array.ElementType()));
  if (!array.IsDimensioned()) return text + "()";
  text += "@" + std::to_string(array.LBound()) + "(";
  for (std::int32_t i = array.LBound(); i <= array.UBound(); ++i) {
    if (i > array.LBound()) text += ", ";
    text += Layout(array.At(i));
  }
  return text + ")";
}

TEST_F(SelectionTest, PatternsSelectByLevelNamesIgnoringCase) {
  const Variant defs = List({List({"A", "1"}), List({"B", "C", "2"}), List({"UpDate", "X", "3"}),
                             List({"X~", "4"}), List({"", "Value", "5"}), List({"x", "6"})});
  struct Case {
    Variant main, sub;
    std::string expected;
  } cases[] = {
      // Without any pattern only items of one key level.
      {kNone, kNone, "((\"A\", \"1\"), (\"X~\", \"4\"), (\"x\", \"6\"))"},
      // Only level 2 has a pattern: items of two or more levels whose level 2 matches.
      {kNone, List({"c"}), "((\"B\", \"C\", \"2\"))"},
      // "X~" stands for X; "X~~" for X~; an item with an empty level name is never selected.
      {List({"X~"}), kNone, "((\"x\", \"6\"))"},
      {List({"X~~"}), kNone, "((\"X~\", \"4\"))"},
      {List({""}), kNone, "Empty"},
      {List({"update"}), List({"x"}), "((\"UpDate\", \"X\", \"3\"))"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Show(AppGetSpecificDefs(defs, c.main, c.sub, kNone, false, false)), c.expected)
        << Show(c.main) << " " << Show(c.sub);
  }
  // A later item with the same key (ignoring case) takes the earlier one's place.
  EXPECT_EQ(Show(AppGetSpecificDefs(
                List({List({"Execute", "1"}), List({"Other", "0"}), List({"EXECUTE", "2"})}))),
            "((\"EXECUTE\", \"2\"), (\"Other\", \"0\"))");
}

TEST_F(SelectionTest, JoiningGroupsItemsByCommonKeyWithQualifiers) {
  const Variant engDoc = List({"UpDate", "EngDoc"});
  const Variant defs =
      List({List({engDoc, List({"CustomInfo", "p"}), "Value", "a"}),
            List({engDoc, List({"CustomInfo", "p"}), "Type", "b"}),
            List({List({"UpDate", "StdPart"}), List({"CustomInfo", "p"}), "Value", "s"}),
            List({engDoc, List({"CustomInfo", "q"}), "Value", "c"})});
  EXPECT_EQ(Show(AppGetSpecificDefs(defs, List({"UpDate"}), kNone, kNone, true, false)),
            "(((\"UpDate\", \"EngDoc\"), ((\"CustomInfo\", \"p\"), (\"Value\", \"a\"), "
            "(\"Type\", \"b\")), ((\"CustomInfo\", \"q\"), (\"Value\", \"c\"))), "
            "((\"UpDate\", \"StdPart\"), ((\"CustomInfo\", \"p\"), (\"Value\", \"s\"))))");

  struct Case {
    Variant defs;
    std::string expected;
  } cases[] = {
      {List({List({"A", "B", "2"}), List({"A", "3"})}),
       "((\"A\", (\"B\", \"2\"), (\"A\", \"3\")))"},
      {List({List({"A", "1"}), List({"A", "B", "2"})}),
       "((\"A\", \"1\"), (\"A\", (\"B\", \"2\")))"},
      {List({List({"A", "1"}), List({"A", "B", "2"}), List({"A", "3"})}),
       "((\"A\", \"3\"), (\"A\", (\"B\", \"2\")))"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Show(AppGetSpecificDefs(c.defs, List({"A"}), kNone, kNone, true, false)), c.expected);
  }
  // Cutting the main level: the children of the one joined item, else Empty.
  EXPECT_EQ(Show(AppGetSpecificDefs(List({List({"A", "B", "2"}), List({"A", "C", "3"})}),
                                    List({"A"}), kNone, kNone, true, true)),
            "((\"B\", \"2\"), (\"C\", \"3\"))");
  EXPECT_TRUE(AppGetSpecificDefs(defs, List({"UpDate"}), kNone, kNone, true, true).IsEmpty());
  EXPECT_TRUE(CutCommonKeyFromDefsArray(List({"a", "b"}), 2).IsEmpty());
}

// Keys compare as IsDefArrayItem and GetNextItemPos compare them, whatever form they have: names
// and qualifiers without regard to case (Latin-1 letters too), an absent qualifier apart from an
// empty one when items replace each other but not when groups gather, and keys that are no plain
// text (a number as qualifier) alike.
TEST_F(SelectionTest, KeysCompareAlikeWhateverTheirForm) {
  struct Case {
    const char* what;
    Variant defs;
    bool join;
    std::string expected;
  } cases[] = {
      {"Latin-1 letters fold",
       List({List({List({"A", "Grün"}), "1"}), List({"A", "2"}), List({List({"a", "GRÜN"}), "3"})}),
       false, "(((\"a\", \"GRÜN\"), \"3\"), (\"A\", \"2\"))"},
      {"absent, empty and given qualifiers differ",
       List({List({"A", "1"}), List({List({"A", ""}), "2"}), List({List({"A", "x"}), "3"})}), false,
       "((\"A\", \"1\"), ((\"A\", \"\"), \"2\"), ((\"A\", \"x\"), \"3\"))"},
      {"a number as qualifier, then plain keys",
       List({List({List({"A", 5}), "1"}), List({"A", "2"}), List({List({"a", 5}), "3"}),
             List({"a", "4"})}),
       false, "(((\"a\", 5), \"3\"), (\"a\", \"4\"))"},
      {"absent and empty qualifier gather into one group",
       List({List({"A", "B", "1"}), List({List({"a", ""}), "C", "2"})}), true,
       "((\"A\", (\"B\", \"1\"), (\"C\", \"2\")))"},
      {"groups of a number as qualifier",
       List({List({List({"A", 1}), "Caption", "x"}), List({"A", "B", "z"}),
             List({List({"a", 1}), "Name", "y"})}),
       true, "(((\"A\", 1), (\"Caption\", \"x\"), (\"Name\", \"y\")), (\"A\", (\"B\", \"z\")))"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Show(AppGetSpecificDefs(c.defs, List({"A"}), kNone, kNone, c.join, false)),
              c.expected)
        << c.what;
  }
}

// The selection joins the list it kept by taking its elements apart where they lie; the result is
// the join of the same list as a copy would give it, for groups that interleave, items of other
// lower bounds, typed arrays and keys that are no plain text.
TEST_F(SelectionTest, JoiningTheKeptItemsGivesTheJoinOfTheirCopy) {
  using platform::automation::ArrayBound;
  using platform::automation::VarType;
  const auto item = [](VarType type, std::int32_t lower, std::vector<Variant> values) {
    SafeArray array(type, {ArrayBound{lower, static_cast<std::int32_t>(values.size())}});
    for (std::size_t i = 0; i < values.size(); ++i) {
      array.Set(lower + static_cast<std::int32_t>(i), values[i]);
    }
    return Variant(std::move(array));
  };
  const Variant menu = List({"Menu", "1"});
  const Variant entry = List({"Item", "1"});
  struct Case {
    const char* what;
    Variant defs;
  } cases[] = {
      {"groups that interleave, pairs among them",
       List({List({menu, entry, "Caption", "a"}), List({"Menu", "x"}),
             List({List({"Menu", "2"}), entry, "Caption", "b"}), List({menu, "Name", "n"}),
             List({menu, List({"Item", "2"}), "Caption", "c"}), List({menu, entry, "Hint", "d"})})},
      {"items below and above a lower bound of 0",
       List({item(VarType::Variant, -1, {"Menu", "Caption", "a"}), List({"Menu", "Name", "n"}),
             item(VarType::Variant, -2, {"Menu", "Item", "Hint", "h"}),
             item(VarType::Variant, 1, {"Menu", "Far", "f"})})},
      {"typed arrays",
       List({item(VarType::String, 0, {"Menu", "Caption", "a"}), List({"Menu", "Name", "n"}),
             item(VarType::String, 0, {"Menu", "Item", "Hint", "h"})})},
      {"a key that is no plain text",
       List({List({List({"Menu", 1}), "Caption", "a"}), List({menu, entry, "Hint", "h"}),
             List({List({"menu", 1}), "Name", "n"})})},
  };
  for (const auto& c : cases) {
    const Variant kept = AppGetSpecificDefs(c.defs, List({"Menu"}), kNone, kNone, false, false);
    const Variant joined = JoinDefItemsByCommonKey(kept, 0, true);
    ASSERT_TRUE(joined.IsArray()) << c.what;
    EXPECT_EQ(Layout(AppGetSpecificDefs(c.defs, List({"Menu"}), kNone, kNone, true, false)),
              Layout(joined))
        << c.what;
    // The join of a list leaves the list as it was.
    EXPECT_EQ(Layout(kept),
              Layout(AppGetSpecificDefs(c.defs, List({"Menu"}), kNone, kNone, false, false)))
        << c.what;
  }
}

// A menu section whose keys are long texts, so that each copy of a key shows as a heap block:
// what the selection allocates grows with the items, not with the items kept before them (each
// item is compared with what is kept once, a group gathers its members in one pass, the list of
// what is kept grows in place).
TEST_F(SelectionTest, SelectingTakesWorkInProportionToTheItems) {
  const auto menu = [](int items) {
    std::vector<Variant> defs;
    const Variant menuKey = List({"PullDownMenuOfTheCompany", "1"});
    for (int i = 1; i <= items; ++i) {
      const Variant itemKey = List({"ItemOfThePullDownMenu", std::to_string(i)});
      for (const char* attribute : {"CaptionOfTheItem", "FunctionOfTheItem", "HintTextOfTheItem"}) {
        defs.push_back(List({menuKey, itemKey, attribute, "Wert"}));
      }
    }
    return Variant(SafeArray::Of(std::move(defs)));
  };
  const Variant pattern = List({"PullDownMenuOfTheCompany"});
  const auto allocations = [&](const Variant& defs) {
    nrvtest::AllocationCount count;
    const Variant selection = AppGetSpecificDefs(defs, pattern, kNone, kNone, true, false);
    const std::size_t counted = count.Allocations();
    // One group of the menu: its key, then each item's group of its three entries, in order.
    EXPECT_EQ(UBound(selection.AsArray().At(0)), UBound(defs) / 3 + 1);
    EXPECT_EQ(Show(selection.AsArray().At(0).AsArray().At(UBound(defs) / 3 + 1))
                  .find("((\"ItemOfThePullDownMenu\", \"" + std::to_string(UBound(defs) / 3 + 1) +
                        "\"), "
                        "(\"CaptionOfTheItem\", \"Wert\"), (\"FunctionOfTheItem\", \"Wert\"), "),
              0u);
    return counted;
  };
  const std::size_t few = allocations(menu(25));
  const std::size_t many = allocations(menu(100));
  EXPECT_LE(many, 5 * few) << few << " blocks for 25 items, " << many << " for 100";
}

TEST_F(SelectionTest, IsParentDefItemTakesGroupsApart) {
  App_SetLogMode(LogModeWriteFile);
  Variant name, qualifier, value;
  EXPECT_TRUE(IsParentDefItem(List({"X", List({"Value", "a"})}), name, qualifier, value, false));
  EXPECT_FALSE(IsParentDefItem(List({"X", List({List({"Y", "q"}), List({"Value", "a"})})}), name,
                               qualifier, value, false));
  EXPECT_FALSE(IsParentDefItem(List({"Value", "a"}), name, qualifier, value, false));
  EXPECT_EQ(Show(List({name, qualifier, value})), "(\"Value\", Empty, \"a\")");
  EXPECT_FALSE(IsParentDefItem(List({"CustomInfo", "p"}), name, qualifier, value, true));
  EXPECT_EQ(Show(List({name, qualifier, value})), "(\"CustomInfo\", \"p\", Empty)");

  const auto kept = detail::LogHandler().LogBuffer.size();
  EXPECT_FALSE(IsParentDefItem(Variant("X"), name, qualifier, value, false));
  ASSERT_EQ(detail::LogHandler().LogBuffer.size(), kept + 1);
  // Layout 0 puts each line of the message into a field of its own.
  EXPECT_NE(detail::LogHandler().LogBuffer.back().line.find(nrvtest::Fields(
                {"Invalid DefItemInfo: ", "DefItem must be an Array in a ValueDef-Item"})),
            std::string::npos);
}

}  // namespace
