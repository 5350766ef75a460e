#pragma once
// The function progress window in the GUI callback entry's world: the window object made afresh
// for each test, a session that records when SolidWorks is brought to the front, and the calls
// that reach the window as the session hands them over.
#include <functional>
#include <memory>
#include <string>

#include "app/mdlAppGlobals.h"
#include "dialogs/mdlDialogs.h"
#include "gui/frmSwFuncBusy.h"
#include "gui/gui_callback_fixture.h"
#include "platform/ui/FormUser.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"

namespace nrvtest {

class FuncBusySession : public GuiRecordingSession {
 public:
  explicit FuncBusySession(Journal journal) : GuiRecordingSession(journal), log_(journal) {}
  void Front() override { log_->push_back("SolidWorks to front"); }

 private:
  Journal log_;
};

class FuncBusyTest : public GuiCallbackTest {
 protected:
  FuncBusyTest() {
    nrvsw::UnloadDialog("frmSwFuncBusy");
    platform::ui::ClearShownForms();
    busySession = std::make_shared<FuncBusySession>(journal);
    busySession->messageHandler = handler;
    session = busySession;
    nrvsw::gSldWorks4EDM = session;
    session->addInSession = true;
    workspace_.MakeFolders("C:\\Logs");
    OpenLog(kLog);
    nrvsw::ThisApp->SetLogMode(127);
  }
  ~FuncBusyTest() override {
    nrvsw::UnloadDialog("frmSwFuncBusy");
    nrvsw::gAppDebug = false;
  }

  static constexpr const char* kLog = "C:\\Logs\\funcbusy.txt";
  std::string Log() const { return FileText(kLog); }
  bool Logged(const std::string& text) const { return Log().find(text) != std::string::npos; }

  nrvsw::frmSwFuncBusy& Window() { return nrvsw::FuncBusyForm(); }
  template <typename Kind = platform::ui::Control>
  Kind& Control(const std::string& name, std::int32_t index = -1) {
    return dynamic_cast<Kind&>(*Window().Find(name, index));
  }

  // Work of Norvane's process, run by the message loop after `delay` ms.
  void PostFromNorvane(std::int64_t delay, std::function<void()> work) {
    if (norvaneThread_ == 0) {
      platform::win::ProcessSpec norvane;
      norvane.exeFileName = "C:\\Norvane\\nrv.exe";
      const std::int32_t id = platform::win::StartSimulatedProcess(norvane);
      norvaneThread_ = platform::win::FindSimulatedProcess(id)->threadIds.front();
    }
    platform::win::PostThreadWork(norvaneThread_, delay, std::move(work));
  }
  // SolidWorks' own message loop, until nothing is left to run.
  static void RunMessageLoop() {
    while (platform::win::ProcessPendingMessages()) {
    }
  }

  // A named call as the session hands it to the window: by reference.
  struct Call {
    std::string FnName;
    platform::automation::Variant FnArgs;
    platform::automation::ObjectRef swDoc;
    std::int32_t EDM_Context = 5;
    bool EDM_IsInContext = false;
    std::string EDM_ContextFile;
    std::string EDM_ContextKEY;
    std::int32_t EDM_ReturnType = 0;
  };
  std::int32_t Run(Call& c) {
    return Window().CallFunc(c.FnName, c.FnArgs, c.swDoc, c.EDM_Context, c.EDM_IsInContext,
                             c.EDM_ContextFile, c.EDM_ContextKEY, c.EDM_ReturnType);
  }
  std::int32_t Run(const std::string& name,
                   platform::automation::Variant args = platform::automation::Variant()) {
    Call c;
    c.FnName = name;
    c.FnArgs = std::move(args);
    return Run(c);
  }

  std::shared_ptr<FuncBusySession> busySession;

 private:
  std::int32_t norvaneThread_ = 0;
};

}  // namespace nrvtest
