// Norvane drives the add-in through the add-in manager: the SolidWorks add-in loaded by its
// ProgID, the assembly Lift opened and saved into Norvane through it, a value prepared into a
// Norvane variable, the manager unloaded, and Norvane's end still reaching the loaded add-in.
// The add-in inside SolidWorks takes Norvane over from the add-in the manager loaded.
#include <gtest/gtest.h>

#include <string>

#include "e2e/norvane_run_fixture.h"

namespace {

using NorvaneAddInManagerRun = nrvtest::NorvaneRunTest;

TEST_F(NorvaneAddInManagerRun, OpensSavesPreparesUnloadsAndEnds) {
  const std::string manager = kManager;
  const std::string addIn = manager + "NrvSldWorksDLL.clsNrvSwOxaAddIn ";
  int code = 0;
  const std::string text = RunFromNorvane(
      addIn + "LOADOXAADDIN\n" + addIn + "ORXDOPEN C:\\Work\\Example\\Lift.sldasm 0\n" + addIn +
          "SAVEASTONORVANE C:\\Work\\Example\\Lift.sldasm 0 False False False False True True\n" +
          manager + "CBPREP $_NRVHVER MAINVERSION\n" + manager + "UNLOADOXAADDINMANAGER\n" +
          manager + "ORXDESTROY\n",
      code);
  ASSERT_EQ(code, 0) << text;

  const std::string load = Section(text, addIn + "LOADOXAADDIN");
  EXPECT_NE(
      load.find("file new: C:\\Program Files\\Norvane\\NrvAddInMgr-ErrLog_WS-CAD01_mueller.txt\n"),
      std::string::npos)
      << load;
  EXPECT_NE(load.find("Run answered 0"), std::string::npos) << load;

  // SolidWorks comes up with the add-in, which connects to Norvane (its log moves to Norvane's log
  // folder) and opens the assembly; the save gives the new documents records and names.
  const std::string open = Section(text, addIn + "ORXDOPEN C:\\Work\\Example\\Lift.sldasm 0");
  EXPECT_NE(open.find("SolidWorks started (process "), std::string::npos) << open;
  EXPECT_NE(open.find("file new: C:\\Work\\Example\\~$Lift.sldasm\n"), std::string::npos) << open;
  EXPECT_NE(open.find("file new: C:\\Work\\Logs\\NrvSW-AddIn-ErrLog.txt\n"), std::string::npos)
      << open;
  EXPECT_NE(open.find("Run answered 0, OxaCallReturn=0\n"), std::string::npos) << open;
  const std::string save = Section(
      text,
      addIn + "SAVEASTONORVANE C:\\Work\\Example\\Lift.sldasm 0 False False False False True True");
  EXPECT_NE(save.find("record 1011 DOCNAME0: C:\\Work\\Example\\1011.sldprt\n"), std::string::npos)
      << save;
  EXPECT_NE(save.find("file new: C:\\Work\\Example\\1012.sldasm\n"), std::string::npos) << save;
  EXPECT_NE(save.find("Run answered 0, OxaCallReturn=0\n"), std::string::npos) << save;

  // The prepared value is Run's answer (Norvane's main version).
  EXPECT_NE(Section(text, manager + "CBPREP $_NRVHVER MAINVERSION").find("Run answered 5,"),
            std::string::npos);
  EXPECT_NE(Section(text, manager + "UNLOADOXAADDINMANAGER").find("Run answered 0,"),
            std::string::npos);
  EXPECT_NE(Section(text, manager + "ORXDESTROY").find("Run answered 0,"), std::string::npos);

  // The unloaded manager left the add-in loaded; Norvane's end reached it and stopped NrvSldWorks.
  const std::string sldWorksLog = DiskText("C:\\Work\\Logs\\NrvSW-ErrLog.txt");
  EXPECT_TRUE(Complete(sldWorksLog)) << sldWorksLog.substr(sldWorksLog.size() - 300);
  EXPECT_TRUE(Complete(DiskText("C:\\Work\\Logs\\NrvSW-AddIn-ErrLog.txt")));
  // The manager logged no error; the save's questions were the run's only boxes.
  EXPECT_EQ(DiskText("C:\\Program Files\\Norvane\\NrvAddInMgr-ErrLog_WS-CAD01_mueller.txt"), "");
  EXPECT_EQ(Count(text, "message "), Count(save, "message ")) << text;
}

}  // namespace
