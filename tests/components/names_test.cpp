/*
 * Splits component names and checks both parts of the result: the shortened name is returned, and
 * the part cut off comes back through the last parameter. One procedure cuts the path of parent
 * levels, the other the instance number, in the hyphen or the bracket form. The last test reaches
 * the procedures through the installed seams.
 */
#include <gtest/gtest.h>

#include "components/components_fixture.h"
#include "session/PropertyAndComponentSeams.h"
#include "support/restore_on_exit.h"

namespace nrvtest {
namespace {

using nrvsw::CutComponentPath;
using nrvsw::CutInstanceNumber;

class ComponentNamesTest : public ComponentsTest {};

TEST_F(ComponentNamesTest, CutComponentPathKeepsTheLastLevel) {
  struct Case {
    const char* full;
    const char* name;
    const char* path;
  };
  for (const Case& c :
       {Case{"Bolt-3", "Bolt-3", ""}, Case{"Frame-1/Sub-2/Bolt-3", "Bolt-3", "Frame-1/Sub-2/"},
        Case{"Frame-1/", "", "Frame-1/"}}) {
    // The old text must be overwritten even when there is no path, as for "Bolt-3".
    std::string path = "stale";
    EXPECT_EQ(CutComponentPath(c.full, path), c.name) << c.full;
    EXPECT_EQ(path, c.path) << c.full;
  }
}

TEST_F(ComponentNamesTest, CutInstanceNumberInBothModes) {
  struct Case {
    const char* full;
    bool extRef;
    const char* name;
    const char* instance;
  };
  // Without extRef the text after the last hyphen is cut if it is a number: "M8-20-3" gives
  // "M8-20" and "3", while "Bolt-A" stays whole. With extRef a number in angle brackets at the end
  // is cut, and the brackets stay with it: "Bolt<3>" gives "Bolt" and "<3>".
  for (const Case& c : {Case{"Bolt-12", false, "Bolt", "12"}, Case{"Bolt", false, "Bolt", ""},
                        Case{"Bolt-A", false, "Bolt-A", ""}, Case{"Bolt-", false, "Bolt-", ""},
                        Case{"M8-20-3", false, "M8-20", "3"}, Case{"M8-20", false, "M8", "20"},
                        Case{"-1", false, "", "1"}, Case{"Bolt<3>", false, "Bolt<3>", ""},
                        Case{"Bolt<3>", true, "Bolt", "<3>"},
                        Case{"Bolt<1a>", true, "Bolt<1a>", ""}, Case{"Bolt-3", true, "Bolt-3", ""},
                        Case{"Frame<2>/Bolt<14>", true, "Frame<2>/Bolt", "<14>"}}) {
    std::string instance = "stale";
    EXPECT_EQ(CutInstanceNumber(c.full, c.extRef, instance), c.name) << c.full;
    EXPECT_EQ(instance, c.instance) << c.full;
  }
  EXPECT_EQ(Errors("mdlswCompFuncs.CutInstanceNumber"), 0u);
}

TEST_F(ComponentNamesTest, ClosingBracketBeforeOpeningOneIsReportedAndGivesNoName) {
  std::string instance;
  EXPECT_EQ(CutInstanceNumber("Bolt>3<", true, instance), "");
  EXPECT_EQ(instance, "");
  EXPECT_EQ(Errors("mdlswCompFuncs.CutInstanceNumber"), 1u);
}

TEST_F(ComponentNamesTest, TheEventRoadReachesTheNameProcedures) {
  nrvtest::RestoreOnExit restore{nrvsw::ThePropertyAndComponentSeams()};
  // Installing changes the shared slots; the guard above puts them back when the test ends.
  nrvsw::InstallCompFuncs();
  auto& slots = nrvsw::ThePropertyAndComponentSeams();
  std::string instance;
  EXPECT_EQ(slots.CutInstanceNumber("Bracket-2", false, instance), "Bracket");
  EXPECT_EQ(slots.GetComponentsPathNameFromAssembly(kFrame, "SubFrame"),
            "C:\\Work\\SubFrame.sldasm");
}

}  // namespace
}  // namespace nrvtest
