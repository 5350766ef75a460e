// The application side of the SolidWorks stand-in with a real add-in library: loaded through the
// class registry, connected, its menus and toolbars picked by name, its events while the fixture
// assembly is opened, saved and closed, and its unloading; SolidWorks as a process that registers
// after a delay on the virtual clock, hangs, crashes and exits.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Events.h"
#include "platform/automation/Members.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/RunningObjects.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/sldworks/SwConstants.h"
#include "platform/sldworks/SwEvents.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/Disk.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/Registry.h"
#include "platform/win/Shell.h"
#include "platform/win/WindowTable.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"
#include "sldworks/sldworks_fixtures.h"
#include "support/error_of.h"

namespace {

using namespace platform::sldworks;
using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::EventBinding;
using platform::automation::GetProperty;
using platform::automation::Guid;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::RuntimeError;
using platform::automation::Variant;
namespace com = platform::com;
namespace win = platform::win;

constexpr Guid kAddInClsid = Guid::Literal("{EEE1FB51-D022-47CF-AD50-57245447EFE9}");
// The path under which the add-in is registered and loaded. SetUp maps it to the library built for
// the tests, so the mapping, the registration and LoadAddIn must all use this one path.
const char* const kAddInLibrary = "C:\\Program Files\\TestAddIn\\TestAddIn.dll";

std::string ReadFixture(const std::string& name) { return nrvtest::ReadSldWorksFixture(name); }

using nrvtest::ErrorOf;

// A line break at the end of the text adds no empty last line, and an empty text gives no lines.
// The tests that look at the journal's last entries rely on this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AddInHostingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears first as well as in TearDown, so that a test does not depend on what ran earlier in
    // the same process.
    Reset();
    for (const char* name :
         {"Bracket.sldprt", "BracketDerived.sldprt", "SubFrame.sldasm", "Frame.sldasm"})
      ws.WriteFile(std::string("C:\\Work\\") + name, ReadFixture(name));
    ws.MakeFolders("C:\\Out");
    com::MapLibraryToHost(kAddInLibrary, NRV_TEST_ADDIN_LIBRARY);
    // The last value is the start-up flag. With false the add-in is loaded only through LoadAddIn;
    // the start-up tests register the same class again with true.
    RegisterSolidWorksAddIn(
        {kAddInClsid, "TestAddIn.SwAddIn", kAddInLibrary, "Test add-in", "For the tests", false});
    // Makes SolidWorks startable by class name and from its program file. A test that needs
    // another delay installs it again with its own setup, and the later setup counts.
    InstallSolidWorks();
  }
  void TearDown() override {
    Reset();
    // The mapping goes after Reset, so that it is still there while SolidWorks and its add-ins are
    // being taken down.
    com::ClearLibraryMappings();
  }
  static void Reset() {
    ResetSolidWorks();
    ClearInjectedFailures();
    com::ClearLocalServerStarters();
    com::ResetRunningObjects();
    win::Registry::Machine().Clear();
    win::ResetProcesses();
    win::ResetWindows();
    win::ResetMessageLoop();
    win::ResetShell();
  }

  // Starts the process directly. The delay runs on the virtual clock, so nothing is waited for in
  // real time, and the application can be used through App() before it is registered. Even with a
  // delay of 0 the registration needs a pass of the message loop.
  std::shared_ptr<SolidWorksProcess> StartSolidWorks(std::int64_t registrationDelay = 5000) {
    SolidWorksSetup setup;
    setup.registrationDelayMillis = registrationDelay;
    return SolidWorksProcess::Start(setup);
  }

  // The add-in's journal, read through the callback object that it registered.
  static std::vector<std::string> Journal(const ObjectRef& callbacks) {
    // Returns a copy, so a test has to read the journal again after each action whose entries it
    // wants to see.
    return Lines(CStr(GetProperty(callbacks, "Journal")));
  }
  static bool Has(const std::vector<std::string>& journal, const std::string& line) {
    return std::find(journal.begin(), journal.end(), line) != journal.end();
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace ws;
};

