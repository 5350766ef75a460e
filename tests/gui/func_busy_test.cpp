// The function progress window: which calls it shows, the kept call run from its timer inside the
// modal display, nested calls, the OXA-call window between GUI numbers 96 and 97, and closing.
#include <gtest/gtest.h>

#include "gui/func_busy_fixture.h"
#include "platform/ui/Pictures.h"
#include "session/mdlswFuncCalls.h"

namespace nrvtest {
namespace {

using platform::automation::Variant;
using platform::ui::ShownForms;
using Names = std::vector<std::string>;

// Keeps the journal's order and the whole entries, so a test can compare names and contexts as
// well as the count. The space in the prefix keeps out entries that merely begin with the same
// letters.
Names OxaCalls(const Journal& journal) {
  Names found;
  for (const auto& entry : *journal) {
    if (entry.rfind("OxaCall ", 0) == 0) found.push_back(entry);
  }
  return found;
}

TEST_F(FuncBusyTest, ANameOutsideTheListsRunsAtOnceWithoutTheWindow) {
  for (const char* name : {"PRINTDOCUMENT", "SAVEASANY", ""}) {
    journal->clear();
    // The same call without the window gives the answer to expect. The journal is emptied again
    // afterwards, so that the count below covers the window's call alone.
    const std::int32_t direct = nrvsw::SW_CallFunc(name, Variant());
    journal->clear();
    EXPECT_EQ(Run(name), direct) << name;
    EXPECT_TRUE(ShownForms().empty()) << name;
    EXPECT_FALSE(Window().Loaded()) << name;
    EXPECT_EQ(OxaCalls(journal).size(), *name ? 1u : 0u) << name;
  }
}

TEST_F(FuncBusyTest, AListedNameRunsInsideTheShownWindowAfterItsDelayAndClosesIt) {
  OpenDocument(2, "C:\\Work\\Welle.sldasm");
  bool visibleInside = false;
  std::int64_t delay = -1;
  const std::int64_t start = runtime_.Clock().TickMillis();
  // Looked at from inside the function, the one moment when the window must be both visible and
  // marked as loaded; after Run returns it is gone again. The delay is the time from the start of
  // the call to the timer that runs the kept function.
  Norvane().whileOxaCall = [&](const std::string&) {
    visibleInside = Window().Visible() && nrvsw::FuncBusyWindow().Loaded;
    delay = runtime_.Clock().TickMillis() - start;
  };
  EXPECT_EQ(Run("SaveAsToNorvane"), 1);
  EXPECT_EQ(OxaCalls(journal), Names{"OxaCall NrvSldWorksDLL.ClsNrvSW SaveAsToNorvane 5"});
  EXPECT_TRUE(visibleInside);
  EXPECT_EQ(delay, 10);
  EXPECT_FALSE(Window().Loaded());
  EXPECT_FALSE(nrvsw::FuncBusyWindow().Loaded);
  ASSERT_EQ(ShownForms().size(), 1u);
  EXPECT_EQ(ShownForms()[0].closedBy, platform::ui::unload_mode::kCode);
  // The text lists the visible controls at the moment of showing. The second arrow and the two
  // item lists are missing from it because they are hidden.
  EXPECT_EQ(ShownForms()[0].atShowing,
            "form frmSwFuncBusy \"Text_75\" 5370x3090\n"
            "  PictureBox PicFunc picture=ImgLstNrvSWFuncs(SAVEASTONORVANE)\n"
            "  Label LblSwFunc \"Text_5 [Text_16]\"\n"
            "  PictureBox PicActiveFile picture=ImgLstNrvSWItems(SLDASM)\n"
            "  Label LblActiveFile \"Welle.sldasm\"\n"
            "  PictureBox PicSW picture=SolidWorks\n"
            "  Image ImgArrow(0) picture=ArrowToNorvane stretch\n"
            "  PictureBox PicNrv picture=Norvane\n");
  // The long time-outs bracket the kept call.
  const std::string log = Log();
  // The second search begins where the first one hit, so a reset logged before the long time-out
  // was set would not count.
  const auto set = log.find("AppEDM_SetLongTimeOut");
  ASSERT_NE(set, std::string::npos);
  EXPECT_NE(log.find("AppEDM_ReSetTimeOut", set), std::string::npos);
}

TEST_F(FuncBusyTest, WithTheApplicationsDebugFlagTheDelaysAreLonger) {
  nrvsw::gAppDebug = true;
  std::int64_t delay = -1;
  std::int64_t start = runtime_.Clock().TickMillis();
  Norvane().whileOxaCall = [&](const std::string&) {
    delay = runtime_.Clock().TickMillis() - start;
  };
  Run("SAVEASTONORVANE");
  // The same function waits 10 ms without the debug flag.
  EXPECT_EQ(delay, 100);
  Window().OnGUICallback(96);
  // Both start with the opposite of what is expected, so posted work that did not run makes the
  // test fail. Looking at 19 and 21 ms brackets the 20 ms after which the window appears.
  bool visibleAt19 = true;
  bool visibleAt21 = false;
  PostFromNorvane(19, [&] { visibleAt19 = Window().Visible(); });
  PostFromNorvane(21, [&] {
    visibleAt21 = Window().Visible();
    // Closes the window from inside its modal display; without it the display would have nothing
    // to end it.
    Window().OnGUICallback(97);
  });
  RunMessageLoop();
  EXPECT_FALSE(visibleAt19);
  EXPECT_TRUE(visibleAt21);
  EXPECT_FALSE(Window().Loaded());
}

TEST_F(FuncBusyTest, TheCallersArgumentsComeBackAsTheFunctionLeftThem) {
  Call call;
  call.FnName = "saveastonorvane";
  call.FnArgs = Variant(platform::automation::SafeArray::Of({Variant("C:\\Work\\Welle.sldasm")}));
  // Context, flag, texts and return type all differ from the defaults of Call, so a value that was
  // reset on its way through the kept call would be noticed. The name also comes back in the
  // letter case in which it was given.
  call.EDM_Context = 7;
  call.EDM_IsInContext = true;
  call.EDM_ContextFile = "C:\\Work\\Kontext.sldasm";
  call.EDM_ContextKEY = "K1";
  call.EDM_ReturnType = 2;
  EXPECT_EQ(Run(call), 1);
  EXPECT_EQ(ShownForms().size(), 1u);
  EXPECT_EQ(call.FnName, "saveastonorvane");
  EXPECT_EQ(platform::automation::CStr(call.FnArgs.AsArray().At(0)), "C:\\Work\\Welle.sldasm");
  EXPECT_EQ(call.EDM_Context, 7);
  EXPECT_TRUE(call.EDM_IsInContext);
  EXPECT_EQ(call.EDM_ContextFile, "C:\\Work\\Kontext.sldasm");
  EXPECT_EQ(call.EDM_ContextKEY, "K1");
  EXPECT_EQ(call.EDM_ReturnType, 2);
}

TEST_F(FuncBusyTest, ANestedCallRunsAtOnceAndIsSkippedWithFailureAfterACancel) {
  std::vector<std::int32_t> nested;
  Norvane().whileOxaCall = [&](const std::string& func) {
    // The nested NEWDOC comes through this same hook; without the check it would start further
    // nested calls without end.
    if (func != "SAVEASTONORVANE" && func != "SaveAsToNorvane") return;
    // The window is already loaded, so this call runs directly and gives 1. With Canceled set, the
    // next one gives -1 and reaches no library, which is why the journal holds two OXA calls for
    // three runs. The end of the outer call clears the flag.
    nested.push_back(Run("NEWDOC"));
    nrvsw::FuncBusyWindow().Canceled = true;
    nested.push_back(Run("NEWDOC"));
    Window().OnGUICallback(2);  // skipped as well
  };
  EXPECT_EQ(Run("SaveAsToNorvane"), 1);
  EXPECT_EQ(nested, (std::vector<std::int32_t>{1, -1}));
  EXPECT_EQ(OxaCalls(journal), (Names{"OxaCall NrvSldWorksDLL.ClsNrvSW SaveAsToNorvane 5",
                                      "OxaCall NrvSldWorksDLL.ClsNrvSW NEWDOC 5"}));
  EXPECT_EQ(ShownForms().size(), 1u);
  EXPECT_FALSE(nrvsw::FuncBusyWindow().Canceled);
}

TEST_F(FuncBusyTest, SuppressFormKeepsOnlyTheNextOpenTypeCallFromTheWindow) {
  for (const char* name : {"opendoc", "OpenDrawingFromModel", "OPENDRAWINGFROMSELECTEDCOMPONENT",
                           "DoAfterSaveAsCleanRefs"}) {
    platform::ui::ClearShownForms();
    // NEWDOC is not of the open type: it shows its window (count 1) and leaves the flag set. The
    // first call of the listed name uses the flag up and shows nothing (still 1), and the second
    // shows its window again (2).
    nrvsw::FuncBusyWindow().SuppressForm = true;
    Run("NEWDOC");
    EXPECT_EQ(ShownForms().size(), 1u) << name;
    EXPECT_TRUE(nrvsw::FuncBusyWindow().SuppressForm) << name;
    Run(name);
    EXPECT_EQ(ShownForms().size(), 1u) << name;
    EXPECT_FALSE(nrvsw::FuncBusyWindow().SuppressForm) << name;
    Run(name);
    EXPECT_EQ(ShownForms().size(), 2u) << name;
  }
}

TEST_F(FuncBusyTest, GuiNumbersShowTheWindowOnlyForFunctionsOfTheirOwn) {
  bool visibleInside = false;
  // Each session member called overwrites the value, so the check after the loops speaks for the
  // last such call.
  session->whileMember = [&] { visibleInside = Window().Visible(); };
  OpenDocument(1, "C:\\Work\\Welle.sldprt");
  for (std::int32_t number : {0, 1, 8, 10, 11, 98, 99}) {
    platform::ui::ClearShownForms();
    Window().OnGUICallback(number);
    EXPECT_TRUE(ShownForms().empty()) << number;
    EXPECT_FALSE(Window().Loaded()) << number;
  }
  for (std::int32_t number : {2, 95}) {
    platform::ui::ClearShownForms();
    Window().OnGUICallback(number);
    EXPECT_EQ(ShownForms().size(), 1u) << number;
    EXPECT_FALSE(Window().Loaded()) << number;
  }
  EXPECT_TRUE(visibleInside);
  // The count also shows that a function shown in the window runs once, not a second time after
  // the window has closed.
  EXPECT_EQ(Entries({"NewDoc2(\"\", 1, False, \"\", 0, \"\", 0, 0, 0)"}).size(), 1u);
}

TEST_F(FuncBusyTest, TheOxaCallWindowShowsFromTheMessageLoopUntilNumber97) {
  Window().OnGUICallback(96);
  Window().OnGUICallback(96);  // already loaded: nothing
  EXPECT_TRUE(nrvsw::FuncBusyWindow().Loaded);
  EXPECT_FALSE(Window().Visible());
  EXPECT_FALSE(Logged("frmSwFuncBusy.MustShowForm"));
  std::int32_t forwarded = 0;
  // The window is visible by 30 ms, and number 97 follows at 50 ms, so this call falls while it is
  // up. It is treated as a nested call: it gives its own result and adds no second entry to
  // ShownForms.
  PostFromNorvane(30, [&] {
    EXPECT_TRUE(Window().Visible());
    forwarded = Run("SAVEASTONORVANE");  // the other library's function runs at once
  });
  PostFromNorvane(50, [&] { Window().OnGUICallback(97); });
  RunMessageLoop();
  EXPECT_EQ(forwarded, 1);
  ASSERT_EQ(ShownForms().size(), 1u);
  EXPECT_EQ(ShownForms()[0].closedBy, platform::ui::unload_mode::kCode);
  EXPECT_NE(ShownForms()[0].atShowing.find("Label LblActiveFile \"Gleich geht's weiter ...\""),
            std::string::npos);
  EXPECT_FALSE(nrvsw::FuncBusyWindow().Loaded);
  EXPECT_FALSE(Window().Loaded());
}

TEST_F(FuncBusyTest, Number97WithoutAnOxaCallWindowDoesNothing) {
  Window().OnGUICallback(97);
  EXPECT_FALSE(Window().Loaded());
  // Nor does it close a window shown for a GUI function.
  bool stillLoaded = false;
  // Number 97 now arrives while the window belongs to GUI function 2. It may close just a window
  // that number 96 opened; closing this one would take it away from under the running function.
  session->whileMember = [&] {
    Window().OnGUICallback(97);
    stillLoaded = Window().Loaded();
  };
  OpenDocument(1, "C:\\Work\\Welle.sldprt");
  Window().OnGUICallback(2);
  EXPECT_TRUE(stillLoaded);
}

// The script closes the window with mode 0, the close box. The attempt is recorded among the
// actions but refused, so the function still runs, gives 1 and the window is closed by code
// afterwards.
TEST_F(FuncBusyTest, TheCloseBoxIsRefusedAndSolidWorksComesToTheFront) {
  platform::ui::FormScript user("frmSwFuncBusy", {"close 0"});
  EXPECT_EQ(Run("SAVEASTONORVANE"), 1);
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].actions, Names{"close 0"});
  EXPECT_EQ(user.Shown()[0].closedBy, platform::ui::unload_mode::kCode);
  EXPECT_EQ(Entries({"SolidWorks to front"}),
            (Names{"SolidWorks to front", "SolidWorks to front"}));
}

