// SolidWorks loads the built add-in library as it loads every add-in: from the user's start-up
// list, through the class registry. The add-in takes the session over (without Norvane here) and,
// when SolidWorks exits and releases it, finishes its log.
#include <gtest/gtest.h>

#include <string>

#include "platform/automation/Unicode.h"
#include "platform/com/ClassRegistry.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/ModuleInfo.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"
#include "world/HostWorld.h"

namespace {

namespace com = platform::com;
namespace sw = platform::sldworks;
using platform::automation::Guid;

constexpr const char* kFolder = "C:\\Program Files\\Norvane\\";
constexpr const char* kAddInLibrary = "C:\\Program Files\\Norvane\\NrvSWAddIn.dll";
// Without Norvane to name a log folder the log stays beside the library, so this path differs from
// the one the tests with a connected Norvane read.
constexpr const char* kAddInLog = "C:\\Program Files\\Norvane\\NrvSW-AddIn-ErrLog_WS-CAD01_cad.txt";
constexpr Guid kClsSW4NRV = nrvhost::kClsSW4NRV;

class AddInLoadTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the workspace already exists when the folder
  // is made. Registration and mapping must both be in place before SolidWorks starts, because the
  // start-up list is worked through then.
  AddInLoadTest() {
    sw::ResetSolidWorks();
    workspace.MakeFolders(kFolder);
    sw::RegisterSolidWorksAddIn({kClsSW4NRV, nrvhost::kClsSW4NRVProgId, kAddInLibrary, "NORVANE",
                                 "NORVANE SolidWorks AddIn", true});
    nrvhost::MapAddInLibrary(NRV_ADDIN_LIBRARY);
  }
  // The body runs before the members are destroyed, so SolidWorks is reset while the workspace and
  // the message box script still exist. The class and the mapping outlive a fixture unless they
  // are taken back here.
  ~AddInLoadTest() override {
    sw::ResetSolidWorks();
    com::UnregisterClass(kClsSW4NRV);
    com::ClearLibraryMappings();
  }
  std::string Log() const {
    return platform::automation::FromWindows1252(workspace.ReadFile(kAddInLog));
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace workspace;
  static constexpr std::int32_t kCancel = 2;
  // Norvane is not running: the user cancels each offer to connect again.
  platform::ui::MessageBoxScript user{std::vector<std::int32_t>(8, kCancel)};
};

TEST_F(AddInLoadTest, SolidWorksLoadsTheAddInFromItsStartUpListAndItsExitFinishesTheLog) {
  const auto solidWorks = sw::SolidWorksProcess::Start();
  const auto& app = solidWorks->App();
  ASSERT_EQ(app->LoadedAddIns().size(), 1u);
  EXPECT_EQ(app->LoadedAddIns()[0].clsid, kClsSW4NRV);
  // The answer 2 stands for a library that is loaded already; a fresh load answers 0, as the next
  // test shows.
  EXPECT_EQ(app->LoadAddIn(kAddInLibrary), 2);  // already loaded
  EXPECT_EQ(platform::win::ModuleFileName("NrvSWAddIn"), kAddInLibrary);

  // The log is read only after the exit, since its end line is written when the add-in is
  // released.
  app->Exit();
  EXPECT_TRUE(app->LoadedAddIns().empty());
  const std::string log = Log();
  const auto takeOver = log.find("Application will take over SolidWorks SessionReference");
  const auto end = log.find("*** LOG END ***");
  // Both positions are asserted first: npos is the largest value, so a missing end line would
  // otherwise pass the comparison below.
  ASSERT_NE(takeOver, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  EXPECT_LT(takeOver, end);
  EXPECT_NE(log.find("DLL-File=C:\\Program Files\\Norvane\\NrvSWAddIn"), std::string::npos);
}

TEST_F(AddInLoadTest, AnAddInUnloadedAndLoadedAgainStartsItsLibraryAgain) {
  sw::SolidWorksSetup setup;
  // With the start-up list in effect the add-in would be loaded already and the first LoadAddIn
  // would answer 2 instead of 0.
  setup.loadStartupAddIns = false;
  const auto solidWorks = sw::SolidWorksProcess::Start(setup);
  const auto& app = solidWorks->App();
  EXPECT_EQ(app->LoadAddIn(kAddInLibrary), 0);
  EXPECT_EQ(app->UnloadAddIn(kAddInLibrary), 0);
  EXPECT_NE(Log().find("*** LOG END ***"), std::string::npos);
  // Another 0, not 2, shows that unloading really removed the add-in from the session.
  EXPECT_EQ(app->LoadAddIn(kAddInLibrary), 0);
  EXPECT_EQ(app->LoadedAddIns().size(), 1u);
  app->Exit();
}

}  // namespace
