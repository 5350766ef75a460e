#pragma once
// Part of a test's small world: the application core's neighbours as the connection step, the
// notices, the add-in lists and the rules ask them. The session object is an AppSessionDouble,
// the run-time lists and file-type helpers are RunTimeListsDouble, and Norvane's file type of a
// CAD extension is built as the record functions build it. The module state of the rules, the
// registry reader and the definitions store start empty. Needs the application object and the
// machine.
#include <string>

#include "app/mdlAppMainFuncs.h"
#include "app/mdlAppMainFuncs_state.h"
#include "definitions/mdlAppDefs_state.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Strings.h"
#include "support/app_neighbour_doubles.h"
#include "support/app_session_double.h"
#include "support/restore_on_exit.h"
#include "support/temp_workspace.h"
#include "support/world/app_object.h"

namespace nrvtest::world {

class AppCore {
 public:
  AppCore(AppObject& app, TempWorkspace& workspace)
      : restoreSeams_(nrvsw::TheNrvRecordFuncs(), nrvsw::TheAppSeams()),
        coreApp_(app),
        coreWorkspace_(workspace) {
    ResetCore();
    nrvsw::TheNrvRecordFuncs() = nrvsw::NrvRecordSeams();  // put back by restoreSeams_
    nrvsw::TheAppSeams().NewSldWorks4EDM = [&app] {
      auto session = std::make_shared<AppSessionDouble>(app.journal);
      session->addInSession = nrvsw::detail::AppGlobals().CAD_IsAddInSession;
      app.sessions.push_back(session);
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
  ~AppCore() { ResetCore(); }
  AppCore(const AppCore&) = delete;
  AppCore& operator=(const AppCore&) = delete;

  static void ResetCore() {
    nrvsw::detail::AppMainFuncs() = nrvsw::detail::AppMainFuncsState();
    nrvsw::detail::DefsStore() = nrvsw::detail::DefsStoreState();
    nrvsw::DiagnosticLogFuncNames.clear();
    nrvsw::RegistryAccess = nullptr;
    nrvsw::RegClassesRoot = nullptr;
    nrvsw::RegLocalMachine = nullptr;
    nrvsw::RegCurrentUser = nullptr;
  }

  // Starts the library; its connection object and session object as their doubles.
  static void StartLibrary() { nrvsw::ThisApp->Start(); }
  AppConnectionDouble& Connection() { return *coreApp_.connections.back(); }
  static AppSessionDouble& AppSession() {
    return static_cast<AppSessionDouble&>(*nrvsw::gSldWorks4EDM);
  }

  // Session definitions with these [Session] lines, read from Norvane's template folder.
  void PutSessionDefinitions(const std::string& lines) {
    constexpr const char* kIni = "C:\\Norvane\\Templates\\NrvSW.ini";
    coreWorkspace_.MakeFolders("C:\\Norvane\\Templates");
    coreWorkspace_.WriteFile(
        kIni,
        "<NORVANE-SOLIDWORKS-Defs Version=2.1 Date='20260105' Time='090000'>\r\n"
        "[Session]\r\n" +
            lines);
    Connection().transferDataFile = kIni;
  }

 private:
  RestoreOnExit restoreSeams_;
  AppObject& coreApp_;
  TempWorkspace& coreWorkspace_;

 public:
  RunTimeListsDouble lists;
};

}  // namespace nrvtest::world
