// A drawing's bill of materials reaches its Norvane record line by line, mapped by the
// definition file; what Norvane heard and what its record keeps afterwards.
#include <gmock/gmock.h>

#include "nrvrecords/imports_world.h"
#include "nrvrecords/mdlNrvDocFuncs.h"

namespace nrvrecordstest {
namespace {

using namespace nrvsw;
using platform::automation::Args;
using platform::automation::ArrayBound;
using platform::automation::CBool;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;
using platform::norvane::BomLine;
using ::testing::ElementsAre;

constexpr const char* kDrawing = "C:\\Work\\Frame.slddrw";
constexpr const char* kInRecord = "Call ___ForRela|db=Folder_All_Document \"ORXKEY=1006\" ";

// A CAD bill of materials as the readers build it: rows and columns from 0, every cell a string.
Variant Bom(const std::vector<std::vector<std::string>>& rows) {
  SafeArray bom(VarType::Variant, {ArrayBound{0, static_cast<std::int32_t>(rows.size())},
                                   ArrayBound{0, static_cast<std::int32_t>(rows[0].size())}});
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      bom.Set(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c), Variant(rows[r][c]));
    }
  }
  return Variant(std::move(bom));
}

std::string InRecord(const std::string& call) { return kInRecord + call; }
// The definition file's path, the drawing's key and whether its record has a part.
std::vector<std::string> Asked(const char* drawing, const char* key) {
  return {"Prep #(DTYID:SLDDRW:BOMDefinitionFile)",
          std::string("Prep #(ORXKEYfromPATH \"") + drawing + "\")",
          std::string("Prep #(where db=Folder_All_Document \"ORXKEY=") + key + "\" #(HasPart))"};
}
std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& next) {
  first.insert(first.end(), next.begin(), next.end());
  return first;
}

class BomImport : public ImportsWorld {
 protected:
  BomImport() : ImportsWorld("v5") {}
  bool Import(const Variant& bom, const char* drawing = kDrawing) {
    return NrvImportBOM(bom, drawing, "4711-100", "C:\\Work\\Frame.sldasm", "4711-100");
  }
};

TEST_F(BomImport, LinesAreMappedWithThePartIdentFirst) {
  ASSERT_TRUE(connected);
  // The definition file also names a column this bill lacks; the import goes on without it.
  const Variant bom = Bom({{"Pos.", "Benennung", "Menge", "Artikelnummer", "Bemerkung"},
                           {"1", "Halter links", "2", "4711-001", "x"},
                           {"2", "", "1", "4711-200", "y"}});
  Args args{bom, Variant(kDrawing), Variant("4711-100"), Variant("Frame"), Variant("4711-100")};
  EXPECT_TRUE(CBool(connection->Invoke("ImportBOM", InvokeKind::Method, args)));

  EXPECT_EQ(
      Heard(),
      Then(Asked(kDrawing, "1006"),
           {InRecord("BOMSTART "), InRecord("BOMELEMENTSTART "),
            InRecord("BOMELEMENTINFO PART_IDENT 4711-001"), InRecord("BOMELEMENTINFO POS 1"),
            InRecord("BOMELEMENTINFO DESCRIPTION \"Halter links\""),
            InRecord("BOMELEMENTINFO QTY 2"), InRecord("BOMELEMENTEND 0"),
            InRecord("BOMELEMENTSTART "), InRecord("BOMELEMENTINFO PART_IDENT 4711-200"),
            InRecord("BOMELEMENTINFO POS 2"), InRecord("BOMELEMENTINFO DESCRIPTION \"\""),
            InRecord("BOMELEMENTINFO QTY 1"), InRecord("BOMELEMENTEND 0"), InRecord("BOMEND 0")}));
  EXPECT_THAT(
      Records().BillOfMaterials("1006"),
      ElementsAre(
          BomLine{{"PART_IDENT", "4711-001"},
                  {"POS", "1"},
                  {"DESCRIPTION", "Halter links"},
                  {"QTY", "2"}},
          BomLine{{"PART_IDENT", "4711-200"}, {"POS", "2"}, {"DESCRIPTION", ""}, {"QTY", "1"}}));
  EXPECT_TRUE(errors.empty());

  const auto traced = Traced("NrvImportBOM");
  ASSERT_GE(traced.size(), 2u);
  EXPECT_EQ(traced.front().text,
            "DrawingName=\"C:\\Work\\Frame.slddrw\"\r\nDrawingPartNo=\"4711-100\"\r\n"
            "AssemblyName=\"Frame\"\r\nAssemblyPartNo=\"4711-100\"");
  EXPECT_EQ(traced.back().text, "Success=True");
}

