#pragma once
// The Norvane-side session object with SolidWorks on the simulated machine: SolidWorks installed
// (its class and its program file), the test add-in loaded at every start of it, the connection
// object naming the program as "ExeFileName", the texts of the session opener and the viewer,
// and the virtual clock.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NrvSldWorks/nrvsldworks_fixture.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/RunningObjects.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/Registry.h"
#include "session/clsSldWorks4EDM.h"
#include "session/mdlswSession.h"

namespace nrvtest {

class SessionOpenTest : public NrvSldWorksTest {
 protected:
  static constexpr platform::automation::Guid kTestAddInClsid =
      platform::automation::Guid::Literal("{EEE1FB51-D022-47CF-AD50-57245447EFE9}");
  static constexpr const char* kTestAddInLibrary = "C:\\Program Files\\TestAddIn\\TestAddIn.dll";
  static constexpr const char* kAccessKey = "K-7f3e";

  SessionOpenTest() {
    ResetWorld();
    platform::com::MapLibraryToHost(kTestAddInLibrary, NRV_TEST_ADDIN_LIBRARY);
    InstallSolidWorks();
    // The test runs as the Norvane client, a process of its own beside SolidWorks.
    platform::win::ProcessSpec norvane;
    norvane.exeFileName = "C:\\Norvane\\bin\\norvane.exe";
    inNorvane_.emplace(platform::win::StartSimulatedProcess(norvane));
    nrvsw::AppInitTexts();
    nrvsw::AppSetText(353, "SolidWorks konnte nicht gestartet werden.");
    nrvsw::AppSetText(354, "Kein laufendes SolidWorks gefunden.");
    nrvsw::AppSetText(630, "Es läuft kein SolidWorks.");
    nrvsw::AppSetText(631, "Es läuft mehr als ein SolidWorks.");
    nrvsw::gAccessKey = kAccessKey;
    HandOverConnection().config["ExeFileName"] = platform::automation::Variant(setup.exeFileName);
    nrvsw::gSldWorks4EDM = session;
  }
  ~SessionOpenTest() override {
    session.reset();
    nrvsw::gSldWorks4EDM.reset();  // the end steps talk to SolidWorks while it still runs
    ResetWorld();
    inNorvane_.reset();
    platform::win::Registry::Machine().Clear();
    platform::com::ClearLibraryMappings();
  }

  static void ResetWorld() {
    platform::sldworks::ResetSolidWorks();
    platform::com::ClearLocalServerStarters();
    platform::com::ResetRunningObjects();
    platform::win::ResetMessageLoop();
    platform::win::ResetShell();
  }

  // SolidWorks with the test add-in among its start-up add-ins.
  void InstallSolidWorks() {
    platform::sldworks::RegisterSolidWorksAddIn(
        {kTestAddInClsid, "TestAddIn.SwAddIn", kTestAddInLibrary, "Test add-in", "", true});
    platform::sldworks::InstallSolidWorks(setup);
  }

  // A SolidWorks that runs already: started and, unless told otherwise, registered.
  std::shared_ptr<platform::sldworks::SolidWorksProcess> RunningSolidWorks(bool registered = true) {
    auto process = platform::sldworks::SolidWorksProcess::Start(setup);
    while (registered && !process->IsRegistered()) platform::win::ProcessPendingMessages();
    return process;
  }

  std::int64_t Now() { return runtime_.Clock().TickMillis(); }

  // The test add-in's journal in the SolidWorks whose application the session holds.
  std::vector<std::string> AddInJournal() {
    const auto app = nrvsw::SW_GetSession();
    if (!app) return {};
    const auto callbacks =
        platform::automation::CallMethod(app, "GetAddInObject", kTestAddInClsid.ToString())
            .AsObject();
    if (!callbacks) return {};
    std::vector<std::string> lines;
    std::string text =
        platform::automation::CStr(platform::automation::GetProperty(callbacks, "Journal"));
    for (std::size_t at = 0; (at = text.find('\n')) != std::string::npos; text.erase(0, at + 1)) {
      lines.push_back(text.substr(0, at));
    }
    return lines;
  }

  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : user_.Shown()) texts.push_back(box.text);
    return texts;
  }

  bool SessionValue(const char* name) {
    return platform::automation::CBool(nrvsw::SW_GetSessionValue(name));
  }

  platform::sldworks::SolidWorksSetup setup;
  std::optional<platform::win::ProcessContextScope> inNorvane_;
  std::shared_ptr<nrvsw::clsSldWorks4EDM> session = nrvsw::clsSldWorks4EDM::New();
};

}  // namespace nrvtest
