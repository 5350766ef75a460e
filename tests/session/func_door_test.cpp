// The door of every named function in both session kinds: dispatch, -99,
// forwarding, the diagnostic log mode, the OLE busy dialogs and the session
// opened on demand.
#include <gtest/gtest.h>

#include "session/clsSldWorks4EDM.h"
#include "session/func_calls_fixture.h"
#include "support/named_args_double.h"
#include "support/session_function_args.h"

namespace nrvtest {
namespace {

using nrvsw::SW_CallFunc;

Variant Args(std::initializer_list<Variant> values) { return List(values); }

class DoorTest : public FuncCallsTest {
 protected:
  DoorTest() {
    handler_ = std::make_shared<OleHandlerDouble>();
    session_->messageHandler = handler_;
  }
  std::shared_ptr<OleHandlerDouble> handler_;
};

TEST_F(DoorTest, DispatchByTheSessionKindAndThePlacement) {
  // In the add-in: a function of NrvSldWorks goes through Norvane's add-in call
  // with its context.
  session_->addInSession = true;
  door_->oxaAnswer = 7;
  EXPECT_EQ(SW_CallFunc("OpenDoc", Args({"C:\\a.sldprt"}), session_->cadApp, 3, true, "F", "K", 2),
            7);
  ASSERT_EQ(door_->oxaCalls.size(), 1u);
  const auto& oxa = door_->oxaCalls[0];
  EXPECT_EQ(oxa.progId, "NrvOxa.SolidWorks");
  EXPECT_EQ(oxa.function, "OpenDoc");
  EXPECT_EQ(Show(oxa.args), "(\"C:\\a.sldprt\")");
  EXPECT_EQ(oxa.context, 3);
  EXPECT_TRUE(oxa.inContext);
  EXPECT_EQ(oxa.returnMode, 2);
  // An add-in function runs here through the table; an event of group 1 answers
  // 0.
  EXPECT_EQ(SW_CallFunc("onanyevent", Variant()), 0);
  EXPECT_NE(Log().find("SW_CallFuncByStringArgs[begin ->]"), std::string::npos);
  // Names that may not run here.
  EXPECT_EQ(SW_CallFunc("EXITSWAPP", Variant()), -99);
  EXPECT_EQ(SW_CallFunc("NOSUCHFUNCTION", Variant()), -99);

  // Outside: an add-in function is handed to the add-in (not reachable here:
  // -2, not asked).
  session_->addInSession = false;
  EXPECT_EQ(SW_CallFunc("STARTPUBLISHKVXDIALOG", Args({"x"})), -2);
  EXPECT_NE(Log().find("CallbackFnName=\"STARTPUBLISHKVXDIALOG\""), std::string::npos);
  EXPECT_EQ(SW_CallFunc("ONFILESAVE", Args({"x"})), -99);
  EXPECT_EQ(door_->oxaCalls.size(), 1u);
}

TEST_F(DoorTest, LogLinesOfTheDoor) {
  session_->addInSession = true;
  SW_CallFunc("OnAnyEvent", Variant());
  EXPECT_NE(Log().find(Fields({"FnName=\"OnAnyEvent\"", "RunLevel=1", "DiagnosticLog=False\r"})),
            std::string::npos);
  EXPECT_NE(
      Log().find(Fields({"FnName=\"OnAnyEvent\"", "RunLevel=1", "ServerBusyDialogWasEnabled=True",
                         "NotRespondingDialogWasEnabled=True", "DiagnosticLog=False\r"})),
      std::string::npos);
}

TEST_F(DoorTest, DiagnosticLogModeOnlyForListedNamesAndOnlyAtTheOutermostCall) {
  session_->addInSession = true;
  // The modes as the application object stores them.
  const auto stored = [](std::int32_t mode) {
    nrvsw::ThisApp->SetLogMode(mode);
    return nrvsw::ThisApp->LogMode();
  };
  const std::int32_t diagnostic = stored(8 | 16 | 32 | 64);
  const std::int32_t old = stored(8 | 16 | 32);
  nrvsw::DiagnosticLogMode = 8 | 16 | 32 | 64;
  nrvsw::DiagnosticLogFuncNames = {"OpenDoc", "NewDoc"};
  std::vector<std::int32_t> modesInside;
  door_->onOxaCall = [&] {
    modesInside.push_back(nrvsw::ThisApp->LogMode());
    if (modesInside.size() == 1) {
      nrvsw::ThisApp->SetLogMode(old);
      SW_CallFunc("NEWDOC", Args({"x"}));  // nested: the mode stays as it is
    }
  };
  SW_CallFunc("OPENDOC", Args({"x"}));
  ASSERT_EQ(modesInside.size(), 2u);
  EXPECT_EQ(modesInside[0], diagnostic);
  EXPECT_EQ(modesInside[1], old);
  EXPECT_EQ(nrvsw::ThisApp->LogMode(), old);  // set back at the end
  EXPECT_NE(Log().find(Fields({"DiagnosticLog=True", "DiagnosticLogMode=120",
                               "OldLogMode=" + std::to_string(old)})),
            std::string::npos);
  EXPECT_NE(Log().find(Fields({"DiagnosticLog=True", "DiagnosticLogMode=120",
                               "NewLogMode=" + std::to_string(diagnostic)})),
            std::string::npos);

  // Already in the diagnostic mode by its low bits: nothing is switched, higher
  // bits stay.
  const std::int32_t higher = stored(8 | 16 | 32 | 64 | 256);
  door_->onOxaCall = nullptr;
  SW_CallFunc("opendoc", Args({"x"}));
  EXPECT_EQ(nrvsw::ThisApp->LogMode(), higher);
  // A name that is not listed: no switch, the old mode shown as 0.
  SW_CallFunc("INSERTDOC", Args({"x"}));
  EXPECT_NE(Log().find(Fields({"FnName=\"INSERTDOC\"", "RunLevel=1", "DiagnosticLog=False",
                               "DiagnosticLogMode=120", "OldLogMode=0"})),
            std::string::npos);
}

TEST_F(DoorTest, OleDialogsComeBackOnlyWhereTheOutermostCallSwitchedThemOff) {
  session_->addInSession = true;
  handler_->notResponding = false;  // already off at entry: stays off
  bool nested = false;
  door_->onOxaCall = [&] {
    EXPECT_FALSE(handler_->serverBusy);
    if (nested) return;
    nested = true;
    SW_CallFunc("NEWDOC", Args({"x"}));  // nested: no switching
  };
  SW_CallFunc("OPENDOC", Args({"x"}));
  EXPECT_EQ(handler_->calls,
            (std::vector<std::string>{"DisableServerBusyDialog", "EnableServerBusyDialog"}));
  EXPECT_TRUE(handler_->serverBusy);
  EXPECT_FALSE(handler_->notResponding);

  // A dialog that the function switched on again is left on.
  handler_->calls.clear();
  handler_->notResponding = true;
  door_->onOxaCall = [&] { handler_->serverBusy = true; };
  SW_CallFunc("OPENDOC", Args({"x"}));
  EXPECT_EQ(handler_->calls,
            (std::vector<std::string>{"DisableServerBusyDialog", "DisableNotRespondingDialog",
                                      "EnableNotRespondingDialog"}));
}

TEST_F(DoorTest, OutsideTheAddInTheOutermostCallOpensASessionAndAsksForTheInfoDialog) {
  session_->addInSession = false;
  session_->validSession = false;
  nrvsw::gSwApp = session_->cadApp;
  Definitions({"OXA_ShowFuncInfoDlg = True"});
  // The session no longer answers: released; the open is asked with the
  // application settings.
  SW_CallFunc("OPENDOC", Args({"x"}));
  EXPECT_FALSE(nrvsw::gSwApp);
  EXPECT_FALSE(session_->cadApp);
  ASSERT_FALSE(journal->empty());
  EXPECT_EQ(journal->front().rfind("OpenSession ", 0), 0u);
  EXPECT_NE(Log().find("CallbackFnName=\"MenuItem96\""), std::string::npos);
  EXPECT_NE(Log().find("CallbackFnName=\"MenuItem97\""), std::string::npos);

  // A function without SolidWorks: no session, no show request, but the hide
  // request.
  ClearJournal();
  const auto shown = Log().size();
  SW_CallFunc("ORXDIMPORTPROPS", Args({"x"}));
  EXPECT_TRUE(journal->empty());
  EXPECT_EQ(Log().find("CallbackFnName=\"MenuItem96\"", shown), std::string::npos);
  EXPECT_NE(Log().find("CallbackFnName=\"MenuItem97\"", shown), std::string::npos);
}

TEST_F(DoorTest, AnErrorInsideTheDoorBeforeTheFunctionAnsweredIsAFailure) {
  session_->addInSession = false;
  Definitions({"OXA_ShowFuncInfoDlg = maybe"});
  EXPECT_EQ(SW_CallFunc("OPENDOC", Args({"x"})), -1);
  EXPECT_NE(Log().find("SW_CallFunc(OPENDOC)"), std::string::npos);
  EXPECT_EQ(nrvsw::detail::FuncCalls().RunLevel, 0);
}

TEST_F(DoorTest, AddInSessionMemberCallFuncTakesTheBusyFormWhenTheDefinitionsAskForIt) {
  auto real = nrvsw::clsSldWorks4EDM::New();
  std::vector<std::string> busy;
  nrvsw::TheSessionFunctionSeams().BusyForm_CallFunc =
      NamedArgsDouble<BusyFormCallFuncArgs>([&](BusyFormCallFuncArgs& a) {
        busy.push_back(a.SetFnName + " " + std::to_string(a.SetEDM_Context) +
                       (a.SetEDM_IsInContext ? " True " : " False ") +
                       std::to_string(a.SetEDM_ReturnType));
        a.SetFnArgs = Args({"written back"});
        return 5;
      });
  Definitions({"ShowFuncInfoDlg = True"});
  Variant args = Args({"x"});
  EXPECT_EQ(real->CallFunc("OPENDOC", args), 5);
  EXPECT_EQ(busy, std::vector<std::string>{"OPENDOC 5 False 0"});
  // The function's by-reference results reach the caller.
  EXPECT_EQ(Show(args), "(\"written back\")");
  Definitions({});
  session_->addInSession = true;
  EXPECT_EQ(real->CallFunc("OPENDOC", Args({"x"})),
            1);  // straight through the door
  EXPECT_EQ(busy.size(), 1u);
}

}  // namespace
}  // namespace nrvtest
