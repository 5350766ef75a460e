// The main file item and the titles of the two item lists, for every key the tables list, for
// names they do not list (kept as the caller spelled them), and with failing reads.
#include <gtest/gtest.h>

#include "gui/func_presentation_fixture.h"

namespace nrvtest {
namespace {

using nrvsw::GetMainFileItem;
using nrvsw::GetNrvItemsTitle;
using nrvsw::GetSwItemsTitle;

// This path and kSelected differ in both name and extension, so an expected value shows which
// source a lookup used: the session's active document here, the caller's argument there.
constexpr const char* kActive = "C:\\Work\\Welle.sldprt";
constexpr const char* kSelected = "C:\\Work\\Achse.sldasm";

// The base constructor has already created the session double and installed it as
// nrvsw::gSldWorks4EDM when this constructor runs, so the active name can be set on it directly.
class FuncFileItemsTest : public FuncPresentationTest {
 protected:
  FuncFileItemsTest() { session->activeDocFullName = kActive; }
  // FuncId converts from an integer or a string, so a call fills just one half of the key:
  // MainItem(7) passes number 7 with an empty name, MainItem("NEWDOC") passes number 0 with that
  // name. kSelected goes along each time, even where the expected item ignores it.
  static std::string MainItem(const FuncId& func) {
    return GetMainFileItem(func.number, func.name, kSelected);
  }
};

// A number leads to a file pattern, the active document, a fixed text or nothing: 5 gives
// "*.sldprt", 7 the active path, 65 an empty string. No number in the table answers kSelected.
TEST_F(FuncFileItemsTest, MainItemByGuiNumber) {
  const struct {
    // The list only refers to its elements. They live as long as the table because each row is
    // brace-initialised in place; assigning a list to a row later would leave it dangling.
    std::initializer_list<std::int32_t> numbers;
    std::string item;
  } cases[] = {
      {{2, 5, 12, 15}, "*.sldprt"},
      {{3, 6, 13, 16}, "*.sldasm"},
      {{4, 14}, "*.slddrw"},
      {{23, 24}, "*.sldprt, *.sldasm, *.slddrw"},
      {{7,  8,  9,  17, 18, 19, 27, 28, 29, 39, 40, 45, 46, 47,
        48, 49, 50, 51, 52, 53, 54, 55, 57, 58, 60, 61, 63, 64},
       kActive},
      {{96}, "Gleich geht's weiter ..."},
      {{0, 1, 10, 11, 20, 21, 22, 25, 26, 30, 31, 33, 56, 59, 62, 65, 97}, ""},
  };
  for (const auto& c : cases) {
    for (const std::int32_t number : c.numbers) EXPECT_EQ(MainItem(number), c.item) << number;
  }
  // Number 29 gave kActive in the loop above. With the name cleared it must give an empty item, so
  // the active name is read anew for the call and an empty one is not replaced by the selected
  // file.
  session->activeDocFullName.clear();
  EXPECT_EQ(MainItem(29), "");
}

// With number 0 the name decides, and it picks between the selected file, the active document and
// the name itself. "openDoc" and "saveAsToNorvane" land in the same groups as their upper-case
// forms, so matching ignores case.
TEST_F(FuncFileItemsTest, MainItemByName) {
  for (const char* name :
       {"NEWDOC", "INSERTDOC", "OPENDOC", "PRINTDOC", "EDITSELECTEDRECORD", "EDITSELECTEDLINK",
        "REPLACESELECTEDCOMPONENT", "NEWDRAWINGFROMSELECTEDCOMPONENT",
        "OPENDRAWINGFROMSELECTEDCOMPONENT", "SAVESELECTEDCOMPONENTASNRVDOCSEC", "EDMONAPPSAVEFILE",
        "EDMONAPPCLOSEFILE", "SETNOTIFYSAVEASNAME", "EXPORTDOCINFOSTONORVANE", "BOMTONORVANE",
        "ORXDBOM", "openDoc"}) {
    EXPECT_EQ(MainItem(name), kSelected) << name;
  }
  for (const char* name :
       {"SAVEASTONORVANE", "DOCSTRUCTURETONORVANE", "DOAFTERSAVEASCLEANREFS",
        "DOCCONFIGSALLNEWTONORVANE", "DOCCONFIGSINGLECHANGETONORVANE", "NEWDRAWINGFROMMODEL",
        "OPENDRAWINGFROMMODEL", "SAVEASNRVDOCSEC", "saveAsToNorvane"}) {
    EXPECT_EQ(MainItem(name), kActive) << name;
  }
  // HELP and UPDATEPROPS have pictures and function titles, yet the main item treats them like an
  // unlisted name and hands them back.
  for (const char* name : {"SaveAsAny", "HELP", "UPDATEPROPS"}) EXPECT_EQ(MainItem(name), name);
}

// Texts read as "Text_n", so an expected title spells out which texts were joined. Number 7 gives
// "Text_5 [Text_15]": base text 5, a space, then text 15 in brackets. For 45 the second title has
// no base, and the space before its bracket stays: " [Text_13]".
TEST_F(FuncFileItemsTest, ItemTitlesByGuiNumber) {
  const struct {
    std::initializer_list<std::int32_t> numbers;
    std::string sw;
    std::string nrv;
  } cases[] = {
      {{2, 3, 4, 23}, "Text_2", "Text_2"},
      {{5, 6}, "Text_4 [Text_13]", "Text_4 [Text_13]"},
      {{15, 16}, "Text_4 [Text_14]", "Text_4 [Text_14]"},
      {{25, 26}, "Text_201", "Text_4"},
      {{7}, "Text_5 [Text_15]", "Text_4 [Text_13]"},
      {{8}, "Text_5 [Text_16]", "Text_4 [Text_13]"},
      {{45}, "Text_479 [Text_15]", " [Text_13]"},
      {{46}, "Text_479 [Text_16]", " [Text_13]"},
      {{10}, "Text_8", "Text_4"},
      {{11}, "Text_9", "Text_4"},
      {{12, 13, 14, 24}, "Text_3", "Text_4"},
      {{17}, "Text_6 [Text_19]", "Text_4 [Text_13]"},
      {{18}, "Text_6 [Text_20]", "Text_4 [Text_13]"},
      {{19}, "Text_207", "Text_4"},
      {{20}, "Text_18", "Text_4"},
      {{21}, "Text_17 [Text_21]", "Text_4 [Text_13]"},
      {{22}, "Text_17 [Text_22]", "Text_4 [Text_13]"},
      {{40}, "Text_216", "Text_216"},
      {{9, 49, 51}, "Text_7 Text_208", "Text_7 Text_208"},
      {{39}, "Text_7 Text_208 [Text_15]", "Text_7 Text_208 [Text_13]"},
      {{27}, "Text_480 [Text_15]", "Text_4 [Text_13]"},
      {{28, 52}, "Text_480", "Text_4"},
      {{30}, "Text_203", "Text_203"},
      {{47}, "Text_481 [Text_15]", "Text_481 [Text_13]"},
      {{48, 53}, "Text_481", "Text_481"},
      {{50}, "Text_7 Text_209", "Text_7 Text_209"},
      {{96}, "Bitte warten!", "Bin beschäftigt ..."},
      {{0, 1, 29, 31, 32, 33, 54, 97}, "", ""},
  };
  for (const auto& c : cases) {
    for (const std::int32_t number : c.numbers) {
      // The empty name leaves the choice to the number. Both titles are checked side by side
      // because they often differ: 25 gives "Text_201" for the first list and "Text_4" for the
      // second.
      EXPECT_EQ(GetSwItemsTitle(number, ""), c.sw) << number;
      EXPECT_EQ(GetNrvItemsTitle(number, ""), c.nrv) << number;
    }
  }
}

// Names lead to fixed German titles instead of numbered texts, so these rows do not depend on what
// the application's texts contain. "insertdoc" shows that case is ignored here too.
TEST_F(FuncFileItemsTest, ItemTitlesByName) {
  const struct {
    std::initializer_list<const char*> names;
    std::string sw;
    std::string nrv;  // empty: the name as the caller spelled it
  } cases[] = {
      {{"NEWDOC"}, "Bisheriger SW-Komponenten-/Dateiname", "Neuer NORVANE-Dateiname"},
      {{"INSERTDOC", "insertdoc"}, "Einfüge-Ziel-Dokument", "Einzufügendes Dokument"},
      {{"OPENDOC"}, "Geöffnetes Dokument", "Zu öffnendes Dokument"},
      {{"PRINTDOC"}, "Gedrucktes Dokument", "Zu druckende Datei"},
      {{"SAVEASTONORVANE", "SETNOTIFYSAVEASNAME"},
       "SW-Dokument vor Übergabe an NORVANE",
       "Neuer NORVANE-Dateiname"},
      {{"CLEANREFSAFTERSAVEAS"}, "Bereinigte Referenzen", "Neue Referenz"},
      {{"PRINTSAVEASREPORT"}, "Protokollierte  Dateien", "Neuer NORVANE-Dateiname"},
      {{"DOCSTRUCTURETONORVANE"},
       "Datei, deren Struktur an NORVANE übergeben wurde",
       "Datei, deren Struktur an NORVANE übergeben wurde"},
      {{"BOMTONORVANE", "ORXDBOM"},
       "Datei, deren Stückliste an NORVANE übergeben wurde",
       "Datei, deren Stückliste an NORVANE übergeben wurde"},
      {{"DOCCONFIGSALLNEWTONORVANE", "DocConfigsAllNewToNorvane"},
       "Datei, deren Konfigurationen an NORVANE übergeben wurden",
       ""},
      {{"DOCCONFIGSINGLECHANGETONORVANE"}, "Konfiguration, die mit NORVANE abgeglichen wurde", ""},
      {{"UPDATEPROPS", "UPDATEDOCINFOS", "UPDATESELECTEDCOMPONENT", "UPDATEDOCUMENT"},
       "Datei, deren Eigenschaften aktualisiert wurden",
       "Datei, deren Eigenschaften aktualisiert wurden"},
      {{"EDITSELECTEDRECORD"},
       "Datei, deren Datenblatt bearbeitet wurde",
       "Datei, deren Datenblatt bearbeitet wurde"},
      {{"EDITSELECTEDLINK"},
       "Datei, deren Verknüpfungen bearbeitet wurden",
       "Datei, deren Verknüpfungen bearbeitet wurden"},
      {{"EXPORTDOCINFOSTONORVANE"},
       "Datei, deren Eigenschaften übergeben wurden",
       "Datei, deren Eigenschaften übergeben wurden"},
  };
  for (const auto& c : cases) {
    for (const char* name : c.names) {
      EXPECT_EQ(GetSwItemsTitle(0, name), c.sw) << name;
      // An empty nrv column stands for the name itself, so "DocConfigsAllNewToNorvane" must come
      // back in mixed case although its first title was found regardless of case. This table
      // therefore cannot express a title that is really empty; such names belong in the loop
      // below.
      EXPECT_EQ(GetNrvItemsTitle(0, name), c.nrv.empty() ? std::string(name) : c.nrv) << name;
    }
  }
  // These names are recognised and have empty titles, unlike an unlisted name, which becomes its
  // own title.
  for (const char* name : {"HELP", "info"}) {
    EXPECT_EQ(GetSwItemsTitle(0, name), "") << name;
    EXPECT_EQ(GetNrvItemsTitle(0, name), "") << name;
  }
  EXPECT_EQ(GetSwItemsTitle(0, "SaveAsAny"), "SaveAsAny");
  EXPECT_EQ(GetNrvItemsTitle(0, "SaveAsAny"), "SaveAsAny");
}

// The item titles keep the "&" of a text, whereas GetFuncTitle strips it. Only text 5 is replaced,
// so the qualifier still reads "Text_15".
TEST_F(FuncFileItemsTest, ItemTitlesKeepAmpersands) {
  nrvsw::ThisApp->SetText(5, "&Speichern");
  EXPECT_EQ(GetSwItemsTitle(7, ""), "&Speichern [Text_15]");
}

// Each lookup runs once, so each expected list holds one message. The entry line keeps the
// caller's spelling even though matching ignores case, and it quotes names but not numbers.
TEST_F(FuncFileItemsTest, LogLines) {
  GetMainFileItem(0, "SaveAsToNorvane", kSelected);
  GetSwItemsTitle(96, "");
  GetNrvItemsTitle(0, "OpenDoc");
  EXPECT_EQ(EntryLines("GetMainFileItem"), Lines{"FuncNumber=0\r\nFuncName=\"SaveAsToNorvane\"\r\n"
                                                 "SelectFileName=\"C:\\Work\\Achse.sldasm\""});
  EXPECT_EQ(ExitLines("GetMainFileItem"), Lines{"MainItem=\"C:\\Work\\Welle.sldprt\""});
  EXPECT_EQ(EntryLines("GetSwItemsTitle"), Lines{"FuncNumber=96\r\nFuncName=\"\""});
  EXPECT_EQ(ExitLines("GetSwItemsTitle"), Lines{"SwItemsTitle=\"Bitte warten!\""});
  EXPECT_EQ(EntryLines("GetNrvItemsTitle"), Lines{"FuncNumber=0\r\nFuncName=\"OpenDoc\""});
  EXPECT_EQ(ExitLines("GetNrvItemsTitle"), Lines{"NrvItemsTitle=\"Zu öffnendes Dokument\""});
}

TEST_F(FuncFileItemsTest, AFailingActiveDocumentGivesAnEmptyMainItem) {
  // From here on, reading the active name fails. The lookup must turn that into an empty item and
  // one reported error instead of letting the failure reach the caller.
  session->activeDocFullNameError = 5;
  EXPECT_EQ(MainItem(7), "");
  EXPECT_EQ(MainItem("NEWDOC"), kSelected);  // asks no session
  // A second way to fail: no session at all. Only the global pointer is cleared, and the next
  // test's fixture sets it again.
  nrvsw::gSldWorks4EDM.reset();
  EXPECT_EQ(MainItem("SAVEASNRVDOCSEC"), "");
  // One error each for 7 and SAVEASNRVDOCSEC. NEWDOC adds none, since its answer comes from the
  // argument.
  EXPECT_EQ(Errors("frmSwFuncBusy.GetMainFileItem"), 2u);
  // The exit line is written for failed lookups too, in call order. The outer parentheses are
  // needed because the commas inside the braces would otherwise split the macro's arguments.
  EXPECT_EQ(ExitLines("GetMainFileItem"),
            (Lines{"MainItem=\"\"", "MainItem=\"C:\\Work\\Achse.sldasm\"", "MainItem=\"\""}));
}

// A failed qualifier takes its space and brackets with it: number 7 gives "" and not " []". The
// second text is still tried after the first fails, hence two errors.
TEST_F(FuncFileItemsTest, AFailingTextLeavesOnlyItsPartOfAnItemTitleEmpty) {
  EXPECT_EQ(WithoutTexts([] { return GetSwItemsTitle(7, ""); }), "");
  EXPECT_EQ(Errors("frmSwFuncBusy.GetSwItemsTitle"), 2u);  // the base and the qualifier
  EXPECT_EQ(ExitLines("GetSwItemsTitle"), Lines{"SwItemsTitle=\"\""});
  // The fixed titles read no text.
  EXPECT_EQ(WithoutTexts([] { return GetNrvItemsTitle(96, ""); }), "Bin beschäftigt ...");
  EXPECT_EQ(WithoutTexts([] { return GetNrvItemsTitle(0, "OPENDOC"); }), "Zu öffnendes Dokument");
  EXPECT_EQ(Errors("frmSwFuncBusy.GetNrvItemsTitle"), 0u);
  // A title that is only a qualifier keeps nothing of it.
  EXPECT_EQ(WithoutTexts([] { return GetNrvItemsTitle(45, ""); }), "");
  // The count was 0 just before, so this single error belongs to number 45, whose second title
  // reads one text only.
  EXPECT_EQ(Errors("frmSwFuncBusy.GetNrvItemsTitle"), 1u);
}

}  // namespace
}  // namespace nrvtest
