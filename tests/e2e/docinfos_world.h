#pragma once
// The world of tests/fixtures/docinfos for end-to-end tests through the add-in's door: a fresh
// copy of the workspace that a test may change before it starts the world, Norvane's records
// and variables, and the add-in's log. The copy goes when the test ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/com/ClassRegistry.h"
#include "platform/norvane/NorvaneSim.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/win/Workspace.h"
#include "support/pinned_runtime.h"
#include "world/HostWorld.h"
#include "world/WorkspaceMount.h"
#include "world/WorldListings.h"

namespace nrvtest {

class DocInfosWorldTest : public ::testing::Test {
 protected:
  DocInfosWorldTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nrv-docinfos-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    scratch_ = pattern;
    const char* fixtures = std::getenv("NRV_TEST_FIXTURES");
    std::filesystem::copy(
        std::filesystem::path(fixtures ? fixtures : "tests/fixtures") / "docinfos", scratch_,
        std::filesystem::copy_options::recursive);
  }
  ~DocInfosWorldTest() override {
    world_.reset();
    platform::sldworks::ResetSolidWorks();
    platform::norvane::ResetNorvane();
    platform::com::ClearLibraryMappings();
    platform::win::ResetMachine();
    std::error_code ec;
    std::filesystem::remove_all(scratch_, ec);
  }

  // The text of a file of the copy, and the text written back.
  std::string ScratchText(const std::filesystem::path& relative) const {
    std::stringstream text;
    text << std::ifstream(scratch_ / relative, std::ios::binary).rdbuf();
    return text.str();
  }
  void WriteScratchText(const std::filesystem::path& relative, const std::string& text) const {
    std::ofstream(scratch_ / relative, std::ios::binary) << text;
  }
  // Starts the world on the copy; Norvane has handed its callback over.
  void StartWorld() {
    const std::string fault = nrvhost::MountWorkspace(scratch_, NRV_ADDIN_LIBRARY);
    ASSERT_EQ(fault, "");
    nrvhost::MapAddInLibrary(NRV_ADDIN_LIBRARY);
    world_ = std::make_unique<nrvhost::HostWorld>();
    nrvhost::HostWorld::ProcessMessages();
    ASSERT_TRUE(world_->HandOverNorvane());
  }
  // Opens a document in SolidWorks as its user would.
  std::shared_ptr<platform::sldworks::ModelDoc2> Open(const std::string& path, int type) {
    const auto& app = world_->SolidWorks()->App();
    const auto inSolidWorks = app->EnterProcess();
    int errors = 0, warnings = 0;
    return app->OpenDoc6(path, type, 0, "", errors, warnings);
  }
  std::string Field(const std::string& key, const std::string& name) const {
    return world_->Norvane()->Interpreter().Records()->Field(key, name);
  }
  std::string Variable(const std::string& name) const {
    return world_->Norvane()->Interpreter().Variable(name);
  }
  std::string Log() const {
    std::ostringstream out;
    nrvhost::PrintAddInLog(*world_, out);
    return out.str();
  }

  PinnedRuntime runtime_;
  std::filesystem::path scratch_;
  std::unique_ptr<nrvhost::HostWorld> world_;
};

}  // namespace nrvtest
