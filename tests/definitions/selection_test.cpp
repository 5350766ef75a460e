// Selecting DefItems by key patterns, joining them by common key, taking groups apart.
#include <gtest/gtest.h>

#include "definitions/defs_fixture.h"

namespace {

using namespace nrvsw;
using nrvtest::List;
using nrvtest::Show;
using platform::automation::Variant;

class SelectionTest : public nrvtest::DefsTest {};

const Variant kNone = Variant::Missing();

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
  EXPECT_EQ(Show(AppGetSpecificDefs(List({List({"Execute", "1"}), List({"Other", "0"}),
                                          List({"EXECUTE", "2"})}))),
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
      {List({List({"A", "B", "2"}), List({"A", "3"})}), "((\"A\", (\"B\", \"2\"), (\"A\", \"3\")))"},
      {List({List({"A", "1"}), List({"A", "B", "2"})}), "((\"A\", \"1\"), (\"A\", (\"B\", \"2\")))"},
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
