// Norvane runs the add-in manager of the built Norvane-side library through its call client:
// it loads the SolidWorks add-in by ProgID, prepares a value into one of its variables and closes.
// The manager keeps its own log in the library's folder; the application that the add-in
// carried writes its log to the end.
#include <gtest/gtest.h>

#include <string>

#include "e2e/norvane_side_world.h"

namespace {

using AddInManagerTest = nrve2e::NorvaneSideWorld;

TEST_F(AddInManagerTest, NorvaneLoadsTheAddInPreparesAValueAndCloses) {
  auto norvane = platform::norvane::NorvaneProcess::StartFromWorkspace();
  auto oxaCall = [&](const std::string& call) { return norvane->RunCall("Oxa_Call", call); };

  EXPECT_EQ(oxaCall("NrvSldWorksDLL.OxaAddInMgr NrvSldWorksDLL.clsNrvSwOxaAddIn LOADOXAADDIN"), 0);
  EXPECT_EQ(oxaCall("NrvSldWorksDLL.OxaAddInMgr CBPREP $_NRVHVER MAINVERSION"), 5);
  EXPECT_EQ(norvane->Interpreter().Variable("MAINVERSION"), "5");
  EXPECT_EQ(oxaCall("NrvSldWorksDLL.OxaAddInMgr ORXDESTROY"), 0);

  const auto managerLog = FileStartingWith("NrvAddInMgr-ErrLog");
  EXPECT_EQ(managerLog.filename(), "NrvAddInMgr-ErrLog_WS-CAD01_cad.txt");
  EXPECT_EQ(managerLog.parent_path().filename(), "Norvane");  // the library's folder
  const std::string appLog = TextOf(FileStartingWith("NrvSW-ErrLog"));
  EXPECT_NE(appLog.find("*** LOG BEGIN ***"), std::string::npos);
  EXPECT_NE(appLog.find("*** LOG END ***"), std::string::npos);
  // The manager and its entries showed nothing.
  for (const auto& box : platform::ui::ShownMessageBoxes()) {
    EXPECT_EQ(box.text.find("[OxaAddInMgr."), std::string::npos) << box.text;
    EXPECT_EQ(box.text.find("[mdlNrvAddInMgr."), std::string::npos) << box.text;
    EXPECT_EQ(box.text.find("[clsNrvOxaAddIn."), std::string::npos) << box.text;
  }
}

}  // namespace
