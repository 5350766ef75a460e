// Norvane as a program of the simulated machine: its process and main window, the callback
// objects it hands over, its DDE server, and its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Unicode.h"
#include "platform/com/ClassRegistry.h"
#include "platform/ddeml/DdeServer.h"
#include "platform/ddeml/Ddeml.h"
#include "platform/norvane/IOxaCall.h"
#include "platform/norvane/NorvaneSim.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"
#include "support/error_of.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace dde = platform::ddeml;
namespace pw = platform::win;
using platform::norvane::NorvaneCall;
using platform::norvane::NorvaneProcess;

namespace {

// DdeInitializeA needs a callback, but this client only makes synchronous transactions and takes
// their results from the return value, so there is nothing to handle.
dde::HDDEDATA NoCallback(dde::UINT, dde::UINT, dde::HCONV, dde::HSZ, dde::HSZ, dde::HDDEDATA,
                         std::uintptr_t, std::uintptr_t) {
  return 0;
}

// Each test gets a simulated machine of its own: the fixture resets the shared state, opens a DDE
// client instance and offers short helpers for conversations with the server.
class NorvaneSim : public ::testing::Test {
 protected:
  void SetUp() override {
    // The simulated machine is shared by the whole test program, so leftovers of an earlier test
    // are cleared as well. This must come before DdeInitializeA, because ResetDdeml would discard
    // the new client instance.
    Reset();
    ASSERT_EQ(dde::DdeInitializeA(&inst_, &NoCallback, dde::APPCMD_CLIENTONLY, 0),
              dde::DMLERR_NO_ERROR);
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    // Norvane goes first, while the DDE server, windows and process table that it uses are still
    // there to be released.
    platform::norvane::ResetNorvane();
    platform::com::ClearLocalServerStarters();
    dde::ResetDdeml();
    pw::ResetMessageLoop();
    pw::ResetWindows();
    pw::ResetProcesses();
  }

  // Copies a fixture into the workspace and starts Norvane from it. Call it once per test: a
  // second copy would fail on files that already exist. Tests that restart Norvane call
  // StartFromWorkspace directly, which also keeps the records as the first run left them.
  std::shared_ptr<NorvaneProcess> StartFixture(const char* version) {
    const char* root = std::getenv("NRV_TEST_FIXTURES");
    std::filesystem::copy(
        std::filesystem::path(root ? root : "tests/fixtures") / "norvane" / version / "norvane",
        ws_.Root() / "norvane", std::filesystem::copy_options::recursive);
    return NorvaneProcess::StartFromWorkspace();
  }

  dde::HSZ Hsz(const std::string& ansi) {
    return dde::DdeCreateStringHandleA(inst_, ansi.c_str(), dde::CP_WINANSI);
  }
  // Gives 0 when no server accepts the service and topic, which the tests use to check for
  // refusals.
  dde::HCONV Connect(const std::string& service, const std::string& topic = "System") {
    return dde::DdeConnect(inst_, Hsz(service), Hsz(topic), nullptr);
  }
  // An execute carries its command as the data of the transaction, so item and format are 0. The
  // result is true only if the server processed the command.
  bool Execute(dde::HCONV conv, const std::string& command) {
    dde::DWORD result = 0;
    return dde::DdeClientTransaction(reinterpret_cast<const std::uint8_t*>(command.data()),
                                     static_cast<dde::DWORD>(command.size()), conv, 0, 0,
                                     dde::XTYP_EXECUTE, 5000, &result) != 0;
  }
  // The answer's text (it crosses in the ANSI code page), or "<refused>".
  std::string Request(dde::HCONV conv, const std::string& item) {
    dde::DWORD result = 0;
    dde::HDDEDATA data = dde::DdeClientTransaction(nullptr, 0, conv, Hsz(item), dde::CF_TEXT,
                                                   dde::XTYP_REQUEST, 5000, &result);
    if (data == 0) return "<refused>";
    // The first DdeGetData call has no buffer and only returns the size; the second one fills the
    // string.
    std::string bytes(dde::DdeGetData(data, nullptr, 0, 0), '\0');
    dde::DdeGetData(data, reinterpret_cast<std::uint8_t*>(bytes.data()),
                    static_cast<dde::DWORD>(bytes.size()), 0);
    // Passing c_str() ends the text at its terminating zero, which CF_TEXT data includes in its
    // size.
    return platform::automation::FromWindows1252(bytes.c_str());
  }