TEST_F(BomImport, AMissingColumnIsTracedAndTheOthersAreSent) {
  ASSERT_TRUE(connected);
  // The definition file maps Benennung; this bill has no such column.
  EXPECT_TRUE(Import(Bom({{"Artikelnummer", "Menge"}, {"4711-001", "3"}})));
  EXPECT_THAT(Records().BillOfMaterials("1006"),
              ElementsAre(BomLine{{"PART_IDENT", "4711-001"}, {"QTY", "3"}}));
  std::vector<std::string> errorLines;
  for (const auto& line : Traced("NrvImportBOM")) {
    if (line.condition == 0) errorLines.push_back(line.text);
  }
  EXPECT_THAT(errorLines,
              ElementsAre("Die Spalte \"Pos.\" existiert nicht in der CAD-Stückliste!",
                          "Die Spalte \"Benennung\" existiert nicht in der CAD-Stückliste!"));
}

TEST_F(BomImport, RepeatedTitlesAndEntriesAndBlankCells) {
  ASSERT_TRUE(connected);
  // Two entries for one column: the later one's field. Two columns of one title: the first.
  workspace.WriteFile("C:\\Norvane\\templates.deu\\BOM.ini",
                      "[BOM_Import]\r\nPART_IDENT=Nr\r\nQTY=Menge\r\nAMOUNT=Menge\r\n");
  EXPECT_TRUE(Import(Bom({{"Menge", "Nr", "Nr"}, {"   ", "A 1", "B"}})));
  const std::vector<std::string> heard = Heard();
  ASSERT_GE(heard.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(heard.end() - 4, heard.end() - 1),
              ElementsAre(InRecord("BOMELEMENTINFO PART_IDENT \"A 1\""),
                          // A blank cell is no enclosed value: Norvane reads no value.
                          InRecord("BOMELEMENTINFO AMOUNT"), InRecord("BOMELEMENTEND 0")));
  EXPECT_THAT(Records().BillOfMaterials("1006"),
              ElementsAre(BomLine{{"PART_IDENT", "A 1"}, {"AMOUNT", ""}}));
}

TEST_F(BomImport, AFailingCellEndsItsLineAndTheImport) {
  ASSERT_TRUE(connected);
  ASSERT_TRUE(Import(Bom({{"Artikelnummer", "Menge"}, {"4711-001", "3"}})));
  norvane->ClearHeard();
  // A cell holding its enclosing quote is refused by the call layer: a failed cell.
  EXPECT_FALSE(Import(Bom({{"Artikelnummer", "Menge", "Benennung"},
                           {"4711-001", "2", "Halter"},
                           {"4711-002", "1", "Rohr 3\" lang"},
                           {"4711-003", "5", "Blech"}})));
  const std::vector<std::string> heard = Heard();
  ASSERT_GE(heard.size(), 4u);
  EXPECT_THAT(
      std::vector<std::string>(heard.end() - 4, heard.end()),
      ElementsAre(InRecord("BOMELEMENTSTART "), InRecord("BOMELEMENTINFO PART_IDENT 4711-002"),
                  InRecord("BOMELEMENTINFO QTY 1"), InRecord("BOMELEMENTEND 1")));
  // No BOMEND: the record keeps its earlier bill of materials.
  EXPECT_THAT(Records().BillOfMaterials("1006"),
              ElementsAre(BomLine{{"PART_IDENT", "4711-001"}, {"QTY", "3"}}));
}

TEST_F(BomImport, AnErrorInTheSequenceEndsItUnfinishedAndFailed) {
  ASSERT_TRUE(connected);
  Variant bom = Bom({{"Artikelnummer", "Menge"}, {"4711-001", "2"}, {"", "1"}});
  // A cell that is no text cannot be read: the second line breaks off after its start.
  bom.AsArray().Set(2, 0, Variant::Nothing());
  EXPECT_FALSE(Import(bom));
  EXPECT_EQ(Heard().back(), InRecord("BOMELEMENTSTART "));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].proc, "ImportBOM");
  EXPECT_EQ(Traced("ImportBOM").back().text, "OK=False");
  EXPECT_THAT(Records().BillOfMaterials("1006"), testing::IsEmpty());
}

