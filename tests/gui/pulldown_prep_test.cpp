// Pull-down menu definitions read, checked and normalised into the entries of the menu list.
#include <gtest/gtest.h>

#include "gui/menus_fixture.h"

namespace {

using namespace nrvsw;
using nrvtest::List;
using nrvtest::Show;
using platform::automation::Variant;

class PullDownPrepTest : public nrvtest::MenusTest {};

TEST_F(PullDownPrepTest, RecordsBecomeEntriesByTheRules) {
  Variant info = PD_GetMenuInfo(DefsDocPart);
  const Variant entries = PD_PrepForEnum(info);
  // Position 2,9 is cut to 2; Caption "" makes a separator at its position; Function missing,
  // "submenu", 150 or "" a submenu; "SEPARATOR" or -2 a separator; "MenuItem94", a caption with
  // "@" and a position that is empty or text drop the item; 7,9 is the command 7; 40000 and
  // -40000 count by their sign; PDMenuEnableMethod98 stays, an empty UpdateFn is replaced.
  EXPECT_EQ(Show(entries),
            "((\"Norvane\", \"\", \"2\", "
            "(\"Speichern\", \"7\", \"UncheckedAndEnabled\", \"\", \"\", \"-1\"), (\"3\"), "
            "(\"Ohne\", \"-1\"), (\"Mehr\", \"-1\"), (\"Gross\", \"-1\"), (\"Leer\", \"-1\"), "
            "(\"-1\"), (\"-1\"), "
            "(\"Status\", \"98\", \"PDMenuEnableMethod98\", \"Hinweis\", "
            "\"C:\\Bitmaps\\status.bmp\", \"4\"), "
            "(\"Leere Methode\", \"0\", \"UncheckedAndEnabled\", \"\", \"\", \"-1\"), "
            "(\"Riesig\", \"-1\"), (\"-1\")), "
            // Top\Main\Sub written with backslashes; its parent cut from the name.
            "(\"Mehr@Extras@Norvane\", \"Extras@Norvane\", \"-1\", "
            "(\"Laden\", \"94\", \"UncheckedAndEnabled\", \"\", \"\", \"-1\")), "
            // Caption and Parent; Caption and the ParentIndex of that menu.
            "(\"Extras@swToolsMenu\", \"swToolsMenu\", \"-1\"), "
            "(\"Tiefer@Extras@swToolsMenu\", \"Extras@swToolsMenu\", \"-1\"), "
            "(\"Oben\", \"\", \"-1\"))");

  // Written back: accepted records normalised with their accepted items, rejected ones Empty (an
  // unknown ParentIndex, a ParentIndex cycle, "@" in the caption, an empty name, a position that
  // is empty text or text).
  ASSERT_EQ(UBound(info), 11);
  EXPECT_EQ(Show(info.AsArray().At(2)),
            "(\"3\", Empty, \"Extras\", \"Extras@swToolsMenu\", \"swToolsMenu\", \"-1\")");
  EXPECT_EQ(UBound(info.AsArray().At(0)), 5 + 12);
  EXPECT_EQ(Show(info.AsArray().At(0).AsArray().At(7)),
            "(\"\", \"-1\", Empty, Empty, Empty, \"3\")");
  for (std::int32_t rejected = 4; rejected <= 10; ++rejected) {
    EXPECT_TRUE(info.AsArray().At(rejected).IsEmpty()) << rejected;
  }
}

TEST_F(PullDownPrepTest, ParentsResolveByIdentifierAndCyclesYieldNone) {
  const Variant E;
  const Variant info = List({
      List({"1", E, "Top", "Top", "", "-1"}),  // normalised already
      List({"2", "1", "Main", E, E, E}),       // through the parent's identifier
      List({"3", E, "Side", E, "Top", E}),     // through its Parent
      List({"4", E, "Alone", E, "", E}),       // an empty Parent is the top
      List({"5", "6", "Loop", E, E, E}), List({"6", "5", "Pool", E, E, E}),
      List({"7", E, "", E, "Top", E}),  // no caption, no path
  });
  struct Case {
    Variant index;
    std::string path;
  } cases[] = {{"1", "\"Top\""}, {"2", "\"Main@Top\""}, {"3", "\"Side@Top\""}, {"4", "\"Alone\""},
               {"5", "Empty"},   {"7", "Empty"},        {"99", "Empty"},       {1, "\"Top\""}};
  for (const auto& c : cases) EXPECT_EQ(Show(PD_GetParent(c.index, info)), c.path) << Show(c.index);
}

TEST_F(PullDownPrepTest, PathsAndTheCadSystemsMenus) {
  EXPECT_EQ(PD_ConvertMenuPath("Top\\Main\\Sub"), "Sub@Main@Top");
  EXPECT_EQ(PD_ConvertMenuPath("Top"), "Top");
  struct Case {
    std::string name;
    std::int32_t id;
  } cases[] = {{"4", 4},
               {"4,0", 4},
               {"0", 0},
               {"8", 8},
               {"4,5", -1},
               {"9", -1},
               {"-1", -1},
               {"swToolsMenu", 4},
               {"swtoolsmenu", -1},
               {"swViewToolbarsMenu", 8},
               {"swFileMenu", 0},
               {"", -1}};
  for (const auto& c : cases) EXPECT_EQ(PD_GetSwMenuIdentifier(c.name), c.id) << c.name;
}

}  // namespace
