// The registry travels with the workspace: loaded from its hive files, written back with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/win/Registry.h"
#include "platform/win/Workspace.h"
#include "support/temp_workspace.h"

namespace nrvtest {
namespace {

using namespace platform::win;

TEST(WorkspaceRegistryTest, HivesAreLoadedWithTheWorkspaceAndSavedWithIt) {
  TempWorkspace workspace;
  {
    // The hive is written straight into the workspace's folder, and the block closes the stream
    // before the load below reads it.
    std::ofstream hive(workspace.Workspace().HiveFolder() / kHiveFileLocalMachine,
                       std::ios::binary);
    hive << "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Demo]\r\n\"Path\"=\"C:\\\\Demo\"\r\n";
  }
  // The workspace was opened before this hive existed, so it has to be opened and loaded again.
  LoadWorkspace(Workspace::Open(workspace.Root()));
  auto value = Registry::Machine().QueryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Demo", "Path");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->text, "C:\\Demo");

  Registry::Machine().SetDword("HKEY_CURRENT_USER\\Software\\Demo", "Count", 7);
  // Saves the hives too: the new count is under the current user, a different hive from the one
  // written by hand.
  CurrentWorkspace().Save();
  ResetMachine();
  // The reset empties the registry in memory, so the count found after the next load can only come
  // from the saved file.
  EXPECT_FALSE(Registry::Machine().QueryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Demo", "Path"));

  LoadWorkspace(Workspace::Open(workspace.Root()));
  auto count = Registry::Machine().QueryValue("HKEY_CURRENT_USER\\Software\\Demo", "Count");
  ASSERT_TRUE(count.has_value());
  EXPECT_EQ(count->number, 7u);
}

}  // namespace
}  // namespace nrvtest
