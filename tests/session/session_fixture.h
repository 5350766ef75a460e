#pragma once
// The session module and the real session object of the add-in library, with the application
// object, a log file to read, doubles in the slots of later subsystems and the machine's windows,
// processes and SolidWorks back at their start.
#include <algorithm>
#include <memory>
#include <string>

#include "app/AppSeams.h"
#include "foundation/library_fixture.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"
#include "session/SessionFunctionSeams.h"
#include "session/clsSldWorks4EDM.h"
#include "session/mdlswSession.h"
#include "session/mdlswSession_state.h"
#include "support/restore_on_exit.h"
#include "support/session_object_doubles.h"

namespace nrvtest {

class SessionTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::TheSessionFunctionSeams(), nrvsw::TheAppSeams()};
  static constexpr const char* kLog = "C:\\Logs\\session.txt";

  SessionTest() {
    ResetMachine();
    nrvsw::TheAppSeams().NewSwOleMessageHandler = [] {
      return std::make_shared<platform::automation::Dispatch>();
    };
    nrvsw::ThisApp = std::make_shared<nrvsw::clsApp>();
    workspace_.MakeFolders("C:\\Logs");
    nrvsw::App_SetLogMode(NrvLogModeAll);
    OpenLog(kLog);
  }
  ~SessionTest() override {
    nrvsw::gSldWorks4EDM.reset();
    ResetLibraryState();
    ResetMachine();
  }

  static void ResetMachine() {
    platform::sldworks::ResetSolidWorks();
    platform::win::ResetWindows();
    platform::win::ResetProcesses();
    nrvsw::detail::Session() = nrvsw::detail::SessionState();
  }

  // The real session object, held as the application core holds it.
  nrvsw::clsSldWorks4EDM& NewSession() {
    auto session = nrvsw::clsSldWorks4EDM::New();
    nrvsw::gSldWorks4EDM = session;
    return *session;
  }

  std::string Log() const { return FileText(kLog); }
  // How often the log holds `text`.
  std::size_t LogCount(const std::string& text) const {
    const std::string log = Log();
    std::size_t count = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

  // Entry, exit, hidden and event lines.
  static constexpr std::int32_t NrvLogModeAll = 8 | 16 | 32 | 256;
  Journal journal = std::make_shared<std::vector<std::string>>();
};

}  // namespace nrvtest