TEST_F(AddInHostingTest, AddInIsConnectedAddsItsGuiIsCalledByNameHearsDocumentEventsAndIsUnloaded) {
  auto sw = StartSolidWorks();
  ObjectRef app = sw->App();
  const std::string pid = std::to_string(sw->ProcessId());

  // 0 means loaded, 2 already loaded and 1 not loadable. The path is compared without regard to
  // case, which is why the second call, in the registered spelling, finds the add-in already
  // there.
  EXPECT_EQ(CLng(CallMethod(app, "LoadAddIn", "c:\\program files\\testaddin\\TESTADDIN.DLL")), 0);
  EXPECT_EQ(CLng(CallMethod(app, "LoadAddIn", kAddInLibrary)), 2);
  EXPECT_EQ(CLng(CallMethod(app, "LoadAddIn", "C:\\Program Files\\Other\\Other.dll")), 1);
  // This reference is held until the end of the test, so that the journal can still be read after
  // the add-in has been unloaded.
  ObjectRef callbacks = CallMethod(app, "GetAddInObject", kAddInClsid.ToString()).AsObject();
  ASSERT_TRUE(callbacks);
  EXPECT_EQ(callbacks->TypeName(), "TestCallbacks");

  // Connected in SolidWorks' process, with everything it added accepted.
  auto journal = Journal(callbacks);
  for (const std::string& line :
       {"ConnectToSW cookie=1 pid=" + pid, std::string("SetAddinCallbackInfo True"),
        std::string("AddMenu 1"), std::string("AddMenuItem2 True"),
        std::string("AddMenuItem3 True"), std::string("AddMenuPopupItem2 True"),
        std::string("AddToolbarCommand2 True")})
    EXPECT_TRUE(Has(journal, line)) << line;
  const AppGui& gui = sw->App()->Gui();
  ASSERT_EQ(gui.Toolbars().size(), 1u);
  EXPECT_EQ(
      gui.Describe(),
      (std::vector<std::string>{
          "[2] Menu TestAddIn", "[2] Item Save to Norvane@TestAddIn -> MenuItem7",
          "[2] Item Locked@TestAddIn -> MenuItem8", "[2] PopupItem 20 Component info -> MenuItem9",
          "Toolbar " + std::to_string(gui.Toolbars()[0].id) + " TestAddIn",
          "  0 Save -> MenuItem7"}));

  // Picked by name; a disabled item is not called.
  EXPECT_TRUE(sw->App()->ClickMenuItem(2, "Save to Norvane@TestAddIn"));
  EXPECT_FALSE(sw->App()->ClickMenuItem(2, "Locked@TestAddIn"));
  EXPECT_TRUE(sw->App()->ClickPopupItem(2, 20, "Component info"));
  EXPECT_TRUE(sw->App()->ClickToolbarButton(gui.Toolbars()[0].id, 0));
  journal = Journal(callbacks);
  // Two calls, because the menu item and the toolbar button lead to the same callback. The process
  // id in the line shows that it ran inside SolidWorks.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "MenuItem7 pid=" + pid), 2);
  EXPECT_TRUE(Has(journal, "MenuItem9 pid=" + pid));
  EXPECT_FALSE(Has(journal, "MenuItem8 pid=" + pid));

  // The fixture assembly opened, saved, saved under a new name and closed.
  Args open{Variant("C:\\Work\\Frame.sldasm"),
            Variant(2),
            Variant(0),
            Variant(""),
            Variant(0),
            Variant(0)};
  ObjectRef doc = CallByName(app, "OpenDoc6", InvokeKind::Method, open).AsObject();
  ASSERT_TRUE(doc);
  // Starts as true so that the check below also fails if the save-as notification never arrives.
  bool targetExistedAtSaveAs = true;
  EventBinding watcher;  // the save-as notification comes before the file is written
  watcher.Bind(doc, event_iid::kAssemblyDocEvents, [&](std::int32_t dispId, Args& args) {
    if (dispId == kAssemblyDocEventIds.fileSaveAsNotify2)
      targetExistedAtSaveAs = win::TheDisk().Exists(CStr(args[0]));
    return Variant(0);
  });
  Args save{Variant(1), Variant(0), Variant(0)};
  EXPECT_TRUE(CallByName(doc, "Save3", InvokeKind::Method, save).AsBool());
  Args saveAs{Variant("C:\\Out\\Frame2.sldasm"), Variant(0), Variant(1), Variant(0), Variant(0)};
  EXPECT_TRUE(CallByName(doc, "SaveAs4", InvokeKind::Method, saveAs).AsBool());
  EXPECT_FALSE(targetExistedAtSaveAs);
  // The handler refers to a local variable of this test and has done its work, so it is detached
  // before the document is closed.
  watcher.Unbind();
  // The document is closed under its new path, which it took over with SaveAs4.
  CallMethod(app, "CloseDoc", "C:\\Out\\Frame2.sldasm");

  journal = Journal(callbacks);
  // Gives the position of the first matching line, or the journal's size if there is none.
  auto at = [&](const std::string& line) {
    return std::find(journal.begin(), journal.end(), line) - journal.begin();
  };
  // These lines must appear in this order, but others may stand between them. 39 follows each
  // save, with 1 for the plain one and 2 for the one under a new name.
  const std::vector<std::string> expected = {
      "app 11|Frame.sldasm|C:\\Work\\Frame.sldasm",
      "app 11|SubFrame.sldasm|C:\\Work\\SubFrame.sldasm",
      "app 13|C:\\Work\\Frame.sldasm",
      "app 5",
      "doc 6|C:\\Work\\Frame.sldasm",
      "doc 39|1|C:\\Work\\Frame.sldasm",
      "doc 31|C:\\Out\\Frame2.sldasm",
      "doc 39|2|C:\\Out\\Frame2.sldasm",
      "doc 2",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Without this check a missing line would get the journal's size as its position and so pass
    // as coming after its predecessor.
    ASSERT_LT(at(expected[i]), static_cast<long>(journal.size())) << expected[i];
    if (i > 0) {
      EXPECT_LT(at(expected[i - 1]), at(expected[i])) << expected[i];
    }
  }

  // Unloaded: disconnected, its GUI removed (a removed menu answers false), released.
  EXPECT_EQ(CLng(CallMethod(app, "UnloadAddIn", kAddInLibrary)), 0);
  // The add-in is no longer loaded, so a second unloading answers -1.
  EXPECT_EQ(CLng(CallMethod(app, "UnloadAddIn", kAddInLibrary)), -1);
  journal = Journal(callbacks);
  // Unloading must write exactly these five lines last. The second RemoveMenu in them asks for a
  // menu that is already gone.
  const std::vector<std::string> tail(journal.end() - 5, journal.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"DisconnectFromSW", "RemoveMenu True",
                                            "RemoveMenu False", "RemoveToolbar2 True", "Release"}));
  // The reference taken before the unloading still shows the application's live GUI, not a copy,
  // so it must now be empty.
  EXPECT_TRUE(gui.Describe().empty());
  EXPECT_TRUE(CallMethod(app, "GetAddInObject", kAddInClsid.ToString()).IsNothing());
  EXPECT_EQ(sw->App()->ListenerErrors(), 0);
}

