// The text table: 700 texts by number with the built-in German fallbacks, replaced as a whole.
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"

namespace {

using namespace nrvsw;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

class TextTableTest : public ::testing::Test, protected nrvtest::world::AppWorld {
 protected:
  // Start builds the table, so each test begins with the built-in texts. A test of the state
  // before the first start has to undo this.
  TextTableTest() { ThisApp->Start(); }

  // A text array with the given bounds, every element "n<index>".
  static SafeArray Texts(std::int32_t lower, std::int32_t upper) {
    // The dimension is given as lower bound and number of elements: 690 to 710 makes 21.
    SafeArray texts(VarType::Variant, {{lower, upper - lower + 1}});
    for (std::int32_t i = lower; i <= upper; ++i) texts.Set(i, Variant("n" + std::to_string(i)));
    return texts;
  }
};

TEST_F(TextTableTest, TextIdsOfEachKindAfterTheStart) {
  // The numbers lie at the edges of the groups, such as 80 and 81, 299 and 300 or 699 and 700. An
  // entry without a text and a number outside the table both read as "Text_" and the number.
  const std::vector<std::pair<std::int32_t, std::string>> expected = {
      {0, "Text_0"},
      {80, "Text_80"},
      {81, "Protokoll -Mitteilung:"},
      {82, "Das Schreiben in die Protokoll-Datei ist zur Zeit nicht möglich"},
      {84, "OK"},
      {89, "Ignorieren"},
      {90, "Text_90"},
      {299, "Text_299"},
      {300, "Unused_Text(300)"},
      {349, "Unused_Text(349)"},
      {350, "Text_350"},
      {500, "NORVANE nicht gestartet!"},
      {502, "Kein NORVANE-DDE-Server verfügbar!"},
      {508, "und drücken Sie dann auf \"Wiederholen\"."},
      {509,
       "Wenn Sie auf \"Abbrechen\" drücken, können Sie ohne NORVANE-Funktionen weiterarbeiten."},
      {510, "Text_510"},
      {561,
       "Der Ausdruck der näheren Einzelheiten in die Fehler-Protokolldatei ist nicht möglich."},
      {563, "Keine Vebindung zum Server vorhanden."},
      {565, "Last DDL - Error:"},
      {568, "Protokoll -Mitteilung:"},
      {569, "Das Schreiben in die Protokoll-Datei ist zur Zeit nicht möglich"},
      {570, "Text_570"},
      {632, "Text_632"},
      {699, "Text_699"},
      {700, "Text_700"},
      {-1, "Text_-1"},
  };
  for (const auto& [id, text] : expected) EXPECT_EQ(ThisApp->Text(id), text) << id;
  const std::string label = ThisApp->Text(564);
  // Only the ending is compared. The fallback "Text_564" is long enough for the cut but ends in
  // 564, so a missing entry still fails here.
  EXPECT_EQ(label.substr(label.size() - 3), "Nr.");
  const Variant copy = ThisApp->TextRessource();
  EXPECT_EQ(copy.AsArray().LBound(), 0);
  EXPECT_EQ(copy.AsArray().UBound(), 699);
}

TEST_F(TextTableTest, BeforeTheFirstStartEveryTextIsItsNumber) {
  ThisApp->Finish();
  // The constructor has already run a start, so the load state is made by hand.
  detail::AppGlobals().AppTextTable.clear();  // as loaded
  EXPECT_EQ(ThisApp->Text(81), "Text_81");
  // Without a table the copy is an Empty value and not an array without elements.
  EXPECT_TRUE(ThisApp->TextRessource().IsEmpty());
}

TEST_F(TextTableTest, SettingATextInsideAndOutsideTheTable) {
  // Writes outside 0 to 699 are dropped without an error.
  ThisApp->SetText(700, "x");
  ThisApp->SetText(-1, "x");
  EXPECT_EQ(ThisApp->Text(700), "Text_700");
  EXPECT_EQ(ThisApp->Text(-1), "Text_-1");
  ThisApp->SetText(10, "a[vbCrLf]b");  // no placeholder replacement here
  EXPECT_EQ(ThisApp->Text(10), "a[vbCrLf]b");
  // An empty text does not bring back the built-in German one; the entry then reads as its number.
  ThisApp->SetText(81, "");
  EXPECT_EQ(ThisApp->Text(81), "Text_81");
}

TEST_F(TextTableTest, AWholeTableReplacesOnlyTheEntriesItCovers) {
  ThisApp->SetTextRessource(Variant(Texts(0, 9)));
  EXPECT_EQ(ThisApp->Text(9), "n9");
  EXPECT_EQ(ThisApp->Text(10), "Text_10");
  // Only 690 to 699 overlap the table. The elements from 700 to 710 are dropped, and the entries
  // below 690 stay as they are.
  ThisApp->SetTextRessource(Variant(Texts(690, 710)));
  EXPECT_EQ(ThisApp->Text(690), "n690");
  EXPECT_EQ(ThisApp->Text(699), "n699");
  EXPECT_EQ(ThisApp->Text(689), "Text_689");
  EXPECT_EQ(ThisApp->Text(81), "Protokoll -Mitteilung:");
}

TEST_F(TextTableTest, PlaceholdersAreReplacedCaseSensitively) {
  SafeArray texts(VarType::Variant, {{0, 5}});
  texts.Set(0, Variant("Erste[vbCrLf]Zweite[Space]"));
  texts.Set(1, Variant("A[vbTab]B"));
  texts.Set(2, Variant("Erste[VBCRLF]Zweite[space]"));
  // An array inside the array cannot become a text, so its entry is skipped.
  SafeArray nested(VarType::Variant, {{0, 1}});
  texts.Set(3, Variant(nested));
  texts.Set(4, Variant(12));
  // Set beforehand to tell a skipped entry from an emptied one, which would read "Text_3".
  ThisApp->SetText(3, "kept");
  ThisApp->SetTextRessource(Variant(texts));
  EXPECT_EQ(ThisApp->Text(0), "Erste\r\nZweite ");
  EXPECT_EQ(ThisApp->Text(1), "A\tB");
  EXPECT_EQ(ThisApp->Text(2), "Erste[VBCRLF]Zweite[space]");
  EXPECT_EQ(ThisApp->Text(3), "kept");
  // The number is converted to text, so elements need not be strings.
  EXPECT_EQ(ThisApp->Text(4), "12");
  EXPECT_EQ(ThisApp->Text(5), "Text_5");  // the empty element empties the entry
}

TEST_F(TextTableTest, ANullElementFailsAfterTheEntriesBeforeIt) {
  SafeArray texts(VarType::Variant, {{0, 3}});
  texts.Set(0, Variant("eins"));
  texts.Set(1, Variant::Null());
  texts.Set(2, Variant("drei"));
  // The entries are written one by one and not rolled back: 0 is already replaced when the Null at
  // 1 raises the error, and 2 is never reached.
  EXPECT_THROW(ThisApp->SetTextRessource(Variant(texts)), platform::automation::RuntimeError);
  EXPECT_EQ(ThisApp->Text(0), "eins");
  EXPECT_EQ(ThisApp->Text(2), "Text_2");
}

TEST_F(TextTableTest, AnythingButAnArrayChangesNothing) {
  ThisApp->SetTextRessource(Variant("text"));
  ThisApp->SetTextRessource(Variant());
  // An array without dimensions has no bounds to walk through and counts as no table.
  ThisApp->SetTextRessource(Variant(SafeArray(VarType::Variant)));
  EXPECT_EQ(ThisApp->Text(0), "Text_0");
  EXPECT_EQ(ThisApp->Text(81), "Protokoll -Mitteilung:");
}

}  // namespace
