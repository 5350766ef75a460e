// The list view's keys, sorting, selection and geometry, and the items and columns its user clicks.
#include <gtest/gtest.h>

#include "platform/ui/ListView.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TabControls.h"
#include "support/error_of.h"
#include "ui/form_fixture.h"

namespace {

using namespace platform::ui;
using nrvtest::ErrorOf;
using nrvtest::FormTest;
using nrvtest::TestForm;

// Checks the list view's keys, sort order, row geometry and clicks, along with the image list and
// the tabbed dialog. Keys reads the items by position from 1 to Count, so it returns the order in
// which they stand at that moment, or an empty vector for an empty view; the sorting test calls it
// after changing the sort settings. Where no user is needed, a view is built directly on the form.
// The click and tab tests add theirs in a layout and read the journal or the record of the showing
// afterwards.
std::vector<std::string> Keys(ListView& view) {
  std::vector<std::string> keys;
  for (std::int32_t i = 1; i <= view.Count(); ++i) keys.push_back(view.ItemAt(i).key);
  return keys;
}

TEST_F(FormTest, ListViewKeysAreUniqueAndMissingOnesAreErrors) {
  ListView view(&form_, "LvwFiles");
  view.AddItem("k1", "Welle");
  EXPECT_EQ(ErrorOf([&] { view.AddItem("k1", "Achse"); }), 35602);
  EXPECT_EQ(ErrorOf([&] { view.Item("k9"); }), 35601);
  // Positions start at 1, so with one item 2 is out of range. A bad position gives 35600, a
  // different error from the 35601 of an unknown key.
  EXPECT_EQ(ErrorOf([&] { view.ItemAt(2); }), 35600);
  view.AddItem("", "ohne Schlüssel");
  view.AddItem("", "noch eines");  // empty keys never collide
  EXPECT_EQ(view.Count(), 3);
  view.Remove("k1");
  EXPECT_EQ(ErrorOf([&] { view.Item("k1"); }), 35601);

  ImageList images(&form_, "ImlIcons");
  // Add returns the picture's index, counted from 1, which is the number Picture and IndexOf work
  // with.
  EXPECT_EQ(images.Add("part", "PartIcon"), 1);
  EXPECT_EQ(images.Add("asm", "AssemblyIcon"), 2);
  EXPECT_EQ(images.IndexOf("asm"), 2);
  EXPECT_EQ(images.Picture(1), "PartIcon");
  EXPECT_EQ(ErrorOf([&] { images.Add("part", "x"); }), 35602);
  EXPECT_EQ(ErrorOf([&] { images.IndexOf("drw"); }), 35601);
}

TEST_F(FormTest, ListViewSortsByTextOrSubItemInEitherOrderOrKeepsTheOrderAdded) {
  ListView view(&form_, "LvwFiles");
  view.AddColumn("name", "Name", 2000);
  view.AddColumn("size", "Größe", 1000);
  view.AddItem("a", "welle");
  view.AddItem("b", "Achse");
  view.AddItem("c", "Bolzen");
  // Column 1 is the item's own text, so sub-items start at column 2, and column 2 is stored as
  // subItems[0].
  view.SetSubItem("a", 2, "3");
  view.SetSubItem("b", 2, "1", "sizeKey");
  view.SetSubItem("c", 2, "2");
  EXPECT_EQ(Keys(view), (std::vector<std::string>{"a", "b", "c"}));
  view.SetSorted(true);
  EXPECT_EQ(Keys(view), (std::vector<std::string>{"b", "c", "a"}));  // without regard to case
  view.SetSortOrder(list_view::kDescending);
  EXPECT_EQ(Keys(view), (std::vector<std::string>{"a", "c", "b"}));
  // Sort key 1 means the first sub-item, the column SetSubItem calls 2. Ascending sizes 1, 2, 3
  // therefore give b, c, a.
  view.SetSortKey(1);
  view.SetSortOrder(list_view::kAscending);
  EXPECT_EQ(Keys(view), (std::vector<std::string>{"b", "c", "a"}));
  // By name "Achse 0" would stand behind "Achse". It comes first only because its size, "0", is
  // the smallest, which shows that a sub-item set later still puts the item in its sorted place.
  view.AddItem("d", "Achse 0");
  view.SetSubItem("d", 2, "0");
  EXPECT_EQ(Keys(view).front(), "d");
  EXPECT_EQ(view.Item("b").subItems[0].key, "sizeKey");
  EXPECT_EQ(ErrorOf([&] { view.SetSortOrder(2); }), 380);
}

TEST_F(FormTest, ListViewItemsStandInRowsOfTheReportAndAPointHitsTheirItem) {
  ListView view(&form_, "LvwFiles");
  view.view = list_view::kReport;
  view.AddColumn("name", "Name", 2000);
  view.AddColumn("size", "Größe", 1000);
  view.AddItem("a", "Achse");
  view.AddItem("b", "Bolzen");
  const TwipsRect second = view.ItemRect("b");
  EXPECT_EQ(second.top, 2 * list_view::kRowHeight);  // below the header and the first row
  // In a report an item spans all the columns: 2000 + 1000.
  EXPECT_EQ(second.width, 3000);
  EXPECT_EQ(view.HitTest(100, second.top + 10), "b");
  EXPECT_EQ(view.HitTest(100, 10), std::nullopt);  // the header
}

TEST_F(FormTest, ListViewSelectsOneOrSeveralItemsAndReportsClicks) {
  ListView* view = nullptr;
  form_.layout = [&](TestForm& f) {
    view = &f.Add<ListView>("LvwFiles");
    view->width = 4800;
    view->view = list_view::kReport;
    view->AddColumn("name", "Name");
    view->AddItem("a", "Achse");
    view->AddItem("b", "Bolzen");
    view->onItemClick = [&f](ListItem& item) { f.Note("ItemClick " + item.key); };
    view->onColumnClick = [&f](const ColumnHeader& column) { f.Note("ColumnClick " + column.key); };
    // The handler keeps its own copy of the pointer, so it does not depend on the captured local
    // variable.
    view->onMouseUp = [&f, view = view](std::int32_t button, std::int32_t, std::int32_t x,
                                        std::int32_t y) {
      f.Note("MouseUp " + std::to_string(button) + " " + view->HitTest(x, y).value_or("-"));
    };
    view->onDblClick = [&f] { f.Note("DblClick"); };
  };
  // Column numbers start at 1, so "column LvwFiles 1" is "name". The mouseup line carries button
  // 2, a value the handler ignores, and the point 100, 300, which lies below the header in the
  // first row and so hits "a".
  FormScript user("frmTest", {"item LvwFiles a", "item LvwFiles b", "column LvwFiles 1",
                              "mouseup LvwFiles 2 0 100 300", "dblclick LvwFiles"});
  form_.Show(true);
  EXPECT_EQ(journal_, (std::vector<std::string>{"Initialize", "Load", "Activate", "ItemClick a",
                                                "ItemClick b", "ColumnClick name", "MouseUp 2 a",
                                                "DblClick", "QueryUnload 0", "Unload"}));
  const std::string& closing = user.Shown()[0].atClosing;
  EXPECT_NE(closing.find("item b \"Bolzen\" selected"), std::string::npos);
  // Without multiSelect, clicking "b" has taken the selection away from "a".
  EXPECT_EQ(closing.find("item a \"Achse\" selected"), std::string::npos);

  ListView several(&form_, "LvwMany");
  // With multiSelect on, Select adds to the selection. SelectedItem then returns the first
  // selected item in the list, "a", and not the one selected last.
  several.multiSelect = true;
  several.AddItem("a", "Achse");
  several.AddItem("b", "Bolzen");
  several.Select("a");
  several.Select("b");
  EXPECT_TRUE(several.Selected("a"));
  EXPECT_EQ(several.SelectedItem()->key, "a");
}

TEST_F(FormTest, TabbedDialogShowsOnlyTheControlsOfItsCurrentTab) {
  form_.layout = [](TestForm& f) {
    auto& tabs = f.Add<TabbedDialog>("SSTabFolders");
    tabs.SetTabs(2);
    tabs.SetTabCaption(0, "Teile");
    tabs.SetTabCaption(1, "Baugruppen");
    f.Add<ListView>("LvwParts").MoveInto(&tabs, 0);
    f.Add<ListView>("LvwAssemblies").MoveInto(&tabs, 1);
  };
  // Tabs count from 0, so this goes to "Baugruppen". A control on another tab is left out of the
  // snapshot entirely; one on the current tab is indented under the dialog.
  FormScript user("frmTest", {"tab SSTabFolders 1"});
  form_.Show(true);
  const ShownForm& shown = user.Shown()[0];
  EXPECT_NE(shown.atShowing.find("LvwParts"), std::string::npos);
  EXPECT_EQ(shown.atShowing.find("LvwAssemblies"), std::string::npos);
  EXPECT_NE(shown.atClosing.find("tab 1 \"Baugruppen\" current"), std::string::npos);
  EXPECT_EQ(shown.atClosing.find("LvwParts"), std::string::npos);
  EXPECT_NE(shown.atClosing.find("    ListView LvwAssemblies"), std::string::npos);
}

}  // namespace
