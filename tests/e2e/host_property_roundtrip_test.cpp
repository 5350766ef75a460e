// The property round trip through the host on the bundled example. The export: an open part's
// title, author and mass go into its record, each configuration of a family into the
// configuration's own record. The update: a record field changed in Norvane comes into the open
// part's custom property and summary field, into each configuration of the part family, and into a
// closed family assembly that the update opens, saves and closes; saved, the documents show
// Norvane's values when they are opened again.
#include <gtest/gtest.h>

#include <string>

#include "e2e/host_script_fixture.h"

namespace {

using HostPropertyRoundTripTest = nrvtest::HostScriptTest;

TEST_F(HostPropertyRoundTripTest, NorvanesValuesComeIntoTheDocumentsAndStayThereWhenSaved) {
  int code = 0;
  const std::string text = RunScript(
      "call OPENDOC C:\\Work\\Example\\Plate.sldprt\n"
      "props C:\\Work\\Example\\Plate.sldprt\n"
      "field 1005 SHORT_DESC Platte gebohrt\n"
      "field 1005 MATERIAL AlMg3\n"
      "call UPDATEPROPS C:\\Work\\Example\\Plate.sldprt\n"
      "props C:\\Work\\Example\\Plate.sldprt\n"
      "call SAVEDOC C:\\Work\\Example\\Plate.sldprt\n"
      "call CLOSEDOC C:\\Work\\Example\\Plate.sldprt\n"
      "# the family: each configuration from its own record\n"
      "call OPENDOC C:\\Work\\Example\\Bracket.sldprt 0 Default\n"
      "field 1003 SHORT_DESC Winkel kurz\n"
      "field 1004 SHORT_DESC Winkel lang\n"
      "call UPDATEPROPS C:\\Work\\Example\\Bracket.sldprt\n"
      "call SAVEDOC C:\\Work\\Example\\Bracket.sldprt\n"
      "call CLOSEDOC C:\\Work\\Example\\Bracket.sldprt\n"
      "# a closed family assembly: opened, updated, saved and closed\n"
      "field 1010 SHORT_DESC Gestell extra hoch\n"
      "call ORXDUPDATEPROPS C:\\Work\\Example\\Stand.sldasm\n"
      "props C:\\Work\\Example\\Stand.sldasm\n"
      "# opened again\n"
      "call OPENDOC C:\\Work\\Example\\Plate.sldprt\n"
      "props C:\\Work\\Example\\Plate.sldprt\n"
      "call OPENDOC C:\\Work\\Example\\Bracket.sldprt 0 Default\n"
      "props C:\\Work\\Example\\Bracket.sldprt\n",
      code);
  // The closing answers nothing, so each CLOSEDOC reports failure; everything else answered 0.
  EXPECT_EQ(code, nrvhost::kExitCallFailed) << text;
  EXPECT_EQ(Count(text, "answered -1"), 2u) << text;
  EXPECT_EQ(Count(text, "CLOSEDOC answered -1"), 2u) << text;

  // Opening updated the part from its record: the ident under its new name, the description.
  const std::string opened = Section(text, "props C:\\Work\\Example\\Plate.sldprt");
  EXPECT_NE(opened.find("open in SolidWorks, changed since saved\n"), std::string::npos) << opened;
  EXPECT_NE(opened.find("    Benennung (type 30) = Platte\n    Sachnummer (type 30) = 4711-002\n"),
            std::string::npos)
      << opened;
  EXPECT_EQ(opened.find("PARTNO"), std::string::npos) << opened;

  const std::string updated = Section(text, "props C:\\Work\\Example\\Plate.sldprt", 2);
  EXPECT_NE(updated.find("    Title = Platte gebohrt\n"), std::string::npos) << updated;
  EXPECT_NE(updated.find("    Benennung (type 30) = Platte gebohrt\n"), std::string::npos)
      << updated;
  EXPECT_NE(updated.find("configuration Default (shown), material AlMg3\n"), std::string::npos)
      << updated;

  const std::string stand = Section(text, "props C:\\Work\\Example\\Stand.sldasm");
  EXPECT_NE(stand.find("C:\\Work\\Example\\Stand.sldasm: the file\n"), std::string::npos) << stand;
  EXPECT_NE(stand.find("  configuration Low (shown)\n    PART_NO (type 30) = 4711-200-N\n"
                       "    Benennung (type 30) = Gestell niedrig\n"
                       "  configuration High\n    PART_NO (type 30) = 4711-200-H\n"
                       "    Benennung (type 30) = Gestell extra hoch\n"),
            std::string::npos)
      << stand;

  const std::string plateAgain = Section(text, "props C:\\Work\\Example\\Plate.sldprt", 3);
  EXPECT_NE(plateAgain.find("open in SolidWorks\n"), std::string::npos) << plateAgain;
  EXPECT_NE(plateAgain.find("    Title = Platte gebohrt\n"), std::string::npos) << plateAgain;
  EXPECT_NE(plateAgain.find("material AlMg3\n"), std::string::npos) << plateAgain;
  const std::string bracket = Section(text, "props C:\\Work\\Example\\Bracket.sldprt");
  EXPECT_NE(bracket.find("open in SolidWorks\n"), std::string::npos) << bracket;
  EXPECT_NE(
      bracket.find("  configuration Default (shown), material S235JR\n"
                   "    PART_NO (type 30) = 4711-001-A\n    Benennung (type 30) = Winkel kurz\n"
                   "  configuration Long, material S235JR\n"
                   "    PART_NO (type 30) = 4711-001-B\n    Benennung (type 30) = Winkel lang\n"),
      std::string::npos)
      << bracket;
}

// The export is called as a forwarded export calls it: after the file the open options, the
// configuration (empty: all handled ones) and the action "ImportProperties".
TEST_F(HostPropertyRoundTripTest, TheDocumentsValuesGoIntoItsRecordsAndNorvanesComeBack) {
  int code = 0;
  const std::string text = RunScript(
      // The add-in keeps the definitions it read in an earlier run of this process.
      "call RELOADINIDEFS\n"
      "call OPENDOC C:\\Work\\Example\\Plate.sldprt\n"
      "field 1005 SHORT_DESC x\n"
      "field 1005 DRAWN_BY x\n"
      "# the file alone: the action \"Import\", of which the example has no rows\n"
      "call EXPORTDOCINFOSTONORVANE C:\\Work\\Example\\Plate.sldprt\n"
      "records ORXKEY = 1005\n"
      "call EXPORTDOCINFOSTONORVANE C:\\Work\\Example\\Plate.sldprt 512 \"\" 1\n"
      "records ORXKEY = 1005\n"
      "field 1005 SHORT_DESC Platte gebohrt\n"
      "call UPDATEPROPS C:\\Work\\Example\\Plate.sldprt\n"
      "field 1005 SHORT_DESC x\n"
      "call EXPORTDOCINFOSTONORVANE C:\\Work\\Example\\Plate.sldprt 512 \"\" 1\n"
      "records ORXKEY = 1005\n"
      "# the part family: each configuration into its own record\n"
      "call OPENDOC C:\\Work\\Example\\Bracket.sldprt 0 Default\n"
      "field 1003 IDENT x\n"
      "field 1004 IDENT x\n"
      "call EXPORTDOCINFOSTONORVANE C:\\Work\\Example\\Bracket.sldprt 512 \"\" 1\n"
      "records ORXKEY >= 1002 AND ORXKEY <= 1004\n"
      "field 1004 IDENT 4711-001-C\n"
      "call UPDATEPROPS C:\\Work\\Example\\Bracket.sldprt\n"
      "field 1004 IDENT x\n"
      "call EXPORTDOCINFOSTONORVANE C:\\Work\\Example\\Bracket.sldprt 512 \"\" 1\n"
      "records ORXKEY = 1004\n"
      "# the assembly family, opened in its second configuration\n"
      "call OPENDOC C:\\Work\\Example\\Stand.sldasm 0 High\n"
      "field 1009 IDENT x\n"
      "field 1010 IDENT x\n"
      "call EXPORTDOCINFOSTONORVANE C:\\Work\\Example\\Stand.sldasm 512 \"\" 1\n"
      "records FKORXKEY = 1008\n"
      "props C:\\Work\\Example\\Stand.sldasm\n",
      code);
  EXPECT_EQ(code, 0) << text;
  EXPECT_EQ(Count(text, "EXPORTDOCINFOSTONORVANE answered 0 (done)"), 6u) << text;

  const std::string plateRecord = "records ORXKEY = 1005";
  const std::string untouched = Section(text, plateRecord);
  EXPECT_NE(untouched.find("    SHORT_DESC=x\n"), std::string::npos) << untouched;
  EXPECT_EQ(untouched.find("MASS="), std::string::npos) << untouched;

  // Title and author from the summary fields, the mass by its call string with three decimals
  // in the machine's German number format.
  const std::string exported = Section(text, plateRecord, 2);
  EXPECT_NE(exported.find("    SHORT_DESC=Platte\n"), std::string::npos) << exported;
  EXPECT_NE(exported.find("    DRAWN_BY=Müller\n"), std::string::npos) << exported;
  EXPECT_NE(exported.find("    MASS=1,963\n"), std::string::npos) << exported;
  // Norvane's description came into the title and goes out again from there.
  const std::string again = Section(text, plateRecord, 3);
  EXPECT_NE(again.find("    SHORT_DESC=Platte gebohrt\n"), std::string::npos) << again;

  // Each configuration's PART_NO into its own record's IDENT; the family's record keeps its own.
  const std::string bracket = Section(text, "records ORXKEY >= 1002 AND ORXKEY <= 1004");
  EXPECT_NE(bracket.find("    IDENT=4711-001\n"), std::string::npos) << bracket;
  EXPECT_NE(bracket.find("    SHORT_DESC=Winkel für Rahmen\n"), std::string::npos) << bracket;
  EXPECT_NE(bracket.find("    IDENT=4711-001-A\n"), std::string::npos) << bracket;
  EXPECT_NE(bracket.find("    IDENT=4711-001-B\n"), std::string::npos) << bracket;
  EXPECT_EQ(bracket.find("    IDENT=x\n"), std::string::npos) << bracket;
  // A new ident of the Long configuration went into its PART_NO and comes back from there.
  const std::string longConfig = Section(text, "records ORXKEY = 1004");
  EXPECT_NE(longConfig.find("    IDENT=4711-001-C\n"), std::string::npos) << longConfig;

  const std::string stand = Section(text, "records FKORXKEY = 1008");
  EXPECT_NE(stand.find("    IDENT=4711-200-N\n"), std::string::npos) << stand;
  EXPECT_NE(stand.find("    IDENT=4711-200-H\n"), std::string::npos) << stand;
  // The loop went through both configurations and ends on the one the user had.
  const std::string standProps = Section(text, "props C:\\Work\\Example\\Stand.sldasm");
  EXPECT_NE(standProps.find("  configuration High (shown)\n"), std::string::npos) << standProps;
}

TEST_F(HostPropertyRoundTripTest, WhatNorvaneOrTheDiskDoesNotHaveFailsTheCommand) {
  int code = 0;
  const std::string text = RunScript(
      "field 1005 NO_SUCH_FIELD 1\nfield 9999 SHORT_DESC x\nprops C:\\Work\\Example\\Gone.sldprt\n",
      code);
  EXPECT_EQ(code, nrvhost::kExitCallFailed);
  EXPECT_NE(text.find("== field 1005 NO_SUCH_FIELD 1\nNorvane refuses the change: "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("== field 9999 SHORT_DESC x\nNorvane has no record 9999.\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("C:\\Work\\Example\\Gone.sldprt: no such document\n"), std::string::npos)
      << text;

  // A script with bad lines runs none of its lines and names each bad one.
  const std::string bad =
      RunScript("field 1005 SHORT_DESC x\nfield 1005 SHORT_DESC\nprops\n", code);
  EXPECT_EQ(code, nrvhost::kExitBadCommandLine);
  EXPECT_NE(bad.find("line 2: field needs a record key, a field name and a value\n"),
            std::string::npos)
      << bad;
  EXPECT_NE(bad.find("line 3: props needs one file\n"), std::string::npos) << bad;
  EXPECT_EQ(bad.find("started"), std::string::npos) << bad;
}

}  // namespace
