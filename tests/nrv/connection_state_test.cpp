// The connection variables by name, the two initialisations, the reset of a finished connection
// and Norvane's shut-down notice.
#include <gtest/gtest.h>

#include "nrv/nrv_fixture.h"
#include "platform/automation/Convert.h"
#include "platform/norvane/ScriptedNorvane.h"
#include "support/error_of.h"

namespace nrvtest {
namespace {

using nrvsw::GetConnVar;
using nrvsw::SetConnVar;
using platform::automation::Variant;

// The fixture adds nothing to NrvLayerTest and only gives these tests a suite name of their own.
// What they check lives in one shared store, reached by name through GetConnVar and SetConnVar,
// through the connection object's methods, or directly through NrvState(), so a value written one
// way can be read back another way.
class ConnectionStateTest : public NrvLayerTest {};

TEST_F(ConnectionStateTest, NamesAreExactAndReadOnlyNamesIgnoreWrites) {
  Connection();
  EXPECT_TRUE(GetConnVar("hWnd").IsEmpty());  // the store's name is "hwnd"
  EXPECT_TRUE(GetConnVar("NoSuchName").IsEmpty());
  EXPECT_EQ(GetConnVar("SysTopic").AsString(), "System");
  // A known name whose value is still unset answers with a typed zero, false or empty text, which
  // is how it differs from the Empty variant of an unknown name.
  EXPECT_EQ(GetConnVar("hwnd").AsLong(), 0);
  EXPECT_EQ(GetConnVar("IsShutDown").AsBool(), false);
  EXPECT_EQ(GetConnVar("Version").AsString(), "");

  // The values have types that would fit their variables, so the unchanged reads below come from
  // the name being read-only and not from a failed conversion. The unknown name must be ignored
  // without an error as well.
  SetConnVar("Version", Variant("9.9"));
  SetConnVar("ConnectType", Variant(2));
  SetConnVar("IsShutDown", Variant(true));
  SetConnVar("SysTopic", Variant("Other"));
  SetConnVar("NoSuchName", Variant(1));
  EXPECT_EQ(GetConnVar("Version").AsString(), "");
  EXPECT_EQ(GetConnVar("ConnectType").AsLong(), 0);
  EXPECT_FALSE(GetConnVar("IsShutDown").AsBool());
  EXPECT_EQ(GetConnVar("SysTopic").AsString(), "System");

  SetConnVar("OXA_NoneCbPrepVar", Variant("abc"));
  EXPECT_EQ(GetConnVar("OXA_NoneCbPrepVar").AsString(), "abc");
  // A text is converted to the variable's number type on writing: "17" reads back as the number
  // 17, while "abc" cannot be converted and raises error 13, type mismatch.
  SetConnVar("SysChannel", Variant("17"));
  EXPECT_EQ(GetConnVar("SysChannel").AsLong(), 17);
  EXPECT_EQ(ErrorOf([] { SetConnVar("SysChannel", Variant("abc")); }), 13);
}

TEST_F(ConnectionStateTest, WindowProcessAndThreadAreKeptFromTheFirstWriteUntilAReset) {
  auto& nrv = Connection();
  nrv.SetProcessID(1234);
  nrv.SetProcessID(4711);
  nrv.SethWnd(55);
  nrv.SethWnd(66);
  EXPECT_EQ(nrv.ProcessID(), 1234);
  EXPECT_EQ(nrv.hwnd(), 55);
  // The reset clears the stored process ID, so the same 4711 that was ignored after 1234 is now
  // accepted as a first write.
  nrvsw::NrvResetGlobals();
  nrv.SetProcessID(4711);
  EXPECT_EQ(nrv.ProcessID(), 4711);
}

TEST_F(ConnectionStateTest, CallbackObjectIsStoredAndReleasedThroughCb) {
  auto norvane = platform::norvane::ScriptedNorvane::New();
  auto callback = norvane->NewCallback();
  SetConnVar("Cb", Variant(platform::automation::ObjectRef(callback)));
  EXPECT_EQ(GetConnVar("Cb").AsObject(), callback);
  SetConnVar("Cb", Variant::Nothing());
  EXPECT_TRUE(GetConnVar("Cb").IsNothing());
  // A count of 1 means the local pointer is the last owner, so writing Nothing really dropped the
  // store's reference.
  EXPECT_EQ(callback.use_count(), 1);
  EXPECT_EQ(ErrorOf([] { SetConnVar("Cb", Variant("text")); }), 13);
}

TEST_F(ConnectionStateTest, FirstObjectInitialisesBothSetsAndASecondOneKeepsTheConnection) {
  auto& first = Connection();
  EXPECT_EQ(first.InstanceNumber(), 1);
  // Set directly in the store because SetConnVar ignores writes to this name. The value differs
  // from the initial 0, so a second initialisation would show up as a lost connection type.
  nrvsw::detail::NrvState().locals.ConnectType = nrvsw::NrvCbConnection;
  first.SetOXARunCount(3);
  auto second = nrvsw::NRV4CAD3D::New();
  EXPECT_EQ(second->InstanceNumber(), 2);
  EXPECT_EQ(first.ConnectType(), nrvsw::NrvCbConnection);
  EXPECT_EQ(nrvsw::MyNRV(), second);
  EXPECT_EQ(first.OXARunCount(), 3);
  // Written through the first object and read through the second: both work on the same variables.
  first.SetNoneCbPrepVar("17");
  EXPECT_EQ(second->NoneCbPrepVar(), "17");
  // Finish takes the second object out of the instance count, which goes from 2 back to 1.
  second->Finish();
  second.reset();
  EXPECT_EQ(nrvsw::detail::NrvState().globals.NrvInitCounter, 1);
}

TEST_F(ConnectionStateTest, InitialisationListsEveryVariableBeforeAndAfter) {
  Connection();
  Listen();
  nrvsw::App_SetLogMode(nrvsw::NrvLogCalls | nrvsw::LogModeWriteFile);  // keeps tracer lines
  nrvsw::NRV_SetLogMode(nrvsw::NrvLogAnyMsg | nrvsw::NrvLogRaiseEvent);
  // Values other than the initial ones make the listing before the initialisation differ from the
  // one after it.
  nrvsw::detail::NrvState().globals.NrvIsDebug = true;
  nrvsw::detail::NrvState().globals.CAD_ID = "SW";
  nrvsw::NrvInitializeGlobals();
  EXPECT_TRUE(
      AppLogHas("NrvInitCounter=1|NrvIsDebug=True|NrvMainVersion=0|NrvXVersion=0"
                "|NrvWorkPath=|NrvIcon=|CAD_ID=SW|NrvOxaAppProgID=|"
                "TxNrvOffset=0"));
  EXPECT_TRUE(AppLogHas("NrvInitCounter=0|NrvIsDebug=False|NrvMainVersion=0"));
  EXPECT_FALSE(AppLogHas("TxNrvOffset=0|"));  // the last line break is cut off

  nrvsw::SetConnVar("OXA_RunCount", Variant(4));
  nrvsw::NrvInitializeLocals();
  EXPECT_TRUE(AppLogHas("MyNRV=[Object]|Cb=[Nothing]|WndTitle=|hWnd=0"));
  EXPECT_TRUE(AppLogHas("MyNRV=[Nothing]|Cb=[Nothing]"));
  EXPECT_EQ(GetConnVar("OXA_RunCount").AsLong(), 4);
  EXPECT_EQ(nrvsw::detail::NrvState().globals.CAD_ID, "");
  // The two initialisations cleared the current object and the instance count although the
  // fixture's connection still exists, so both are put back by hand.
  nrvsw::SetMyNRV(connection);
  nrvsw::detail::NrvState().globals.NrvInitCounter = 1;
}

TEST_F(ConnectionStateTest, ShutDownClosesTheConnectionUnlessInsideNorvane) {
  auto& nrv = Connection();
  nrv.SetIsOxaAddIn(true);
  nrv.OnShutDown();
  EXPECT_TRUE(nrv.IsShutDown());
  EXPECT_TRUE(layer.disconnects.empty());
  // The reset also clears the add-in mark, not just the shut-down flag: the next OnShutDown
  // disconnects without any call that sets the mark to false.
  nrvsw::NrvResetGlobals();
  EXPECT_FALSE(nrv.IsShutDown());
  nrv.OnShutDown();
  EXPECT_EQ(layer.disconnects, std::vector<std::int32_t>{nrvsw::NrvCurConnection});
}

TEST_F(ConnectionStateTest, FinishResetsTheConnectionButKeepsTextsAndCallback) {
  auto& nrv = Connection();
  auto& state = nrvsw::detail::NrvState();
  state.globals.NrvMainVersion = 5;
  state.globals.NrvOxaAppProgID = "NrvSldWorksDLL.ClsNrvSW";
  state.locals.DDEServerName = "ORX.NORVANE5.DDE";
  state.globals.TxNrvOffset = 500;
  auto norvane = platform::norvane::ScriptedNorvane::New();
  state.locals.Cb = norvane->NewCallback();
  nrv.Finish();
  EXPECT_EQ(layer.disconnects, std::vector<std::int32_t>{nrvsw::NrvCurConnection});
  EXPECT_EQ(nrv.MainVersion(), 0);
  EXPECT_EQ(nrv.OxaAppProgID(), "");
  EXPECT_EQ(state.locals.DDEServerName, "");
  EXPECT_EQ(state.globals.TxNrvOffset, 500);
  EXPECT_TRUE(state.locals.Cb != nullptr);
  EXPECT_EQ(nrvsw::MyNRV(), nullptr);
  EXPECT_EQ(nrvsw::mdlNrvLogHandler::NrvObject(), nullptr);
  EXPECT_EQ(nrvsw::mdlNrvErrorHandler::NrvObject(), nullptr);
  // Finish leaves the callback in the shared store, so the test releases it itself, or it would
  // stay there after the test.
  state.locals.Cb.reset();
}

}  // namespace
}  // namespace nrvtest