  nrvtest::PinnedRuntime runtime_;
  nrvtest::TempWorkspace ws_;
  // Must be 0 before DdeInitializeA, which would otherwise take it for an existing instance to be
  // changed.
  dde::DWORD inst_ = 0;
};

TEST_F(NorvaneSim, ProcessAndMainWindowAsTheConnectionLooksForThem) {
  auto norvane = StartFixture("v5");
  ASSERT_TRUE(norvane->IsRunning());
  auto record = pw::FindSimulatedProcess(norvane->ProcessId());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->exeFileName, "C:\\Norvane\\bin\\Norvane.exe");
  EXPECT_EQ(record->mainWindow, norvane->MainWindow());
  // With no class given, the window is found by its title alone, so the title must match exactly.
  EXPECT_EQ(pw::FindWindowA(nullptr, "Brisvale 560"), norvane->MainWindow());
  std::int32_t owner = 0;
  // The thread comes back as the return value and the process through the pointer, so one call
  // checks both owners of the window.
  EXPECT_EQ(pw::GetWindowThreadProcessId(norvane->MainWindow(), &owner), norvane->MainThreadId());
  EXPECT_EQ(owner, norvane->ProcessId());
  EXPECT_EQ(platform::norvane::RunningNorvane(), norvane);
  // A second Norvane of the same version cannot serve DDE beside the first.
  EXPECT_THROW(NorvaneProcess::Start(norvane->Settings()), std::runtime_error);
}

TEST_F(NorvaneSim, CallbackObjectEvaluatesAndCallsInNorvanesProcess) {
  auto norvane = StartFixture("v5");
  auto cb = norvane->NewCallback();
  EXPECT_EQ(cb->Prep("$_NRVHVER"), "5");
  EXPECT_EQ(cb->Prep("#Txsldw500"), "NORVANE ist nicht gestartet!");
  EXPECT_EQ(cb->Prep("#(DTYID:SOLIDWORKS:LogPath)"), "C:\\Work\\Logs");
  EXPECT_EQ(cb->Call("___Environment", "CbReturn=12", ""), 0);
  EXPECT_EQ(cb->Prep("$CbReturn"), "12");

  // The function notes which process is current while it runs. Starting at 0 makes sure that a
  // function that did not run cannot pass for one that ran in Norvane's process.
  std::int32_t ranIn = 0;
  norvane->Interpreter().DefineFunction("Where", [&](const std::string&, const std::string&) {
    ranIn = pw::GetCurrentProcessId();
    return 3;
  });
  // Late-bound, as the libraries call it.
  platform::automation::ObjectRef object = cb;
  // The method is looked up by its name and the result comes back as a Variant, so this also
  // covers the member table and the conversions that a direct C++ call skips.
  EXPECT_EQ(platform::automation::CallMethod(object, "Call", "Where", "", "").AsLong(), 3);
  EXPECT_EQ(ranIn, norvane->ProcessId());
  EXPECT_EQ(nrvtest::ErrorOf([&] { cb->Prep("$(WSPATH"); }),
            platform::norvane::kNorvaneSyntaxError);
  EXPECT_EQ(nrvtest::ErrorOf([&] { cb->Call("NoSuchFunction", "", ""); }),
            platform::norvane::kNorvaneUnknownFunction);

  // Heard keeps the calls in order, Prep included: entries 0 to 2 are the three Prep calls at the
  // top, and entry 3 is the first Call. The size is asserted first because the lines below use the
  // index unchecked. A new call at the top of this test would shift it.
  ASSERT_GE(norvane->Heard().size(), 4u);
  EXPECT_EQ(norvane->Heard()[3].kind, NorvaneCall::Kind::Call);
  EXPECT_EQ(norvane->Heard()[3].text, "___Environment");
  EXPECT_EQ(norvane->Heard()[3].arg1, "CbReturn=12");
}

