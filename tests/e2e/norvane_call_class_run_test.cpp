// Norvane drives both libraries through its call class (examples/norvane-run.txt), with
// SolidWorks installed but not running and its creation allowed: the add-in first, then the
// assembly Lift opened (which creates SolidWorks by its ProgID; SolidWorks loads NrvSWAddIn,
// NrvSldWorks hands Norvane over to it) and saved into Norvane; then Frame opened, a
// configuration's record exported, a description updated into Frame, its structure exported, Frame
// printed, and Norvane's end.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e/norvane_run_fixture.h"

namespace {

using NorvaneCallClassRun = nrvtest::NorvaneRunTest;

TEST_F(NorvaneCallClassRun, OpensSavesExportsUpdatesPrintsAndEnds) {
  const std::string call = kCallClass;
  int code = 0;
  // The script that tools/run-norvane-example runs.
  const std::string text = RunScriptFromNorvane(
      std::filesystem::path(NRV_EXAMPLE_WORKSPACE).parent_path() / "norvane-run.txt", code);
  ASSERT_EQ(code, 0) << text;
  EXPECT_NE(text.find("Norvane started (process 1000); SolidWorks is not running\n"),
            std::string::npos);

  // The add-in alone starts no SolidWorks; the opening creates one, once for the whole run.
  const std::string load = Section(text, call + "LOADOXAADDIN");
  EXPECT_EQ(load.find("SolidWorks started"), std::string::npos) << load;
  EXPECT_NE(load.find("Run answered 0, OxaCallReturn=0\n"), std::string::npos) << load;
  const std::string open = Section(text, call + "ORXDOPEN C:\\Work\\Example\\Lift.sldasm 0");
  EXPECT_NE(open.find("SolidWorks started (process "), std::string::npos) << open;
  EXPECT_EQ(Count(text, "SolidWorks started"), 1u) << text;
  // The add-in inside SolidWorks opened the assembly with its components.
  EXPECT_NE(open.find("file new: C:\\Work\\Example\\~$Lift.sldasm\n"), std::string::npos) << open;
  EXPECT_NE(open.find("file new: C:\\Work\\Example\\~$Wheel.sldprt\n"), std::string::npos) << open;
  EXPECT_NE(open.find("Run answered 0, OxaCallReturn=0\n"), std::string::npos) << open;

  // The save into Norvane, run inside SolidWorks as the menu runs it, with the same outcome and
  // no question: the documents Norvane did not know get records and are saved under their
  // records' names, the library part is registered where it lies, Lift is reopened under its new
  // name and the report is written.
  const std::string save = Section(
      text,
      call + "SAVEASTONORVANE C:\\Work\\Example\\Lift.sldasm 0 False False False False True True");
  for (const char* line : {"record 1011 DOCNAME0: C:\\Work\\Example\\1011.sldprt\n",
                           "record 1011 SHORT_DESC: Wheel\n",
                           "record 1012 DOCNAME0: C:\\Work\\Example\\1012.sldasm\n",
                           "record 1012 SHORT_DESC: Carriage\n",
                           "record 1013 DOCNAME0: C:\\Work\\Example\\1013.sldprt\n",
                           "record 1013 SHORT_DESC: Bolt\n",
                           "record 1014 FILE_TYPE: STDSLDPRT\n",
                           "record 1014 DOCNAME0: C:\\Norvane\\Library\\Washer.sldprt\n",
                           "record 1015 DOCNAME0: C:\\Work\\Example\\1015.sldasm\n",
                           "record 1015 SHORT_DESC: Lift\n",
                           "record 1015 structure: 1013 x 2 'Default'\n",
                           "record 1016 DOCNAME0: C:\\Work\\Example\\1016.slddrw\n",
                           "file new: C:\\Work\\Example\\1011.sldprt\n",
                           "file new: C:\\Work\\Example\\1012.sldasm\n",
                           "file new: C:\\Work\\Example\\1013.sldprt\n",
                           "file new: C:\\Work\\Example\\1015.sldasm\n",
                           "file new: C:\\Work\\Example\\1016.slddrw\n",
                           "file new: C:\\Work\\Example\\ReplacedReferences.txt\n",
                           "file new: C:\\Work\\Example\\SavedAsFiles.txt\n",
                           "file new: C:\\Work\\Example\\~$1015.sldasm\n",
                           "file gone: C:\\Work\\Example\\~$Lift.sldasm\n",
                           "Run answered 0, OxaCallReturn=0\n"})
    EXPECT_NE(save.find(line), std::string::npos) << line << save;
  EXPECT_EQ(Count(save, " new\n"), 6u) << save;
  EXPECT_EQ(save.find("record 1017"), std::string::npos) << save;
  const std::string report = DiskText("C:\\Work\\Example\\SavedAsFiles.txt");
  for (const char* entry :
       {"C:\\Work\\Example\\Bolt.sldprt\r\n---> C:\\Work\\Example\\1013.sldprt",
        "C:\\Work\\Example\\Lift.sldasm\r\n---> C:\\Work\\Example\\1015.sldasm",
        "C:\\Work\\Example\\Lift.slddrw\r\n---> C:\\Work\\Example\\1016.slddrw"})
    EXPECT_NE(report.find(entry), std::string::npos) << entry << report;
  // Every reference of the saved files points at a file that exists; the originals stay.
  const std::vector<std::pair<const char*, std::vector<const char*>>> references = {
      {"C:\\Work\\Example\\1012.sldasm", {"C:\\Work\\Example\\1011.sldprt"}},
      {"C:\\Work\\Example\\1015.sldasm",
       {"C:\\Work\\Example\\1012.sldasm", "C:\\Work\\Example\\1013.sldprt",
        "C:\\Work\\Example\\Plate.sldprt", "C:\\Norvane\\Library\\Washer.sldprt"}},
      {"C:\\Work\\Example\\1016.slddrw", {"C:\\Work\\Example\\1015.sldasm"}}};
  // A document file keeps each backslash of a referenced name doubled.
  const auto asStored = [](std::string name) {
    for (std::size_t at = name.find('\\'); at != std::string::npos; at = name.find('\\', at + 2))
      name.insert(at, 1, '\\');
    return name;
  };
  for (const auto& [file, referenced] : references) {
    const std::string content = DiskText(file);
    for (const char* target : referenced) {
      EXPECT_NE(content.find(asStored(target)), std::string::npos) << file << " -> " << target;
      EXPECT_TRUE(std::filesystem::exists(DiskPath(target))) << target;
    }
  }
  EXPECT_EQ(DiskText("C:\\Work\\Example\\1015.sldasm").find("Bolt.sldprt"), std::string::npos);
  EXPECT_EQ(DiskText("C:\\Work\\Example\\1016.slddrw").find("Lift.sldasm"), std::string::npos);
  EXPECT_NE(DiskText("C:\\Work\\Example\\Lift.sldasm").find("Bolt.sldprt"), std::string::npos);

  // The export writes the configuration's property into its record, the update Norvane's
  // description into the assembly's title and "Benennung".
  const std::string exported =
      Section(text, call + "EXPORTDOCINFOSTONORVANE C:\\Work\\Example\\Bracket.sldprt 512 \"\" 1");
  EXPECT_NE(exported.find("record 1003 IDENT: x -> 4711-001-A\n"), std::string::npos) << exported;
  const std::string props = Section(text, "props C:\\Work\\Example\\Frame.sldasm");
  EXPECT_NE(props.find("    Title = Rahmen geschweisst\n"), std::string::npos) << props;
  EXPECT_NE(props.find("    Benennung (type 30) = Rahmen geschweisst\n"), std::string::npos)
      << props;

  // The structure: each component's record under the assembly's, with its configuration.
  const std::string structure =
      Section(text, call + "DOCSTRUCTURETONORVANE C:\\Work\\Example\\Frame.sldasm");
  EXPECT_NE(structure.find("record 1001 structure: 1003 x 1 'Default'\n"
                           "record 1001 structure: 1004 x 1 'Long'\n"
                           "record 1001 structure: 1005 x 1 'Default'\n"
                           "record 1001 structure: 1006 x 1 'Default'\n"),
            std::string::npos)
      << structure;

  const std::string print = Section(text, call + "PRINTDOC C:\\Work\\Example\\Frame.sldasm");
  EXPECT_NE(
      print.find(
          "print job 1: printer \"Buero A4\", spool file spool/Buero A4/1.txt of the run folder\n"),
      std::string::npos)
      << print;
  EXPECT_NE(print.find("Run answered 0, OxaCallReturn=0\n"), std::string::npos) << print;
  EXPECT_NE(nrvtest::HostFileText(runFolder / "spool" / "Buero A4" / "1.txt").find("Pages=1"),
            std::string::npos);

  // Norvane's end: NrvSldWorks stopped at once, the add-in when SolidWorks ended; each log whole.
  EXPECT_NE(Section(text, call + "ORXDESTROY").find("Run answered 0, OxaCallReturn=0\n"),
            std::string::npos);
  // The whole run asked nothing and showed none of Norvane's dialogs.
  EXPECT_EQ(Count(text, "message "), 0u) << text;
  EXPECT_EQ(text.find("norvane dialog "), std::string::npos) << text;
  const std::string sldWorksLog = DiskText("C:\\Work\\Logs\\NrvSW-ErrLog.txt");
  EXPECT_TRUE(Complete(sldWorksLog)) << sldWorksLog.substr(sldWorksLog.size() - 300);
  EXPECT_NE(
      sldWorksLog.find(std::string("ClsNrvSW.IOXA_Call_Run") + '\0' + "Function = \"ORXDESTROY\""),
      std::string::npos);
  const std::string addInLog = DiskText("C:\\Work\\Logs\\NrvSW-AddIn-ErrLog.txt");
  EXPECT_TRUE(Complete(addInLog)) << addInLog.substr(addInLog.size() - 300);
}

}  // namespace
