#pragma once
// The toolbars' world: the GUI definitions of tests/fixtures/definitions/ToolBars.mnu in the
// definitions store, a session whose SolidWorks is the stand-in seen through a recorder of the
// calls made to it, the bitmap files the definitions name, and a log to read.
#include <memory>
#include <string>
#include <vector>

#include "definitions/defs_fixture.h"
#include "foundation/mdlAppLogHandler.h"
#include "gui/mdlswToolBars.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/sldworks/SldWorksApp.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"
#include "session/mdlswEnums_state.h"

namespace nrvtest {

// SolidWorks as the toolbars reach it: every call passed on, and written down as
// "Member(arg, arg, ...)".
class RecordingCadApp : public platform::automation::Dispatch {
 public:
  explicit RecordingCadApp(platform::automation::ObjectRef app) : app_(std::move(app)) {}
  std::vector<std::string> calls;

  platform::automation::Variant Invoke(std::string_view name, platform::automation::InvokeKind kind,
                                       platform::automation::Args& args) override {
    std::string call = std::string(name) + "(";
    for (std::size_t i = 0; i < args.size(); ++i)
      call += (i ? ", " : "") + platform::automation::CStr(args[i]);
    calls.push_back(call + ")");
    return app_->Invoke(name, kind, args);
  }

 private:
  platform::automation::ObjectRef app_;
};

class ToolBarSessionDouble : public nrvsw::clsISldWorks4EDM {
 public:
  platform::automation::ObjectRef cadApp;
  std::string revision = "17.0.0";
  std::int32_t cookie = 5;
  bool shutDown = false;

  platform::automation::ObjectRef Session() override { return cadApp; }
  std::string RevisionNumber() override { return revision; }
  std::int32_t SessionCookie() override { return cookie; }
  bool ShutDown() override { return shutDown; }
  bool IsAddInSession() override { return true; }
};

class ToolBarsTest : public DefsTest {
 protected:
  static constexpr const char* kLog = "C:\\Logs\\toolbars.txt";
  static constexpr std::int32_t kLogAll = nrvsw::NrvLogProcEntry | nrvsw::NrvLogProcExit |
                                          nrvsw::NrvLogHiddenMsg | nrvsw::NrvLogRaiseEvent;

  ToolBarsTest() {
    ResetToolBars();
    PutFixture("NrvSW.ini", kIni);
    PutFixture("ToolBars.mnu", kMnu);
    workspace_.MakeFolders("C:\\Norvane\\Bitmaps");
    workspace_.WriteFile("C:\\Norvane\\Bitmaps\\klein.bmp", "BM");
    workspace_.WriteFile("C:\\Norvane\\Bitmaps\\gross.bmp", "BM");
    workspace_.MakeFolders("C:\\Logs");
    nrvsw::App_SetLogMode(kLogAll);
    OpenLog(kLog);
    session_->cadApp = cad_;
    nrvsw::gSldWorks4EDM = session_;
  }
  ~ToolBarsTest() override {
    ResetToolBars();
    platform::sldworks::ResetSolidWorks();
  }

  static void ResetToolBars() {
    nrvsw::ResetToolBarsState();
    nrvsw::detail::ResetEnums();
  }

  // A SolidWorks without toolbars, and the toolbars' state back at its load state.
  void StartOver(const std::string& revision) {
    ResetToolBars();
    app_ = platform::sldworks::SldWorksApp::Create();
    cad_ = std::make_shared<RecordingCadApp>(app_);
    session_->cadApp = cad_;
    session_->revision = revision;
  }

  const platform::sldworks::AppGui& Gui() const { return app_->Gui(); }
  // The toolbar of that title; fails the test when there is none.
  const platform::sldworks::AppToolbar& ToolBar(const std::string& title) const {
    for (const auto& toolbar : Gui().Toolbars()) {
      if (toolbar.title == title) return toolbar;
    }
    ADD_FAILURE() << "no toolbar " << title;
    static const platform::sldworks::AppToolbar none;
    return none;
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& toolbar : Gui().Toolbars()) titles.push_back(toolbar.title);
    return titles;
  }
  // The calls made to SolidWorks whose member starts with `prefix`.
  std::vector<std::string> Calls(const std::string& prefix = {}) const {
    std::vector<std::string> calls;
    for (const auto& call : cad_->calls) {
      if (call.rfind(prefix, 0) == 0) calls.push_back(call);
    }
    return calls;
  }
  // A procedure's entry or exit line as the log writes it.
  static std::string Entry(const std::string& proc, const std::string& fields) {
    return Fields({"mdlswToolBars." + proc + "[begin ->]", fields});
  }
  static std::string Exit(const std::string& proc, const std::string& fields) {
    return Fields({"mdlswToolBars." + proc + "[done <--]", fields});
  }
  std::string Log() const { return FileText(kLog); }
  bool Logged(const std::string& text) const { return Log().find(text) != std::string::npos; }

  std::shared_ptr<platform::sldworks::SldWorksApp> app_ = platform::sldworks::SldWorksApp::Create();
  std::shared_ptr<RecordingCadApp> cad_ = std::make_shared<RecordingCadApp>(app_);
  std::shared_ptr<ToolBarSessionDouble> session_ = std::make_shared<ToolBarSessionDouble>();
};

}  // namespace nrvtest
