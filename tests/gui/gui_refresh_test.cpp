// The GUI refresh builds the active document type's menus, pop-up rows and toolbars unless a GUI
// function runs or Norvane is blocked; the removal takes them out for every type, only the
// toolbars while SolidWorks shuts down.
#include <gtest/gtest.h>

#include <algorithm>

#include "gui/menus_fixture.h"
#include "gui/mdlswGUI.h"
#include "gui/mdlswToolBars.h"
#include "gui/toolbars_fixture.h"

namespace {

using namespace nrvsw;
using Lines = std::vector<std::string>;

// Answers the two questions that decide a refresh: whether a GUI function is running and which
// document type is active. Tests set the fields directly; type 0 means no document.
class RefreshSessionDouble : public nrvtest::MenuSessionDouble {
 public:
  using MenuSessionDouble::MenuSessionDouble;
  bool busy = false;
  std::int32_t docType = 0;
  bool GUICallbackBusy() override { return busy; }
  Long ActiveDocType() override { return docType; }
};

class BlockableConnection : public nrvtest::DefsConnectionDouble {
 public:
  bool blocked = false;
  // The argument is ignored, so the answer is the same however the caller asks.
  bool ConnectionIsBlocked(bool) override { return blocked; }
};

// Runs the refresh and the removal against definitions of two document types. Results can be read
// from three sides: the GUI that now exists, the calls made on SolidWorks, and the log. A test
// often needs more than one, since a step can be logged without calling SolidWorks.
class GuiRefreshTest : public nrvtest::MenusTest {
 protected:
  GuiRefreshTest()
      : cad(std::make_shared<nrvtest::RecordingCadApp>(app)),
        refreshSession(
            std::make_shared<RefreshSessionDouble>(std::make_shared<std::vector<std::string>>())),
        blockable(std::make_shared<BlockableConnection>()) {
    // The [Session] section serves type 0 and [Part] serves type 1. Only [Session] has a pop-up
    // row, and the toolbar titles "Leer" and "Teil" differ, so a result shows which section it was
    // built from.
    PutLines(kMnu, {"<NORVANE-SOLIDWORKS-Defs Version=2.1 Date='20260105' Time='090000'>",
                    "[Session]",
                    "UseBitMapsFromResourceFile = 1",
                    "PD-Menu(1).Name = \"&Norvane\"",
                    "PD-Menu(1).Item(1).Caption = \"Vorne\"",
                    "PD-Menu(1).Item(1).Function = \"1\"",
                    "PU-Menu(1).Context = \"swSelFACES\"",
                    "PU-Menu(1).Item(1).Caption = \"Info\"",
                    "PU-Menu(1).Item(1).Function = \"11\"",
                    "ToolBar(1).Name = \"Leer\"",
                    "ToolBar(1).SmallBitMap = 101",
                    "ToolBar(1).LargeBitMap = 102",
                    "ToolBar(1).Button(1).ToolTip = \"Vorne\"",
                    "ToolBar(1).Button(1).Function = 1",
                    "[Part]",
                    "UseBitMapsFromResourceFile = 1",
                    "PD-Menu(1).Name = \"&Teil\"",
                    "PD-Menu(1).Item(1).Caption = \"Vorne\"",
                    "PD-Menu(1).Item(1).Function = \"1\"",
                    "ToolBar(1).Name = \"Teil\"",
                    "ToolBar(1).SmallBitMap = 101",
                    "ToolBar(1).LargeBitMap = 102",
                    "ToolBar(1).Button(1).ToolTip = \"Vorne\"",
                    "ToolBar(1).Button(1).Function = 1"});
    blockable->transferDataFile = kIni;
    blockable->defineGuiFile = kMnu;
    blockable->workPath = "C:\\Work\\";
    // The base fixture's member and the library's global must point to the same double, otherwise
    // blocking it in a test would not reach the code under test. The same goes for the session
    // below.
    connection_ = blockable;
    gNRV4CAD3D = blockable;
    refreshSession->cadApp = cad;
    session = refreshSession;
    gSldWorks4EDM = refreshSession;
    // The toolbar state lives outside the fixture, so it is reset at both ends of a test. The
    // shutdown test counts on this when it expects the toolbar IDs 1 and 2.
    ResetToolBarsState();
  }
  ~GuiRefreshTest() override { ResetToolBarsState(); }

  // Gives one entry per menu in the order they are held, so a menu built twice for a type would
  // show up as a repeated number.
  std::vector<int> MenuTypes() const {
    std::vector<int> types;
    for (const auto& menu : Gui().Menus()) types.push_back(menu.docType);
    return types;
  }
  Lines ToolbarTitles() const {
    Lines titles;
    for (const auto& toolbar : Gui().Toolbars()) titles.push_back(toolbar.title);
    return titles;
  }
  // The names of the members that the run called on SolidWorks.
  Lines CalledMembers() const {
    Lines names;
    // Cuts each call at its first parenthesis; a call without one is kept whole.
    for (const auto& call : cad->calls) names.push_back(call.substr(0, call.find('(')));
    return names;
  }
  // Counts the error lines the refresh itself logged, which lets a test tell one report from
  // several.
  std::size_t RefreshErrors() const { return Logged("mdlswGUI.SW_RefreshGUI[Error -X-]").size(); }

