#pragma once
// A copy of the bundled example mounted as the host mounts it, with the built add-in and KVX
// publisher standing for the libraries the example registers; each test starts the world itself
// (nrvhost::HostWorld) and runs host commands against it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

#include "host/CommandLine.h"
#include "host/HostCommands.h"
#include "platform/com/ClassRegistry.h"
#include "platform/kvx/KvxPublisher.h"
#include "platform/norvane/NorvaneSim.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/win/Workspace.h"
#include "support/pinned_runtime.h"
#include "world/HostUser.h"
#include "world/HostWorld.h"
#include "world/ShownReport.h"
#include "world/WorkspaceMount.h"

namespace nrvtest {

class ExampleWorldTest : public ::testing::Test {
 protected:
  ExampleWorldTest() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "nrv-example-world-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    scratch = pattern;
    std::filesystem::copy(NRV_EXAMPLE_WORKSPACE, scratch, std::filesystem::copy_options::recursive);
    const std::string fault = nrvhost::MountWorkspace(scratch, NRV_ADDIN_LIBRARY);
    if (!fault.empty()) throw std::runtime_error(fault);
    nrvhost::MapAddInLibrary(NRV_ADDIN_LIBRARY);
    nrvhost::MapRegisteredLibrary(platform::kvx::kKvxPublisherClsid, NRV_KVX_PUBLISHER_LIBRARY);
    platform::kvx::ResetKvxPublisher();
  }
  ~ExampleWorldTest() override {
    nrvhost::ResetMachineAfterRun();
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
  }

  // Runs one command line of the host against the world; answers its output.
  std::string Command(nrvhost::HostWorld& world, const std::string& line) {
    std::string error;
    const auto command = nrvhost::ParseCommand(nrvhost::ScriptWords(line), error);
    EXPECT_TRUE(command) << error;
    std::ostringstream out;
    nrvhost::ShownReport shown;
    nrvhost::HostCommands(world, shown, out).Run(*command);
    return out.str();
  }
  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  PinnedRuntime runtime;
  std::filesystem::path scratch;
  std::ostringstream shownOut;
  nrvhost::HostUser user{nullptr, shownOut, false};
};

}  // namespace nrvtest
