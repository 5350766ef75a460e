// Where a named function runs, whether it needs SolidWorks, and which
// application comes to the front around it.
#include <gtest/gtest.h>

#include "session/func_calls_fixture.h"

namespace nrvtest {
namespace {

class PlacementTest : public FuncCallsTest {};

// The answer tells whether the name belongs in the add-in. For a movable name the item decides,
// with a default per name: NEWDOC runs outside, STARTPUBLISHKVXDIALOG inside. Names bound to one
// side ignore the item and report unsupported when asked from the other side. RELOADINIDEFS
// follows the session it is asked in, and an unknown name is unsupported.
TEST_F(PlacementTest, GroupsWithAndWithoutDefinitionsItems) {
  struct Case {
    std::string name;
    std::string item;  // the value of "Execute_<name>_InSwAddIn", none when empty
    bool addInSession;
    bool answer;
    bool unsupported;
  };
  const std::vector<Case> cases = {
      {"NEWDOC", "", true, false, false},
      {"newdoc", "", false, false, false},
      {"NewDoc", "1", true, true, false},
      {"NewDoc", "True", false, true, false},
      {"OpenDoc", "0", true, false, false},
      {"EXITSWAPP", "1", true, false, true},  // only in NrvSldWorks, whatever the item says
      {"EXITSWAPP", "", false, false, false},
      {"STARTPUBLISHKVXDIALOG", "", true, true, false},
      {"STARTPUBLISHKVXDIALOG", "0", true, false, false},
      {"ONFILESAVE", "0", true, true, false},  // only in the add-in
      {"OnFileSave", "", false, true, true},
      {"RELOADINIDEFS", "0", true, true, false},
      {"ReloadIniDefs", "1", false, false, false},
      {"SETCOPYTESTFIELDS", "", true, false, true},
      {"NOSUCHFUNCTION", "", false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " item=" + c.item);
    // No item and an item of "0" are different cases: STARTPUBLISHKVXDIALOG answers true without
    // one and false with "0".
    if (c.item.empty()) {
      Definitions({});
    } else {
      Definitions({"Execute_" + c.name + "_InSwAddIn = " + c.item});
    }
    session_->addInSession = c.addInSession;
    bool unsupported = false;
    EXPECT_EQ(nrvsw::SW_IsAddInFunc(c.name, unsupported), c.answer);
    EXPECT_EQ(unsupported, c.unsupported);
  }
}

TEST_F(PlacementTest, AnItemThatIsNoBooleanIsReportedAndTheNameRunsOutside) {
  Definitions({"Execute_NEWDOC_InSwAddIn = maybe"});
  // Starting from true reveals whether the function writes the flag before the item fails to
  // convert; a start of false would hide that.
  bool unsupported = true;
  EXPECT_FALSE(nrvsw::SW_IsAddInFunc("NEWDOC", unsupported));
  EXPECT_TRUE(unsupported);  // kept as the caller passed it
  EXPECT_NE(Log().find("SW_IsAddInFunc(NEWDOC)"), std::string::npos);
  EXPECT_NE(Log().find(Fields(
                {"FnName=\"NEWDOC\"", "FnReturn=False", "UnSupported=True", "ExecInfo=maybe"})),
            std::string::npos);
}

// The lower-case name shows that the lookup ignores case. An unknown name counts as needing
// SolidWorks.
TEST_F(PlacementTest, OnlyTheDocumentManagerFunctionsAndTheStartUpTestNeedNoSolidWorks) {
  EXPECT_FALSE(nrvsw::SW_NeedsSwSession("orxdimportprops"));
  EXPECT_FALSE(nrvsw::SW_NeedsSwSession("ISSWSTARTUPADDIN"));
  EXPECT_TRUE(nrvsw::SW_NeedsSwSession("OPENDOC"));
  EXPECT_TRUE(nrvsw::SW_NeedsSwSession("NOSUCHFUNCTION"));
  EXPECT_NE(Log().find(Fields({"FnName=\"orxdimportprops\"", "NeedsSwSession=False"})),
            std::string::npos);
}

// Without an item, name, moment and version decide. OPENDOC before the call brings nothing forward
// at 399, Norvane at 400 and SolidWorks at 522. An item overrides this in either case of letters,
// and "0" turns the step off.
TEST_F(PlacementTest, FrontApplicationByGroupVersionAndItem) {
  struct Case {
    std::string name;
    bool before;
    std::int32_t version;
    std::string item;
    std::string front;  // "SW", "NRV" or ""
  };
  const std::vector<Case> cases = {
      {"OPENDOC", true, 399, "", ""},
      {"OPENDOC", true, 400, "", "NRV"},
      {"OPENDOC", false, 521, "", "NRV"},
      {"OPENDOC", true, 522, "", "SW"},
      {"LOADFILE", true, 450, "", ""},
      {"LOADFILE", false, 450, "", "NRV"},
      {"ONFILESAVEAS", true, 600, "", ""},
      {"ONFILESAVEAS", false, 600, "", "SW"},
      {"PRINTOUTKVX", true, 600, "", "SW"},
      {"PRINTOUTKVX", false, 600, "", ""},
      {"SaveAsToNorvane", false, 600, "", "SW"},
      {"OpenDoc", true, 450, "sw", "SW"},
      {"UPDATEPROPS", true, 600, "Nrv", "NRV"},
      {"UPDATEPROPS", true, 600, "0", ""},
      {"NOSUCHFUNCTION", true, 600, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + (c.before ? " before " : " after ") + std::to_string(c.version));
    // The item is separate for the steps before and after the call, so setting one leaves the
    // other on its default.
    const std::string key = (c.before ? "SetFrontAppBefore_" : "SetFrontAppAfter_") + c.name;
    if (c.item.empty()) {
      Definitions({});
    } else {
      Definitions({key + " = " + c.item});
    }
    door_->xVersion = c.version;
    door_->fronts = 0;
    ClearJournal();
    nrvsw::SW_SetFrontApp(c.name, c.before);
    // Norvane's step is counted by the connection double and that of SolidWorks by a journal
    // entry, so a row with an empty front needs both counts at zero.
    EXPECT_EQ(door_->fronts, c.front == "NRV" ? 1 : 0);
    EXPECT_EQ(journal->size(), c.front == "SW" ? 1u : 0u);
  }
}

// Version 450 would bring Norvane forward for OPENDOC. Blocking takes that away without falling
// back to SolidWorks, and the log shows both choices as False.
TEST_F(PlacementTest, ABlockedNorvaneIsNotBroughtForwardNorSolidWorksInItsPlace) {
  door_->xVersion = 450;
  door_->blocked = true;
  nrvsw::SW_SetFrontApp("OPENDOC", true);
  EXPECT_EQ(door_->fronts, 0);
  EXPECT_TRUE(journal->empty());
  EXPECT_NE(Log().find(Fields({"FnName=\"OPENDOC\"", "BeforeExec=True", "ShowSW=False",
                               "ShowNrv=False", "ShowInfo=[Not defined]"})),
            std::string::npos);
}

}  // namespace
}  // namespace nrvtest
