// The list-like controls: list boxes with item data and check boxes, combo boxes, image combos and
// tab strips, as their users and their code change them.
#include <gtest/gtest.h>

#include "platform/ui/ImageCombo.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TabControls.h"
#include "support/error_of.h"
#include "ui/form_fixture.h"

namespace {

using namespace platform::ui;
using nrvtest::ErrorOf;
using nrvtest::FormTest;
using nrvtest::TestForm;
using Journal = std::vector<std::string>;

// Checks that list-like controls keep their data in step and report choices once they are made.
// The first test uses a list box built directly, without a showing, and listens through its
// callback; the second puts a combo box, an image combo and a tab strip into the layout and lets a
// script choose in them. Those handlers note the control's current state, so the journal also
// proves that the new choice is in place when the event runs. Refused calls are compared by the
// error number that ErrorOf returns.
TEST_F(FormTest, ListBoxesKeepItemDataAndRaiseItemCheckForTheirCheckBoxes) {
  ListBox list(&form_, "LstFiles");
  list.checkBoxStyle = true;
  std::vector<std::int32_t> checked;
  list.onItemCheck = [&](std::int32_t index) { checked.push_back(index); };
  list.AddItem("b");
  list.SetItemData(list.NewIndex(), 20);
  // Inserting at 0 pushes "b" to index 1, and its data 20 moves with it. NewIndex follows the
  // insertion, so it is 0 here and not the last index.
  list.AddItem("a", 0);
  EXPECT_EQ(list.NewIndex(), 0);
  list.SetItemData(list.NewIndex(), 10);
  EXPECT_EQ(list.ItemData(1), 20);
  list.SetChecked(1, true);
  list.SetChecked(1, true);  // no change
  list.SetChecked(0, true);
  EXPECT_EQ(checked, (std::vector<std::int32_t>{1, 0}));
  // Two items have indexes 0 and 1, so reading at 2 is already out of range, and inserting at 5
  // would leave a gap.
  EXPECT_EQ(ErrorOf([&] { list.ItemData(2); }), 381);
  EXPECT_EQ(ErrorOf([&] { list.AddItem("c", 5); }), 381);
}

TEST_F(FormTest, ComboImageComboAndTabStripReportTheUsersChoice) {
  form_.layout = [](TestForm& f) {
    auto& combo = f.Add<ComboBox>("CboPaper");
    combo.AddItem("A4");
    combo.AddItem("A3");
    combo.onClick = [&f, &combo] { f.Note("CboPaper_Click " + combo.Text()); };
    combo.onChange = [&f, &combo] { f.Note("CboPaper_Change " + combo.Text()); };
    auto& images = f.Add<ImageCombo>("ImcFolder");
    images.Add("k1", "C:\\Vorlagen", "folder");
    images.Add("k2", "D:\\Formate", "folder");
    images.onClick = [&f, &images] { f.Note("ImcFolder_Click " + images.Caption()); };
    auto& strip = f.Add<TabStrip>("TbsTypes");
    strip.Add("part", "Teil", "partIcon");
    strip.Add("asm", "Baugruppe", "asmIcon");
    strip.onClick = [&f, &strip] { f.Note("TbsTypes_Click " + strip.SelectedItem().key); };
  };
  // Indexes count from 0, so "select CboPaper 1" picks A3 and raises Click, while typing raises
  // Change instead. The key "nope" matches no tab: the line is rejected, raises nothing and leaves
  // "asm" selected.
  FormScript user("frmTest", {"select CboPaper 1", "type CboPaper Sonder", "select ImcFolder 1",
                              "press TbsTypes asm", "press TbsTypes nope"});
  form_.Show(true);
  EXPECT_EQ(journal_, (Journal{"Initialize", "Load", "Activate", "CboPaper_Click A3",
                               "CboPaper_Change Sonder", "ImcFolder_Click D:\\Formate",
                               "TbsTypes_Click asm", "QueryUnload 0", "Unload"}));
  EXPECT_EQ(user.Shown()[0].rejected, (std::vector<std::string>{"press TbsTypes nope"}));
  const std::string& closing = user.Shown()[0].atClosing;
  // Typing "Sonder" replaces the text only; the row chosen before, A3, stays marked as selected.
  EXPECT_NE(
      closing.find("  ComboBox CboPaper \"Sonder\"\n    [0] \"A4\"\n    [1] \"A3\" selected\n"),
      std::string::npos);
  EXPECT_NE(closing.find("    button asm \"Baugruppe\" image=asmIcon selected\n"),
            std::string::npos);
  EXPECT_NE(closing.find("    [1] k2 \"D:\\Formate\" image=folder selected\n"), std::string::npos);

  TabStrip strip(&form_, "TbsOther");
  strip.Add("a", "A");
  // The key alone decides: the second tab is refused although its caption differs.
  EXPECT_EQ(ErrorOf([&] { strip.Add("a", "B"); }), 35602);
  EXPECT_EQ(ErrorOf([&] { strip.Select("b"); }), 35601);
}

}  // namespace
