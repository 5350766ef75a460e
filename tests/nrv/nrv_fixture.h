#pragma once
// The connection layer at its load state: pinned runtime, a scripted user, an application object,
// the call layer and record functions replaced by doubles, and every module state of the layer,
// the application log and the error handler reset. A test's connection object is finished and
// dropped at the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/clsApp.h"
#include "dde/clsDdeEventListener.h"
#include "foundation/Err.h"
#include "foundation/mdlAppErrorHandler_state.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlAppLogHandler_state.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/clsNrvEventListener.h"
#include "nrv/mdlNrvConnect.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvErrorHandler.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrv/nrv_layer_doubles.h"
#include "platform/ddeml/DdeServer.h"
#include "platform/ui/MessageBox.h"
#include "app/clsISldWorks4EDM.h"
#include "support/pinned_runtime.h"

namespace nrvtest {

inline void ResetNrvLayer() {
  using namespace nrvsw;
  nrvsw::detail::ResetNrvTracer();
  mdlNrvErrorHandler::SetNrvObject(nullptr);
  nrvsw::detail::NrvState() = nrvsw::detail::NrvConnectState{};
  SetDdeListenerTracer({});
  ThisApp.reset();
  gNRV4CAD3D.reset();
  gSldWorks4EDM.reset();
  nrvsw::detail::ResetLogHandler();
  nrvsw::detail::ErrorHandler() = nrvsw::detail::ErrorHandlerState();
  Err().Clear();
  platform::ddeml::ResetDdeml();
}

class NrvLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetNrvLayer();
    nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
  }
  void TearDown() override {
    if (connection) connection->Finish();
    listener.reset();
    connection.reset();
    ResetNrvLayer();
  }

  // A new connection object, kept by the test.
  nrvsw::NRV4CAD3D& Connection() {
    connection = nrvsw::NRV4CAD3D::New();
    return *connection;
  }
  // A listener bound to the connection object, and a session that records the CAD functions.
  std::shared_ptr<RecordingSession> Listen() {
    auto session = std::make_shared<RecordingSession>();
    nrvsw::gSldWorks4EDM = session;
    listener = nrvsw::clsNrvEventListener::New();
    listener->SetEvents(connection);
    return session;
  }

  // The application log's kept lines (no log file is open in these tests), with "|" for the
  // separator that stands between the fields and for each line break of a message.
  static std::vector<std::string> AppLogLines() {
    std::vector<std::string> lines;
    for (const auto& kept : nrvsw::detail::LogHandler().LogBuffer) {
      std::string line = kept.line;
      for (char& c : line) {
        if (c == '\0') c = '|';
      }
      lines.push_back(line);
    }
    return lines;
  }
  static bool AppLogHas(const std::string& text) {
    for (const auto& line : AppLogLines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  PinnedRuntime runtime;
  platform::ui::MessageBoxScript user;
  NrvLayerDouble layer;
  std::shared_ptr<nrvsw::NRV4CAD3D> connection;
  std::shared_ptr<nrvsw::clsNrvEventListener> listener;
};

}  // namespace nrvtest
