// The reference-repair dialog: the rows built from saved references, sorting, choosing one file
// for the clicked row or one folder for several rows, and what OK, Cancel and closing hand back.
#include <gtest/gtest.h>

#include "dialogs/cad_dialog_fixture.h"
#include "dialogs/frmSwReferences.h"
#include "dialogs/stepped_user.h"
#include "platform/automation/Convert.h"
#include "platform/ui/ChooseFileObject.h"
#include "platform/ui/FileNameDialog.h"
#include "platform/ui/ListView.h"

namespace {

using nrvtest::Do;
using nrvtest::Meanwhile;
using nrvtest::UserStep;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Feeds saved references to the dialog, lets a scripted user select rows, sort and choose
// replacements, and checks the array handed back. The missing references become rows keyed by
// their path. A double click opens the file choice only after a left release has marked the
// clicked row; with one row selected it takes the chosen file, with several the chosen folder. OK
// returns the rows that have a new reference, and Cancel, closing or an OK without any gives
// Empty.
constexpr const char* kPlate = "C:\\Parts\\Plate.SLDPRT";
constexpr const char* kBolt = "C:\\Parts\\Bolt.SLDPRT";
constexpr const char* kGear = "C:\\Work\\Gear.SLDASM";
constexpr const char* kFrame = "C:\\Work\\Frame.SLDASM";
// A release on the first and the second row of the report view.
constexpr const char* kUpOnRow1 = "mouseup LstVwObsoleteReferences 1 0 500 300";
constexpr const char* kUpOnRow2 = "mouseup LstVwObsoleteReferences 1 0 500 600";

// One saved reference as the dialog expects it: the referenced file, the document that refers to
// it, whether it was found, and a number that is 1 throughout these tests.
Variant Entry(const std::string& ref, const std::string& doc, bool found) {
  return Variant(SafeArray::Of({Variant(ref), Variant(doc), Variant(found), Variant(1)}));
}

class ReferencesDialogTest : public nrvtest::CadDialogTest {
 protected:
  ReferencesDialogTest() {
    // The texts for the buttons, under the numbers by which the dialog asks for them.
    UseTexts({{85, "OK"}, {382, "Cancel"}, {432, "Help"}});
    platform::ui::RegisterChooseFileClass();
  }
  // Plate twice (Gear first), Bolt once, a found and an empty reference and a non-array element.
  static Variant Infos() {
    // Six elements give two rows. The number, the found file and the empty path are passed over,
    // and the second Plate merges with the first, so its document stays Gear and Frame is dropped.
    return Variant(SafeArray::Of(
        {Entry(kPlate, kGear, false), Variant(7), Entry("C:\\Parts\\Here.SLDPRT", kGear, true),
         Entry("", kGear, false), Entry(kBolt, kGear, false), Entry(kPlate, kFrame, false)}));
  }
  // The user must exist before the call, as DisplayObsoleteReferences returns only after the
  // dialog has closed. Each run makes a new dialog, so no selection or sorting carries over.
  Variant Run(std::vector<UserStep> steps, const Variant& infos = Infos()) {
    nrvtest::SteppedUser user(std::move(steps));
    nrvsw::frmSwReferences dialog;
    return dialog.DisplayObsoleteReferences(infos);
  }
  // A reference cast, so a control of another type throws instead of giving null.
  static platform::ui::ListView& List(const platform::ui::Form& form) {
    return dynamic_cast<platform::ui::ListView&>(*form.Find("LstVwObsoleteReferences"));
  }
  // The result has another order than the input: the referring document comes first, then the old
  // reference, then the new one.
  static std::string Row(const Variant& result, std::int32_t i) {
    const SafeArray& e = result.AsArray().At(i).AsArray();
    return CStr(e.At(0)) + "|" + CStr(e.At(1)) + "|" + CStr(e.At(2));
  }
};

TEST_F(ReferencesDialogTest,
       RowsAreTheDistinctMissingReferencesWithTheFirstDocumentAndTheFirstSelected) {
  std::vector<std::string> rows;
  bool firstSelected = false;
  std::vector<std::string> headers;
  // The rows are read while the dialog is open, since the form is gone once Run returns.
  const Variant result = Run({Meanwhile([&](const platform::ui::Form& form) {
                                auto& list = List(form);
                                for (std::int32_t i = 1; i <= list.Count(); ++i) {
                                  const auto& row = list.ItemAt(i);
                                  rows.push_back(row.text + "|" + row.subItems.at(0).text + "|" +
                                                 row.subItems.at(1).text + "|" + row.toolTipText +
                                                 "|" + std::to_string(row.icon));
                                }
                                // The key of a row is the full path of the missing file, which is
                                // also why a path can't have two rows.
                                firstSelected = list.Selected(kPlate);
                                for (const auto& c : list.Columns())
                                  headers.push_back(c.text + "=" + std::to_string(c.width));
                              }),
                              Do("click CmdOK")});
  // Each text holds the old reference, the new one, still empty, the document, the tool tip with
  // the bare file name, and the icon.
  EXPECT_EQ(rows, (std::vector<std::string>{std::string(kPlate) + "||" + kGear + "|Plate|1",
                                            std::string(kBolt) + "||" + kGear + "|Bolt|1"}));
  EXPECT_TRUE(firstSelected);
  EXPECT_EQ(headers, (std::vector<std::string>{"Alte_Referenzen=4920", "Neue_Referenzen=4920",
                                               "Referenzierendes Dokument=5000"}));
  EXPECT_TRUE(result.IsEmpty()) << "OK without any new reference returns Empty";
}

TEST_F(ReferencesDialogTest, OneRowTakesTheChosenFileAndOkReturnsOnlyCompleteRows) {
  platform::ui::FileNameDialogScript files({std::string("C:\\Moved\\Plate.SLDPRT")});
  const Variant result =
      Run({Do(std::string("item LstVwObsoleteReferences ") + kPlate), Do(kUpOnRow1),
           Do("dblclick LstVwObsoleteReferences"), Do("click CmdOK")});
  ASSERT_EQ(files.Shown().size(), 1u);
  EXPECT_EQ(files.Shown()[0].title, "Replace Obsolete Reference: \"Plate.SLDPRT\"");
  EXPECT_EQ(files.Shown()[0].suggestedName, "Plate.SLDPRT");
  // The filter follows the extension of the missing file, so a part is replaced by a part.
  EXPECT_EQ(files.Shown()[0].filter, "SolidWorks File (*.SLDPRT):*.SLDPRT");
  ASSERT_TRUE(result.IsArray());
  // An upper bound of 0 means one element: Bolt has no new reference and is left out.
  ASSERT_EQ(result.AsArray().UBound(), 0);
  EXPECT_EQ(Row(result, 0), std::string(kGear) + "|" + kPlate + "|C:\\Moved\\Plate.SLDPRT");
}

// Two double clicks that must do nothing: one after a release of the right button, 2, on the
// selected row, and one after a left release on the second row while the first is selected.
TEST_F(ReferencesDialogTest, DoubleClickCountsOnlyAfterALeftReleaseOnTheClickedRow) {
  platform::ui::FileNameDialogScript files({std::string("C:\\Moved\\Plate.SLDPRT")});
  const Variant result = Run({Do(std::string("item LstVwObsoleteReferences ") + kPlate),
                              Do("mouseup LstVwObsoleteReferences 2 0 500 300"),
                              Do("dblclick LstVwObsoleteReferences"), Do(kUpOnRow2),
                              Do("dblclick LstVwObsoleteReferences"), Do("click CmdOK")});
  // A file stood ready to be chosen, so an empty list proves that the choice was never opened.
  EXPECT_TRUE(files.Shown().empty());
  EXPECT_TRUE(result.IsEmpty());
}

TEST_F(ReferencesDialogTest, SeveralRowsTakeTheChosenFolderAndACancelledChoiceChangesNone) {
  // The first choice is cancelled, the second names a file, of which just the folder D:\New is
  // used.
  platform::ui::FileNameDialogScript files({std::nullopt, std::string("D:\\New\\Any.SLDPRT")});
  std::string afterCancel;
  const Variant result =
      Run({Do(std::string("item LstVwObsoleteReferences ") + kBolt), Do(kUpOnRow2),
           Do("dblclick LstVwObsoleteReferences"), Meanwhile([&](const platform::ui::Form& form) {
             auto& list = List(form);
             afterCancel = list.ItemAt(1).subItems.at(0).text + list.ItemAt(2).subItems.at(0).text;
           }),
           Do("dblclick LstVwObsoleteReferences"), Do("click CmdOK")});
  EXPECT_EQ(afterCancel, "");
  ASSERT_EQ(files.Shown().size(), 2u);
  // With several rows the title names the document, Gear.SLDASM, instead of one missing file.
  EXPECT_EQ(files.Shown()[0].title, "Replace selected obsolete references of: \"Gear.SLDASM\"");
  ASSERT_TRUE(result.IsArray());
  ASSERT_EQ(result.AsArray().UBound(), 1);
  // Each row keeps its own file name in the new folder: D:\New with Plate.SLDPRT here and with
  // Bolt.SLDPRT in the next row. Any.SLDPRT is dropped.
  EXPECT_EQ(Row(result, 0), std::string(kGear) + "|" + kPlate + "|D:\\New\\Plate.SLDPRT");
  EXPECT_EQ(Row(result, 1), std::string(kGear) + "|" + kBolt + "|D:\\New\\Bolt.SLDPRT");
}

TEST_F(ReferencesDialogTest, CancelAndTheCloseBoxReturnEmptyAfterChoices) {
  for (const char* closing : {"click CmdCancel", "close 0"}) {
    platform::ui::FileNameDialogScript files({std::string("C:\\Moved\\Plate.SLDPRT")});
    const Variant result =
        Run({Do(std::string("item LstVwObsoleteReferences ") + kPlate), Do(kUpOnRow1),
             Do("dblclick LstVwObsoleteReferences"), Do(closing)});
    // Shows that a file was chosen, so the row was complete and OK would have returned it; the way
    // of closing alone makes the result Empty.
    EXPECT_EQ(files.Shown().size(), 1u) << closing;
    EXPECT_TRUE(result.IsEmpty()) << closing;
  }
}

TEST_F(ReferencesDialogTest, ColumnClicksSortAscendingDescendingAscendingThenByTheOtherColumn) {
  std::vector<std::string> firsts;
  // Notes the key of the top row, which tells the direction of the sort with just two rows.
  const auto first = [&](const platform::ui::Form& form) {
    firsts.push_back(List(form).ItemAt(1).key);
  };
  // The rows start as Plate, Bolt. The first click on column 1 brings Bolt to the top, the second
  // Plate, the third Bolt again.
  Run({Do("column LstVwObsoleteReferences 1"), Meanwhile(first),
       Do("column LstVwObsoleteReferences 1"), Meanwhile(first),
       Do("column LstVwObsoleteReferences 1"), Meanwhile(first),
       Do("column LstVwObsoleteReferences 3"), Meanwhile([&](const platform::ui::Form& form) {
         auto& list = List(form);
         // Both rows name Gear in column 3, so the top row would prove nothing. The sort key is
         // read instead: 2, as keys count from 0, and order 0, ascending again for a new column.
         firsts.push_back(std::to_string(list.SortKey()) + "/" + std::to_string(list.SortOrder()));
       }),
       Do("click CmdCancel")});
  EXPECT_EQ(firsts, (std::vector<std::string>{kBolt, kPlate, kBolt, "2/0"}));
}

}  // namespace