TEST_F(AddInHostingTest, StartUpAddInsLoadWhenSolidWorksStarts) {
  RegisterSolidWorksAddIn(
      {kAddInClsid, "TestAddIn.SwAddIn", kAddInLibrary, "Test add-in", "", true});
  // Started this way, SolidWorks loads its start-up add-ins before Start returns; no pass of the
  // message loop is needed, although the registration is still pending.
  auto sw = StartSolidWorks();
  ASSERT_EQ(sw->App()->LoadedAddIns().size(), 1u);
  EXPECT_EQ(sw->App()->LoadedAddIns()[0].clsid, kAddInClsid);
}

// Started from its program file, SolidWorks is registered at once and loads the start-up add-ins
// when it has finished starting, so that an add-in asking for it from outside finds it.
TEST_F(AddInHostingTest, StartedFromItsProgramItRegistersFirstAndLoadsItsAddInsAfterItsStart) {
  RegisterSolidWorksAddIn(
      {kAddInClsid, "TestAddIn.SwAddIn", kAddInLibrary, "Test add-in", "", true});
  SolidWorksSetup setup;
  setup.registrationDelayMillis = 3000;
  InstallSolidWorks(setup);
  const std::int64_t start = runtime.Clock().TickMillis();
  // The process exists as soon as this returns. Here the delay puts off only the loading of the
  // add-ins, not the registration, so the application is found at once with no add-in loaded.
  win::ShellExecuteA(0, "open", setup.exeFileName, "", "", 1);
  ASSERT_EQ(SolidWorksProcesses().size(), 1u);
  auto sw = SolidWorksProcesses()[0];
  EXPECT_EQ(com::GetActiveObject(kSldWorksProgId), ObjectRef(sw->App()));
  EXPECT_TRUE(sw->App()->LoadedAddIns().empty());
  // With nothing due yet, the pass moves the virtual clock on by the 3000 ms of the delay and then
  // loads the add-ins.
  win::ProcessPendingMessages();
  EXPECT_EQ(runtime.Clock().TickMillis() - start, 3000);
  ASSERT_EQ(sw->App()->LoadedAddIns().size(), 1u);
  EXPECT_EQ(sw->App()->LoadedAddIns()[0].clsid, kAddInClsid);
}

