#pragma once
// Norvane with the built Norvane-side library: a workspace with the Norvane fixture of main
// version 5 and its log folder, the library mapped where Norvane's folder holds it, and the
// classes Norvane creates in it registered by ProgID.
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

namespace nrve2e {

class NorvaneSideWorld : public ::testing::Test {
 protected:
  using Guid = platform::automation::Guid;
  static constexpr const char* kFolder = "C:\\Program Files\\Norvane\\";
  static constexpr const char* kOxaLibrary = "C:\\Program Files\\Norvane\\NrvSldWorks.dll";
  static constexpr Guid kSwOxaAddIn = Guid::Literal("{2F7C9E14-6B3A-4D85-A1E2-93C04B5D7E61}");
  static constexpr Guid kAddInMgr = Guid::Literal("{5B1E7C32-9A4D-4F60-B8E3-2C7D1A9F4E52}");
  static constexpr Guid kCallClass = Guid::Literal("{9C4E2B71-3D68-4A5F-B0E9-71A2D6C83F15}");

  NorvaneSideWorld() {
    platform::norvane::ResetNorvane();
    const char* root = std::getenv("NRV_TEST_FIXTURES");
    std::filesystem::copy(
        std::filesystem::path(root ? root : "tests/fixtures") / "norvane" / "v5" / "norvane",
        workspace.Root() / "norvane", std::filesystem::copy_options::recursive);
    workspace.MakeFolders(kFolder);
    workspace.MakeFolders("C:\\Work\\Logs\\");
    platform::com::MapLibraryToHost(kOxaLibrary, NRV_SLDWORKS_LIBRARY);
    platform::com::RegisterClass(
        {kSwOxaAddIn, "NrvSldWorksDLL.clsNrvSwOxaAddIn", "", kOxaLibrary, ""});
    platform::com::RegisterClass({kAddInMgr, "NrvSldWorksDLL.OxaAddInMgr", "", kOxaLibrary, ""});
    platform::com::RegisterClass({kCallClass, "NrvSldWorksDLL.ClsNrvSW", "", kOxaLibrary, ""});
  }
  ~NorvaneSideWorld() override {
    platform::norvane::ResetNorvane();
    platform::com::UnregisterClass(kSwOxaAddIn);
    platform::com::UnregisterClass(kAddInMgr);
    platform::com::UnregisterClass(kCallClass);
    platform::com::ClearLibraryMappings();
  }

  // The first file below the workspace whose name starts with `prefix` (and, when given, whose
  // folder is named `folder`); empty when none does.
  std::filesystem::path FileStartingWith(const std::string& prefix,
                                         const std::string& folder = {}) const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(workspace.Root())) {
      if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
      if (folder.empty() || entry.path().parent_path().filename() == folder) return entry.path();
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

}  // namespace nrve2e
