// Pop-up menu definitions read, checked, normalised and stored per selection type.
#include <gtest/gtest.h>

#include "gui/menus_fixture.h"
#include "session/mdlswEnums.h"

namespace {

using namespace nrvsw;
using nrvtest::Show;
using platform::automation::Variant;

class PopUpPrepTest : public nrvtest::MenusTest {};

TEST_F(PopUpPrepTest, RecordsBecomeEntriesByTheRules) {
  Variant info = PU_GetMenuInfo(DefsDocAssembly);
  const Variant entries = PU_PrepForEnum(info);
  // Caption "" or Function "" a separator; no Function, SubMenu, 150, a state method in other
  // letters or one of the pull-down methods, "@" in the hint drop the item; -2 and -40000 give
  // separators, 40000 is dropped; 5,7 is the command 5; the context by number, by name, 12,7.
  EXPECT_EQ(Show(entries),
            "((\"20\", (\"Speichern\", \"7\", \"UncheckedAndEnabled\", \"\"), (\"-1\"), "
            "(\"-1\"), (\"-1\"), (\"Status\", \"3\", \"CheckedAndEnabled\", \"Hinweis\"), "
            "(\"Bruch\", \"5\", \"UncheckedAndEnabled\", \"\"), (\"-1\"), (\"-1\"), "
            "(\"Leere Methode\", \"4\", \"UncheckedAndEnabled\", \"\")), "
            "(\"20\", (\"Ersatz\", \"1\", \"UncheckedAndEnabled\", \"\")), "
            "(\"12\", (\"Ansicht\", \"2\", \"UncheckedAndEnabled\", \"\")), "
            "(\"26\", (\"Helix\", \"2\", \"UncheckedAndEnabled\", \"\")), "
            "(\"26\", (\"Kurve\", \"2\", \"UncheckedAndEnabled\", \"\")), "
            "(\"72\", (\"Leere\", \"2\", \"UncheckedAndEnabled\", \"\")), "
            "(\"72\", (\"Komponente\", \"2\", \"UncheckedAndEnabled\", \"\")), "
            "(\"2\"))");
  // The name in other letters and the empty context are rejected; a context without items is
  // not read at all.
  ASSERT_EQ(UBound(info), 9);
  EXPECT_TRUE(info.AsArray().At(2).IsEmpty());
  EXPECT_TRUE(info.AsArray().At(9).IsEmpty());
  EXPECT_EQ(Show(info.AsArray().At(8)), "(\"2\")");

  // One entry per selection type, the later definition replacing the earlier one and counting
  // as added last; the entry without rows is not stored.
  PU_AddToEnum(entries, DefsDocAssembly);
  std::vector<std::string> stored;
  for (const Variant& entry : EnumItems(kPopUpMenusList, DefsDocAssembly)) {
    const auto& values = entry.AsArray();
    stored.push_back(Show(values.At(0)) + " " + Show(values.At(1).AsArray().At(0)));
  }
  EXPECT_EQ(stored, (std::vector<std::string>{"\"20\" \"Ersatz\"", "\"12\" \"Ansicht\"",
                                              "\"26\" \"Kurve\"", "\"72\" \"Komponente\""}));
}

TEST_F(PopUpPrepTest, SelectionTypesByExactName) {
  struct Case {
    Variant name;
    std::string number;
  } cases[] = {{"swSelNOTHING", "0"},
               {"swSelHELIX", "26"},
               {"swSelREFERENCECURVES", "26"},
               {"swSelEMPTYSPACE", "72"},
               {"swSelCOMPSDONTOVERRIDE", "72"},
               {"swSelDOWELSYMS", "86"},
               {"swSelANNOTATIONTABLES", "98"},
               {"swselhelix", "\"swselhelix\""},
               {"swSelUNKNOWN", "\"swSelUNKNOWN\""},
               {5, "5"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Show(PU_GetSwSelTypeIdentifier(c.name)), c.number) << Show(c.name);
  }
}

}  // namespace
