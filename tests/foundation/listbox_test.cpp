// Selecting list-box entries by their text.
#include <gtest/gtest.h>

#include "foundation/library_fixture.h"
#include "foundation/mdlAppFormUtils.h"
#include "platform/ui/ListBox.h"

namespace {

using namespace nrvsw;
using platform::ui::ListBox;

// Checks how SetListBoxText selects an entry by its text, judged by ListIndex and the entries in
// the box afterwards. Filled builds the box, sorted or not. The third argument limits the
// comparison to the left part of each entry, the fourth gives its length, and the last allows a
// missing text to be added. Without a match and without adding, the selection is cleared.
ListBox Filled(bool sorted, std::initializer_list<const char*> items) {
  ListBox list(sorted);
  for (const char* item : items) list.AddItem(item);
  return list;
}

class ListBoxTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {};

TEST_F(ListBoxTest, SelectsTheFirstEqualEntry) {
  ListBox list = Filled(false, {"A4 quer", "A3 quer", "a3 quer", "A3 quer"});
  SetListBoxText(list, "A3 quer", false, 0, false);
  EXPECT_EQ(list.ListIndex(), 1);
  SetListBoxText(list, "a3 quer", false, 0, true);
  EXPECT_EQ(list.ListIndex(), 2);
  // The left part of each entry, trimmed, against the trimmed text.
  ListBox formats = Filled(false, {"A0   - 1189x841", "A1   - 841x594"});
  // Five characters of "A1   - 841x594" trim to "A1" and match. With length 1 only "A" is left, so
  // the second call finds nothing.
  SetListBoxText(formats, " A1 ", true, 5, false);
  EXPECT_EQ(formats.ListIndex(), 1);
  SetListBoxText(formats, "A1", true, 1, false);
  EXPECT_EQ(formats.ListIndex(), -1);
}

TEST_F(ListBoxTest, LeftLengthZeroMatchesOnlyABlankText) {
  ListBox list = Filled(false, {"x", "y"});
  // Zero characters of an entry are an empty text, which equals the trimmed blanks, so the first
  // entry wins.
  SetListBoxText(list, "  ", true, 0, false);
  EXPECT_EQ(list.ListIndex(), 0);
  SetListBoxText(list, "y", true, 0, false);
  EXPECT_EQ(list.ListIndex(), -1);
}

TEST_F(ListBoxTest, MissingTextIsAddedAndSelected) {
  ListBox list = Filled(false, {"b", "a"});
  SetListBoxText(list, "c", false, 0, true);
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.List(2), "c");
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(ListBoxTest, SortedListGetsTheTextButNoSelectionAndTheDeveloperAHint) {
  ListBox list = Filled(true, {"b", "D"});
  // Selected beforehand, so that -1 below shows the selection was cleared.
  list.SetListIndex(0);
  SetListBoxText(list, "c", false, 0, true);
  ASSERT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.List(1), "c");
  EXPECT_EQ(list.ListIndex(), -1);
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_NE(user_.Shown()[0].text.find(
                "Zur korrekten Anzeige des DB-Feldinhaltes der Auswahlfelder muß vom Entwickler "
                "die 'Sorted'-Eigenschaft auf 'False' gesetzt werden!"),
            std::string::npos)
      << user_.Shown()[0].text;
}

TEST_F(ListBoxTest, NoMatchClearsTheSelection) {
  ListBox list = Filled(false, {"a", "b"});
  list.SetListIndex(1);
  SetListBoxText(list, "z", false, 0, false);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_THROW(list.SetListIndex(2), platform::automation::RuntimeError);
}

}  // namespace
