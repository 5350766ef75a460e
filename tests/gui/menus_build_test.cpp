// The pull-down menus and pop-up rows of a document type put into the CAD window and taken out.
#include <gtest/gtest.h>

#include "gui/menus_fixture.h"
#include "session/mdlswEnums.h"

namespace {

using namespace nrvsw;
using Lines = std::vector<std::string>;

class MenusBuildTest : public nrvtest::MenusTest {
 protected:
  void Build(std::int32_t docType = DefsDocSession) {
    SW_ActualizePullDownMenus(docType);
    SW_ActualizePopUpMenus(docType);
  }
  Lines PullDownResults() const {
    return Logged("mdlswPullDownMenus.PD_CreateDestroyMenuFromEnum");
  }
  Lines PopUpResults() const { return Logged("mdlswPopUpMenus.PU_CreateMenuFromEnum"); }
};

TEST_F(MenusBuildTest, OwnMenuWithSubmenuRowsInTheToolsMenuAndPopUpRows) {
  Build();
  // Describe groups the entries by kind: menus, then menu rows, then pop-up rows. A path reads
  // from the inside out, so "Neu laden@Extras@&Norvane" is the row "Neu laden" in the submenu
  // "Extras" of "&Norvane".
  EXPECT_EQ(
      Gui().Describe(),
      (Lines{"[0] Menu &Norvane", "[0] Menu Extras@&Norvane",
             "[0] Item Speichern@&Norvane -> MenuItem8", "[0] Separator @&Norvane",
             "[0] Item Neu laden@Extras@&Norvane -> MenuItem94",
             "[0] Item Bild@&Norvane -> MenuItem10", "[0] Item Norvane-Info@&Tools -> MenuItem11",
             "[0] PopupItem 20 Speichern -> MenuItem7", "[0] PopupItem 20  -> Dummy"}));
  EXPECT_EQ(Gui().Menus()[0].position, 5);
  EXPECT_EQ(Gui().Menus()[1].position, 2);
  const auto* save = Gui().FindMenuItem(DefsDocSession, "Speichern@&Norvane");
  // ASSERT rather than EXPECT, because the lines below dereference the pointer.
  ASSERT_NE(save, nullptr);
  // 7 is the cookie the session double hands out by default, not a function number: the row's own
  // function is 8, seen above as MenuItem8.
  EXPECT_EQ(save->cookie, 7);
  EXPECT_EQ(save->position, 0);
  EXPECT_EQ(save->enableMethod, "UncheckedAndEnabled");
  EXPECT_EQ(save->hint, "Sichern");
  EXPECT_EQ(Gui().FindMenuItem(DefsDocSession, "Bild@&Norvane")->bitmap, "C:\\Bitmaps\\info.bmp");
  // The pop-up row shares its caption, hint and state method with the pull-down row but calls
  // MenuItem7 instead of MenuItem8.
  const auto& popup = Gui().PopupItems()[0];
  EXPECT_EQ(popup.cookie, 7);
  EXPECT_EQ(popup.enableMethod, "UncheckedAndEnabled");
  EXPECT_EQ(popup.hint, "Sichern");

  // Every row calls the add-in back under its function number.
  EXPECT_EQ(PullDownResults(),
            (Lines{"[PullDown-Menu \"&Norvane\" (DocType=0):] Item creation successful!",
                   "[PullDown-Menu \"&Norvane\" (DocType=0):] Separator creation successful!",
                   "[Cascading-Menu \"Extras@&Norvane\" (DocType=0):] Item creation successful!",
                   "[Cascading-Menu \"Extras@&Norvane\" (DocType=0):] Item creation successful!",
                   "[PullDown-Menu \"&Norvane\" (DocType=0):] Menu creation successful!",
                   "[PullDown-Menu \"&Norvane\" (DocType=0):] Item creation successful!",
                   "[PullDown-Menu \"&Norvane\" (DocType=0):] Item creation successful!",
                   "[PullDown-Menu \"&Tools\" (DocType=0):] Item creation successful!",
                   "[PullDown-Menu \"&Tools\" (DocType=0):] Item creation successful!"}));
  EXPECT_EQ(PopUpResults(),
            (Lines{"[PopUp-Menu  (DocType=0; Context=20) :] Item creation successful!",
                   "[PopUp-Menu  (DocType=0; Context=20) :] Separator creation successful!"}));
}

TEST_F(MenusBuildTest, TheCadCallsLogTheirFieldsWithoutSeparators) {
  Build();
  // Index 0 takes the first logged call. The marker in the name tells entry lines from exit lines,
  // since Logged matches the whole field between two separators.
  EXPECT_EQ(Logged("mdlswPullDownMenus.SW_AddMenu[begin ->]")[0],
            "DocType=0MenuPos=5MenuName=\"&Norvane\"");
  EXPECT_EQ(Logged("mdlswPullDownMenus.SW_AddMenu[done <--]")[0],
            "DocType=0MenuPos=5MenuName=\"&Norvane\"Success=True");
  // The function goes in as the bare number "8" and comes out in the exit line as "MenuItem8";
  // caption and menu name are likewise joined to "Speichern@&Norvane" on the way.
  EXPECT_EQ(Logged("mdlswPullDownMenus.SW_AddMenuItem[begin ->]")[0],
            "DocType=0ItemPos=0ItemCaption=\"Speichern\"MenuName=\"&Norvane\"CallbackFn=\"8\""
            "UpdateFunction=\"UncheckedAndEnabled\"HintString=\"Sichern\"BitMap=\"\"");
  EXPECT_EQ(Logged("mdlswPullDownMenus.SW_AddMenuItem[done <--]")[0],
            "DocType=0ItemPos=0MenuItem=\"Speichern@&Norvane\"MenuCallback=\"MenuItem8\""
            "UpdateFunction=\"UncheckedAndEnabled\"HintString=\"Sichern\"BitMap=\"\"Success=True");
  SW_RemovePullDownMenus(DefsDocSession);
  // Two removals of the same name are logged: the first succeeds, the second reports False because
  // the menu is already out.
  EXPECT_EQ(Logged("mdlswPullDownMenus.SW_RemoveMenu[done <--]"),
            (Lines{"DocType=0MenuName=\"&Norvane\"Success=True",
                   "DocType=0MenuName=\"&Norvane\"Success=False"}));
}

TEST_F(MenusBuildTest, ResultLinesOnlyWithHiddenMessagesOrOnFailure) {
  // Takes away the 32 that the fixture adds to the log mode. Without it a successful row writes no
  // report line, while a failed one still does.
  ThisApp->SetLogMode(kEntryExitAndEvents);
  Build();
  // Shows that the rows were really built, so the empty results below mean silence and not an
  // empty run.
  EXPECT_EQ(Gui().MenuItems().size(), 5u);
  EXPECT_TRUE(PullDownResults().empty());
  EXPECT_TRUE(PopUpResults().empty());

  // Below revision 10 no row is added, below 11 no pop-up row registered: every row reports.
  Reset();
  // A new application starts with an empty GUI. It has to be set on the session too, because the
  // builders take it from there while Gui() reads the fixture's member.
  app = platform::sldworks::SldWorksApp::Create();
  session->cadApp = app;
  session->revision = "9.2";
  Build();
  // The menus themselves are added at 9.2 as well; only the rows are held back by the revision.
  EXPECT_EQ(Gui().Menus().size(), 2u);
  EXPECT_TRUE(Gui().MenuItems().empty());
  EXPECT_TRUE(Gui().PopupItems().empty());
  // The log still covers the first build, but that one wrote no report lines, so the nine belong
  // to this run alone.
  const Lines results = PullDownResults();
  ASSERT_EQ(results.size(), 9u);
  EXPECT_EQ(results[0], "[PullDown-Menu \"&Norvane\" (DocType=0):] Item creation unsuccessful!");
  EXPECT_EQ(results[1],
            "[PullDown-Menu \"&Norvane\" (DocType=0):] Separator creation unsuccessful!");
  EXPECT_EQ(results[4], "[PullDown-Menu \"&Norvane\" (DocType=0):] Menu creation unsuccessful!");
  EXPECT_EQ(PopUpResults(),
            (Lines{"[PopUp-Menu  (DocType=0; Context=20) :] Item creation unsuccessful!",
                   "[PopUp-Menu  (DocType=0; Context=20) :] Separator creation unsuccessful!"}));
}

// Each case builds into a new application and compares captions, the kept bitmap and the number of
// pop-up rows, which together show the limits at revisions 11 and 13.
TEST_F(MenusBuildTest, RevisionBandsOfRowsBitmapsAndPopUps) {
  // The generation of AddMenuItem shows by the bitmap it keeps; AddMenuItem3 made to fail shows
  // which rows go through it (those with a bitmap or without caption).
  struct Case {
    std::string revision;
    bool failGeneration3;
    Lines items;
    // Empty in two situations: the row "Bild" exists but its bitmap was not kept (12.9), or the
    // row is missing altogether (13.0 with the failure).
    std::string bitmap;
    std::size_t popups;
  } cases[] = {
      {"10.0", false, {"Speichern", "", "Neu laden", "Bild", "Norvane-Info"}, "", 0},
      {"12.9", false, {"Speichern", "", "Neu laden", "Bild", "Norvane-Info"}, "", 2},
      {"13.0",
       false,
       {"Speichern", "", "Neu laden", "Bild", "Norvane-Info"},
       "C:\\Bitmaps\\info.bmp",
       2},
      {"13.0", true, {"Speichern", "Neu laden", "Norvane-Info"}, "", 2},
  };
  for (const auto& c : cases) {
    Reset();
    // Keeps a failure injected for one case from reaching the next.
    platform::sldworks::ClearInjectedFailures();
    app = platform::sldworks::SldWorksApp::Create();
    session->cadApp = app;
    session->revision = c.revision;
    if (c.failGeneration3) {
      platform::sldworks::InjectFailure({nullptr, "", "AddMenuItem3", 5, -1});
    }
    Build();
    Lines captions;
    for (const auto& item : Gui().MenuItems()) captions.push_back(item.caption);
    EXPECT_EQ(captions, c.items) << c.revision;
    const auto* picture = Gui().FindMenuItem(DefsDocSession, "Bild@&Norvane");
    EXPECT_EQ(picture ? picture->bitmap : "", c.bitmap) << c.revision;
    EXPECT_EQ(Gui().PopupItems().size(), c.popups) << c.revision;
  }
}

TEST_F(MenusBuildTest, RemovalLeavesTheCadSystemsMenusAndNothingIsBuiltTwice) {
  Build();
  SW_RemovePullDownMenus(DefsDocSession);
  SW_RemovePopUpMenus(DefsDocSession);
  // Of the nine entries one is left: the add-in's own menu went with its submenu and rows, and so
  // did both pop-up rows, but the row put into &Tools stays.
  EXPECT_EQ(Gui().Describe(), (Lines{"[0] Item Norvane-Info@&Tools -> MenuItem11"}));
  EXPECT_EQ(PullDownResults().back(),
            "[PullDown-Menu \"&Tools\" (DocType=0):] Menu removal successful!");
  EXPECT_EQ(PopUpResults().back(),
            "[PopUp-Menu  (DocType=0; Context=20) :] Separator removal successful!");

  // The marks stay set: a second refresh adds nothing, also after the removal.
  Build();
  EXPECT_EQ(Gui().Describe().size(), 1u);
  // Removal does not empty the list of definitions; its three entries are still there for a later
  // build.
  EXPECT_EQ(EnumCount(kPullDownMenusList, DefsDocSession), 3);

  // The application stopped and started again in one CAD process builds anew.
  SW_ClearPullDownMenusBuilt();
  SW_ClearPopUpMenusBuilt();
  Build();
  // Two menus and two pop-up rows, not four of each, because the earlier ones had been removed
  // before the marks were cleared.
  EXPECT_EQ(Gui().Menus().size(), 2u);
  EXPECT_EQ(Gui().PopupItems().size(), 2u);
}

TEST_F(MenusBuildTest, NothingWithoutCadApplicationOrWhileShuttingDown) {
  session->cadApp = nullptr;
  Build();
  session->cadApp = app;
  EXPECT_TRUE(Gui().Describe().empty());
  // Without an application the builder stops before it stores any definitions.
  EXPECT_FALSE(EnumExists(kPullDownMenusList, DefsDocSession));

  // Works without a Reset, so the attempt without an application has not marked the type as built.
  Build();
  session->shutDown = true;
  SW_RemovePullDownMenus(DefsDocSession);
  SW_RemovePopUpMenus(DefsDocSession);
  // Two menus, five rows and two pop-up rows: with the shut-down flag set neither removal took
  // anything out.
  EXPECT_EQ(Gui().Describe().size(), 9u);
}

TEST_F(MenusBuildTest, ALaterDefinitionOfANameReplacesTheEarlierAndIsCreatedLast) {
  SW_ActualizePullDownMenus(DefsDocDrawing);
  EXPECT_EQ(Gui().Describe(),
            (Lines{"[3] Menu Zweites", "[3] Menu NORVANE", "[3] Item Zwei@Zweites -> MenuItem2",
                   "[3] Item Neu@NORVANE -> MenuItem3"}));
}

TEST_F(MenusBuildTest, AServerGoneEndsTheMenusRunOtherErrorsLetItGoOn) {
  struct Case {
    std::int32_t number;
    Lines toolsResults;
  } cases[] = {
      {static_cast<std::int32_t>(0x80010108u), {}},
      {5,
       {"[PullDown-Menu \"swToolsMenu\" (DocType=0):] Item creation unsuccessful!",
        "[PullDown-Menu \"swToolsMenu\" (DocType=0):] Item creation unsuccessful!"}},
  };
  for (const auto& c : cases) {
    Reset();
    platform::sldworks::ClearInjectedFailures();
    app = platform::sldworks::SldWorksApp::Create();
    session->cadApp = app;
    ThisApp->SetLogMode(kEntryExitAndEvents);
    platform::sldworks::InjectFailure({nullptr, "", "GetLocalizedMenuName", c.number, -1});
    // Both cases write to the same log, so the errors are counted as a difference.
    const std::size_t errorsBefore =
        Logged("mdlswPullDownMenus.PD_CreateDestroyMenuFromEnum[Error -X-]").size();
    SW_ActualizePullDownMenus(DefsDocSession);
    EXPECT_EQ(Logged("mdlswPullDownMenus.PD_CreateDestroyMenuFromEnum[Error -X-]").size(),
              errorsBefore + 1)
        << c.number;
    // PullDownResults reads the log of both cases. This works because the first case leaves no
    // swToolsMenu line; with the cases swapped its expected empty list would meet the two lines of
    // the other.
    Lines tools;
    for (const auto& line : PullDownResults())
      if (line.find("swToolsMenu") != std::string::npos) tools.push_back(line);
    EXPECT_EQ(tools, c.toolsResults) << c.number;
    EXPECT_EQ(Gui().Menus().size(), 2u) << c.number;  // the own menu is built all the same
  }
}

}  // namespace
