// The function title of the progress window: base title and qualifier for every key and flag the
// tables list, the keys they do not list, the "&" that titles drop, the log lines and a failing
// text read.
#include <gtest/gtest.h>

#include "gui/func_presentation_fixture.h"
#include "platform/automation/Convert.h"

namespace nrvtest {
namespace {

using nrvsw::GetFuncTitle;
using platform::automation::Variant;

// The document types follow the title because many rows need only them: {5, "Text_4: Text_211", 1}
// is number 5 with target 1. The less frequent flags are set by name on a copy. The order is not
// that of GetFuncTitle, so Title() maps it.
struct TitleCase {
  // Holds the key as a number or a string. Both kinds go into one argument, so there is no
  // separate name that would be ignored when a number is given.
  Variant func;
  const char* title;
  std::int32_t targetDocType = 0;
  std::int32_t selectDocType = 0;
  bool insertNewDoc = false;
  bool namedView = false;
  bool traverseDown = false;
  bool appendData = false;
  std::int32_t selType = 0;
  bool asByCopy = false;
  bool createDataSheet = false;
};

// Only the inputs are passed on. The case's title is the expectation and plays no part in the
// call, which lets the failure test leave it empty.
std::string Title(const TitleCase& c) {
  return GetFuncTitle(c.func, c.insertNewDoc, c.namedView, c.traverseDown, c.appendData, c.selType,
                      c.targetDocType, c.selectDocType, c.asByCopy, c.createDataSheet);
}

void ExpectTitles(std::initializer_list<TitleCase> cases) {
  for (const TitleCase& c : cases) {
    EXPECT_EQ(Title(c), c.title) << platform::automation::CStr(c.func) << " target "
                                 << c.targetDocType << " select " << c.selectDocType;
  }
}

class FuncTitleTest : public FuncPresentationTest {};

// A title grows from a base by a type after ": " and a qualifier in brackets. Number 5 with target
// 3 gives "Text_4: Text_10 [Text_13]", and 15 differs only in the qualifier, Text_14. A target
// without a matching type leaves the bare base, as with 5 and target 0 or 4.
TEST_F(FuncTitleTest, NewOpenAndInsertByGuiNumberNameTheDocumentTypes) {
  ExpectTitles({
      {2, "Text_2: Text_10"},
      {3, "Text_2: Text_11"},
      {4, "Text_2: Text_12"},
      {23, "Text_2: Text_210"},
      {"NEWDOC", "Text_2"},
      {12, "Text_3"},
      {13, "Text_3"},
      {14, "Text_3"},
      {24, "Text_3"},
      {"OPENDOC", "Text_3"},
      // Inserting a part (5, 15) or an assembly (6, 16), with (5, 6) or without a named view.
      {5, "Text_4", 0},
      {5, "Text_4: Text_211", 1},
      {5, "Text_4: Text_10", 2},
      {5, "Text_4: Text_10 [Text_13]", 3},
      {5, "Text_4", 4},
      {6, "Text_4", 1},
      {6, "Text_4: Text_11", 2},
      {6, "Text_4: Text_11 [Text_13]", 3},
      {15, "Text_4: Text_211", 1},
      {15, "Text_4: Text_10", 2},
      {15, "Text_4: Text_10 [Text_14]", 3},
      {16, "Text_4", 0},
      {16, "Text_4: Text_211", 1},
      {16, "Text_4: Text_11", 2},
      {16, "Text_4: Text_11 [Text_14]", 3},
      {25, "Text_201", 3},
      {26, "Text_201", 2},
  });
}

TEST_F(FuncTitleTest, InsertDocByFileTypeTargetTypeAndFlags) {
  TitleCase insertPart{"INSERTDOC", "", 3, 1};
  insertPart.namedView = true;
  // The copies build on each other, so their order matters. This one is taken before insertPart
  // gets its title and receives its own; withoutView is taken afterwards and replaces the title it
  // inherits.
  TitleCase insertNewPart = insertPart;
  insertNewPart.insertNewDoc = true;
  insertPart.title = "Text_4: Text_10 [Text_13]";
  insertNewPart.title = "Text_201: Text_10 [Text_13]";
  TitleCase withoutView = insertPart;
  withoutView.namedView = false;
  withoutView.title = "Text_4: Text_10 [Text_14]";
  // A new document swaps the base Text_4 for Text_201. Into a part it names no type, whereas the
  // same types without the flag give "Text_4: Text_211".
  TitleCase newIntoPart{"INSERTDOC", "Text_201", 1, 1};
  newIntoPart.insertNewDoc = true;
  // Select type 0 leaves the kind of document open and is shown as Text_210.
  TitleCase anyNewIntoAssembly{"INSERTDOC", "Text_201: Text_210", 2, 0};
  anyNewIntoAssembly.insertNewDoc = true;
  ExpectTitles({
      insertPart,
      insertNewPart,
      withoutView,
      newIntoPart,
      anyNewIntoAssembly,
      {"INSERTDOC", "Text_4: Text_211", 1, 1},
      {"INSERTDOC", "Text_4: Text_10", 2, 1},
      {"INSERTDOC", "Text_4", 0, 1},
      {"INSERTDOC", "Text_4: Text_210", 2, 0},
      {"INSERTDOC", "Text_4: Text_210 [Text_14]", 3, 0},
      {"INSERTDOC", "Text_4: Text_11", 2, 2},
      {"INSERTDOC", "Text_4: Text_11 [Text_14]", 3, 2},
      {"INSERTDOC", "Text_4 [Text_14]", 3, 3},
      {"INSERTDOC", "Text_4", 1, 3},
  });
}

// By name, a flag chooses the qualifier that a GUI number already implies: traverseDown moves
// DOCSTRUCTURETONORVANE from Text_19 (number 17) to Text_20 (number 18), and appendData moves
// PRINTSAVEASREPORT from Text_21 to Text_22.
TEST_F(FuncTitleTest, TransfersToNorvaneNameSelectionLevelsAndReports) {
  // SAVEASTONORVANE reads the selection type: 20 gives the qualifier Text_15, the default 0 gives
  // Text_16, and 5 gives no qualifier at all.
  TitleCase selected{"SAVEASTONORVANE", "Text_5 [Text_15]"};
  selected.selType = 20;
  TitleCase otherSelection{"SAVEASTONORVANE", "Text_5"};
  otherSelection.selType = 5;
  TitleCase structureDown{"DOCSTRUCTURETONORVANE", "Text_6 [Text_20]"};
  structureDown.traverseDown = true;
  TitleCase cleanRefsDown{"DOAFTERSAVEASCLEANREFS", "Text_6 [Text_20]"};
  cleanRefsDown.traverseDown = true;
  TitleCase appended{"PRINTSAVEASREPORT", "Text_17 [Text_22]"};
  appended.appendData = true;
  ExpectTitles({
      {7, "Text_5 [Text_15]"},
      {8, "Text_5 [Text_16]"},
      {"SAVEASTONORVANE", "Text_5 [Text_16]"},
      selected,
      otherSelection,
      {45, "Text_479 [Text_15]"},
      {46, "Text_479 [Text_16]"},
      {17, "Text_6 [Text_19]"},
      {18, "Text_6 [Text_20]"},
      {"DOCSTRUCTURETONORVANE", "Text_6 [Text_19]"},
      structureDown,
      {"DOAFTERSAVEASCLEANREFS", "Text_6 [Text_19]"},
      cleanRefsDown,
      {40, "Text_216"},
      {"BOMTONORVANE", "Text_216"},
      {"ORXDBOM", "Text_216"},
      {19, "Text_207"},
      {"DOCCONFIGSALLNEWTONORVANE", "Text_207"},
      {"DOCCONFIGSINGLECHANGETONORVANE", "Text_207"},
      {20, "Text_18"},
      {"CLEANREFSAFTERSAVEAS", "Text_18"},
      {21, "Text_17 [Text_21]"},
      {22, "Text_17 [Text_22]"},
      {"PRINTSAVEASREPORT", "Text_17 [Text_21]"},
      appended,
      {"PRINTDOC", "Text_538"},
      {"SETNOTIFYSAVEASNAME", "Text_109"},
      {"SAVEASTIFF", "Als TIFF-Datei speichern"},
  });
}

// Some bases join two texts, with a space for updates ("Text_7 Text_208") and with " - " for
// replacements ("Text_203 - Text_212"). Numbers 9, 39 and 49 share a base and differ in the
// qualifier; the update names carry none.
TEST_F(FuncTitleTest, UpdatesEditsReplacementsHelpAndInfo) {
  ExpectTitles({
      {9, "Text_7 Text_208 [Text_482]"},
      {39, "Text_7 Text_208 [Text_15]"},
      {49, "Text_7 Text_208 [Text_484]"},
      {51, "Text_7 Text_208"},
      {66, "Text_7 Text_208"},
      {67, "Text_7 Text_208"},
      {68, "Text_7 Text_208"},
      {"UPDATEPROPS", "Text_7 Text_208"},
      {"UPDATEDOCINFOS", "Text_7 Text_208"},
      {"UPDATESELECTEDCOMPONENT", "Text_7 Text_208"},
      {"UPDATEDOCUMENT", "Text_7 Text_208"},
      {50, "Text_7 Text_209 [Text_484]"},
      {"EXPORTDOCINFOSTONORVANE", "Text_7 Text_209"},
      {"ONEDMRECORDCHANGE", "Aktualisierungen nach Änderung der Dokumentinformationen"},
      {"UPDATECOMPNAMES", "Aktualisieren der Komponentennamen"},
      {27, "Text_480 [Text_15]"},
      {28, "Text_480"},
      {52, "Text_480"},
      {"EDITSELECTEDRECORD", "Text_480"},
      {47, "Text_481 [Text_15]"},
      {48, "Text_481"},
      {53, "Text_481"},
      {"EDITSELECTEDLINK", "Text_481"},
      {30, "Text_203 - Text_212"},
      {42, "Text_203 - Text_212"},
      {43, "Text_203 - Text_212"},
      {44, "Text_203 - Text_212"},
      {31, "Text_203 - Text_213"},
      {32, "Text_203"},
      {71, "Text_203"},
      {"REPLACESELECTEDCOMPONENT", "Text_203"},
      {10, "Text_8"},
      {"HELP", "Text_8"},
      {11, "Text_9"},
      {"INFO", "Text_9"},
  });
}

// NEWDRAWINGFROMMODEL depends on the select type: 0, 1 and 2 give Text_610, Text_600 and Text_601,
// and 3 gives an empty title. OPENDRAWINGFROMMODEL keeps its base Text_603 for type 3 and only
// loses the qualifier.
TEST_F(FuncTitleTest, DrawingsAndFurtherNorvaneDocuments) {
  // By name, createDataSheet turns Text_605 into Text_606. Numbers 60 to 62 and 63 to 65 make the
  // same distinction without the flag.
  TitleCase withSheet{"SAVEASNRVDOCSEC", "Text_604: Text_606"};
  withSheet.createDataSheet = true;
  TitleCase componentWithSheet{"SAVESELECTEDCOMPONENTASNRVDOCSEC", "Text_604: Text_606"};
  componentWithSheet.createDataSheet = true;
  ExpectTitles({
      {54, "Text_610", 3, 0},
      {55, "Text_600", 3, 1},
      {"NEWDRAWINGFROMMODEL", "Text_610", 0, 0},
      {"NEWDRAWINGFROMMODEL", "Text_600", 0, 1},
      {"NEWDRAWINGFROMMODEL", "Text_601", 0, 2},
      {"NEWDRAWINGFROMMODEL", "", 0, 3},
      {56, "Text_602", 0, 2},
      {"NEWDRAWINGFROMSELECTEDCOMPONENT", "Text_602"},
      {57, "Text_603 [Text_10]", 0, 1},
      {58, "Text_603 [Text_11]", 0, 2},
      {"OPENDRAWINGFROMMODEL", "Text_603", 0, 0},
      {"OPENDRAWINGFROMMODEL", "Text_603", 0, 3},
      {59, "Text_603 [Text_15]"},
      {"OPENDRAWINGFROMSELECTEDCOMPONENT", "Text_603 [Text_15]"},
      {60, "Text_604: Text_605"},
      {61, "Text_604: Text_605"},
      {62, "Text_604: Text_605"},
      {63, "Text_604: Text_606"},
      {64, "Text_604: Text_606"},
      {65, "Text_604: Text_606"},
      {"SAVEASNRVDOCSEC", "Text_604: Text_605"},
      withSheet,
      {"SAVESELECTEDCOMPONENTASNRVDOCSEC", "Text_604: Text_605"},
      componentWithSheet,
  });
}

// An unlisted name gives an empty title here, while the item titles return the name itself.
// "insertdoc" and "5" carry document types that would give a full title under the right key, so
// the empty result comes from the key alone.
TEST_F(FuncTitleTest, UnlistedKeysAndTheOxaCall) {
  ExpectTitles({
      {96, "NORVANE-Oxa_Call"},
      {0, ""},
      {1, ""},
      {29, ""},
      {33, ""},
      {97, ""},
      {"SAVEASANY", ""},
      // The caller forms the key: a lower-case name and a number as text are other keys.
      {"insertdoc", "", 3, 1},
      {"5", "", 3},
  });
}

// Both characters of "&&" go, so it does not become a literal "&", and the spaces around it
// remain: "&Speichern && Co&" ends as "Speichern  Co" with two spaces. The qualifier is stripped
// as well.
TEST_F(FuncTitleTest, TitlesDropEveryAmpersand) {
  nrvsw::ThisApp->SetText(5, "&Speichern && Co&");
  nrvsw::ThisApp->SetText(15, "&Auswahl");
  ExpectTitles({{7, "Speichern  Co [Auswahl]"}});
}

TEST_F(FuncTitleTest, LogsItsFlagsButNotTheSelectionType) {
  // The flags alternate between true and false, and the two types differ, so most mix-ups between
  // neighbouring arguments would show in the log. The 20 is the selection type, which must not
  // appear there.
  GetFuncTitle(Variant("REPLACESELECTEDCOMPONENT"), true, false, true, false, 20, 2, 1, true,
               false);
  EXPECT_EQ(EntryLines("GetFuncTitle"),
            Lines{"Func=\"REPLACESELECTEDCOMPONENT\"\r\nInsertNewDoc=True\r\nNamedView=False\r\n"
                  "TraverseDown=True\r\nAppendData=False\r\nTargetDocType=2\r\nSelectDocType=1\r\n"
                  "AsByCopy=True\r\nCreateDataSheet=False"});
  EXPECT_EQ(ExitLines("GetFuncTitle"), Lines{"FuncTitle=\"Text_203\""});
}

TEST_F(FuncTitleTest, AFailingTextReadEndsTheTitleAndIsReported) {
  // With texts available this key would join texts 4, 10 and 13. The first failure ends the title,
  // so only one error is counted, where the item titles report one for each failed text.
  EXPECT_EQ(WithoutTexts([] { return Title({5, "", 3}); }), "");
  // This title is fixed and reads no text, so it survives the missing application object and adds
  // no error to the count.
  EXPECT_EQ(WithoutTexts([] { return Title({96, ""}); }), "NORVANE-Oxa_Call");
  EXPECT_EQ(Errors("frmSwFuncBusy.GetFuncTitle"), 1u);
  // Both calls write their exit line, the failed one with an empty title.
  EXPECT_EQ(ExitLines("GetFuncTitle"), (Lines{"FuncTitle=\"\"", "FuncTitle=\"NORVANE-Oxa_Call\""}));
}

}  // namespace
}  // namespace nrvtest
