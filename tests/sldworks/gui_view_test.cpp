// SolidWorks' window as a person sees it: menus and rows in position order among their siblings
// as they stood when added, states from the enable methods (a failing one shown and counted),
// only the toolbars that show for the type, and picks by address asking the enable method first.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/automation/Error.h"
#include "platform/sldworks/AppGuiView.h"
#include "platform/sldworks/SldWorksApp.h"

namespace {

using namespace platform::sldworks;
using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::Variant;
using Lines = std::vector<std::string>;

// A small add-in interface is built through AppGui, read back as text lines and then operated
// through the addresses that those lines print. Rows and buttons carry method names, which are
// called on the Callbacks object registered under this cookie; the answer of an enable method
// decides how a row is shown and whether a pick runs. The order of the adding calls in the fixture
// is part of the test, since a later row shifts the earlier ones.
constexpr int kCookie = 4;

// The add-in's callback object: "Checked" answers 3, "Locked" 0, "Boom" fails; a pick is noted.
class Callbacks : public platform::automation::Dispatch {
 public:
  // Enable methods return or raise before the push, so this holds just the picked methods, in the
  // order they ran.
  Lines called;
  Variant Invoke(std::string_view name, InvokeKind, Args&) override {
    // An answer of 3 shows as enabled and checked, "[x]"; 0 shows as "[ ]" and "disabled".
    if (name == "Checked") return Variant(std::int32_t{3});
    if (name == "Locked") return Variant(std::int32_t{0});
    if (name == "Boom") platform::automation::Raise(5);
    called.emplace_back(name);
    return Variant();
  }
};

class GuiViewTest : public ::testing::Test {
 protected:
  GuiViewTest() : app(SldWorksApp::Create()), callbacks(std::make_shared<Callbacks>()) {
    app->SetAddinCallbackInfo(0, callbacks, kCookie);
    AppGui& gui = app->Gui();
    gui.AddMenu(0, "Top", 5);
    // Position -1 appends. Under Top the rows grow from Last to First, Last, then to First, Sub,
    // Last, and the separator put at 1 gives First, ---, Sub, Last.
    Row("Last@Top", -1, "Checked");
    Row("First@Top", 0, "");
    gui.AddMenu(0, "Sub@Top", 1);
    Row("Inner@Sub@Top", -1, "Locked");
    Row("@Top", 1, "");  // a separator between First and Sub
    Row("Odd@&Tools", -1, "Boom");
    gui.AddPopupItem({0, kCookie, 20, "Info", "MenuItem11", "", "Hint"});
    // The mask 1 | 2 includes document type 0, which has the value 1; PartOnly below has only 2
    // and so stays out of the view for type 0.
    const int shown = gui.AddToolbar({0, kCookie, "Shown", "101", "102", 1 | 2, true, {}});
    // Button 1 is added before button 0, so the listing has to sort by position to show First
    // ahead of Second.
    gui.AddToolbarCommand(kCookie, shown, {1, "MenuItem2", "", "Second", ""});
    gui.AddToolbarCommand(kCookie, shown, {0, "MenuItem1", "Locked", "First", ""});
    gui.AddToolbar({0, kCookie, "PartOnly", "101", "102", 2, true, {}});
    const int hidden = gui.AddToolbar({0, kCookie, "Hidden", "101", "102", 1, true, {}});
    // Its mask does fit type 0, so only this call keeps the toolbar out of the view.
    gui.SetToolbarVisible(kCookie, hidden, false);
  }
  void Row(const std::string& path, int position, const std::string& enable) {
    app->Gui().AddMenuItem({0, kCookie, "", "", position, "MenuItem1", enable, "", ""}, path);
  }

  std::shared_ptr<SldWorksApp> app;
  std::shared_ptr<Callbacks> callbacks;
};

TEST_F(GuiViewTest, ViewShowsTheTreeInPositionOrderWithStatesAndOnlyTheToolbarsOfTheType) {
  const AppGuiView view = ViewAppGui(*app, 0);
  EXPECT_EQ(view.lines,
            (Lines{"Document type 0 (no document)",
                   "  Menu bar:",
                   "    &File",
                   "    &Edit",
                   "    &View",
                   "    &Insert",
                   "    &Tools",
                   "      state ? Odd  -> MenuItem1  pick menu:0:Odd@&Tools",
                   "    Top",
                   "      First  -> MenuItem1  pick menu:0:First@Top",
                   "      ---",
                   "      Sub >",
                   "        [ ] Inner  disabled  -> MenuItem1  pick menu:0:Inner@Sub@Top",
                   "      [x] Last  -> MenuItem1  pick menu:0:Last@Top",
                   "    &Window",
                   "    &Help",
                   "  Pop-up rows:",
                   "    selection type 20:",
                   "      Info  hint \"Hint\"  -> MenuItem11  pick popup:0:20:Info",
                   "  Toolbars:",
                   "    Shown  bitmaps 101 / 102",
                   "      0 [ ] First  disabled  -> MenuItem1  pick button:0:Shown:0",
                   "      1 Second  -> MenuItem2  pick button:0:Shown:1",
                   "OLE dialogs: server busy on, not responding on"}));
  // Only "Boom" fails, and that one failure is counted both in the view and in the application's
  // listener errors.
  EXPECT_EQ(view.failedEnableMethods, 1);
  EXPECT_EQ(app->ListenerErrors(), 1);

  // A method the viewer knows never to check shows no box; a checked row or a failed method does.
  const auto never = [](const std::string& method) {
    return method != "Locked" && method != "Checked" && method != "Boom";
  };
  const Lines lines = ViewAppGui(*app, 0, never).lines;
  for (const char* shown : {"        Inner  disabled  -> MenuItem1  pick menu:0:Inner@Sub@Top",
                            "      [x] Last  -> MenuItem1  pick menu:0:Last@Top",
                            "      state ? Odd  -> MenuItem1  pick menu:0:Odd@&Tools",
                            "      0 First  disabled  -> MenuItem1  pick button:0:Shown:0"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), shown), lines.end()) << shown;
}

TEST_F(GuiViewTest, PicksByAddressAskTheEnableMethodFirst) {
  struct Case {
    const char* address;
    bool found, ran;
  };
  // Found but not run means that the enable method answered 0 or failed. An address is not found
  // when the document type or selection type differs, when the button position is no number or
  // when the type is left out; "info" still finds "Info", as case is ignored.
  for (const Case c :
       {Case{"menu:0:Last@Top", true, true}, Case{"menu:0:Inner@Sub@Top", true, false},
        Case{"menu:0:Odd@&Tools", true, false}, Case{"menu:1:Last@Top", false, false},
        Case{"popup:0:20:info", true, true}, Case{"popup:0:2:Info", false, false},
        Case{"button:0:Shown:1", true, true}, Case{"button:0:Shown:0", true, false},
        Case{"button:0:Hidden:0", false, false}, Case{"button:0:Shown:x", false, false},
        Case{"menu:Last@Top", false, false}}) {
    const AppGuiPick pick = PickAppGui(*app, c.address);
    EXPECT_EQ(pick.found, c.found) << c.address;
    EXPECT_EQ(pick.ran, c.ran) << c.address;
  }
  // Just the three cases expected to run leave an entry: Last gives MenuItem1, Info gives
  // MenuItem11 and the button at position 1 gives MenuItem2.
  EXPECT_EQ(callbacks->called, (Lines{"MenuItem1", "MenuItem11", "MenuItem2"}));
}

}  // namespace