TEST_F(NorvaneSim, DdeServerAnswersExecutesAndRequestsOnItsTopics) {
  auto norvane = StartFixture("v5");
  EXPECT_EQ(Connect("ORX.NORVANE.DDE"), 0u);          // the service of main version 4
  EXPECT_EQ(Connect("ORX.NORVANE5.DDE", "815"), 0u);  // no such record: no topic
  // The topic is accepted in lower case, and the log at the end of the test shows it as the client
  // wrote it.
  dde::HCONV system = Connect("ORX.NORVANE5.DDE", "system");
  ASSERT_NE(system, 0u);
  EXPECT_TRUE(Execute(system, "___Environment DDEreturn="));
  // The usual DDE sequence: clear the variable, let an execute fill it, then request it, since an
  // execute itself returns no text.
  EXPECT_TRUE(Execute(system, "___Environment DDEreturn=$(PRGPATH:|+)icons"));
  EXPECT_EQ(Request(system, "$DDEreturn"), "C:\\Norvane\\icons");
  EXPECT_EQ(
      Request(system, "#Txsldw509"),
      "Wenn Sie auf \"Abbrechen\" drücken, können Sie ohne NORVANE-Funktionen weiterarbeiten.");
  // What Norvane cannot read is not processed.
  EXPECT_EQ(Request(system, "$(PRGPATH:|+"), "<refused>");
  EXPECT_FALSE(Execute(system, "___Environment DDEreturn"));
  EXPECT_FALSE(Execute(system, "NoSuchFunction"));
  // The error belongs to the last transaction, the unknown function; a refused command reports
  // that it was not processed, not that the conversation was lost.
  EXPECT_EQ(dde::DdeGetLastError(inst_), dde::DMLERR_NOTPROCESSED);

  const auto& heard = norvane->Heard();
  ASSERT_FALSE(heard.empty());
  // The first entry is the first execute, so neither the refused connections nor the successful
  // one left an entry in the log.
  EXPECT_EQ(heard.front().kind, NorvaneCall::Kind::Execute);
  EXPECT_EQ(heard.front().topic, "system");
}

TEST_F(NorvaneSim, MainVersion4ServesItsOwnServiceAndDatabaseTopic) {
  // Built from text instead of a fixture, so this Norvane has no workspace files. The Database
  // entry names the second topic, CADDB, which is served beside System.
  auto settings = platform::norvane::ParseNorvaneSettings(
      "[Norvane]\nMainVersion=4\nExtendedVersion=480\nDatabase=CADDB\n[Variables]\nNRVPFAD=C:"
      "\\NRV4\n");
  settings.texts["sldw"][12] = "Dokument sichern";
  auto norvane = NorvaneProcess::Start(settings);
  EXPECT_EQ(pw::FindWindowA(NorvaneProcess::kWindowClass, "NORVANE 480"), norvane->MainWindow());
  EXPECT_EQ(Connect("ORX.NORVANE5.DDE"), 0u);
  dde::HCONV system = Connect("ORX.NORVANE.DDE");
  ASSERT_NE(system, 0u);
  EXPECT_NE(Connect("ORX.NORVANE.DDE", "CADDB"), 0u);
  EXPECT_EQ(Request(system, "$(NRVPFAD:|+)"), "C:\\NRV4\\");
  EXPECT_EQ(Request(system, "#(Tx:#Txsldw12)"), "Dokument sichern");
}

TEST_F(NorvaneSim, FrontBringsTheMainWindowForward) {
  auto norvane = StartFixture("v5");
  // Another window takes the foreground first; otherwise the final check could pass without the
  // call having done anything.
  pw::Hwnd other =
      pw::CreateSimulatedWindow({"Other", "Other", 0, -1, 0, 0, nullptr, pw::SW_SHOWNORMAL});
  pw::SetForegroundWindow(other);
  // Windows lets a background process take the foreground only with permission, so the caller
  // grants it to Norvane's process before the call.
  pw::AllowSetForegroundWindow(norvane->ProcessId());
  EXPECT_EQ(norvane->NewCallback()->Call("front", "", ""), 0);
  EXPECT_EQ(pw::GetForegroundWindow(), norvane->MainWindow());
}

TEST_F(NorvaneSim, AnEndedNorvaneAnswersNothingAndCanStartAgain) {
  auto norvane = StartFixture("v5");
  auto cb = norvane->NewCallback();
  dde::HCONV system = Connect("ORX.NORVANE5.DDE");
  ASSERT_NE(system, 0u);
  norvane->Exit(0xC0000005u);
  EXPECT_FALSE(norvane->IsRunning());
  EXPECT_FALSE(pw::IsWindow(norvane->MainWindow()));
  // The callback object outlives its process because the test still holds it, but its calls now
  // fail with a code of their own.
  EXPECT_EQ(nrvtest::ErrorOf([&] { cb->Prep("$_NRVHVER"); }), platform::norvane::kErrNorvaneEnded);
  // The conversation opened before the end is dead too, and a new one finds no server.
  EXPECT_FALSE(Execute(system, "___Environment DDEreturn="));
  EXPECT_EQ(Connect("ORX.NORVANE5.DDE"), 0u);
  EXPECT_EQ(platform::norvane::RunningNorvane(), nullptr);

  auto again = NorvaneProcess::StartFromWorkspace();
  EXPECT_NE(Connect("ORX.NORVANE5.DDE"), 0u);
  // An old callback stays tied to the ended process even while a new Norvane runs; clients have to
  // fetch a new one.
  EXPECT_EQ(nrvtest::ErrorOf([&] { cb->Prep("$_NRVHVER"); }), platform::norvane::kErrNorvaneEnded);
  EXPECT_EQ(again->NewCallback()->Prep("$_NRVHVER"), "5");
}

