// The property export of files that SolidWorks has not opened, through the host on the bundled
// example: the values the transfer definitions name come into the Norvane records of the part,
// and of each configuration of the part family.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/host_script_fixture.h"

namespace {

namespace fs = std::filesystem;

using HostDocMgrExportTest = nrvtest::HostScriptTest;

TEST_F(HostDocMgrExportTest, ThePartsAndTheFamilysValuesComeIntoTheirRecords) {
  int code = -1;
  const std::string text = RunScript(
      "field 1005 SHORT_DESC geaendert\n"
      "field 1004 IDENT falsch\n"
      "call EXPORTDOCMGRDOCINFOSTONORVANE C:\\Work\\Example\\Plate.sldprt 0 \"\" 1\n"
      "records ORXKEY = 1005\n"
      "call ORXDIMPORTPROPS C:\\Work\\Example\\Bracket.sldprt 0 \"\" 1\n"
      "records FILE_NAME = 'Bracket'\n",
      code);
  EXPECT_EQ(code, 0) << text;
  EXPECT_NE(text.find("EXPORTDOCMGRDOCINFOSTONORVANE answered 0 (done)"), std::string::npos)
      << text;
  EXPECT_NE(text.find("ORXDIMPORTPROPS answered 0 (done)"), std::string::npos) << text;
  // Not handed to the Norvane-side library, which the example has not.
  EXPECT_EQ(text.find("Oxa_Call"), std::string::npos);

  // The part at the document level: its title is the short description again, its author the
  // drafter; the opening stamped the record.
  const std::string plate = Section(text, "records ORXKEY = 1005");
  EXPECT_NE(plate.find("    SHORT_DESC=Platte\n"), std::string::npos) << plate;
  EXPECT_NE(plate.find("    DRAWN_BY=Müller\n"), std::string::npos) << plate;
  EXPECT_NE(plate.find("    CHANGE_USER=mueller\n"), std::string::npos) << plate;

  // The family configuration by configuration from the active one: each record its PART_NO.
  const std::string family = Section(text, "records FILE_NAME = 'Bracket'");
  const auto long_ = family.find("1004  Folder_EngineeringDocument");
  ASSERT_NE(long_, std::string::npos) << family;
  EXPECT_NE(family.find("    IDENT=4711-001-B\n", long_), std::string::npos) << family;
  EXPECT_EQ(family.find("falsch"), std::string::npos) << family;
  const auto doc = family.find("1002  Folder_EngineeringDocument");
  ASSERT_NE(doc, std::string::npos);
  EXPECT_NE(
      family.substr(doc, family.find("1003  ") - doc).find("    SHORT_DESC=Winkel für Rahmen\n"),
      std::string::npos)
      << family;
}

// Definitions with "Import" rows for parts, as the export reads by default: a summary field, a
// custom property and a call string into record fields.
TEST_F(HostDocMgrExportTest, ImportRowsServeTheExportByDefault) {
  const fs::path workspace = scratch / "workspace";
  fs::copy(NRV_EXAMPLE_WORKSPACE, workspace, fs::copy_options::recursive);
  const fs::path ini = workspace / "drives/C/Norvane/templates.deu/NrvSW.ini";
  std::ifstream in(ini, std::ios::binary);
  std::string defs((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const auto part = defs.find("[Part]\r\n");
  ASSERT_NE(part, std::string::npos);
  defs.insert(part + 8,
              "Import(EngDoc).SummaryInfo(\"Subject\").Field = \"SHORT_DESC\"\r\n"
              "Import(EngDoc).CustomInfo(\"PARTNO\").Field = \"IDENT\"\r\n"
              "Import(EngDoc).ValueByName(FullName|GetShortName).Field = \"FILE_NAME\"\r\n");
  std::ofstream(ini, std::ios::binary | std::ios::trunc) << defs;

  int code = -1;
  const std::string text = RunScript(
      // The add-in keeps the definitions it read in an earlier run of this process.
      "call RELOADINIDEFS\n"
      "field 1005 FILE_NAME alt\n"
      "call EXPORTDOCMGRDOCINFOSTONORVANE C:\\Work\\Example\\Plate.sldprt\n"
      "records ORXKEY = 1005\n",
      code, {"--workspace", workspace.string()});
  EXPECT_EQ(code, 0) << text;
  const std::string plate = Section(text, "records ORXKEY = 1005");
  EXPECT_NE(plate.find("    SHORT_DESC=Rahmenteile\n"), std::string::npos) << plate;
  EXPECT_NE(plate.find("    IDENT=4711-002\n"), std::string::npos) << plate;
  EXPECT_NE(plate.find("    FILE_NAME=Plate\n"), std::string::npos) << plate;
}

}  // namespace
