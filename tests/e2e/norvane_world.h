#pragma once
// An end-to-end world for the connection layer: a temporary workspace with one of the Norvane
// fixtures (tests/fixtures/norvane/v4 or v5), the simulated Norvane that can be started from it,
// the application object and a connection object with the real call layer, a scripted user, and
// the virtual clock. Errors that the layer reports are collected instead of reaching the
// application.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/clsApp.h"
#include "dde/clsDDE.h"
#include "dde/mdlDDE_state.h"
#include "foundation/Err.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/mdlNrvConnect_state.h"
#include "platform/automation/Convert.h"
#include "platform/ddeml/DdeServer.h"
#include "platform/norvane/NorvaneSim.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"
#include "nrv/call_layer_fixture.h"
#include "support/pinned_runtime.h"
#include "support/restore_on_exit.h"
#include "support/temp_workspace.h"

namespace nrve2e {

struct LayerError {
  std::string proc;
  std::int32_t number = 0;
  std::string description;
};

inline void ResetNorvaneWorld() {
  platform::norvane::ResetNorvane();
  nrvcallstest::ResetCallLayerWorld();
}

class NorvaneWorld : public ::testing::Test {
 protected:
  // The connection layer's tables start empty for each test and are put back when it ends.
  nrvtest::RestoreOnExit restoreSeams_{nrvsw::TheNrvCallLayer(), nrvsw::TheNrvRecordFuncs()};
  // The workspace holds the Norvane settings of `fixture` ("v4" or "v5").
  explicit NorvaneWorld(const char* fixture) {
    ResetNorvaneWorld();
    const char* root = std::getenv("NRV_TEST_FIXTURES");
    std::filesystem::copy(
        std::filesystem::path(root ? root : "tests/fixtures") / "norvane" / fixture / "norvane",
        workspace.Root() / "norvane", std::filesystem::copy_options::recursive);
    nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
    connection = nrvsw::NRV4CAD3D::New();
    connection->Events().Connect(
        nrvsw::kIID_NRV4CAD3DEvents, [this](std::int32_t dispId, platform::automation::Args& args) {
          if (dispId == nrvsw::kDispId_NrvErrRaised) {
            errors.push_back({platform::automation::CStr(args[2]), nrvsw::Err().Number(),
                              nrvsw::Err().Description()});
            args[0] = platform::automation::Variant::Nothing();
          }
          return platform::automation::Variant();
        });
  }
  ~NorvaneWorld() override {
    connection->Finish();
    if (auto dde = connection->DDEObject()) dde->SetDDE(nullptr);
    connection->Events().DisconnectAll();
    connection.reset();
    ResetNorvaneWorld();
  }

  std::shared_ptr<platform::norvane::NorvaneProcess> StartNorvane() {
    return platform::norvane::NorvaneProcess::StartFromWorkspace();
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace workspace;
  platform::ui::MessageBoxScript user;
  std::shared_ptr<nrvsw::NRV4CAD3D> connection;
  std::vector<LayerError> errors;
};

}  // namespace nrve2e
