// SolidWorks' standard sheet formats: recognised by base name, listed first in code order under
// their display names, the other formats after them; their paper sizes by display name.
#include <gtest/gtest.h>

#include "dialogs/sheet_format_fixture.h"
#include "platform/automation/Convert.h"
#include "platform/ui/ListBox.h"

namespace {

using nrvsw::frmSwSheetFormat;
using nrvtest::SheetFormatTest;
using platform::automation::SafeArray;
using platform::automation::Variant;
using Texts = std::vector<std::string>;

// Checks how a list of paths becomes the sorted list of sheet formats, and how a display name
// leads to a paper code and size. FilesOf packs paths into the array that GetSheetFormatsSorted
// takes, and TextsOf unpacks the arrays it gives back. That call also fills a list box, whose
// entries carry the display text and a code: 0 to 11 for standard formats, 12 for others. The
// display names come from the texts the base fixture installs.
Texts TextsOf(const Variant& list) {
  Texts texts;
  // A value that is no array reads as an empty list here, so a test that must tell the two apart
  // asks IsArray or IsEmpty itself.
  if (!list.IsArray()) return texts;
  for (const Variant& item : list.AsArray().Elements())
    texts.push_back(platform::automation::CStr(item));
  return texts;
}

Variant FilesOf(const Texts& files) {
  std::vector<Variant> items;
  for (const auto& file : files) items.emplace_back(file);
  return Variant(SafeArray::Of(items));
}

class StdSheetFormatsTest : public SheetFormatTest {
 protected:
  // Joins text and code, as in "eigen|12", so one comparison covers the order, the names and the
  // codes.
  Texts Entries() const {
    Texts entries;
    for (std::int32_t i = 0; i < list_.ListCount(); ++i)
      entries.push_back(list_.List(i) + "|" + std::to_string(list_.ItemData(i)));
    return entries;
  }
  // The list and the two arrays last for the whole test, so a second call starts with what the
  // first one left in them.
  platform::ui::ListBox list_;
  Variant stdFiles_;
  Variant stdNames_;
};

// Nine paths give six entries. The .slddrw file is no sheet format, and the second A landscape and
// second A0 landscape repeat a standard name. The two "eigen" files both stay, because repeats are
// dropped for standard names alone. The others keep their input order.
TEST_F(StdSheetFormatsTest, StandardFormatsComeFirstInCodeOrderAndRepeatsAreDropped) {
  const Variant sorted = frmSwSheetFormat::GetSheetFormatsSorted(
      FilesOf({"C:\\F1\\eigen.drt", "C:\\F1\\a0 - landscape.drt", "C:\\F1\\A - Landscape.DRT",
               "C:\\F1\\a - landscape.slddrt", "C:\\F1\\a3 - portrait.slddrt",
               "C:\\F1\\Zeichnung.slddrw", "C:\\F1\\A4 - PORTRAIT.SLDDRT",
               "C:\\F2\\a0 - landscape.slddrt", "C:\\F2\\eigen.slddrt"}),
      list_, stdFiles_, stdNames_);
  EXPECT_EQ(Entries(),
            (Texts{"A (ANSI) Querformat|0", "A4 (ISO) Hochformat|7", "A0 (ISO) Querformat|11",
                   "eigen|12", "a3 - portrait|12", "eigen|12"}));
  // The returned paths run parallel to the list entries: index 2 is the A0 file in both.
  EXPECT_EQ(TextsOf(sorted), (Texts{"C:\\F1\\A - Landscape.DRT", "C:\\F1\\A4 - PORTRAIT.SLDDRT",
                                    "C:\\F1\\a0 - landscape.drt", "C:\\F1\\eigen.drt",
                                    "C:\\F1\\a3 - portrait.slddrt", "C:\\F2\\eigen.slddrt"}));
  EXPECT_EQ(TextsOf(stdFiles_), (Texts{"C:\\F1\\A - Landscape.DRT", "C:\\F1\\A4 - PORTRAIT.SLDDRT",
                                       "C:\\F1\\a0 - landscape.drt"}));
  EXPECT_EQ(TextsOf(stdNames_),
            (Texts{"A (ANSI) Querformat", "A4 (ISO) Hochformat", "A0 (ISO) Querformat"}));
}

TEST_F(StdSheetFormatsTest, NoFilesLeaveEverythingEmpty) {
  // This call fills the list and both arrays first, so the next one has to clear them and not
  // merely leave them untouched.
  frmSwSheetFormat::GetSheetFormatsSorted(FilesOf({"C:\\F1\\a - landscape.drt"}), list_, stdFiles_,
                                          stdNames_);
  const Variant sorted =
      frmSwSheetFormat::GetSheetFormatsSorted(Variant(), list_, stdFiles_, stdNames_);
  EXPECT_TRUE(sorted.IsEmpty());
  EXPECT_EQ(list_.ListCount(), 0);
  EXPECT_FALSE(stdFiles_.IsArray());
  EXPECT_FALSE(stdNames_.IsArray());
  // Files of which none is a sheet format add no entry either.
  EXPECT_TRUE(frmSwSheetFormat::GetSheetFormatsSorted(FilesOf({"C:\\F1\\x.slddrw"}), list_,
                                                      stdFiles_, stdNames_)
                  .IsEmpty());
}

// Display names match regardless of letter case. A base name such as "a2 - landscape" is no
// display name and gives 12 with size 0 x 0, as the empty name does. Sizes are in metres.
TEST_F(StdSheetFormatsTest, PaperSizesByDisplayName) {
  struct Case {
    const char* name;
    std::int32_t code;
    double width;
    double height;
  };
  const Case cases[] = {
      {"A2 (ISO) Querformat", 9, 0.595, 0.42},
      {"a (ansi) hochformat", 1, 0.216, 0.279},
      {"E (ANSI) Querformat", 5, 1.118, 0.864},
      {"A1 (ISO) Querformat", 10, 0.841, 0.595},
      {"A0 (ISO) Querformat", 11, 1.189, 0.841},
      {"a2 - landscape", 12, 0, 0},
      {"", 12, 0, 0},
  };
  for (const Case& c : cases) {
    const Variant sizes = frmSwSheetFormat::GetStdSheetFormatPaperSizes(c.name);
    ASSERT_TRUE(sizes.IsArray()) << c.name;
    // CLng would convert other number types too, so the stored type is checked before the value.
    EXPECT_EQ(sizes.AsArray().At(0).Type(), platform::automation::VarType::Long);
    EXPECT_EQ(platform::automation::CLng(sizes.AsArray().At(0)), c.code) << c.name;
    EXPECT_DOUBLE_EQ(platform::automation::CDbl(sizes.AsArray().At(1)), c.width) << c.name;
    EXPECT_DOUBLE_EQ(platform::automation::CDbl(sizes.AsArray().At(2)), c.height) << c.name;
  }
  // Of two equal display texts the lower code wins.
  nrvsw::AppSetText(450, "A2 (ISO) Querformat");
  EXPECT_EQ(
      platform::automation::CLng(
          frmSwSheetFormat::GetStdSheetFormatPaperSizes("A2 (ISO) Querformat").AsArray().At(0)),
      8);
}

}  // namespace