TEST_F(AddInHostingTest, RunningApplicationIsFoundOnlyAfterItsRegistrationDelay) {
  SolidWorksSetup setup;
  setup.registrationDelayMillis = 3000;
  InstallSolidWorks(setup);
  // 429 is the runtime error for an object that cannot be obtained; at this point no SolidWorks is
  // running at all.
  EXPECT_EQ(ErrorOf([] { com::GetActiveObject(kSldWorksProgId); }), 429);

  const std::int64_t start = runtime.Clock().TickMillis();
  // Creating the object starts the process and hands over the application immediately. Looking it
  // up as a running object still fails below until the delay has passed, though its main window is
  // already there.
  ObjectRef app = com::CreateObject(kSldWorksProgId);
  ASSERT_EQ(SolidWorksProcesses().size(), 1u);
  auto sw = SolidWorksProcesses()[0];
  EXPECT_EQ(app, ObjectRef(sw->App()));
  EXPECT_EQ(CLng(CallMethod(app, "GetProcessID")), sw->ProcessId());
  EXPECT_EQ(win::FindWindowA("SldWorks", "SolidWorks 2009"), sw->MainWindow());
  EXPECT_EQ(ErrorOf([] { com::GetActiveObject(kSldWorksProgId); }), 429);

  // Something of the caller's due first: the pass runs it and the application is not there yet.
  win::PostThreadWork(win::GetCurrentThreadId(), 1000, [] {});
  win::ProcessPendingMessages();
  // The clock stops at the earliest work due, 1000 ms after the start, and not at the
  // registration. A caller that makes a single pass may therefore still not find the application.
  EXPECT_EQ(runtime.Clock().TickMillis() - start, 1000);
  EXPECT_EQ(ErrorOf([] { com::GetActiveObject(kSldWorksProgId); }), 429);
  win::ProcessPendingMessages();  // nothing due: the clock moves on to the registration
  EXPECT_EQ(runtime.Clock().TickMillis() - start, 3000);
  EXPECT_EQ(com::GetActiveObject(kSldWorksProgId), app);
  // The registration is found by program name and by class id alike, and both lead to the same
  // object.
  EXPECT_EQ(com::GetActiveObject(kSldWorksClsid.ToString()), app);
}

