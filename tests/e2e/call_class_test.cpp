// Norvane runs CAD functions through the built Norvane-side library's call class: it loads the
// SolidWorks add-in (which carries the application), prepares a value into one of Norvane's
// variables and closes; each call leaves its answer in OxaCallReturn, and the application's log
// ends complete in Norvane's log folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/automation/Guid.h"
#include "platform/automation/Unicode.h"
#include "platform/com/ClassRegistry.h"
#include "platform/norvane/NorvaneInterpreter.h"
#include "platform/norvane/NorvaneSim.h"
#include "platform/ui/MessageBox.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace {

namespace com = platform::com;
using platform::automation::Guid;

constexpr const char* kFolder = "C:\\Program Files\\Norvane\\";
constexpr const char* kOxaLibrary = "C:\\Program Files\\Norvane\\NrvSldWorks.dll";
constexpr Guid kSwOxaAddIn = Guid::Literal("{2F7C9E14-6B3A-4D85-A1E2-93C04B5D7E61}");
constexpr Guid kCallClass = Guid::Literal("{9C4E2B71-3D68-4A5F-B0E9-71A2D6C83F15}");

class CallClassTest : public ::testing::Test {
 protected:
  CallClassTest() {
    platform::norvane::ResetNorvane();
    const char* root = std::getenv("NRV_TEST_FIXTURES");
    std::filesystem::copy(
        std::filesystem::path(root ? root : "tests/fixtures") / "norvane" / "v5" / "norvane",
        workspace.Root() / "norvane", std::filesystem::copy_options::recursive);
    workspace.MakeFolders(kFolder);
    workspace.MakeFolders("C:\\Work\\Logs\\");
    com::MapLibraryToHost(kOxaLibrary, NRV_SLDWORKS_LIBRARY);
    com::RegisterClass({kSwOxaAddIn, "NrvSldWorksDLL.clsNrvSwOxaAddIn", "", kOxaLibrary, ""});
    com::RegisterClass({kCallClass, "NrvSldWorksDLL.ClsNrvSW", "", kOxaLibrary, ""});
  }
  ~CallClassTest() override {
    platform::norvane::ResetNorvane();
    com::UnregisterClass(kSwOxaAddIn);
    com::UnregisterClass(kCallClass);
    com::ClearLibraryMappings();
  }

  std::string LogInNorvanesFolder() const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(workspace.Root())) {
      if (entry.path().filename().string().rfind("NrvSW-ErrLog", 0) != 0) continue;
      if (entry.path().parent_path().filename() != "Logs") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      return platform::automation::FromWindows1252(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return {};
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace workspace;
  platform::ui::MessageBoxScript user;
};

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

  const std::string log = LogInNorvanesFolder();
  const auto begin = log.find("*** LOG BEGIN ***");
  EXPECT_NE(begin, std::string::npos);
  EXPECT_NE(log.find("*** LOG END ***", begin), std::string::npos);
}

}  // namespace
