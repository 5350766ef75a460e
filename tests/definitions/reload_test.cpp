// Reloading the definitions: read again, log mode applied, passed on to the other library.
#include <gtest/gtest.h>

#include "definitions/defs_fixture.h"

namespace {

using namespace nrvsw;
using nrvtest::Show;
using platform::automation::Variant;

// Every test starts with current definition files on disk and a session double that records the
// calls made to the add-in. Calls in the other direction are recorded by the connection double of
// the fixture.
class ReloadTest : public nrvtest::DefsTest {
 protected:
  ReloadTest() {
    PutCurrentFiles();
    session_ = std::make_shared<nrvtest::DefsSessionDouble>();
    gSldWorks4EDM = session_;
  }
  bool Reload(bool blockForwarding) {
    return platform::automation::CBool(ThisApp->ReloadIniDefs(blockForwarding));
  }
  std::shared_ptr<nrvtest::DefsSessionDouble> session_;
};

TEST_F(ReloadTest, AddInReloadsAppliesItsLogModeAndCallsTheNorvaneSideLibrary) {
  // This has to be set before the reload, because it decides which log mode applies and which side
  // is called afterwards.
  ThisApp->SetCAD_IsAddInSession(true);
  EXPECT_TRUE(Reload(false));
  // The library's own mode gets LogModeWriteFile on top, while the tracer of the connection
  // receives the plain value.
  EXPECT_EQ(App_GetLogMode(), 7 + LogModeWriteFile);
  EXPECT_EQ(connection_->tracerMode, 7);
  ASSERT_EQ(connection_->oxaCalls.size(), 1u);
  const auto& call = connection_->oxaCalls[0];
  EXPECT_EQ(call.progId, "NrvOxa.SolidWorks");
  EXPECT_EQ(call.function, "ReloadIniDefs");
  // The True is the blockForwarding argument of the other library's reload, which keeps it from
  // passing the reload back.
  EXPECT_EQ(Show(call.args), "(True)");
  EXPECT_EQ(call.context, NrvEngDoc);
  EXPECT_FALSE(call.inContext);
  EXPECT_EQ(call.returnMode, NrvCbCallReturn);
  EXPECT_TRUE(session_->callbacks.empty());
  // The flag has to be cleared at the end, or the next reload would be refused as a recursive one.
  EXPECT_FALSE(detail::DefsStore().IsRecursiveCall);
}

TEST_F(ReloadTest, EntryAndExitLines) {
  // The file needs a log mode of its own, since the one it holds replaces the mode set by the
  // test.
  PutLines(kIni, {"<NORVANE-SOLIDWORKS-Defs Version=2.1>", "[Session]", "SW_LogMode = 24"});
  App_SetLogMode(NrvLogProcEntry + NrvLogProcExit);
  EXPECT_TRUE(Reload(true));
  std::vector<std::string> messages;
  for (const auto& kept : detail::LogHandler().LogBuffer) {
    const auto at = kept.line.find("mdlAppDefs.AppReloadIniDefs[");
    if (at != std::string::npos) {
      messages.push_back(kept.line.substr(kept.line.find(nrvtest::kSep, at) + 1));
    }
  }
  const std::string sep = nrvtest::kSep;
  // Success is False on entry and True on exit.
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "IsRecursiveCall=False" + sep + "BlockForwarding=True" + sep + "Success=False",
                "IsRecursiveCall=False" + sep + "BlockForwarding=True" + sep + "Success=True"}));
}

TEST_F(ReloadTest, NorvaneSideReloadUsesItsOwnModeAndTheAddInsGuiFunction95) {
  connection_->oxaAddIn = true;
  // Starts as true, so the false expected below proves both that the callback ran and that the
  // inner reload was refused.
  bool inner = true;
  session_->onCallback = [&] {
    bool block = true;
    inner = AppReloadIniDefs(block);  // a reload passed back while this one runs
  };
  EXPECT_TRUE(Reload(false));
  EXPECT_FALSE(inner);
  EXPECT_EQ(connection_->tracerMode, 3);
  ASSERT_EQ(session_->callbacks.size(), 1u);
  EXPECT_EQ(session_->callbacks[0].addIn, "NrvSWAddIn");
  EXPECT_EQ(session_->callbacks[0].function, "MenuItem95");
  // The callback carries no arguments and so cannot ask the add-in to block forwarding. A reload
  // that comes back is stopped by IsRecursiveCall instead.
  EXPECT_EQ(session_->callbacks[0].args, "");
  EXPECT_TRUE(connection_->oxaCalls.empty());
}

TEST_F(ReloadTest, AnswerSaysWhetherAnythingWasReadOrReached) {
  // Blocked forwarding: reloaded, nobody else called.
  EXPECT_TRUE(Reload(true));
  EXPECT_TRUE(session_->callbacks.empty());

  // Nothing to read, and the session did not ask the add-in (-2); any other answer, the GUI
  // function's 0 included, counts as reached.
  connection_->transferDataFile.clear();
  session_->result = -2;
  EXPECT_FALSE(Reload(false));
  // With forwarding blocked the session is not asked at all, so nothing is read and nobody is
  // reached.
  EXPECT_FALSE(Reload(true));
  for (const std::int32_t answer : {0, 1, -1}) {
    session_->result = answer;
    EXPECT_TRUE(Reload(false)) << answer;
  }

  // Without the connection object nothing happens.
  gNRV4CAD3D.reset();
  // The loop above has filled the list, so it must be emptied before the next check means
  // anything.
  session_->callbacks.clear();
  EXPECT_FALSE(Reload(false));
  EXPECT_TRUE(session_->callbacks.empty());
  EXPECT_FALSE(detail::DefsStore().IsRecursiveCall);
}

TEST_F(ReloadTest, DefinitionsWithoutTheLogModeItemSetTheLogModeToZero) {
  // A mode other than 0 beforehand shows that a missing item resets the mode instead of leaving it
  // as it was.
  App_SetLogMode(127);
  PutLines(kIni, {"<NORVANE-SOLIDWORKS-Defs Version=2.1 >", "[Session]", "Other = 1"});
  EXPECT_TRUE(Reload(true));
  // LogModeWriteFile is not added to a mode of 0, unlike the 7 in the add-in test.
  EXPECT_EQ(App_GetLogMode(), 0);
  EXPECT_EQ(connection_->tracerMode, 0);
}

}  // namespace