TEST_F(AddInHostingTest, HungOrDeadSolidWorksRaisesTheLostServerErrors) {
  auto sw = StartSolidWorks(0);
  win::ProcessPendingMessages();
  ObjectRef app = com::GetActiveObject(kSldWorksProgId);
  Args open{Variant("C:\\Work\\Frame.sldasm"),
            Variant(2),
            Variant(0),
            Variant(""),
            Variant(0),
            Variant(0)};
  ObjectRef doc = CallByName(app, "OpenDoc6", InvokeKind::Method, open).AsObject();

  // Every object of the hung process is affected, the document as much as the application, while
  // the entry among the running objects remains.
  sw->Hang();
  EXPECT_EQ(ErrorOf([&] { CallMethod(app, "RevisionNumber"); }), server_error::kServerFault);
  EXPECT_EQ(ErrorOf([&] { CallMethod(doc, "GetTitle"); }), server_error::kServerFault);
  EXPECT_EQ(com::GetActiveObject(kSldWorksProgId), app);  // still registered, only not answering

  sw->Die();
  // A crash takes away the registration, the main window and the hold on the opened file together;
  // a later start must not find any of them left over.
  EXPECT_FALSE(sw->IsRunning());
  EXPECT_EQ(ErrorOf([] { com::GetActiveObject(kSldWorksProgId); }), 429);
  EXPECT_FALSE(win::IsWindow(sw->MainWindow()));
  EXPECT_FALSE(win::TheDisk().IsLockedByOther("C:\\Work\\Frame.sldasm"));

  // Started again: the new one answers, the old objects stay lost.
  auto again = StartSolidWorks(0);
  win::ProcessPendingMessages();
  ObjectRef fresh = com::GetActiveObject(kSldWorksProgId);
  EXPECT_NE(fresh, app);
  EXPECT_EQ(CStr(CallMethod(fresh, "RevisionNumber")), "17.0.0");
  // A new process does not revive references into the old one. They keep failing with the error of
  // the hang, even after the crash.
  EXPECT_EQ(ErrorOf([&] { CallMethod(app, "RevisionNumber"); }), server_error::kServerFault);
}

TEST_F(AddInHostingTest, AResetLeavesNoLostServerBehindForTheNextSolidWorks) {
  // Rules name their objects by address, which a later application may get.
  StartSolidWorks(0)->Die();
  // This rule names no object address, so it could strike the next application whatever its
  // address is. The successful call below shows that the reset removed both kinds of rule.
  InjectFailure({nullptr, "SldWorks", "", server_error::kRemoteServerUnavailable, -1});
  ResetSolidWorks();
  auto fresh = StartSolidWorks(0);
  EXPECT_EQ(CStr(CallMethod(fresh->App(), "RevisionNumber")), "17.0.0");
}

TEST_F(AddInHostingTest, ExitAppDisconnectsTheAddInsAndEndsTheProcess) {
  auto sw = StartSolidWorks(0);
  win::ProcessPendingMessages();
  ObjectRef app = sw->App();
  ASSERT_EQ(CLng(CallMethod(app, "LoadAddIn", kAddInLibrary)), 0);
  // Fetched before the exit, because afterwards the application answers no calls and the journal
  // could not be reached through it.
  ObjectRef callbacks = CallMethod(app, "GetAddInObject", kAddInClsid.ToString()).AsObject();

  CallMethod(app, "ExitApp");
  EXPECT_FALSE(sw->IsRunning());
  auto journal = Journal(callbacks);
  auto destroy = std::find(journal.begin(), journal.end(), "app 3");
  auto disconnect = std::find(journal.begin(), journal.end(), "DisconnectFromSW");
  // The add-in hears 3 while it is still connected. A missing "app 3" would put the first iterator
  // at the end and fail this comparison; a missing disconnection is caught by the next line.
  EXPECT_LT(destroy, disconnect);
  EXPECT_NE(disconnect, journal.end());
  EXPECT_EQ(journal.back(), "Release");
  // After an orderly exit the error is a different one from that of a hung process.
  EXPECT_EQ(ErrorOf([&] { CallMethod(app, "RevisionNumber"); }),
            server_error::kRemoteServerUnavailable);
  EXPECT_EQ(ErrorOf([] { com::GetActiveObject(kSldWorksProgId); }), 429);
}

TEST_F(AddInHostingTest, MessagesToTheUserGoThroughTheMachinesMessageBox) {
  // No process is started here: the application object alone is enough to show a message.
  auto app = SldWorksApp::Create();
  platform::ui::MessageBoxScript user({platform::ui::answer::kNo, platform::ui::answer::kOk});
  // Stop icon with Yes/No; information icon with OK.
  EXPECT_EQ(app->SendMsgToUser2("Weiter?", 4, 5), 3);
  EXPECT_EQ(app->SendMsgToUser2("Fertig.", 2, 2), 4);
  ASSERT_EQ(user.Shown().size(), 2u);
  EXPECT_EQ(user.Shown()[0].style, 16 + 4);
  EXPECT_EQ(user.Shown()[0].caption, "SolidWorks");
  // The information icon is 64 and a lone OK button adds 0.
  EXPECT_EQ(user.Shown()[1].style, 64);
}

}  // namespace