// A class that Norvane runs by ProgID: it keeps what Run received and what the record in context
// read while it ran.
class EchoCall : public platform::automation::AutomationObject,
                 public platform::norvane::IOXA_Call {
 public:
  std::string TypeName() const override { return "EchoCall"; }
  void* QueryInterface(const platform::automation::Guid& iid) override {
    // The cast yields the pointer to the IOXA_Call part of the object, which as a second base can
    // lie at another address than the object itself. Other interface ids are left to
    // AutomationObject.
    if (iid == IOXA_Call::kIid) return static_cast<IOXA_Call*>(this);
    return AutomationObject::QueryInterface(iid);
  }
  const platform::automation::MemberTable& Members() const override {
    // Built on the first call and then shared by all objects of the class.
    static const platform::automation::MemberTable table =
        platform::automation::MemberList<EchoCall>("EchoCall");
    return table;
  }
  std::string Documentation() override { return {}; }
  platform::automation::Variant FuncNames() override { return {}; }
  std::string GetMenuText(const platform::automation::ObjectRef&, const std::string&) override {
    return {};
  }
  platform::automation::Variant Run(const platform::automation::ObjectRef& callback,
                                    const platform::automation::Variant& args) override {
    // A new list is opened for each run, and the arguments are stored before the callback is
    // asked, so they are kept even if Prep raises an error.
    runs.emplace_back();
    for (const auto& arg : args.AsArray().Elements()) runs.back().push_back(CStr(arg));
    // Calls back into Norvane while Norvane is still waiting for Run; the answer shows which
    // record is current at that moment.
    identSeen = CStr(platform::automation::CallMethod(callback, "Prep", "#IDENT"));
    // This number has to come back unchanged as the result of Oxa_Call.
    return platform::automation::Variant(7);
  }
  std::vector<std::vector<std::string>> runs;
  std::string identSeen;
};

TEST_F(NorvaneSim, RecordTopicsCarryTheirRecordInVersion5) {
  auto norvane = StartFixture("v5");
  // The topic is the key of the record, so the requests and commands of this conversation need no
  // where wrapper.
  dde::HCONV record = Connect("ORX.NORVANE5.DDE", "1003");
  ASSERT_NE(record, 0u);
  EXPECT_EQ(Request(record, "#SHORT_DESC"), "Halter für Rahmen");
  // Only the outermost quotes enclose the argument. The quote, the apostrophes and #(IDENT) inside
  // belong to the value and are stored as they stand.
  EXPECT_TRUE(Execute(record, "___ChangeField \"LONG_DESC=Rohr 5\"; 'x' #(IDENT)\""));
  EXPECT_EQ(Request(record, "#LONG_DESC"), "Rohr 5\"; 'x' #(IDENT)");
  EXPECT_FALSE(Execute(record, "___ChangeField \"COLOUR=red\""));
  // A topic has to be the key of an existing record, taken literally; a pattern or a condition
  // does not open one.
  for (const char* topic : {"999", "*", "?", "1003 OR 1=1"}) {
    EXPECT_EQ(Connect("ORX.NORVANE5.DDE", topic), 0u) << topic;
  }
  // Without a context, main version 5 has no record.
  EXPECT_EQ(Request(Connect("ORX.NORVANE5.DDE"), "#SHORT_DESC"), "");
  EXPECT_FALSE(Execute(Connect("ORX.NORVANE5.DDE"), "___ChangeField LONG_DESC=x"));
}

TEST_F(NorvaneSim, Version4ServesTextsFromItsCurrentRecord) {
  auto norvane = StartFixture("v4");
  dde::HCONV database = Connect("ORX.NORVANE.DDE", "NRVDB");
  ASSERT_NE(database, 0u);
  // The topic names the database, not a record, and still a field can be read: main version 4
  // falls back to its current record, where version 5 gives an empty text.
  EXPECT_EQ(Request(database, "#SH_DESC"), "Halter für Rahmen");
  EXPECT_EQ(norvane->NewCallback()->Prep("#(DATEIN)"), "14.03.2024");
}

