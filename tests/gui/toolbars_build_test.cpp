// Toolbars built from the GUI definitions in SolidWorks, shown again and removed.
#include <gtest/gtest.h>

#include "app/mdlAppGlobals.h"
#include "gui/mdlswToolBars_state.h"
#include "gui/toolbars_fixture.h"

namespace {

using namespace nrvsw;
using nrvtest::Fields;
using nrvtest::Show;
using Lines = std::vector<std::string>;

class ToolBarsBuildTest : public nrvtest::ToolBarsTest {};

TEST_F(ToolBarsBuildTest, ResourceToolBarsAreBuiltOnceWithTheirItemsInDisplayOrder) {
  // The last argument of AddToolbar2 is a bit for the document type: type 0 gives 1, and in the
  // tests below type 1 gives 2 and type 2 gives 4. Commands with empty strings are the separators;
  // they take up a button position like any other item, here 2 and 3.
  SW_ActualizeToolBars(DefsDocSession);
  // "Ohne Knöpfe", "Alle verworfen" and "Ohne Bild" yield no toolbar; the toolbar after the
  // Function beyond 16 bits is not lost.
  EXPECT_EQ(
      Calls(),
      (Lines{
          "AddToolbar2(5, Norvane, 101, 102, 0, 1)",
          "AddToolbarCommand2(5, 1, 0, MenuItem7, CheckedAndDisabled, Speichern, )",
          "AddToolbarCommand2(5, 1, 1, MenuItem12, UncheckedAndEnabled, Öffnen, Dokument öffnen)",
          "AddToolbarCommand2(5, 1, 2, , , , )",
          "AddToolbarCommand2(5, 1, 3, , , , )",
          "AddToolbar2(5, Extras, 107, 108, 0, 1)",
          "AddToolbarCommand2(5, 2, 0, MenuItem11, UncheckedAndEnabled, Info, )",
      }));
  std::vector<std::string> listed;
  for (const auto& entry : EnumItems("ToolBars", DefsDocSession))
    listed.push_back(Show(entry.AsArray().At(0)));
  // The list keeps the name as defined, with its "&", whereas SolidWorks was given "Norvane".
  EXPECT_EQ(listed, (Lines{R"("&Norvane")", R"("Extras")"}));

  // The log lines of the procedures that call SolidWorks and the report lines.
  for (
      const std::string& line : {
          // Entry lines hold the values as passed in, so the tooltip still reads "&Öffnen" here
          // although the recorded call has "Öffnen". The exit line shows the document type already
          // turned into its bit, DocTemplateType=1.
          Entry("SW_AddToolBar", R"(DocType=0ToolBarName="Norvane"SmallBitmap=101LargeBitmap=102)"),
          Exit("SW_AddToolBar", R"(DocTemplateType=1ToolBarName="Norvane"SmallBitmap=101)"
                                R"(LargeBitmap=102ToolBarID=1)"),
          Entry(
              "SW_AddToolBarCommand",
              R"(DocType=0ToolBarID=1ButtonIndex=1CallbackFn="12")"
              R"(UpdateFunction="UncheckedAndEnabled"ToolTipString="&Öffnen"HintString="Dokument &öffnen")"),
          Exit("SW_AddToolBarCommand",
               R"(DocType=0ToolBarID=1ButtonIndex=2ButtonCallback="")"
               R"(UpdateFunction=""ToolTipString=""HintString=""CBoolReturn=-1Success=True)"),
          Fields({R"([ToolBar "&Norvane")", "(DocType=0)", "ToolBarID=1 :]", "ToolBar creation",
                  "successful! "}),
          Fields({R"([ToolBar "&Norvane")", "DocType=0", "ToolBarID=1 :]", "Separator creation",
                  "[ButtonPos=3]", "successful! "}),
      }) {
    EXPECT_TRUE(Logged(line)) << line;
  }

  // Revision 12 and later: a later refresh calls nothing in SolidWorks.
  cad_->calls.clear();
  SW_ActualizeToolBars(DefsDocSession);
  // The toolbars are neither added nor shown a second time.
  EXPECT_EQ(Calls(), Lines{});
}

// Below 11 nothing is created, at 11 only the session's toolbars are, and from 12 the part's as
// well. The display calls belong to the revisions below 12, where ArrangeIcons is called even if
// no toolbar came out of the run.
TEST_F(ToolBarsBuildTest, TheRevisionDecidesWhatIsCreatedAndShown) {
  struct Case {
    std::string revision;
    std::int32_t docType;
    Lines titles;
    Lines shown;  // the display calls at creation
  } cases[] = {
      {"10.0", DefsDocSession, {}, {"ArrangeIcons()"}},
      {"11.0", DefsDocPart, {}, {"ArrangeIcons()"}},
      {"11.0",
       DefsDocSession,
       {"Norvane", "Extras"},
       {"ShowToolbar2(5, 1)", "ShowToolbar2(5, 2)", "ArrangeIcons()"}},
      {"11.0", DefsDocDrawing, {}, {"ArrangeIcons()"}},
      {"12.0", DefsDocSession, {"Norvane", "Extras"}, {}},
      // "Fehlt" names a bitmap file that does not exist.
      {"12.0", DefsDocPart, {"Teil"}, {}},
      {"17.0.0", DefsDocPart, {"Teil"}, {}},
  };
  for (const Case& c : cases) {
    StartOver(c.revision);
    SW_ActualizeToolBars(c.docType);
    const std::string label = c.revision + " doc type " + std::to_string(c.docType);
    EXPECT_EQ(Titles(), c.titles) << label;
    // The two kinds of call are fetched separately and joined, so this comparison does not prove
    // that ArrangeIcons came after the ShowToolbar2 calls; the next test compares the full
    // sequence.
    Lines shown = Calls("ShowToolbar2");
    for (const auto& call : Calls("ArrangeIcons")) shown.push_back(call);
    EXPECT_EQ(shown, c.shown) << label;
  }
  // StartOver drops the calls of earlier cases, so this is the part toolbar of the last case,
  // 17.0.0. Bitmaps given as files go through AddToolbar4, while the numbered resources above went
  // through AddToolbar2.
  EXPECT_EQ(
      Calls("AddToolbar4"),
      Lines{
          R"(AddToolbar4(5, Teil, C:\Norvane\Bitmaps\klein.bmp, C:\Norvane\Bitmaps\gross.bmp, 0, 2))"});
  EXPECT_TRUE(Logged(Entry(
      "SW_AddToolBar",
      R"(DocType=1ToolBarName="Teil")"
      R"(SmallBitmap="C:\Norvane\Bitmaps\klein.bmp"LargeBitmap="C:\Norvane\Bitmaps\gross.bmp")")));
}

TEST_F(ToolBarsBuildTest, BelowRevision12ALaterRefreshShowsWhatSolidWorksShows) {
  StartOver("11.0");
  SW_ActualizeToolBars(DefsDocSession);
  // Hides "Extras", which got ID 2 as the second toolbar created, directly in SolidWorks and past
  // the builder. The calls are cleared afterwards so that this one is not counted.
  platform::automation::CallMethod(app_, "HideToolbar2", 5, 2);
  cad_->calls.clear();

  SW_ActualizeToolBars(DefsDocSession);
  // The state of each toolbar is asked first: 1 is visible and shown again, 2 is hidden and left
  // alone. The icons are arranged once, at the end.
  EXPECT_EQ(Calls(), (Lines{"GetToolbarState2(5, 1, 0)", "ShowToolbar2(5, 1)",
                            "GetToolbarState2(5, 2, 0)", "ArrangeIcons()"}));
  EXPECT_FALSE(ToolBar("Extras").visible);
}

TEST_F(ToolBarsBuildTest, RemovalTakesOutOnlyTheToolBarsThatWereCreated) {
  SW_ActualizeToolBars(DefsDocAssembly);
  // "Baugruppe" names a resource that is no number; "NORVANE" replaced "Norvane" in the list.
  std::vector<std::string> listed;
  for (const auto& entry : EnumItems("ToolBars", DefsDocAssembly))
    listed.push_back(Show(entry.AsArray().At(0)));
  // Being listed does not mean being created: "Baugruppe" has an entry here but no AddToolbar2
  // call below.
  EXPECT_EQ(listed, (Lines{R"("Baugruppe")", R"("NORVANE")"}));
  EXPECT_EQ(Calls("AddToolbar2"), Lines{"AddToolbar2(5, NORVANE, 103, 104, 0, 4)"});

  // Goes through the four document types, though only the assembly was built. The single
  // RemoveToolbar2 call shows that types without toolbars, and the listed "Baugruppe" without an
  // ID, cause no call.
  for (std::int32_t docType = DefsDocSession; docType <= DefsDocDrawing; ++docType)
    SW_RemoveToolBars(docType);
  EXPECT_EQ(Calls("RemoveToolbar2"), Lines{"RemoveToolbar2(5, 1)"});
  EXPECT_EQ(Titles(), Lines{});
  EXPECT_TRUE(
      Logged(Exit("SW_RemoveToolBar", R"(DocType=2ToolBarID=1CBoolReturn=-1Success=True)")));
  EXPECT_TRUE(Logged(Fields({R"([ToolBar "NORVANE")", "(DocType=2)", "ToolBarID=1 :]",
                             "ToolBar removal", "successful! "})));
}

TEST_F(ToolBarsBuildTest, RemovalWhileSolidWorksShutsDownCallsNothingAndReportsItsFailure) {
  App_SetLogMode(NrvLogProcEntry | NrvLogProcExit | NrvLogRaiseEvent);  // no hidden messages
  SW_ActualizeToolBars(DefsDocSession);
  // The toolbars were created, but success is reported only with hidden messages switched on. The
  // failure lines further down appear in this same log mode.
  EXPECT_FALSE(Logged("ToolBar creation"));

  session_->shutDown = true;
  cad_->calls.clear();
  for (std::int32_t docType = DefsDocSession; docType <= DefsDocDrawing; ++docType)
    SW_RemoveToolBars(docType);
  EXPECT_EQ(Calls(), Lines{});
  // Both toolbars still stand in SolidWorks, since the removal gave up before calling it.
  EXPECT_EQ(Titles(), (Lines{"Norvane", "Extras"}));
  EXPECT_TRUE(Logged(Fields({R"([ToolBar "&Norvane")", "(DocType=0)", "ToolBarID=1 :]",
                             "ToolBar removal", "unsuccessful! "})));
  EXPECT_TRUE(Logged(Fields({R"([ToolBar "Extras")", "(DocType=0)", "ToolBarID=2 :]",
                             "ToolBar removal", "unsuccessful! "})));
  EXPECT_TRUE(
      Logged(Exit("SW_RemoveToolBar", R"(DocType=0ToolBarID=2CBoolReturn=0Success=False)")));

  // Removal leaves the type built: a refresh builds nothing again.
  session_->shutDown = false;
  // The flag is lowered first, so the empty list of calls comes from the type still counting as
  // built and not from the shutdown.
  SW_ActualizeToolBars(DefsDocSession);
  EXPECT_EQ(Calls(), Lines{});
}

TEST_F(ToolBarsBuildTest, TheStopForgetsTheToolBarsOfTheRun) {
  SW_ActualizeToolBars(DefsDocSession);
  const auto type = nrvsw::detail::DocTypeIndex(DefsDocSession);
  // Makes sure the flag was set at all; otherwise the checks after the reset would pass without
  // proving anything.
  ASSERT_TRUE(nrvsw::detail::ToolBars().ToolBarsCreated[type]);
  nrvsw::ResetLocalVars();
  EXPECT_FALSE(nrvsw::detail::ToolBars().ToolBarsCreated[type]);
  // The IDs have to go together with the flag: they belong to the toolbars of the ended run, and
  // the next run gets its own.
  EXPECT_TRUE(nrvsw::detail::ToolBars().ToolBarIDs[type].empty());
}

}  // namespace
