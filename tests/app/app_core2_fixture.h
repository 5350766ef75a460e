#pragma once
// The application core with doubles of its neighbours as the connection step, the notices, the
// add-in lists and the rules ask them: the connection object (AppConnectionDouble), the session
// object (AppSessionDouble), the run-time lists and file-type helpers, and Norvane's file types.
// The module state of the rules, the registry reader and the definitions store start empty.
#include <string>

#include "app/app_fixture.h"
#include "app/mdlAppMainFuncs.h"
#include "app/mdlAppMainFuncs_state.h"
#include "definitions/mdlAppDefs_state.h"
#include "nrv/NrvLayerHooks.h"
#include "platform/automation/Strings.h"
#include "support/app_neighbour_doubles.h"
#include "support/app_session_double.h"

namespace nrvtest {

class AppCoreTest : public AppTest {
 protected:
  AppCoreTest() {
    ResetCore();
    nrvsw::TheAppNeighbours().NewSldWorks4EDM = [this] {
      auto session = std::make_shared<AppSessionDouble>(journal);
      session->addInSession = nrvsw::detail::AppGlobals().CAD_IsAddInSession;
      sessions.push_back(session);
      return session;
    };
    lists.Install();
    // Norvane's file type of a CAD extension, as the record functions build it.
    nrvsw::TheNrvRecordFuncs().NrvGetFileTypeByExtension =
        [](const std::string& extension, bool family, bool configuration, bool library) {
          const std::string e = platform::automation::UCase(extension);
          if (e != "SLDPRT" && e != "SLDASM" && e != "SLDDRW") return std::string();
          return (library ? "STD" : "") + e + (family ? "FAM" : configuration ? "CONFIG" : "");
        };
  }
  ~AppCoreTest() override { ResetCore(); }

  static void ResetCore() {
    nrvsw::detail::AppMainFuncs() = nrvsw::detail::AppMainFuncsState();
    nrvsw::detail::DefsStore() = nrvsw::detail::DefsStoreState();
    nrvsw::TheNrvRecordFuncs() = nrvsw::NrvRecordHooks();
    nrvsw::DiagnosticLogFuncNames.clear();
    nrvsw::RegistryAccess = nullptr;
    nrvsw::RegClassesRoot = nullptr;
    nrvsw::RegLocalMachine = nullptr;
    nrvsw::RegCurrentUser = nullptr;
  }

  // Starts the library; its connection object and session object as their doubles.
  void StartLibrary() { nrvsw::ThisApp->Start(); }
  AppConnectionDouble& Connection() { return *connections.back(); }
  AppSessionDouble& AppSession() { return static_cast<AppSessionDouble&>(*nrvsw::gSldWorks4EDM); }

  // Session definitions with these [Session] lines, read from Norvane's template folder.
  void PutSessionDefinitions(const std::string& lines) {
    constexpr const char* kIni = "C:\\Norvane\\Templates\\NrvSW.ini";
    workspace_.MakeFolders("C:\\Norvane\\Templates");
    workspace_.WriteFile(kIni,
                         "<NORVANE-SOLIDWORKS-Defs Version=2.1 Date='20260105' Time='090000'>\r\n"
                         "[Session]\r\n" + lines);
    Connection().transferDataFile = kIni;
  }

  RunTimeListsDouble lists;
};

}  // namespace nrvtest