TEST_F(NorvaneSim, RecordContextsRunTheirCommandOnce) {
  auto norvane = StartFixture("v5");
  auto cb = norvane->NewCallback();
  std::vector<std::string> ran;
  // Answers 3 when it runs, so a result of 0 from the wrapper means that no record was selected.
  norvane->Interpreter().DefineFunction("Probe", [&](const std::string&, const std::string& key) {
    ran.push_back(key);
    return 3;
  });
  // The current record when the set holds it, else the first; nothing for an empty set.
  EXPECT_EQ(cb->Call("___ForTable", "db=Folder_EngineeringDocument Probe", ""), 3);
  EXPECT_EQ(cb->Call("___ForRela", "\"ORXKEY>1005\" Probe", ""), 3);
  EXPECT_EQ(cb->Call("___ForRela", "db=Folder_Part \"ORXKEY>0\" Probe", ""), 3);
  EXPECT_EQ(cb->Call("___ForRela", "\"ORXKEY>5000\" Probe", ""), 0);
  // Three keys for four calls: 1003 from the folder, 1006 as the first key above 1005 and 2001
  // from Folder_Part. The last condition selects nothing and adds no entry.
  EXPECT_EQ(ran, (std::vector<std::string>{"1003", "1006", "2001"}));

  // ___ChangeField writes every record of the set, the value never evaluated.
  cb->Call("___ForRela",
           "db=Folder_All_Document \"IDENT='4711-001'\" ___ChangeField "
           "\"LONG_DESC=$(WSPATH) #(IDENT)\"",
           "");
  for (const char* key : {"1003", "1007"}) {
    EXPECT_EQ(cb->Prep("#(where \"ORXKEY=" + std::string(key) + "\" #LONG_DESC)"),
              "$(WSPATH) #(IDENT)");
  }
  // Record 1005 is outside the set and has to stay untouched.
  EXPECT_EQ(cb->Prep("#(where \"ORXKEY=1005\" #LONG_DESC)"), "");
  // Without a wrapper there is no record to write to, so the command is refused; it does not
  // quietly do nothing.
  EXPECT_EQ(nrvtest::ErrorOf([&] { cb->Call("___ChangeField", "LONG_DESC=x", ""); }),
            platform::norvane::kNorvaneRefused);
  EXPECT_EQ(nrvtest::ErrorOf(
                [&] { cb->Call("___ForRela", "\"ORXKEY=1003\" ___ChangeField WEIGHT=heavy", ""); }),
            platform::norvane::kNorvaneRefused);
  // A where clause Norvane cannot read is refused, the records intact.
  EXPECT_EQ(nrvtest::ErrorOf(
                [&] { cb->Call("___ForRela", "\"ORXKEY=1003; DELETE FROM records\" Probe", ""); }),
            platform::norvane::kNorvaneSyntaxError);
  EXPECT_EQ(cb->Prep("#(where \"ORXKEY=1003\" #IDENT)"), "4711-001");
}

TEST_F(NorvaneSim, OxaCallRunsAClassByProgIdWithTheRecordCurrent) {
  auto norvane = StartFixture("v5");
  // The test keeps its own reference, so the recorded runs can still be read after Norvane has
  // ended.
  auto echo = std::make_shared<EchoCall>();
  int created = 0;
  const auto clsid = platform::automation::Guid::Literal("{0B1C2D3E-4F50-6172-8394-A5B6C7D8E9F0}");
  platform::com::RegisterClass({clsid, "Test.EchoCall", "", "", "C:\\Test\\EchoHost.exe"});
  // The path must be the one given to RegisterClass, since it links the class to its starter. Each
  // start is counted but hands out the same object.
  platform::com::RegisterLocalServerStarter("C:\\Test\\EchoHost.exe", [&](const auto&) {
    ++created;
    return platform::automation::ObjectRef(echo);
  });
  auto cb = norvane->NewCallback();
  // The first word in the quotes is the ProgID and the rest become the arguments of Run. The 7
  // comes back through both Oxa_Call and the wrapper.
  EXPECT_EQ(cb->Call("___ForRela", "\"ORXKEY=1002\" Oxa_Call \"Test.EchoCall ECHO a b\"", ""), 7);
  EXPECT_EQ(echo->runs.back(), (std::vector<std::string>{"ECHO", "a", "b"}));
  EXPECT_EQ(echo->identSeen, "4711-200");
  // The same class is reached through a prepared procedure: #(ORXKEY) is replaced by 1003 before
  // the call, and the result arrives as text.
  EXPECT_EQ(cb->Prep("#(where \"ORXKEY=1003\" @(=calldbpproc(\"swOxaCallProc\", "
                     "\"Test.EchoCall LOAD #(ORXKEY)\", \"$(R)\")))"),
            "7");
  EXPECT_EQ(echo->runs.back(), (std::vector<std::string>{"LOAD", "1003"}));
  EXPECT_EQ(echo->identSeen, "4711-001");
  // Two runs but one start: Norvane keeps the object after the first call and uses it again.
  EXPECT_EQ(created, 1);
  EXPECT_EQ(nrvtest::ErrorOf([&] { cb->Call("Oxa_Call", "\"No.Such ECHO\"", ""); }),
            platform::norvane::kNorvaneUnknownFunction);

  // Closing, Norvane tells the class it kept that it ends.
  norvane->Exit(0);
  EXPECT_EQ(echo->runs.back(), (std::vector<std::string>{"ORXDESTROY"}));
}

