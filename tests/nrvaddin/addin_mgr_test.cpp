// Norvane's calls into the add-in manager: arguments, loading add-ins by ProgID, forwarding
// functions to them, preparing values, unloading and Norvane's close.
#include "nrvaddin/addin_mgr_fixture.h"
#include "nrvaddin/clsNrvOxaAddIn.h"

namespace nrvaddintest {
namespace {

using namespace nrvsw;

// Drives the manager through its Run call the way Norvane would: an argument array goes in, its
// leading elements select an add-in and a function, and the answer comes back as a Variant. Each
// test compares that answer with the traces left elsewhere, namely the journal of the add-in
// double, the calls the scripted Norvane received, the manager's log and the module-wide ORX
// state. That state outlives a single manager object, so the fixture resets it before and after a
// test. Scripted answers and journal switches have to be set before the Run that depends on them.
constexpr std::int32_t kLoaded = 0;
constexpr std::int32_t kFailed = -1;

// Compares by value only, so these tests do not pin which integer type the manager answers with.
std::int32_t Long(const Variant& v) { return platform::automation::CLng(v); }

class OxaAddInMgrTest : public AddInMgrTest {
 protected:
  // The lookup needs an out parameter for the entry it finds; only the yes or no matters here, so
  // the entry is dropped.
  bool Loaded(const std::string& progId) {
    std::shared_ptr<clsNrvOxaAddIn> entry;
    return ORX_IsLoadedAddIn(progId, entry);
  }
  // The match is anchored at position 0, so "ConnectToNRV" and "DisconnectFromNRV" fall out and
  // the raised events stay in the order they happened.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const auto& line : addIn.lines) {
      if (line.rfind("event", 0) == 0) events.push_back(line);
    }
    return events;
  }
};