TEST_F(BomImport, ATitleRowOnlyEmptiesTheRecordsBill) {
  ASSERT_TRUE(connected);
  ASSERT_TRUE(Import(Bom({{"Artikelnummer"}, {"4711-001"}})));
  norvane->ClearHeard();
  EXPECT_TRUE(Import(Bom({{"Artikelnummer", "Menge"}})));
  EXPECT_EQ(Heard(), Then(Asked(kDrawing, "1006"), {InRecord("BOMSTART "), InRecord("BOMEND 0")}));
  EXPECT_THAT(Records().BillOfMaterials("1006"), testing::IsEmpty());
}

TEST_F(BomImport, NothingIsSentWithoutPartOrPartIdentColumn) {
  ASSERT_TRUE(connected);
  // The drawing record has no part.
  EXPECT_FALSE(Import(Bom({{"Artikelnummer"}, {"4711-001"}}), "C:\\Work\\SubFrame.slddrw"));
  EXPECT_EQ(Heard(), Asked("C:\\Work\\SubFrame.slddrw", "1008"));
  norvane->ClearHeard();
  // The bill lacks the part-ident column; an empty bill is no bill.
  EXPECT_FALSE(Import(Bom({{"Menge", "Pos."}, {"1", "1"}})));
  EXPECT_FALSE(Import(Variant()));
  EXPECT_THAT(Heard(), ElementsAre("Prep #(DTYID:SLDDRW:BOMDefinitionFile)"));
  EXPECT_EQ(Traced("NrvImportBOM").back().text, "Success=False\r\nIsEmpty(CAD_BOM)= True");
  EXPECT_TRUE(errors.empty());

  // Anything but a two-dimensional array ends in the error branch.
  EXPECT_FALSE(Import(Variant(SafeArray::Of({Variant("Artikelnummer")}))));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].proc, "NrvImportBOM");
  EXPECT_THAT(Heard(), ElementsAre("Prep #(DTYID:SLDDRW:BOMDefinitionFile)",
                                   "Prep #(DTYID:SLDDRW:BOMDefinitionFile)"));
}

TEST_F(BomImport, WithoutDefinitionsNothingIsImported) {
  ASSERT_TRUE(connected);
  workspace.WriteFile("C:\\Norvane\\templates.deu\\BOM.ini", "[BOM_Import]\r\n");
  EXPECT_FALSE(Import(Bom({{"Artikelnummer"}, {"4711-001"}})));
  EXPECT_THAT(Heard(), ElementsAre("Prep #(DTYID:SLDDRW:BOMDefinitionFile)"));
  EXPECT_EQ(Traced("ReadBOM_Defs").back().text, "\r\nIsEmpty(varKeys)=True");
  EXPECT_EQ(Traced("NrvImportBOM").back().text, "Success=False\r\nIsEmpty(BOM_ImportDefs)= True");
}

class BomImportVersion4 : public ImportsWorld {
 protected:
  BomImportVersion4() : ImportsWorld("v4") {}
};

TEST_F(BomImportVersion4, TheDefinitionsComeFromTheTemplateFolder) {
  ASSERT_TRUE(connected);
  NrvImportBOM(Bom({{"Artikelnummer"}}), kDrawing, "", "", "");
  const auto traced = Traced("ReadBOM_Defs");
  ASSERT_EQ(traced.size(), 3u);
  EXPECT_EQ(traced[1].text, std::string("IniFile=C:\\NRV4\\vorlagen\\sw\\BOM.ini\r\n"
                                        "Section=BOM_Import\r\nkey=\r\nKeys=PART_IDENT") +
                                '\0' + "POS" + '\0' + "QTY" + '\0' + "DESCRIPTION");
  EXPECT_EQ(traced[2].text,
            "BOM_Defs(0): PART_IDENT=Artikelnummer\r\nBOM_Defs(1): POS=Pos.\r\n"
            "BOM_Defs(2): QTY=Menge\r\nBOM_Defs(3): DESCRIPTION=Benennung");
}

}  // namespace
}  // namespace nrvrecordstest