  std::shared_ptr<nrvtest::RecordingCadApp> cad;
  std::shared_ptr<RefreshSessionDouble> refreshSession;
  std::shared_ptr<BlockableConnection> blockable;
};

TEST_F(GuiRefreshTest, BuildsTheGuiOfTheActiveDocumentsType) {
  SW_RefreshGUI();  // no document: type 0
  EXPECT_EQ(MenuTypes(), (std::vector<int>{0}));
  ASSERT_EQ(Gui().PopupItems().size(), 1u);
  EXPECT_EQ(Gui().PopupItems()[0].docType, 0);
  EXPECT_EQ(ToolbarTitles(), (Lines{"Leer"}));

  refreshSession->docType = 1;
  SW_RefreshGUI();
  // The menu of type 0 stays when type 1 is added: a refresh adds the active type's GUI and does
  // not replace what other types have.
  EXPECT_EQ(MenuTypes(), (std::vector<int>{0, 1}));
  EXPECT_EQ(ToolbarTitles(), (Lines{"Leer", "Teil"}));
  EXPECT_EQ(RefreshErrors(), 0u);
}

TEST_F(GuiRefreshTest, ARunningGuiFunctionOrABlockedNorvaneChangesNothing) {
  struct Case {
    bool busy, blocked;
  };
  // Each condition is tried alone, so either one must be enough to stop the refresh.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    refreshSession->busy = c.busy;
    blockable->blocked = c.blocked;
    SW_RefreshGUI();
    EXPECT_TRUE(Gui().Describe().empty()) << c.busy;
    EXPECT_TRUE(cad->calls.empty()) << c.busy;
  }
  refreshSession->busy = false;
  blockable->blocked = false;
  // With both conditions gone the same setup does build, which shows that the empty results above
  // came from the conditions and not from the definitions.
  SW_RefreshGUI();
  EXPECT_EQ(MenuTypes(), (std::vector<int>{0}));
}

TEST_F(GuiRefreshTest, ADocumentTypeOutOfRangeBuildsNothing) {
  // One above 3, the type of a drawing.
  refreshSession->docType = 4;
  SW_RefreshGUI();
  EXPECT_TRUE(Gui().Describe().empty());
}

TEST_F(GuiRefreshTest, AFailingPullDownBuildStillBuildsPopUpsAndToolbarsAndIsReportedOnce) {
  // Makes the Frame call fail with error 5. The pull-down menus are lost, but the pop-up row and
  // the toolbar are still built, and the failure leaves exactly one error line.
  platform::sldworks::InjectFailure({nullptr, "", "Frame", 5, -1});
  SW_RefreshGUI();
  EXPECT_TRUE(Gui().Menus().empty());
  EXPECT_EQ(Gui().PopupItems().size(), 1u);
  EXPECT_EQ(ToolbarTitles(), (Lines{"Leer"}));
  EXPECT_EQ(RefreshErrors(), 1u);
}

TEST_F(GuiRefreshTest, RemovalTakesTheGuiOfEveryTypeOut) {
  for (const std::int32_t docType : {0, 1}) {
    refreshSession->docType = docType;
    SW_RefreshGUI();
  }
  // Stops the test unless both types have their toolbar, since the count of two removals below
  // would mean nothing otherwise.
  ASSERT_EQ(ToolbarTitles().size(), 2u);
  // Drops the calls made while building, so the counted ones belong to the removal.
  cad->calls.clear();
  RemoveAddedGUI();
  EXPECT_TRUE(Gui().Menus().empty());
  EXPECT_TRUE(Gui().PopupItems().empty());
  EXPECT_TRUE(Gui().Toolbars().empty());
  const Lines members = CalledMembers();
  EXPECT_EQ(std::count(members.begin(), members.end(), "RemoveToolbar2"), 2);
}

TEST_F(GuiRefreshTest, WhileSolidWorksShutsDownOnlyTheToolbarRemovalRuns) {
  for (const std::int32_t docType : {0, 1}) {
    refreshSession->docType = docType;
    SW_RefreshGUI();
  }
  cad->calls.clear();
  // Set after the GUI was built, so there is something left to remove when the shutdown begins.
  refreshSession->shutDown = true;
  RemoveAddedGUI();
  // SolidWorks takes its window down itself: it is asked for nothing.
  EXPECT_TRUE(cad->calls.empty()) << cad->calls[0];
  // The log shows that the toolbar removal went through both types, although SolidWorks received
  // no call.
  EXPECT_EQ(Logged("mdlswToolBars.SW_RemoveToolBar[begin ->]"),
            (Lines{"DocType=0ToolBarID=1", "DocType=1ToolBarID=2"}));
  // The menus of both types are still there, because their removal is skipped during shutdown.
  EXPECT_EQ(MenuTypes(), (std::vector<int>{0, 1}));
}

}  // namespace