TEST_F(OxaAddInMgrTest, UnusableArgumentsAnswerNullAndLogText594) {
  // Making the manager opens the log that is counted below.
  Manager();
  ORX_SetLogMode(128);
  // Four shapes that hold no function name: an array with an empty text, a text that is not in an
  // array, an array without elements, and an array whose first element is Empty. They go through
  // RunOn, because Run would wrap them in a further array.
  const Variant unusable[] = {Variant(SafeArray::Of({Variant("")})), Variant("LOADOXAADDIN"),
                              Variant(SafeArray()), Variant(SafeArray::Of({Variant()}))};
  for (const Variant& args : unusable) EXPECT_TRUE(RunOn(Manager(), args).IsNull());
  const std::string log = Log();
  // Searching again from at + 1 counts every entry, so four rejected calls must give exactly four
  // and not merely at least one.
  std::size_t count = 0;
  for (auto at = log.find(":Text_594"); at != std::string::npos;
       at = log.find(":Text_594", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 4u);
  // A call given up early must also leave the run counter balanced.
  EXPECT_EQ(gOxaRunCount, 0);
}

TEST_F(OxaAddInMgrTest, LoadsTheKnownAddInOnceAndRefreshesItAfterwards) {
  EXPECT_EQ(Long(Run({Variant(kSwProgID), Variant("LOADOXAADDIN")})), kLoaded);
  EXPECT_EQ(addIn.made, 1);
  EXPECT_EQ(addIn.lines, std::vector<std::string>{"ConnectToNRV"});
  // Forgets the calls of the first load, so that the check for calls below can only be met by the
  // second one.
  norvane->ClearCalls();
  EXPECT_EQ(Long(Run({Variant(kSwProgID), Variant("LoadOxaAddIn")})), kLoaded);
  EXPECT_EQ(addIn.made, 1);
  EXPECT_EQ(addIn.lines.size(), 1u);       // refreshed, not connected again
  EXPECT_FALSE(norvane->Calls().empty());  // the refresh asked Norvane through the new callback

  // The collection finds a ProgID whatever its case; only the exact one is known for loading.
  EXPECT_EQ(Long(Run({Variant("nrvsldworksdll.CLSNRVSWOXAADDIN"), Variant("LOADOXAADDIN")})),
            kLoaded);
  // A refused ProgID must not leave an entry in the collection, or later calls would take it for a
  // loaded add-in.
  EXPECT_EQ(Long(Run({Variant("Other.AddIn"), Variant("LOADOXAADDIN")})), kFailed);
  EXPECT_FALSE(Loaded("Other.AddIn"));
}

// Counterpart of the previous test: the collection is still empty here, so only the exact
// comparison for loading decides, and it refuses before any object is made.
TEST_F(OxaAddInMgrTest, AProgIDInAnotherCaseIsUnknownBeforeTheAddInIsLoaded) {
  EXPECT_EQ(Long(Run({Variant("nrvsldworksdll.clsnrvswoxaaddin"), Variant("LOADOXAADDIN")})),
            kFailed);
  EXPECT_EQ(addIn.made, 0);
}

TEST_F(OxaAddInMgrTest, NamesAreComparedInUpperCaseAndAPointFirstIsNoProgID) {
  // A lone function name in lower case is still recognised; without a ProgID it answers Null and
  // loads nothing.
  EXPECT_TRUE(Run({Variant("loadoxaaddin")}).IsNull());
  EXPECT_TRUE(Run({Variant(".Func"), Variant("a")}).IsNull());  // a function without a ProgID
  EXPECT_EQ(addIn.made, 0);
  // The answer is scripted for "1+1" while the argument is " 1+1 ", so getting "2" shows that the
  // blanks are trimmed before Norvane is asked.
  norvane->AnswerPrep("1+1", "2");
  EXPECT_EQ(Run({Variant("cbprep"), Variant(" 1+1 ")}).AsString(), "2");
}

TEST_F(OxaAddInMgrTest, AForwardedFunctionLoadsItsAddInAndBecomesAnEvent) {
  // Nothing was loaded beforehand, so this call must find the ProgID despite its blanks, connect
  // the add-in and then raise the event. The 7 is the journal's eventReturn, which the double
  // writes into the last event argument.
  EXPECT_EQ(Long(Run({Variant(" " + std::string(kSwProgID) + " "), Variant("ORXDOPEN"),
                      Variant("a.sldprt"), Variant("")})),
            7);
  // Unlike the built-in names, document events compare exactly: "ORXDOPEN" became event 2, but
  // "orxdopen" goes out as custom event 8 with its name in front.
  EXPECT_EQ(
      Long(Run({Variant(kSwProgID), Variant("orxdopen"), Variant("x"), Variant(""), Variant("")})),
      7);
  EXPECT_EQ(Long(Run({Variant(kSwProgID), Variant("MyFunc"), Variant(0)})), 7);
  EXPECT_EQ(Long(Run({Variant(kSwProgID), Variant("MyFunc"), Variant::Null()})), 7);
  EXPECT_EQ(Long(Run({Variant(kSwProgID), Variant("  ")})), 0);  // no name raises nothing
  // Five calls give four events, because the blank name raises none. In the first entry the empty
  // last argument is gone, leaving ("a.sldprt").
  EXPECT_EQ(Events(), (std::vector<std::string>{
                          "event 2 (\"a.sldprt\")",
                          "event 8 \"orxdopen\" (\"x\",\"\")",  // only the last empty one goes
                          "event 8 \"MyFunc\" (0)",             // 0 is a real value
                          "event 8 \"MyFunc\" (Null)",
                      }));
}

TEST_F(OxaAddInMgrTest, FailuresAreNotAnsweredAsSuccess) {
  EXPECT_EQ(Long(Run({Variant("Other.AddIn"), Variant("ORXDNEW")})), kFailed);
  // Has to be set before the first call for this ProgID, since the double reads it while
  // connecting. It then answers True but leaves gNRV4CAD3D null, so the manager may not rely on
  // the answer alone.
  addIn.takesConnection = false;  // the add-in leaves no application connection
  EXPECT_EQ(Long(Run({Variant(kSwProgID), Variant("ORXDNEW")})), kFailed);
  EXPECT_TRUE(Events().empty());
}

TEST_F(OxaAddInMgrTest, AnAddInWhoseConnectionFailsIsNeitherCreatedNorKept) {
  // Replaces the fixture's "5" before the first Run makes the manager, so no connection can be
  // established.
  norvane->AnswerPrep("$_NRVHVER", "");  // the callback object proves no Norvane
  // Answers the message box of the failed connection with Cancel.
  platform::ui::MessageBoxScript cancel({platform::ui::answer::kCancel});
  EXPECT_EQ(Long(Run({Variant(kSwProgID), Variant("LOADOXAADDIN")})), kFailed);
  // A count of 0 shows that the connection is tested before the add-in object is created.
  EXPECT_EQ(addIn.made, 0);
  EXPECT_FALSE(Loaded(kSwProgID));
}

TEST_F(OxaAddInMgrTest, CbPrepEvaluatesAndSetsTheNamedVariable) {
  norvane->AnswerPrep("$A", "x1");
  norvane->AnswerPrep("", "none");
  EXPECT_EQ(Run({Variant("CBPREP"), Variant("$A")}).AsString(), "x1");
  // The third argument names a Norvane variable that receives the value; " V " is trimmed to "V".
  EXPECT_EQ(Run({Variant("CBPREP"), Variant("$A"), Variant(" V ")}).AsString(), "x1");
  // With a fourth argument "$A" is not what gets prepared, so the answer is "none" instead of
  // "x1".
  EXPECT_EQ(Run({Variant("CBPREP"), Variant("$A"), Variant("V"), Variant("W")}).AsString(), "none");
  std::vector<std::string> environment;
  for (const auto& call : norvane->Calls()) {
    if (call.kind == platform::norvane::NorvaneCall::Kind::Call) environment.push_back(call.arg1);
  }
  // Only the second call may set a variable. The first named none, and the third must not write to
  // V or W.
  EXPECT_EQ(environment, std::vector<std::string>{"V=x1"});
}

TEST_F(OxaAddInMgrTest, CbExtPrepReachesOnlyALoadedAddIn) {
  norvane->AnswerPrep("$B", "b1");
  // A forwarded function loads its add-in on demand, but CBEXTPREP does not: it fails and makes no
  // object.
  EXPECT_EQ(Long(Run({Variant(kSwProgID), Variant("CBEXTPREP"), Variant("$B")})), kFailed);
  EXPECT_EQ(addIn.made, 0);
  ASSERT_EQ(Long(Run({Variant(kSwProgID), Variant("LOADOXAADDIN")})), kLoaded);
  // The answer is only a status; the prepared "b1" is left in the connection object for the add-in
  // to read.
  EXPECT_EQ(Long(Run({Variant(kSwProgID), Variant("CBEXTPREP"), Variant("$B")})), kLoaded);
  auto connection = std::dynamic_pointer_cast<NRV4CAD3D>(gNRV4CAD3D);
  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(connection->NoneCbPrepVar(), "b1");
}

TEST_F(OxaAddInMgrTest, UnloadingTheManagerKeepsTheAddInsForALaterDestroy) {
  ASSERT_EQ(Long(Run({Variant(kSwProgID), Variant("LOADOXAADDIN")})), kLoaded);
  // Ends the manager's registration but not the collection of add-ins, which belongs to no single
  // manager.
  EXPECT_TRUE(Run({Variant("UNLOADOXAADDINMANAGER")}).IsNull());
  EXPECT_FALSE(ORX_ManagerRegistered());
  EXPECT_TRUE(Loaded(kSwProgID));
  // Needs a fresh manager, as Run would reuse the one already unloaded. The new one finds the
  // add-in loaded by its predecessor and disconnects it.
  EXPECT_TRUE(RunOn(NewManager(), Variant(SafeArray::Of({Variant("ORXDESTROY")}))).IsNull());
  EXPECT_EQ(addIn.lines.back(), "DisconnectFromNRV");
  EXPECT_FALSE(Loaded(kSwProgID));
  EXPECT_FALSE(ORX_ManagerRegistered());
}

TEST_F(OxaAddInMgrTest, UnloadingAnAddInAlsoUnloadsTheManager) {
  // With no add-in loaded the unload still goes through and takes the manager down.
  EXPECT_TRUE(Run({Variant(kSwProgID), Variant("UNLOADOXAADDIN")}).IsNull());
  EXPECT_FALSE(ORX_ManagerRegistered());
  // Lets go of the unloaded instance, so that the next Run makes and registers a new one.
  manager = nullptr;
  ASSERT_EQ(Long(Run({Variant(kSwProgID), Variant("LOADOXAADDIN")})), kLoaded);
  EXPECT_TRUE(Run({Variant(kSwProgID), Variant("UNLOADOXAADDIN")}).IsNull());
  EXPECT_EQ(addIn.lines.back(), "DisconnectFromNRV");
  EXPECT_FALSE(Loaded(kSwProgID));
}

TEST_F(OxaAddInMgrTest, AManagerMadeAfterTheFinishStartsAgain) {
  Manager();
  EXPECT_NE(ORX_Connection(), nullptr);
  // Ends the connection and the log along with the add-ins; the next manager must set up both
  // again.
  Run({Variant("ORXDESTROY")});
  EXPECT_EQ(ORX_Connection(), nullptr);
  EXPECT_FALSE(ORX_LogEnabled());
  manager = nullptr;
  Manager();
  EXPECT_NE(ORX_Connection(), nullptr);
  EXPECT_TRUE(ORX_LogEnabled());
}

TEST_F(OxaAddInMgrTest, InstancesAreCountedAndShareTheRegisteredManager) {
  // Set before the first instance, because messages written during construction are checked below.
  ORX_SetLogMode(32);
  ObjectRef first = NewManager();
  ObjectRef second = NewManager();
  EXPECT_EQ(OXA_InitCounter, 2);
  // Drops the only reference, so the object ends right here and the counter falls from 2 to 1.
  second = nullptr;
  EXPECT_EQ(OXA_InitCounter, 1);
  const std::string log = Log();
  EXPECT_NE(log.find("OxaAddInMgr.LoadAddInManager :OXA-AddIn-Manager loaded"), std::string::npos);
  EXPECT_NE(log.find("OxaAddInMgr.Class_Initialize :AppUseOpen"), std::string::npos);
  EXPECT_NE(log.find("OxaAddInMgr.Class_Terminate :AppLeaveOpen"), std::string::npos);
  // Calls Run directly, since RunOn would supply a callback: unloading must work with a null one.
  EXPECT_EQ(platform::automation::Query<platform::norvane::IOXA_Call>(first)
                ->Run(nullptr, Variant(SafeArray::Of({Variant("UNLOADOXAADDINMANAGER")})))
                .IsNull(),
            true);
}

TEST_F(OxaAddInMgrTest, LoadingTheManagerConnectsItsOwnConnectionAndMovesItsLog) {
  // The log moves to the folder scripted as $WSPATH, which must exist by then.
  workspace.MakeFolders("C:\\Work\\");
  // Norvane's own text for 594 takes the place of the fallback "Text_594".
  norvane->AnswerPrep("#Txsldw594", "Keine Argumente");
  EXPECT_EQ(Long(Run({Variant("LOADOXAADDINMANAGER")})), 0);
  ASSERT_NE(ORX_Connection(), nullptr);
  EXPECT_EQ(ORX_Connection()->ConnectType(), NrvCbConnection);
  EXPECT_EQ(ORX_GetText(594), "Keine Argumente");
  EXPECT_EQ(ORX_LogFilePath(), "C:\\Work\\NrvAddInMgr-ErrLog.txt");
  EXPECT_EQ(addIn.made, 0);  // without a ProgID no add-in is loaded
}

TEST_F(OxaAddInMgrTest, TextTableFallsBackToTextAndIndex) {
  Manager();
  EXPECT_EQ(ORX_GetText(500), "NORVANE nicht gestartet!");
  EXPECT_EQ(
      ORX_GetText(509),
      "Wenn Sie auf \"Abbrechen\" drücken, können Sie ohne NORVANE-Funktionen weiterarbeiten.");
  // 594 lies inside the table but has no text of its own, while 499 and 600 lie just outside its
  // bounds. All three answer "Text_" and the index instead of failing.
  EXPECT_EQ(ORX_GetText(594), "Text_594");
  EXPECT_EQ(ORX_GetText(499), "Text_499");
  EXPECT_EQ(ORX_GetText(600), "Text_600");
  // The table itself, as the manager hands it on, holds entries 500 to 599.
  const Variant table = ORX_GetTextRessource();
  ASSERT_TRUE(table.IsArray());
  EXPECT_EQ(table.AsArray().LBound(), 500);
  EXPECT_EQ(table.AsArray().UBound(), 599);
}

}  // namespace
}  // namespace nrvaddintest
