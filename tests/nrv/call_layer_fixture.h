#pragma once
// The connection layer with its connection object and the real call and connect procedures,
// talking to a scripted Norvane by callback object or DDE. Errors that the layer reports are
// collected (and cleared) instead of reaching the application; boxes are answered by a script.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/clsApp.h"
#include "dde/clsDDE.h"
#include "dde/mdlDDE_state.h"
#include "foundation/Err.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/mdlNrvConnect_connect.h"
#include "nrv/mdlNrvConnect_state.h"
#include "platform/automation/Convert.h"
#include "platform/ddeml/DdeServer.h"
#include "platform/norvane/ScriptedNorvane.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"
#include "support/pinned_runtime.h"
#include "support/restore_on_exit.h"

namespace nrvcallstest {

using platform::norvane::NorvaneCall;

struct LayerError {
  std::string proc;
  std::int32_t number = 0;
  std::string description;
};

inline void ResetCallLayerWorld() {
  nrvsw::detail::NrvState() = nrvsw::detail::NrvConnectState{};
  nrvsw::TheNrvCallLayer() = nrvsw::NrvCallLayerSeams{};
  nrvsw::TheNrvRecordFuncs() = nrvsw::NrvRecordSeams{};
  nrvsw::detail::ResetDdeState();
  platform::ddeml::ResetDdeml();
  platform::win::ResetWindows();
  platform::win::ResetProcesses();
  platform::win::ResetMessageLoop();
  nrvsw::ThisApp.reset();
  nrvsw::Err().Clear();
}

class CallLayerTest : public ::testing::Test {
 protected:
  // The tables start empty for each test and are put back when it ends.
  nrvtest::RestoreOnExit restoreSeams_{nrvsw::TheNrvCallLayer(), nrvsw::TheNrvRecordFuncs()};
  CallLayerTest() {
    ResetCallLayerWorld();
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
    norvane = platform::norvane::ScriptedNorvane::New();
  }
  ~CallLayerTest() override {
    connection->Finish();
    if (auto dde = connection->DDEObject()) dde->SetDDE(nullptr);
    connection->Events().DisconnectAll();
    connection.reset();
    ResetCallLayerWorld();
  }

  nrvsw::detail::NrvConnectState& State() { return nrvsw::detail::NrvState(); }

  // Connected by callback object without the connect step.
  void UseCallback(std::int32_t mainVersion = 5) {
    State().locals.Cb = norvane->NewCallback();
    State().locals.ConnectType = nrvsw::NrvCbConnection;
    State().globals.NrvMainVersion = mainVersion;
    State().locals.RepeatedConnectSuccess = true;
    State().locals.RepeatedInitialization = true;
  }
  // Connected by DDE to the service of the main version, without the connect step.
  void UseDde(std::int32_t mainVersion = 5, std::vector<std::string> topics = {"System", "815"}) {
    const std::string service =
        mainVersion == 4 ? platform::norvane::kDdeServiceV4 : platform::norvane::kDdeServiceV5;
    ASSERT_TRUE(norvane->ServeDde(service, std::move(topics)));
    State().locals.DDEServerName = service;
    State().globals.NrvMainVersion = mainVersion;
    State().locals.RepeatedConnectSuccess = true;
    nrvsw::InitializeDDEobject();
    State().locals.ConnectType = nrvsw::NrvDdeConnection;
  }

  // What Norvane heard, as "kind topic|text|arg1" lines.
  std::vector<std::string> Heard() const {
    std::vector<std::string> lines;
    for (const NorvaneCall& call : norvane->Calls()) {
      switch (call.kind) {
        case NorvaneCall::Kind::Call: lines.push_back("Call " + call.text + "|" + call.arg1); break;
        case NorvaneCall::Kind::Prep: lines.push_back("Prep " + call.text); break;
        case NorvaneCall::Kind::Execute:
          lines.push_back("Execute " + call.topic + "|" + call.text);
          break;
        case NorvaneCall::Kind::Request:
          lines.push_back("Request " + call.topic + "|" + call.text);
          break;
      }
    }
    return lines;
  }

  nrvtest::PinnedRuntime runtime;
  platform::ui::MessageBoxScript user;
  std::shared_ptr<nrvsw::NRV4CAD3D> connection;
  std::shared_ptr<platform::norvane::ScriptedNorvane> norvane;
  std::vector<LayerError> errors;
};

}  // namespace nrvcallstest
