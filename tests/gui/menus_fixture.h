#pragma once
// The menu builders in the add-in library: the GUI definitions of fixtures/definitions/Menus.mnu
// read through the definitions store, the named run-time lists empty, both kinds' built marks
// clear, a session whose CAD application is SolidWorks' stand-in (its revision a setting), and a
// log file whose lines a test reads by module and procedure.
#include <memory>
#include <string>
#include <vector>

#include "definitions/defs_fixture.h"
#include "gui/mdlswPopUpMenus.h"
#include "gui/mdlswPullDownMenus.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/SldWorksApp.h"
#include "session/mdlswEnums_state.h"
#include "support/session_double.h"

namespace nrvtest {

// The session as the builders ask it: its CAD application, revision, cookie and shut-down flag.
class MenuSessionDouble : public SessionDouble {
 public:
  using SessionDouble::SessionDouble;
  std::string revision = "17.0.0";
  std::int32_t cookie = 7;
  bool shutDown = false;
  std::string RevisionNumber() override { return revision; }
  std::int32_t SessionCookie() override { return cookie; }
  bool ShutDown() override { return shutDown; }
};

class MenusTest : public DefsTest {
 protected:
  static constexpr const char* kLog = "C:\\Logs\\menus.txt";
  static constexpr std::int32_t kEntryExitAndEvents = 8 | 16 | 256;

  MenusTest()
      : app(platform::sldworks::SldWorksApp::Create()),
        session(std::make_shared<MenuSessionDouble>(std::make_shared<std::vector<std::string>>())) {
    Reset();
    PutFixture("NrvSW.ini", kIni);
    PutFixture("Menus.mnu", kMnu);
    nrvsw::ThisApp->SetCAD_IsAddInSession(true);
    session->cadApp = app;
    nrvsw::gSldWorks4EDM = session;
    workspace_.MakeFolders("C:\\Logs");
    OpenLog(kLog);
    nrvsw::ThisApp->SetLogMode(kEntryExitAndEvents | 32);
  }
  ~MenusTest() override {
    Reset();
    platform::sldworks::ClearInjectedFailures();
  }
  static void Reset() {
    nrvsw::detail::ResetEnums();
    nrvsw::SW_ClearPullDownMenusBuilt();
    nrvsw::SW_ClearPopUpMenusBuilt();
  }

  // The messages of the log lines written under "module.proc" (entry and exit lines carry their
  // marker after the procedure name).
  std::vector<std::string> Logged(const std::string& field) const {
    std::vector<std::string> messages;
    const std::string log = FileText(kLog);
    const std::string marker = kSep + field + kSep;
    for (auto at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
      const std::size_t start = at + marker.size();
      messages.push_back(log.substr(start, log.find("\r\n", start) - start));
    }
    return messages;
  }

  const platform::sldworks::AppGui& Gui() const { return app->Gui(); }

  std::shared_ptr<platform::sldworks::SldWorksApp> app;
  std::shared_ptr<MenuSessionDouble> session;
};

}  // namespace nrvtest