// Mode 2, a close by Windows, is not refused. The window goes before the timer has run the kept
// call, so no OXA call is made and the answer is -1. Canceled stays set after that and is cleared
// by the next call, which would otherwise be skipped as well.
TEST_F(FuncBusyTest, ClosedByWindowsTheKeptCallIsCancelledAndAnswersFailure) {
  platform::ui::FormScript user("frmSwFuncBusy", {"close 2"});
  EXPECT_EQ(Run("SAVEASTONORVANE"), -1);
  EXPECT_TRUE(OxaCalls(journal).empty());
  EXPECT_TRUE(nrvsw::FuncBusyWindow().Canceled);
  EXPECT_FALSE(nrvsw::FuncBusyWindow().Loaded);
  // The next call starts afresh.
  EXPECT_EQ(Run("SAVEASTONORVANE"), 1);
  EXPECT_FALSE(nrvsw::FuncBusyWindow().Canceled);
}

TEST_F(FuncBusyTest, AnErrorAfterTheKeptCallStillClosesTheWindow) {
  // Holds the application object while the global is empty and puts it back afterwards, since
  // later code goes through the same global. Emptying it inside the call makes the window's own
  // steps after the function fail, when the result 1 is already there.
  const auto app = nrvsw::ThisApp;
  Norvane().whileOxaCall = [&](const std::string&) { nrvsw::ThisApp.reset(); };
  EXPECT_EQ(Run("SAVEASTONORVANE"), 1);
  nrvsw::ThisApp = app;
  EXPECT_FALSE(Window().Loaded());
  EXPECT_FALSE(nrvsw::FuncBusyWindow().Loaded);
  EXPECT_EQ(ShownForms().size(), 1u);
  EXPECT_TRUE(Logged("frmSwFuncBusy.OnFormVisible[Error -X-]"));
}

