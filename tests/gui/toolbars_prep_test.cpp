// ToolBarInfo lists checked into ToolBarEntry lists: the rules for each button, the toolbars that
// are kept, the display order and the entries' keys in the run-time list.
#include <gtest/gtest.h>

#include "gui/toolbars_fixture.h"

namespace {

using namespace nrvsw;
using nrvtest::List;
using nrvtest::Show;
using platform::automation::Variant;

class ToolBarsPrepTest : public nrvtest::ToolBarsTest {
 protected:
  // The item that one button of a toolbar becomes, or "dropped".
  static std::string Prepared(const Variant& button) {
    const Variant entries = TB_PrepForEnum(List({List({"Norvane", "101", "102", button})}));
    if (!entries.IsArray()) return "no toolbar";
    const auto& entry = entries.AsArray().At(0).AsArray();
    return entry.UBound() == 3 ? "dropped" : Show(entry.At(4));
  }
};

TEST_F(ToolBarsPrepTest, EachButtonIsCheckedAndNormalised) {
  const Variant E;  // a key not defined
  struct Case {
    Variant toolTip, function, updateFn, hintText, position;
    std::string expected;
  } cases[] = {
      {"Tip", "7", "CheckedAndDisabled", "Hint", E,
       R"(("Tip", "7", "CheckedAndDisabled", "Hint", "0"))"},
      {E, "7", E, E, E, R"(("", "7", "UncheckedAndEnabled", "", "0"))"},
      {"Tip", "7", "", "", "", R"(("Tip", "7", "UncheckedAndEnabled", "", "0"))"},
      // "@" anywhere drops the button.
      {"a@b", "7", E, E, E, "dropped"},
      {"Tip", "7@", E, E, E, "dropped"},
      {"Tip", "7", "Checked@", E, E, "dropped"},
      {"Tip", "7", E, "@", E, "dropped"},
      // Function: missing, separators, numbers and texts.
      {"Tip", E, E, E, E, "dropped"},
      {"Tip", "", "CheckedAndEnabled", "Hint", E, R"(("-1", "0"))"},
      {"Tip", "separator", E, E, E, R"(("-1", "0"))"},
      {"Tip", "SEPARATOR", E, E, E, R"(("-1", "0"))"},
      {"Tip", "-3", E, E, E, R"(("-1", "0"))"},
      {"Tip", "0", E, E, E, R"(("Tip", "0", "UncheckedAndEnabled", "", "0"))"},
      {"Tip", 7.9, E, E, E, R"(("Tip", "7", "UncheckedAndEnabled", "", "0"))"},
      {"Tip", "7,9", E, E, E,
       R"(("Tip", "7", "UncheckedAndEnabled", "", "0"))"},  // German decimal comma
      {"Tip", "99", E, E, E, R"(("Tip", "99", "UncheckedAndEnabled", "", "0"))"},
      {"Tip", "100", E, E, E, "dropped"},
      {"Tip", "Speichern", E, E, E, "dropped"},
      // Beyond 16 bits a Function is taken by its sign, as above 99 or below 0.
      {"Tip", "40000", E, E, E, "dropped"},
      {"Tip", "-40000", E, E, E, R"(("-1", "0"))"},
      // Position: empty, numeric or a text.
      {"Tip", "7", E, E, "", R"(("Tip", "7", "UncheckedAndEnabled", "", "0"))"},
      {"Tip", "7", E, E, "2,7", R"(("Tip", "7", "UncheckedAndEnabled", "", "0"))"},
      {"Tip", "7", E, E, "erste", "dropped"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Prepared(List({c.toolTip, c.function, c.updateFn, c.hintText, c.position})),
              c.expected)
        << Show(c.toolTip) << " " << Show(c.function) << " " << Show(c.updateFn) << " "
        << Show(c.hintText) << " " << Show(c.position);
  }
}

TEST_F(ToolBarsPrepTest, ToolBarsNeedNameBitmapsAndButtonsAndATooLargeFunctionLosesNoToolBar) {
  const Variant E;
  const Variant button = List({"Tip", "1", E, E, E});
  const Variant infos = List({
      List({"Ohne Knöpfe", "103", "104"}),
      List({"", "101", "102", button}),
      List({"Ohne klein", E, "102", button}),
      List({"Ohne groß", "101", "", button}),
      List({"Alle weg", "105", "106", List({"Tip", "100", E, E, E})}),
      List({"Groß", "107", "108", List({"Zu groß", "40000", E, E, E}), button}),
      List({"Danach", "101", "102", button}),
  });
  EXPECT_EQ(Show(TB_PrepForEnum(infos)),
            R"((("Alle weg", "105", "106", -1), )"
            R"(("Groß", "107", "108", -1, ("Tip", "1", "UncheckedAndEnabled", "", "0")), )"
            R"(("Danach", "101", "102", -1, ("Tip", "1", "UncheckedAndEnabled", "", "0"))))");
  EXPECT_TRUE(TB_PrepForEnum(List({List({"Ohne Knöpfe", "103", "104"})})).IsEmpty());
  EXPECT_TRUE(TB_PrepForEnum(Variant()).IsEmpty());
}

TEST_F(ToolBarsPrepTest, ItemsTakeTheirPlaceAmongThosePlacedBeforeThem) {
  // Without positions the definition order stays, separators counted.
  EXPECT_EQ(Show(TB_SortItemsByPosition(List({List({"A", "1", "", "", "-1"}), List({"-1", "-1"}),
                                              List({"B", "2", "", "", "-1"})}))),
            R"((("A", "1", "", "", "0"), ("-1", "1"), ("B", "2", "", "", "2")))");
  // A position counts among the items placed so far; beyond them, or none, goes last.
  EXPECT_EQ(
      Show(TB_SortItemsByPosition(List({List({"A", "-1"}), List({"B", "-1"}), List({"C", "0"}),
                                        List({"D", "1"}), List({"E", "9"}), List({"F", "5"})}))),
      R"((("C", "0"), ("D", "1"), ("A", "2"), ("B", "3"), ("E", "4"), ("F", "5")))");
}

TEST_F(ToolBarsPrepTest, EntriesWithItemsAreListedByNameTheLaterOfTwoNamesReplacingTheEarlier) {
  const Variant button = List({"Tip", "1", "UncheckedAndEnabled", "", "0"});
  TB_AddToEnum(List({List({"Norvane", "101", "102", -1, button}),
                     List({"&Extras", "103", "104", -1, button}), List({"Leer", "105", "106", -1}),
                     List({"NORVANE", "107", "108", -1, button})}),
               DefsDocPart);
  std::vector<std::string> names;
  for (const Variant& entry : EnumItems("ToolBars", DefsDocPart))
    names.push_back(Show(entry.AsArray().At(0)));
  EXPECT_EQ(names, (std::vector<std::string>{R"("&Extras")", R"("NORVANE")"}));
  EXPECT_FALSE(EnumExists("ToolBars", DefsDocSession));
}

}  // namespace
