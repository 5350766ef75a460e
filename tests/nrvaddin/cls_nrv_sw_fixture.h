#pragma once
// The call class against a scripted Norvane: the SolidWorks add-in served by ProgID is a double
// that carries an application object as the real one does (made with the first add-in object,
// gone with it) and records the events raised on the connection it takes over. The application
// log is opened in the workspace.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/clsApp.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppErrorHandler_state.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrvaddin/ClsNrvSW.h"
#include "nrvaddin/ClsNrvSW_state.h"
#include "nrvaddin/addin_mgr_fixture.h"

namespace nrvaddintest {

inline constexpr platform::automation::Guid kAppAddInDoubleClsid =
    platform::automation::Guid::Literal("{6E1B3D58-92A7-4C0F-8B64-D3F5A0C2E917}");
inline constexpr const char* kAppLog = "C:\\Program Files\\Norvane\\app-log.txt";

// The add-in double that starts an application object when none exists and ends it with itself.
class AppAddInDouble : public AddInDouble {
 public:
  AppAddInDouble() {
    if (nrvsw::ThisApp) return;
    startedApp_ = true;
    nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
  }
  ~AppAddInDouble() override {
    CurrentJournal()->lines.push_back("add-in ended");
    if (startedApp_) nrvsw::ThisApp = nullptr;
  }

 private:
  bool startedApp_ = false;
};

class ClsNrvSWTest : public AddInMgrTest {
 protected:
  ClsNrvSWTest() {
    platform::com::UnregisterClass(kAddInDoubleClsid);
    static const bool provided = [] {
      platform::com::ProvideMachineClass(kAppAddInDoubleClsid, [] {
        ++CurrentJournal()->made;
        return std::make_shared<AppAddInDouble>();
      });
      platform::com::ProvideMachineClass(nrvsw::kClsNrvSW_CLSID,
                                         [] { return nrvsw::ClsNrvSW::New(); });
      return true;
    }();
    (void)provided;
    platform::com::RegisterClass({kAppAddInDoubleClsid, kSwProgID, "", kFolder, ""});
    platform::com::RegisterClass({nrvsw::kClsNrvSW_CLSID, nrvsw::kClsNrvSWProgID, "", kFolder, ""});
    nrvsw::detail::ErrorHandler().ErrLogFileName = kAppLog;
    EXPECT_TRUE(nrvsw::EnableErrLogging(kAppLog));
    nrvsw::SetErrLogOpen(true);
    nrvsw::App_SetLogMode(nrvsw::NrvLogAnyMsg | nrvsw::NrvLogRaiseEvent);
  }
  ~ClsNrvSWTest() override {
    calls.clear();
    if (nrvsw::gNrvSwConnection) nrvsw::gNrvSwConnection->Finish();
    nrvsw::detail::ResetClsNrvSW();
    nrvsw::ThisApp = nullptr;
    nrvsw::DisableErrLogging();
    nrvsw::App_SetLogMode(0);
    nrvsw::detail::ErrorHandler() = nrvsw::detail::ErrorHandlerState();
    platform::com::UnregisterClass(kAppAddInDoubleClsid);
    platform::com::UnregisterClass(nrvsw::kClsNrvSW_CLSID);
  }

  // A call class as Norvane makes it, kept for the test.
  ObjectRef NewCallClass() {
    calls.push_back(platform::com::CreateObject(nrvsw::kClsNrvSWProgID));
    return calls.back();
  }
  // Runs the first call class (made on first use) with a new callback object.
  Variant Call(std::vector<Variant> args) {
    if (calls.empty()) NewCallClass();
    return RunOn(calls.front(), Variant(SafeArray::Of(args)));
  }
  // The value Norvane's variable OxaCallReturn was last given; empty when never.
  std::string OxaCallReturn() const {
    std::string value;
    for (const auto& call : norvane->Calls()) {
      if (call.kind == platform::norvane::NorvaneCall::Kind::Call &&
          call.text == "___Environment" && call.arg1.rfind("OxaCallReturn=", 0) == 0) {
        value = call.arg1.substr(14);
      }
    }
    return value;
  }
  std::string AppLog() const {
    return platform::automation::FromWindows1252(workspace.ReadFile(kAppLog));
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& entry : addIn.lines) n += entry == line;
    return n;
  }

  std::vector<ObjectRef> calls;
};

}  // namespace nrvaddintest
