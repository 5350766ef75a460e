// SolidWorks loads the real add-in; its callback object announces the connection after the wait,
// and Norvane's side reaches it from Norvane's process as the Norvane-side library does: it gets
// the object from SolidWorks, hands Norvane's callback over and runs GUI function 95, which
// reloads the add-in's definitions without passing the reload back, all under the access key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/automation/Events.h"
#include "platform/automation/Unicode.h"
#include "platform/com/ClassRegistry.h"
#include "platform/norvane/NorvaneSim.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/Processes.h"
#include "platform/win/Registry.h"
#include "app/clsSwAddInCallbacksInterface.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"
#include "world/HostWorld.h"

namespace {

namespace com = platform::com;
namespace sw = platform::sldworks;
using platform::automation::Args;
using platform::automation::Variant;

constexpr const char* kFolder = "C:\\Program Files\\Norvane\\";
constexpr const char* kAddInLibrary = "C:\\Program Files\\Norvane\\NrvSWAddIn.dll";
constexpr const char* kAddInLog = "C:\\Work\\Logs\\NrvSW-AddIn-ErrLog.txt";
constexpr const char* kKey = "Nrv-7f3A";

class AddInCallbacksE2eTest : public ::testing::Test {
 protected:
  AddInCallbacksE2eTest() {
    sw::ResetSolidWorks();
    platform::norvane::ResetNorvane();
    const char* root = std::getenv("NRV_TEST_FIXTURES");
    std::filesystem::copy(
        std::filesystem::path(root ? root : "tests/fixtures") / "norvane" / "v5" / "norvane",
        workspace.Root() / "norvane", std::filesystem::copy_options::recursive);
    workspace.MakeFolders(kFolder);
    sw::RegisterSolidWorksAddIn({nrvhost::kClsSW4NRV, nrvhost::kClsSW4NRVProgId, kAddInLibrary,
                                 "NORVANE", "NORVANE SolidWorks AddIn", true});
    nrvhost::MapAddInLibrary(NRV_ADDIN_LIBRARY);
    platform::win::Registry::Machine().SetText("HKEY_LOCAL_MACHINE\\SOFTWARE\\NrvSW", "AccessKey",
                                               kKey);
  }
  ~AddInCallbacksE2eTest() override {
    sw::ResetSolidWorks();
    platform::norvane::ResetNorvane();
    com::UnregisterClass(nrvhost::kClsSW4NRV);
    com::ClearLibraryMappings();
  }
  // The add-in's log once Norvane named its folder.
  std::string LogText() const {
    return platform::automation::FromWindows1252(workspace.ReadFile(kAddInLog));
  }
  static std::size_t Count(const std::string& part, const std::string& text) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace workspace;
  platform::ui::MessageBoxScript user{std::vector<std::int32_t>(8, 2)};
};

TEST_F(AddInCallbacksE2eTest, NorvanesSideReloadsTheAddInsDefinitionsThroughItsCallbackObject) {
  nrvhost::HostWorld world;
  const auto& norvane = world.Norvane();
  const std::int64_t loaded = runtime.Clock().TickMillis();

  std::vector<std::pair<std::int64_t, std::int32_t>> notified;  // tick and process
  platform::automation::EventBinding listener;
  const auto callbacks = world.Callbacks();
  ASSERT_NE(callbacks, nullptr);
  {
    platform::win::ProcessContextScope inNorvane(norvane->ProcessId());
    listener.Bind(
        world.CallbackObject(), nrvsw::k__clsSwAddInCallbacksIid, [&](std::int32_t, Args&) {
          notified.emplace_back(runtime.Clock().TickMillis(), platform::win::GetCurrentProcessId());
          return Variant();
        });
  }
  nrvhost::HostWorld::ProcessMessages();
  // Announced once, the definitions' wait (none here) plus 100 ms after the load, to the listener
  // in its own process.
  ASSERT_EQ(notified.size(), 1u);
  EXPECT_EQ(notified[0].first - loaded, 100);
  EXPECT_EQ(notified[0].second, norvane->ProcessId());

  {
    platform::win::ProcessContextScope inNorvane(norvane->ProcessId());
    callbacks->SetNrvCallback(kKey, norvane->NewCallback(), norvane->MainWindow(),
                              norvane->ProcessId(), 0, true);
    norvane->ClearHeard();
    Variant args("");
    const std::string before = LogText();
    EXPECT_EQ(callbacks->CallAddInFunc("wrong", "MenuItem95", args), -1);
    EXPECT_EQ(Count("AppReloadIniDefs[begin ->]", LogText()),
              Count("AppReloadIniDefs[begin ->]", before));
    EXPECT_EQ(callbacks->CallAddInFunc(kKey, "MenuItem95", args), 0);
    EXPECT_EQ(platform::win::GetCurrentProcessId(), norvane->ProcessId());
    // The reload ran once, for the right key only, and was not passed back to Norvane.
    const std::string after = LogText();
    EXPECT_EQ(Count("AppReloadIniDefs[begin ->]", after),
              Count("AppReloadIniDefs[begin ->]", before) + 1);
    EXPECT_EQ(Count("BlockForwarding=True", after), Count("BlockForwarding=True", before) + 2);
    for (const auto& heard : norvane->Heard()) {
      EXPECT_NE(heard.kind, platform::norvane::NorvaneCall::Kind::Call)
          << heard.text << " " << heard.arg1;
    }
  }
}

}  // namespace
