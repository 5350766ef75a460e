// The model-view choice: the names in their order, what OK, Cancel and the close box return and
// report, and the CAD window in front after every close.
#include <gtest/gtest.h>

#include "dialogs/dialog_fixture.h"
#include "dialogs/frmSwModelViews.h"

namespace {

using nrvtest::DialogTest;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::FormScript;

// Shows the model-view choice to a scripted user over one fixed array of names and checks the
// list, the returned name, the cancel state and the window left in front. The name "*Oben" stands
// in the array twice on purpose, so that dropped duplicates or a changed order would show.
const Variant kViews(SafeArray::Of({Variant("*Vorne"), Variant("*Oben"), Variant("Schnitt A"),
                                    Variant("*Oben")}));

class ModelViewsTest : public DialogTest {
 protected:
  std::string Choose(std::vector<std::string> actions) {
    FormScript user("frmSwModelViews", std::move(actions));
    const std::string name = nrvsw::SwModelViewsForm().SetForm(kViews);
    // Copied before the scripted user ends, for the tests to read afterwards.
    shown_ = user.Shown();
    return name;
  }
  std::vector<platform::ui::ShownForm> shown_;
};

TEST_F(ModelViewsTest, ShowsTheNamesInTheirOrderWithNothingSelected) {
  Choose({"esc"});
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].atShowing,
            "form frmSwModelViews \"Ansicht wählen\" 4515x3615\n"
            "  ListBox LstModelViews focus\n"
            "    [0] \"*Vorne\"\n"
            "    [1] \"*Oben\"\n"
            "    [2] \"Schnitt A\"\n"
            "    [3] \"*Oben\"\n"
            "  CommandButton CmdOK \"Ja\" default\n"
            "  CommandButton CmdCancel \"Abbrechen\" cancel\n"
            "  Label LblModelViews \"Wählen Sie eine benannte Ansicht.\"\n");
  EXPECT_EQ(nrvsw::SwModelViewsForm().icon, kIconFile);
}

TEST_F(ModelViewsTest, EachWayOfClosingGivesItsNameAndCancelState) {
  struct Case {
    const char* what;
    std::vector<std::string> actions;
    std::string name;
    bool canceled;
  };
  // The cases run in this order on the library's dialog, and one of them relies on it: an OK right
  // after the close box must clear the cancel state. Enter with nothing selected gives an empty
  // name without being cancelled, so only Canceled() tells the two apart.
  const std::vector<Case> cases = {
      {"OK with a view", {"select LstModelViews 2", "click CmdOK"}, "Schnitt A", false},
      {"Cancel", {"select LstModelViews 2", "click CmdCancel"}, "", true},
      {"Enter with nothing selected", {"enter"}, "", false},
      {"the close box", {"select LstModelViews 1"}, "", true},
      {"OK after a cancelled showing", {"select LstModelViews 1", "enter"}, "*Oben", false},
      {"the task manager", {"close 3"}, "", true},
  };
  for (const Case& c : cases) {
    // The CAD window is covered before each showing; otherwise it could still be in front from the
    // previous case.
    CoverCadWindow();
    EXPECT_EQ(Choose(c.actions), c.name) << c.what;
    EXPECT_EQ(nrvsw::SwModelViewsForm().Canceled(), c.canceled) << c.what;
    EXPECT_EQ(platform::win::GetForegroundWindow(), cadWindow_) << c.what;
    ASSERT_EQ(shown_.size(), 1u);
  }
}

}  // namespace
