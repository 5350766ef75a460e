#pragma once
// The add-in library as SolidWorks sees it: no application object until the add-in class makes
// one, the real session object, a running SolidWorks to connect to, and doubles for the callback
// object (which records the delay of the connected notification it is asked for), the connection
// object and the GUI's refresh and removal.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/AddInConnectedRequest.h"
#include "NrvSWAddIn/clsSW4NRV.h"
#include "app/app_core2_fixture.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/sldworks/SldWorksApp.h"
#include "session/SessionFunctionSeams.h"
#include "session/clsSldWorks4EDM.h"
#include "session/mdlswSession_state.h"
#include "support/restore_on_exit.h"
#include "support/session_object_doubles.h"

namespace nrvtest {

class ConnectedNoticeDouble : public AddInCallbacksDouble, public nrvsw::AddInConnectedRequest {
 public:
  using AddInCallbacksDouble::AddInCallbacksDouble;
  void* QueryInterface(const platform::automation::Guid& iid) override {
    if (iid == AddInConnectedRequest::kIid) return static_cast<AddInConnectedRequest*>(this);
    return AddInCallbacksDouble::QueryInterface(iid);
  }
  void RaiseEventAddInConnected(std::int32_t delay) override { requestedDelays.push_back(delay); }
  std::vector<std::int32_t> requestedDelays;
};

class AddInTest : public ::testing::Test, protected nrvtest::world::AppCoreWorld {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::TheSessionFunctionSeams()};
  static constexpr const char* kInterimLog =
      "C:\\Program Files\\Norvane\\NrvSW-AddIn-ErrLog_WS-CAD01_cad.txt";

  AddInTest() {
    nrvsw::ThisApp = nullptr;
    ResetSolidWorks();
    solidWorks = platform::sldworks::SolidWorksProcess::Start();
    auto& n = nrvsw::TheAppSeams();
    n.NewSldWorks4EDM = [] { return nrvsw::clsSldWorks4EDM::New(); };
    n.NewSwAddInCallbacks = [this] {
      callbacks = std::make_shared<ConnectedNoticeDouble>(journal);
      return callbacks;
    };
    auto& gui = nrvsw::TheSessionFunctionSeams();
    gui.SW_RefreshGUI = [this] { journal->push_back("SW_RefreshGUI"); };
    gui.RemoveAddedGUI = [this] { journal->push_back("RemoveAddedGUI"); };
  }
  ~AddInTest() override {
    added.clear();
    nrvsw::gSldWorks4EDM = nullptr;
    nrvsw::ThisApp = nullptr;
    nrvsw::gAddInInstances = 0;
    nrvsw::gAddInLoaded = false;
    ResetSolidWorks();
  }
  static void ResetSolidWorks() {
    platform::sldworks::ResetSolidWorks();
    nrvsw::detail::Session() = nrvsw::detail::SessionState();
  }

  // A new object of the add-in class, made in SolidWorks' process as SolidWorks makes it.
  std::shared_ptr<nrvsw::clsSW4NRV> NewAddIn() {
    const auto inSolidWorks = solidWorks->App()->EnterProcess();
    added.push_back(nrvsw::clsSW4NRV::New());
    if (!logOpen) {
      // Norvane's connection would switch the log on: every line into the interim file.
      logOpen = true;
      nrvsw::App_SetLogMode(NrvLogModeAll);
      OpenLog(kInterimLog);
    }
    return added.back();
  }
  bool Connect(nrvsw::clsSW4NRV& addIn, std::int32_t cookie = 7) {
    const auto inSolidWorks = solidWorks->App()->EnterProcess();
    return addIn.ConnectToSW(solidWorks->App(), cookie);
  }
  // Releases the objects made so far, the last first.
  void ReleaseAll() {
    const auto inSolidWorks = solidWorks->App()->EnterProcess();
    while (!added.empty()) added.pop_back();
  }
  // Norvane not reachable: the connection object answers no connection.
  void NorvaneNotRunning() {
    Connection().connectType = 0;
    Connection().mainVersion = 0;
  }
  std::string Log() const { return FileText(kInterimLog); }
  bool LogHas(const std::string& text) const { return Log().find(text) != std::string::npos; }

  std::shared_ptr<platform::sldworks::SolidWorksProcess> solidWorks;
  std::shared_ptr<ConnectedNoticeDouble> callbacks;
  bool logOpen = false;
  static constexpr std::int32_t NrvLogModeAll = 8 | 16 | 32 | 256;
  std::vector<std::shared_ptr<nrvsw::clsSW4NRV>> added;
};

}  // namespace nrvtest
