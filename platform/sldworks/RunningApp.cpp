/*
 * Carries a simulated SolidWorks process from its start through its registration to its end. Start
 * creates the process, the window and the application in that order and adds the result to a
 * shared list, which holds it until ResetSolidWorks, even after it has ended. Delayed work is
 * posted to the process's first thread and checks on arrival that the process still runs. The
 * application's own exit, Die and the timed end all go through ExitSimulatedProcess; the process's
 * onEnd callback then leads to Ended, which withdraws the registration and cuts off the
 * application.
 */
#include "platform/sldworks/RunningApp.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/RunningObjects.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/sldworks/SwConstants.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/Shell.h"
#include "platform/win/WindowTable.h"

namespace platform::sldworks {

namespace {

std::vector<std::shared_ptr<SolidWorksProcess>>& Started() {
  static auto* started = new std::vector<std::shared_ptr<SolidWorksProcess>>();  // never destroyed
  return *started;
}

// The trailing backslash stays: "C:\Apps\SldWorks.exe" gives "C:\Apps\". A path without a
// backslash gives an empty string.
std::string FolderOf(const std::string& path) {
  auto slash = path.find_last_of('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The main window: a close request ends SolidWorks as the user closing it would.
std::intptr_t MainWindowProc(win::Hwnd window, std::uint32_t message, std::intptr_t wParam,
                             std::intptr_t lParam) {
  if (message != win::WM_CLOSE) return win::DefWindowProcA(window, message, wParam, lParam);
  for (const auto& process : Started()) {
    if (process->MainWindow() == window && process->IsRunning()) {
      // A copy of the shared pointer, so the application outlives its own Exit.
      auto app = process->App();
      app->Exit();
      break;
    }
  }
  return 0;
}

}  // namespace

std::shared_ptr<SolidWorksProcess> SolidWorksProcess::Start(const SolidWorksSetup& setup,
                                                            StartedBy start) {
  std::shared_ptr<SolidWorksProcess> process(new SolidWorksProcess());
  // The callbacks below hold the process weakly: the application and the posted work would
  // otherwise keep it alive after the list has let it go.
  std::weak_ptr<SolidWorksProcess> weak = process;
  win::ProcessSpec details;
  details.exeFileName = setup.exeFileName;
  details.onEnd = [weak](std::uint32_t) {
    if (auto p = weak.lock()) p->Ended();
  };
  process->processId_ = win::StartSimulatedProcess(std::move(details));
  win::ProcessContextScope context(process->processId_);

  win::WindowSpec window;
  window.className = setup.windowClass;
  window.title = setup.windowTitle;
  window.processId = process->processId_;
  window.procedure = MainWindowProc;
  process->mainWindow_ = win::CreateSimulatedWindow(window);

  auto app = SldWorksApp::Create();
  app->SetRevisionNumber(setup.revision);
  app->SetDateCode(setup.dateCode);
  app->SetProcess(process->processId_, process->mainWindow_);
  app->SetParty(static_cast<win::PartyId>(process->processId_));
  app->SetExecutablePath(FolderOf(setup.exeFileName));
  app->SetOnExit([weak] {
    if (auto p = weak.lock()) win::ExitSimulatedProcess(p->processId_, 0);
  });
  process->app_ = app;
  Started().push_back(process);

  // Created for a client, the application registers itself once it has finished starting.
  // Started from its program, it registers at once and loads the user's start-up add-ins when it
  // has finished starting: an add-in that asks for its application from outside then finds it.
  auto record = win::FindSimulatedProcess(process->processId_);
  if (!setup.neverRegisters) {
    const auto registerApp = [weak] {
      auto p = weak.lock();
      // The process may have ended during the delay. The cookie check prevents a second
      // registration, whose cookie would overwrite the first, so that Ended could no longer revoke
      // that one.
      if (p && p->IsRunning() && p->rotCookie_ == 0)
        p->rotCookie_ = com::RegisterActiveObject(kSldWorksClsid, p->app_);
    };
    if (start == StartedBy::Program)
      registerApp();
    else
      win::PostThreadWork(record->threadIds.front(), setup.registrationDelayMillis, registerApp);
  }
  // An end that comes before the registration prevents it: with 3000 here and a registration delay
  // of 5000, the posted registration finds the process no longer running.
  if (setup.endAfterMillis > 0) {
    win::PostThreadWork(record->threadIds.front(), setup.endAfterMillis, [weak] {
      if (auto p = weak.lock(); p && p->IsRunning()) p->Die(0);
    });
  }
  // With the default delay, a program start registers at 0 ms and loads the add-ins at 5000 ms; a
  // client start loads them within this call and registers at 5000 ms. neverRegisters does not
  // hold back the add-ins.
  if (setup.loadStartupAddIns && start == StartedBy::Program) {
    win::PostThreadWork(record->threadIds.front(), setup.registrationDelayMillis, [weak] {
      if (auto p = weak.lock(); p && p->IsRunning()) p->app_->LoadStartupAddIns();
    });
  } else if (setup.loadStartupAddIns) {
    app->LoadStartupAddIns();
  }
  return process;
}

bool SolidWorksProcess::IsRunning() const { return win::IsProcessRunning(processId_); }

void SolidWorksProcess::Hang(std::int32_t number) { app_->LoseServer(number); }

// Only the process is ended here; the registration and the application are dealt with in Ended,
// through onEnd.
void SolidWorksProcess::Die(std::uint32_t exitCode) {
  win::ExitSimulatedProcess(processId_, exitCode);
}

void SolidWorksProcess::Ended() {
  if (rotCookie_ != 0) com::RevokeActiveObject(rotCookie_);
  // Zero means not registered, which is what IsRegistered reads.
  rotCookie_ = 0;
  app_->LoseServer(server_error::kRemoteServerUnavailable);
  app_->Abandon();
}

void InstallSolidWorks(const SolidWorksSetup& setup) {
  com::RegisterClass(com::ClassRegistration{kSldWorksClsid, kSldWorksProgId, "SldWorks Application",
                                            "", setup.exeFileName});
  // The setup is captured by value, so later starts use it as it was at installation. Each
  // creation through this starter runs a new process, as a client start.
  com::RegisterLocalServerStarter(setup.exeFileName, [setup](const automation::Guid&) {
    automation::ObjectRef app = SolidWorksProcess::Start(setup)->App();
    return app;
  });
  win::RegisterProgram(setup.exeFileName, [setup](const win::ShellLaunch&) {
    return SolidWorksProcess::Start(setup, StartedBy::Program)->ProcessId();
  });
}

std::vector<std::shared_ptr<SolidWorksProcess>> SolidWorksProcesses() { return Started(); }

void ResetSolidWorks() {
  std::vector<std::shared_ptr<SolidWorksProcess>> gone;
  // The list is emptied first, so code that runs while the processes end finds none of them there.
  // `gone` still owns them, which lets the weak pointers in their callbacks resolve.
  gone.swap(Started());
  for (const auto& p : gone) {
    if (p->IsRunning())
      p->Die(0);
    else
      p->App()->Abandon();
  }
  // The lost-server rules of the ended applications name them by address, which a later object
  // may get.
  ClearInjectedFailures();
}

}  // namespace platform::sldworks
