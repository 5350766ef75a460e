// The configuration choice: what the user sees, what each way of closing returns, the option
// caption that grows with the active name, and the CAD window in front after every close.
#include <gtest/gtest.h>

#include "dialogs/frmSwModelConfigs.h"
#include "dialogs/dialog_fixture.h"
#include "platform/automation/Convert.h"

namespace {

using nrvtest::DialogTest;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::FormScript;

// Drives the configuration choice through Select, which shows the dialog to a scripted user and
// returns what SelectConfig gives back. The names go in as an array in a Variant; the result is a
// name, or Null when the dialog was cancelled. Where a test needs control positions or the
// foreground window while the dialog is open, it installs a form answerer instead of a script.
// Such an answerer refers to local variables, so it is removed again before they go out of scope.
Variant Names(std::initializer_list<const char*> names) {
  std::vector<Variant> values;
  for (const char* name : names) values.emplace_back(name);
  return Variant(SafeArray::Of(std::move(values)));
}

class ModelConfigsTest : public DialogTest {
 protected:
  Variant Select(std::vector<std::string> actions, std::string active = "Standard",
                 const Variant& names = Names({"Standard", "Kurz", "Lang"})) {
    FormScript user("frmSwModelConfigs", std::move(actions));
    // Kept for comparison, because SelectConfig takes the active name by reference and could write
    // to it.
    const std::string before = active;
    Variant result = nrvsw::SwModelConfigsForm().SelectConfig(names, active);
    EXPECT_EQ(active, before);  // handed in by reference, never changed
    // The record is copied out because the scripted user ends with this method, while the tests
    // look at the snapshots afterwards.
    shown_ = user.Shown();
    return result;
  }
  std::vector<platform::ui::ShownForm> shown_;
};

TEST_F(ModelConfigsTest, ShowsTheTextsTheLayoutAndTheActiveConfigurationPreselected) {
  Select({"esc"});
  ASSERT_EQ(shown_.size(), 1u);
  // The second option's caption is text 392 followed by a line break and the active name in
  // brackets. The entry equal to that name is selected in the list.
  EXPECT_EQ(
      shown_[0].atShowing,
      "form frmSwModelConfigs \"Konfiguration wählen\" 5910x4725\n"
      "  OptionButton OptUseNamedConfig(0) \"Konfiguration aus der Liste\" chosen focus\n"
      "  ListBox LstConfigNames\n"
      "    [0] \"Standard\" selected\n"
      "    [1] \"Kurz\"\n"
      "    [2] \"Lang\"\n"
      "  OptionButton OptUseNamedConfig(1) \"Aktive Konfiguration verwenden\r\n [\"Standard\"]\"\n"
      "  CommandButton CmdOK \"Ja\" default\n"
      "  CommandButton CmdCancel \"Abbrechen\" cancel\n"
      "  Frame FraComment \"\"\n"
      "    Label LblConfigNames \"Die Konfiguration wird für das Dokument übernommen.\"\n");
  auto& form = nrvsw::SwModelConfigsForm();
  EXPECT_EQ(form.icon, kIconFile);
  EXPECT_FALSE(form.Loaded());  // the object outlives its window
}

TEST_F(ModelConfigsTest, EachWayOfClosingGivesItsResult) {
  struct Case {
    const char* what;
    std::vector<std::string> actions;
    std::string active;
    Variant expected;
  };
  // With the second option chosen, the list no longer counts: "Lang" is selected, yet the active
  // "Kurz" comes back. An active name that is not in the list is returned by an untouched OK too.
  // A script that runs out without closing the dialog ends as the close box.
  const std::vector<Case> cases = {
      {"OK untouched: the preselected active entry",
       {"click CmdOK"},
       "Standard",
       Variant("Standard")},
      {"an entry chosen, OK by Enter",
       {"select LstConfigNames 2", "enter"},
       "Standard",
       Variant("Lang")},
      {"keep the active one",
       {"select LstConfigNames 2", "click OptUseNamedConfig(1)", "click CmdOK"},
       "Kurz",
       Variant("Kurz")},
      {"back to the list after keeping",
       {"click OptUseNamedConfig(1)", "click OptUseNamedConfig(0)", "select LstConfigNames 1",
        "enter"},
       "Standard",
       Variant("Kurz")},
      {"active name not in the list: OK untouched",
       {"click CmdOK"},
       "Entfällt",
       Variant("Entfällt")},
      {"no active name, nothing selected", {"click CmdOK"}, "", Variant("")},
      {"Cancel", {"select LstConfigNames 1", "click CmdCancel"}, "Standard", Variant::Null()},
      {"Esc", {"esc"}, "Standard", Variant::Null()},
      {"the close box", {"select LstConfigNames 1"}, "Standard", Variant::Null()},
      {"Windows ending", {"close 2"}, "Standard", Variant::Null()},
  };
  for (const Case& c : cases) {
    const Variant result = Select(c.actions, c.active);
    // Null is told apart from an empty name first, since cancelling gives Null while OK without
    // any name gives "". The texts are compared only where a name is expected.
    EXPECT_EQ(result.IsNull(), c.expected.IsNull()) << c.what;
    if (!c.expected.IsNull()) {
      EXPECT_EQ(platform::automation::CStr(result), platform::automation::CStr(c.expected))
          << c.what;
    }
  }
}

TEST_F(ModelConfigsTest, KeepingTheActiveConfigurationDisablesTheList) {
  Select({"click OptUseNamedConfig(1)", "select LstConfigNames 1", "esc"});
  ASSERT_EQ(shown_.size(), 1u);
  // The second action is refused because the list is disabled by then, and the script goes on to
  // the next one.
  EXPECT_EQ(shown_[0].rejected, (std::vector<std::string>{"select LstConfigNames 1"}));
  EXPECT_NE(shown_[0].atClosing.find("  ListBox LstConfigNames disabled\n"), std::string::npos);
}

TEST_F(ModelConfigsTest,
       ListsNamesInTheirOrderWithDuplicatesAndPreselectsNothingForAnUnknownActiveName) {
  // Unlike a set or a sorted list, the list box keeps "B" twice and in the places given.
  Select({}, "Entfällt", Names({"B", "A", "B"}));
  EXPECT_NE(shown_[0].atShowing.find(
                "  ListBox LstConfigNames\n    [0] \"B\"\n    [1] \"A\"\n    [2] \"B\"\n"),
            std::string::npos);
}

TEST_F(ModelConfigsTest, TheOptionCaptionGrowsTheLayoutByItsLineCountTimesTheOptionHeight) {
  struct Seen {
    std::int32_t formHeight, optionHeight, okTop, cancelTop, frameTop;
  };
  // A line holds 60 characters. With 60 nothing grows; 61 need two lines and add 2 * 255 = 510, so
  // the form becomes 4725 + 510 = 5235 high; 121 need three and add 765.
  for (const auto& [length, grows] :
       std::vector<std::pair<int, std::int32_t>>{{60, 0}, {61, 2 * 255}, {121, 3 * 255}}) {
    nrvsw::AppSetText(392, std::string(static_cast<std::size_t>(length), 'x'));
    Seen seen{};
    // The positions are read while the dialog is open, since the snapshot text does not list them;
    // "esc" then closes it.
    platform::ui::SetFormAnswerer(
        [&](const platform::ui::Form& form) -> std::optional<std::string> {
          seen = {form.height, form.Find("OptUseNamedConfig", 1)->height, form.Find("CmdOK")->top,
                  form.Find("CmdCancel")->top, form.Find("FraComment")->top};
          return "esc";
        });
    // Without an active name, only the text set above decides the caption's length.
    std::string noActiveName;
    nrvsw::SwModelConfigsForm().SelectConfig(Names({"A"}), noActiveName);
    platform::ui::SetFormAnswerer(nullptr);
    EXPECT_EQ(seen.formHeight, 4725 + grows) << length;
    EXPECT_EQ(seen.okTop, 3420 + grows) << length;
    EXPECT_EQ(seen.cancelTop, 3420 + grows) << length;
    EXPECT_EQ(seen.frameTop, 3900 + grows) << length;
    // Once the caption wraps, the option is one line height taller than the growth itself: 510 +
    // 255 = 765 for 61 characters.
    EXPECT_EQ(seen.optionHeight, grows == 0 ? 255 : grows + 255) << length;
  }
}

TEST_F(ModelConfigsTest, TheDialogComesToTheFrontWhenActivatedAndTheCadWindowAfterEveryClose) {
  for (const char* close : {"click CmdOK", "esc", "close 0"}) {
    // Every round covers the CAD window anew, because the close before it has brought that window
    // to the front.
    CoverCadWindow();
    platform::win::Hwnd foregroundWhileShown = 0;
    platform::win::Hwnd dialogWindow = 0;
    platform::ui::SetFormAnswerer(
        [&](const platform::ui::Form& form) -> std::optional<std::string> {
          foregroundWhileShown = platform::win::GetForegroundWindow();
          dialogWindow = form.hWnd();
          return std::string(close);
        });
    std::string active = "Standard";
    nrvsw::SwModelConfigsForm().SelectConfig(Names({"Standard"}), active);
    platform::ui::SetFormAnswerer(nullptr);
    EXPECT_EQ(foregroundWhileShown, dialogWindow) << close;
    EXPECT_EQ(platform::win::GetForegroundWindow(), cadWindow_) << close;
  }
}

TEST_F(ModelConfigsTest, AFailingLoadingStepIsReportedAndTheDialogStillOpens) {
  OpenLog("C:\\Program Files\\Norvane\\err.log");
  // The base fixture creates the application object for each test, so dropping it here does not
  // affect the others.
  nrvsw::ThisApp.reset();  // no texts to be had
  Select({"select LstConfigNames 1", "enter"});
  ASSERT_EQ(shown_.size(), 1u);
  // The caption stays "OK" instead of the text "Ja", but the names are still filled in: the
  // failure is logged under Form_Load and does not stop the rest of the opening.
  EXPECT_NE(shown_[0].atShowing.find("CommandButton CmdOK \"OK\" default"), std::string::npos);
  EXPECT_NE(shown_[0].atShowing.find("[2] \"Lang\""), std::string::npos);
  const std::string log = FileText("C:\\Program Files\\Norvane\\err.log");
  EXPECT_NE(log.find("FrmSwModelConfigs"), std::string::npos);
  EXPECT_NE(log.find("Form_Load"), std::string::npos);
}

}  // namespace
