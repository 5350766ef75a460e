// Norvane's paths, version level, definition files and texts, in both main versions.
#include <gtest/gtest.h>

#include "nrv/call_layer_fixture.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "platform/automation/Variant.h"

namespace nrvcallstest {
namespace {

using namespace nrvsw;
using platform::automation::ArrayBound;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;
using Lines = std::vector<std::string>;

// An array of empty slots with a chosen lower bound: Table(11, 2) has the indexes 11 and 12,
// Table(0, 700) runs from 0 to 699.
Variant Table(std::int32_t lower, std::int32_t count) {
  return Variant(SafeArray(VarType::Variant, {ArrayBound{lower, count}}));
}

class PathsAndTexts : public CallLayerTest {};

TEST_F(PathsAndTexts, TextReadsInBothMainVersions) {
  UseCallback(5);
  norvane->AnswerPrep("#Txsldw12", "zwölf");
  // Folder and extension are taken off the file name, so this asks for "#Txsldw12", the same
  // request that the bare name "sldw" makes further down.
  EXPECT_EQ(NrvGetText("C:\\Texte\\sldw.txt", 12), "zwölf");
  UseCallback(4);
  // The same text is now asked for as "#(Tx:#Txsldw12)". No answer is scripted for that
  // expression, so the text is empty.
  EXPECT_EQ(NrvGetText("sldw", 12), "");
  EXPECT_EQ(Heard(), (Lines{"Prep #Txsldw12", "Prep #(Tx:#Txsldw12)"}));
  // By the connection object: one text, or a filled array (the index is then not used).
  UseCallback(5);
  EXPECT_EQ(CStr(connection->Text("sldw", 12)), "zwölf");
  // The array's own indexes choose the texts: slots 11 and 12 are filled with the texts of those
  // numbers, and the 99 is ignored.
  const Variant filled = connection->Text("sldw", 99, Table(11, 2));
  ASSERT_TRUE(filled.IsArray());
  EXPECT_EQ(CStr(filled.AsArray().At(12)), "zwölf");
  // Without a file name the result is Null, even though an array was handed in.
  EXPECT_TRUE(connection->Text("", 1, Table(0, 1)).IsNull());
}

TEST_F(PathsAndTexts, TextTableFromTheCallerOrTheDefaultOne) {
  // The texts start at the given offset and the DDE texts 70 slots after it: 500 + 70 = 570.
  // TxText takes the index in the whole table, so the first text is number 500.
  InitStrings("sldw", 500, Table(0, 700));
  EXPECT_EQ(State().locals.TxDdeOffset, 570);
  EXPECT_TRUE(State().locals.TxNrvInit);
  EXPECT_EQ(detail::TxText(500), "NORVANE nicht gestartet!");
  EXPECT_EQ(detail::TxText(509),
            "Wenn Sie auf \"Abbrechen\" drücken, können Sie ohne NORVANE-Funktionen "
            "weiterarbeiten.");
  // The channel warning's texts have a wording of their own, so its box is never blank.
  EXPECT_EQ(detail::TxText(510), "Keine DDE-Verbindung zu NORVANE!");
  EXPECT_EQ(detail::TxText(511), "Kein Zugriff auf das DDE-Thema");
  EXPECT_EQ(detail::TxText(512), "Die Verbindung zu diesem Thema ist verloren gegangen.");
  // A slot inside the block that has no default wording reads as empty text and raises no error.
  EXPECT_EQ(detail::TxText(513), "");
  // A second set-up changes nothing.
  InitStrings("sldw", 0, Table(0, 100));
  EXPECT_EQ(State().globals.TxNrvOffset, 500);

  struct Fallback {
    const char* name;
    const char* file;
    std::int32_t offset;
    Variant table;
  };
  // Each row breaks one condition. Table(0, 599) ends at index 598, while a block of 100 texts
  // from 500 would end at 599. The file name must have four characters. Table(501, 700) begins
  // above the offset 500.
  const Fallback fallbacks[] = {{"too few slots", "sldw", 500, Table(0, 599)},
                                {"three characters", "sld", 500, Table(0, 700)},
                                {"five characters", "sldwx", 500, Table(0, 700)},
                                {"offset below the table", "sldw", 500, Table(501, 700)}};
  for (const auto& f : fallbacks) {
    SCOPED_TRACE(f.name);
    // Needed before each row: after a successful set-up a further InitStrings changes nothing, so
    // the state of the first part would hide the fallback.
    State() = {};
    InitStrings(f.file, f.offset, f.table);
    // The flag stays false although a usable table is in place: it tells the caller's table from
    // the default one.
    EXPECT_FALSE(State().locals.TxNrvInit);
    EXPECT_EQ(State().globals.TxTable.AsArray().UBound(1), 99);
    // The default table runs from 0 to 99 and its texts start at 0 whatever offset was given, so
    // the DDE texts start at 0 + 70.
    EXPECT_EQ(State().locals.TxDdeOffset, 70);
    EXPECT_EQ(detail::TxText(0), "NORVANE nicht gestartet!");
    EXPECT_EQ(detail::TxText(6), "Starten Sie jetzt NORVANE");
  }
}

TEST_F(PathsAndTexts, NorvaneTextsSkipSlotsMarkedUnused) {
  Variant table = Table(0, 400);
  table.AsArray().Set(300, Variant("Unused_Text(300)"));
  // The marker counts only in the slot whose number it carries. Slot 301 holds the marker of 300,
  // so it is loaded like any other, while slot 300 is left alone.
  table.AsArray().Set(301, Variant("Unused_Text(300)"));
  InitStrings("sldw", 0, table);
  UseCallback(5);
  norvane->AnswerPrep("$_NRVHVER", "5");
  norvane->AnswerPrep("#Txsldw300", "dreihundert");
  norvane->AnswerPrep("#Txsldw301", "dreihunderteins");
  LoadStrings();
  EXPECT_EQ(detail::TxText(300), "Unused_Text(300)");
  EXPECT_EQ(detail::TxText(301), "dreihunderteins");
  // Without a connection the table stays as it is.
  norvane->End();
  State().flags.CbConnFailureAccepted = true;
  LoadStrings();
  EXPECT_EQ(detail::TxText(301), "dreihunderteins");
}

TEST_F(PathsAndTexts, PathsOfMainVersion5WithTheTemplateFallbacks) {
  UseCallback(5);
  State().globals.CAD_ID = "SW";
  norvane->AnswerPrep("$_NRVHVER", "5");
  // Blanks at the ends and the doubled backslash are there to be cleaned up: the stored path ends
  // in exactly one backslash.
  norvane->AnswerPrep("$WSPATH", " C:\\Work\\\\ ");
  norvane->AnswerPrep("$(PRGPATH:|+)", "C:\\Norvane\\");
  // The last resort for the template folder, built from the program path. The two plain template
  // variables asked before it have no answer here.
  norvane->AnswerPrep("$(TEMPLATEPATH:-$(PRGPATH:|+)templates.$(LANGPOSTFIX:|+))",
                      "C:\\Norvane\\templates.de\\");
  // Asked only because $HELPFILE_SW, whose ending is the CAD_ID set above, gives nothing.
  norvane->AnswerPrep("$((DOCPATH:|+)NRVSW.chm)", "C:\\Norvane\\doc\\NRVSW.chm");
  norvane->AnswerPrep("$_BVLCurLevel", "5.6.0");
  LoadPaths();
  LoadInfos();
  EXPECT_EQ(State().globals.NrvWorkPath, "C:\\Work\\");
  EXPECT_EQ(connection->TemplatePath(), "C:\\Norvane\\templates.de\\");
  EXPECT_EQ(connection->Icon(), "C:\\Norvane\\icons\\Norvane.ico");
  EXPECT_EQ(connection->Helpfile(), "C:\\Norvane\\doc\\NRVSW.chm");
  EXPECT_EQ(connection->Version(), "5.6.0");
  Lines asked;
  for (const auto& line : Heard()) {
    // The version request is left out of the comparison, so the list fixes the order of the other
    // requests but not how often the version is asked for.
    if (line != "Prep $_NRVHVER") asked.push_back(line);
  }
  EXPECT_EQ(asked,
            (Lines{"Prep $WSPATH", "Prep $(PRGPATH:|+)", "Prep $(VORLAGENPFAD:|+)",
                   "Prep $(TEMPLATEPATH:|+)",
                   "Prep $(TEMPLATEPATH:-$(PRGPATH:|+)templates.$(LANGPOSTFIX:|+))",
                   "Prep $HELPFILE_SW", "Prep $((DOCPATH:|+)NRVSW.chm)", "Prep $_BVLCurLevel"}));

  // The first template variable that answers ends the search.
  norvane->ClearCalls();
  norvane->AnswerPrep("$(VORLAGENPFAD:|+)", "D:\\Vorlagen\\");
  LoadPaths();
  EXPECT_EQ(connection->TemplatePath(), "D:\\Vorlagen\\");
  // The bare word is searched for, which covers both the plain variable and the expression built
  // on the program path.
  for (const auto& line : Heard()) EXPECT_EQ(line.find("TEMPLATEPATH"), std::string::npos);
}

TEST_F(PathsAndTexts, PathsOfMainVersion4AndDefinitionFiles) {
  UseCallback(4);
  State().globals.CAD_ID = "SW";
  norvane->AnswerPrep("$_NRVHVER", "4");
  // Given without a closing backslash; WorkPath adds it.
  norvane->AnswerPrep("$WSPATH", "C:\\Work");
  norvane->AnswerPrep("$(NRVPFAD:|+)", "C:\\Nrv4\\");
  norvane->AnswerPrep("$((VORLAGENPFAD:|+)$(PRGS:|+))", "C:\\Nrv4\\Vorlagen\\");
  norvane->AnswerPrep("$HELPFILE_SW", "C:\\Nrv4\\Hilfe.chm");
  LoadPaths();
  EXPECT_EQ(connection->WorkPath(), "C:\\Work\\");
  // Here the icon lies directly in the template folder, not in an icons folder under the program
  // path as in the test above.
  EXPECT_EQ(connection->Icon(), "C:\\Nrv4\\Vorlagen\\Norvane.ico");
  EXPECT_EQ(connection->Helpfile(), "C:\\Nrv4\\Hilfe.chm");

  norvane->ClearCalls();
  std::string type = "SLDPRT";
  // These are fixed file names behind the template path that LoadPaths has stored, so it must have
  // run before. Norvane is not asked, as the empty call list below shows.
  EXPECT_EQ(connection->DefineGuiFile(type), "C:\\Nrv4\\Vorlagen\\NrvSW.mnu");
  EXPECT_EQ(connection->TransferDataFile(type), "C:\\Nrv4\\Vorlagen\\NrvSW.ini");
  EXPECT_EQ(connection->BOMDefinitionFile("SLDDRW"), "C:\\Nrv4\\Vorlagen\\BOM.ini");
  EXPECT_TRUE(norvane->Calls().empty());

  UseCallback(5);
  norvane->AnswerPrep("#(DTYID:SLDPRT:DefineGuiFile)", "C:\\Def\\part.mnu");
  EXPECT_EQ(connection->DefineGuiFile(type), "C:\\Def\\part.mnu");
  // Now each file is asked for by document type. A missing answer gives empty text; there is no
  // falling back to the template folder.
  EXPECT_EQ(connection->TransferDataFile(type), "");
  EXPECT_EQ(Heard(),
            (Lines{"Prep #(DTYID:SLDPRT:DefineGuiFile)", "Prep #(DTYID:SLDPRT:TransferDataFile)"}));
}

}  // namespace
}  // namespace nrvcallstest
