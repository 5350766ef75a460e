// Norvane runs CAD functions through the built Norvane-side library's call class: it loads the
// SolidWorks add-in (which carries the application), prepares a value into one of Norvane's
// variables and closes; each call leaves its answer in OxaCallReturn, and the application's log
// ends complete in Norvane's log folder.
#include <gtest/gtest.h>

#include <string>

#include "e2e/norvane_side_world.h"
#include "platform/norvane/NorvaneInterpreter.h"

namespace {

using CallClassTest = nrve2e::NorvaneSideWorld;

TEST_F(CallClassTest, NorvaneLoadsTheAddInPreparesAValueAndCloses) {
  auto norvane = platform::norvane::NorvaneProcess::StartFromWorkspace();
  auto& variables = norvane->Interpreter();
  auto oxaCall = [&](const std::string& call) {
    return norvane->RunCall("Oxa_Call", "NrvSldWorksDLL.ClsNrvSW " + call);
  };

  EXPECT_EQ(oxaCall("LOADOXAADDIN"), 0);
  EXPECT_EQ(variables.Variable("OxaCallReturn"), "0");
  EXPECT_EQ(oxaCall("CBPREP $_NRVHVER MAINVERSION"), 5);
  EXPECT_EQ(variables.Variable("MAINVERSION"), "5");
  EXPECT_EQ(variables.Variable("OxaCallReturn"), "5");
  variables.SetVariable("OxaCallReturn", "");
  EXPECT_EQ(oxaCall("ORXDESTROY"), 0);
  EXPECT_EQ(variables.Variable("OxaCallReturn"), "0");

  const std::string log = TextOf(FileStartingWith("NrvSW-ErrLog", "Logs"));
  const auto begin = log.find("*** LOG BEGIN ***");
  EXPECT_NE(begin, std::string::npos);
  EXPECT_NE(log.find("*** LOG END ***", begin), std::string::npos);
}

}  // namespace
