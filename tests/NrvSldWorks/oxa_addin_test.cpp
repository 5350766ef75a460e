// The SolidWorks add-in of Norvane's add-in interface: it carries the application object, installs
// the connection object that Norvane hands over, and runs CAD functions through the session.
#include <gtest/gtest.h>

#include "NrvSldWorks/clsNrvSwOxaAddIn.h"
#include "NrvSldWorks/nrvsldworks_fixture.h"
#include "platform/automation/Dispatch.h"

namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// The connection object as Norvane's side of the library hands it over: an object of its own.
class HandedConnection : public platform::automation::Dispatch,
                         public nrvtest::AppConnectionDouble {
 public:
  using AppConnectionDouble::AppConnectionDouble;
};

class OxaAddInTest : public nrvtest::NrvSldWorksTest {
 protected:
  // The base fixture brings an application object of its own. It is dropped here so that the first
  // add-in object has to make one.
  OxaAddInTest() { ThisApp = nullptr; }
  static std::shared_ptr<NrvAddIn> AddInOf(const ObjectRef& object) {
    return platform::automation::Query<NrvAddIn>(object);
  }
};

TEST_F(OxaAddInTest, TheFirstObjectCarriesTheApplicationObject) {
  ObjectRef first = clsNrvSwOxaAddIn::New();
  ASSERT_NE(ThisApp, nullptr);
  EXPECT_EQ(ThisApp->Path(), kFolder);  // started
  // Kept for comparing identities: a second add-in object must not replace the application object.
  const auto app = ThisApp;
  ObjectRef second = clsNrvSwOxaAddIn::New();
  EXPECT_EQ(ThisApp, app);
  // The order of release matters: letting the second object go leaves the application object in
  // place, while letting the first go ends it.
  second = nullptr;
  EXPECT_EQ(ThisApp, app);
  first = nullptr;  // stops it even while another object lives
  EXPECT_EQ(ThisApp, nullptr);
  // The closing line in the log shows that the end steps ran, not only that the pointer was
  // cleared.
  EXPECT_NE(FileText(kInterimLog).find("*** LOG END ***"), std::string::npos);
}

TEST_F(OxaAddInTest, ConnectingInstallsTheConnectionAndDisconnectingReleasesIt) {
  ObjectRef object = clsNrvSwOxaAddIn::New();
  auto addIn = AddInOf(object);
  ASSERT_NE(addIn, nullptr);
  ObjectRef nothing;
  // A null connection is refused with false, and neither the connection nor the listener is set.
  EXPECT_FALSE(addIn->ConnectToNRV(nothing));
  EXPECT_EQ(gNRV4CAD3D, nullptr);
  EXPECT_EQ(listenerBoundTo, nullptr);

  // The double writes into the fixture's journal, which is how the calls made on it become visible
  // below.
  auto connection = std::make_shared<HandedConnection>(journal);
  ObjectRef handed = connection;
  EXPECT_TRUE(addIn->ConnectToNRV(handed));
  // The object has two base classes, so its address as INRV4CAD3D can differ from its address as a
  // Dispatch. The cast makes both sides the same kind of pointer.
  EXPECT_EQ(gNRV4CAD3D.get(), static_cast<INRV4CAD3D*>(connection.get()));
  EXPECT_EQ(listenerBoundTo, gNRV4CAD3D);
  EXPECT_NE(gNrvEventListener, nullptr);
  EXPECT_FALSE(JournalOf("ConfigValue DiagnosticLogMode").empty());  // the connection step ran

  // The answer is false for a real disconnect as well as for the repeated one below, so only the
  // cleared pointers and the journal tell that it worked.
  EXPECT_FALSE(addIn->DisconnectFromNRV());
  EXPECT_EQ(gNRV4CAD3D, nullptr);
  EXPECT_EQ(gNrvEventListener, nullptr);
  EXPECT_FALSE(JournalOf("connection finished").empty());
  EXPECT_FALSE(addIn->DisconnectFromNRV());
}

TEST_F(OxaAddInTest, ACallBackMakesTheSessionObjectFirstAndRunsTheFunction) {
  ObjectRef object = clsNrvSwOxaAddIn::New();
  auto addIn = AddInOf(object);
  // Cleared first, so that a session object found afterwards can only come from the call back.
  gSldWorks4EDM = nullptr;
  std::string fn = "OpenDoc";
  Variant args("a");
  EXPECT_EQ(addIn->CallBackAddIn(fn, args), 1);
  ASSERT_NE(gSldWorks4EDM, nullptr);
  EXPECT_EQ(JournalOf("CallFunc"), std::vector<std::string>{"CallFunc OpenDoc 5 False   0"});
}

TEST_F(OxaAddInTest, WithoutApplicationObjectACallBackRunsNothing) {
  ObjectRef object = clsNrvSwOxaAddIn::New();
  auto addIn = AddInOf(object);
  const auto app = ThisApp;
  // The local copy keeps the application object alive while the global pointer is empty; the call
  // back then answers 0 instead of 1.
  ThisApp = nullptr;
  std::string fn = "OpenDoc";
  Variant args;
  EXPECT_EQ(addIn->CallBackAddIn(fn, args), 0);
  EXPECT_TRUE(JournalOf("CallFunc").empty());
  // Put back before the add-in object is released at the end of the test, because releasing it
  // stops the application object.
  ThisApp = app;
}

}  // namespace

namespace {

using nrvsw::ThisApp;

class MainWindowTest : public nrvtest::NrvSldWorksTest {};

TEST_F(MainWindowTest, OnlyAWindowOfTheLibrarysOwnProcessAndThreadIsTaken) {
  // Norvane's process with two threads; the library runs in the first.
  platform::win::ProcessSpec norvane;
  norvane.exeFileName = "C:\\Norvane\\norvane.exe";
  norvane.threadCount = 2;
  const std::int32_t pid = platform::win::StartSimulatedProcess(std::move(norvane));
  const auto threads = platform::win::FindSimulatedProcess(pid)->threadIds;
  // For the rest of the test the code runs as the first thread of the simulated process.
  platform::win::ProcessContextScope inNorvane(pid, threads[0]);

  platform::win::WindowSpec otherThread;
  otherThread.className = "ThunderRT6Main";
  otherThread.title = "Host - NrvSldWorks";
  otherThread.threadId = threads[1];
  // Class and title fit, so the thread is the only reason for this window to be passed over.
  platform::win::CreateSimulatedWindow(otherThread);
  // A search without result gives 0 and is not remembered; the next call searches again and finds
  // the window made in between.
  EXPECT_EQ(ThisApp->hwnd(), 0);

  // A copy that differs in its thread alone.
  platform::win::WindowSpec own = otherThread;
  own.threadId = threads[0];
  const auto window = platform::win::CreateSimulatedWindow(own);
  EXPECT_EQ(ThisApp->hwnd(), window);
  platform::win::DestroyWindow(window);
  EXPECT_EQ(ThisApp->hwnd(), window);  // found once, then kept
}

}  // namespace
