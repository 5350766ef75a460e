// Norvane runs the add-in manager of the built Norvane-side library through its call client:
// it loads the SolidWorks add-in by ProgID, prepares a value into one of its variables and closes.
// The manager keeps its own log in the library's folder; the application that the add-in
// carried writes its log to the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/automation/Guid.h"
#include "platform/automation/Unicode.h"
#include "platform/com/ClassRegistry.h"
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
constexpr Guid kAddInMgr = Guid::Literal("{5B1E7C32-9A4D-4F60-B8E3-2C7D1A9F4E52}");

class AddInManagerTest : public ::testing::Test {
 protected:
  AddInManagerTest() {
    platform::norvane::ResetNorvane();
    const char* root = std::getenv("NRV_TEST_FIXTURES");
    std::filesystem::copy(
        std::filesystem::path(root ? root : "tests/fixtures") / "norvane" / "v5" / "norvane",
        workspace.Root() / "norvane", std::filesystem::copy_options::recursive);
    workspace.MakeFolders(kFolder);
    workspace.MakeFolders("C:\\Work\\Logs\\");
    com::MapLibraryToHost(kOxaLibrary, NRV_SLDWORKS_LIBRARY);
    com::RegisterClass({kSwOxaAddIn, "NrvSldWorksDLL.clsNrvSwOxaAddIn", "", kOxaLibrary, ""});
    com::RegisterClass({kAddInMgr, "NrvSldWorksDLL.OxaAddInMgr", "", kOxaLibrary, ""});
  }
  ~AddInManagerTest() override {
    platform::norvane::ResetNorvane();
    com::UnregisterClass(kSwOxaAddIn);
    com::UnregisterClass(kAddInMgr);
    com::ClearLibraryMappings();
  }

  // The first file below the workspace whose name starts with `prefix`; empty when none does.
  std::filesystem::path FileStartingWith(const std::string& prefix) const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(workspace.Root())) {
      if (entry.path().filename().string().rfind(prefix, 0) == 0) return entry.path();
    }
    return {};
  }
  static std::string TextOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return platform::automation::FromWindows1252(
        std::string(std::istreambuf_iterator<char>(in), {}));
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace workspace;
  platform::ui::MessageBoxScript user;
};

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