TEST_F(NorvaneSim, ExpressionFunctionsAndInjectedFailures) {
  auto norvane = StartFixture("v5");
  auto cb = norvane->NewCallback();
  // The path is matched without regard to case. A path that belongs to no record gives an empty
  // key, not an error.
  EXPECT_EQ(cb->Prep("#(ORXKEYfromPATH \"c:\\work\\bracket.SLDPRT\")"), "1007");
  EXPECT_EQ(cb->Prep("#(ORXKEYfromPATH \"C:\\Work\\None.sldprt\")"), "");
  EXPECT_EQ(cb->Prep("#(where \"ORXKEY=1004\" #(DOCNAME0:t))"), "C:\\Work\\Bracket.sldprt");
  // An expression function receives its arguments already separated, while a procedure gets them
  // as one string. The answer gives the record key and the number of arguments.
  norvane->Interpreter().DefineExpressionFunction(
      "GetPartIdent", [](const std::vector<std::string>& args, const std::string& key) {
        return key + ":" + std::to_string(args.size());
      });
  EXPECT_EQ(cb->Prep("#(where \"ORXKEY=1003\" #(=GetPartIdent():r))"), "1003:0");
  // No record is in context, so the part before the colon is empty; the quoted text and the bare
  // number count as two arguments.
  EXPECT_EQ(cb->Prep("@(=GetPartIdent(\"a\", 2))"), ":2");
  norvane->Interpreter().DefineProcedure(
      "FindCurrentRevision", [](const std::string& args, const std::string&) { return args; });
  EXPECT_EQ(cb->Prep("#(where \"ORXKEY=1003\" #(call FindCurrentRevision #(ORXKEY)))"), "1003");

  // The next two calls answer 5 without running the function; the third has to reach the real one
  // again. Without a result value, as further down, the injected failure raises an error instead.
  norvane->Interpreter().FailNextCalls("front", 2, 5);
  EXPECT_EQ(cb->Call("front", "", ""), 5);
  EXPECT_EQ(cb->Call("front", "", ""), 5);
  EXPECT_NE(cb->Call("front", "", ""), 5);
  norvane->Interpreter().FailNextCalls("front", 1);
  EXPECT_EQ(nrvtest::ErrorOf([&] { cb->Call("front", "", ""); }),
            platform::norvane::kNorvaneRefused);
}

TEST_F(NorvaneSim, RecordsAreKeptAcrossARestart) {
  auto norvane = StartFixture("v5");
  norvane->NewCallback()->Call("___ForRela", "\"ORXKEY=1001\" ___ChangeField SHORT_DESC=Neu", "");
  norvane->Exit(0);
  // The interpreter can still be asked after the end, but its records are closed, so a field reads
  // as empty even for a key that exists.
  EXPECT_EQ(norvane->Interpreter().Evaluate("#SHORT_DESC", "1001"), "");  // closed
  // Starts from the workspace as it stands. Only then can the changed description come from the
  // records file that the first Norvane left behind.
  auto again = NorvaneProcess::StartFromWorkspace();
  EXPECT_EQ(again->NewCallback()->Prep("#(where \"ORXKEY=1001\" #SHORT_DESC)"), "Neu");
  EXPECT_TRUE(std::filesystem::exists(ws_.Root() / "norvane" / "records.db"));
}

}  // namespace