// Interval times count gives the delay exactly, with no interval above 60000: 70000 is 10000 x 7.
// The interval is not simply the largest that divides the delay, as 60006 gives 6 x 10001 although
// 30003 x 2 would fit. Zero and negative delays become a single interval of 20.
TEST(FuncBusyTrigger, LongDelaysAreSplitIntoIntervalsTheTimerTakes) {
  struct Case {
    std::int32_t delay;
    nrvsw::TriggerSteps steps;
  };
  for (const Case& c : std::vector<Case>{{0, {20, 1}},
                                         {-5, {20, 1}},
                                         {1, {1, 1}},
                                         {60000, {60000, 1}},
                                         {120000, {60000, 2}},
                                         {70000, {10000, 7}},
                                         {60006, {6, 10001}},
                                         {60007, {1, 60007}}}) {
    EXPECT_EQ(nrvsw::TriggerStepsFor(c.delay), c.steps) << c.delay;
  }
}

TEST_F(FuncBusyTest, TheWindowIconIsNorvanesWhenItsFileExists) {
  Window().AddSwItem("x", false);  // loads the window
  EXPECT_EQ(Window().icon, "frmSwFuncBusy.ico");
  // The icon is chosen when the window loads, so each step unloads it first. A path alone changes
  // nothing; Norvane's icon is taken once the file is there.
  Window().Unload();
  Norvane().icon = "C:\\Norvane\\nrv.ico";
  Window().AddSwItem("x", false);
  EXPECT_EQ(Window().icon, "frmSwFuncBusy.ico");
  Window().Unload();
  workspace_.MakeFolders("C:\\Norvane");
  workspace_.WriteFile("C:\\Norvane\\nrv.ico", "icon");
  Window().AddSwItem("x", false);
  EXPECT_EQ(Window().icon, "C:\\Norvane\\nrv.ico");
  EXPECT_EQ(platform::win::GetForegroundWindow(), Window().hWnd());
}

}  // namespace
}  // namespace nrvtest
