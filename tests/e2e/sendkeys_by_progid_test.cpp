// The keystroke sender created by ProgID from each deliverable, as an outside program creates it,
// and armed through its members by name.
#include <gtest/gtest.h>

#include <string>

#include "platform/automation/Guid.h"
#include "platform/automation/Members.h"
#include "platform/com/ClassRegistry.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/Keyboard.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/WindowTable.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace {

namespace com = platform::com;
namespace win = platform::win;
using platform::automation::Guid;
using platform::automation::Variant;

// Builds a small COM setup in which two library paths stand for the built libraries and each
// serves its own clsSendkeys class, then drives those objects only through ProgID and member name.
// The constructor has to map and register before CreateObject can find either class, and the
// destructor takes both back. Registry, keyboard, windows and message loop are shared state
// outside the fixture, so they are reset for the next test.
constexpr const char* kAddInLibrary = "C:\\Program Files\\Norvane\\NrvSWAddIn.dll";
constexpr const char* kOxaLibrary = "C:\\Program Files\\Norvane\\NrvSldWorks.dll";
constexpr Guid kAddInSendkeys = Guid::Literal("{8C4F1E27-5D93-4A06-B7E2-31F9A0C65D14}");
constexpr Guid kOxaSendkeys = Guid::Literal("{E19B6A52-07C4-4D38-9F5A-6B2D83E1C079}");

class SendkeysByProgIdTest : public ::testing::Test {
 protected:
  SendkeysByProgIdTest() {
    workspace.MakeFolders("C:\\Program Files\\Norvane\\");
    com::MapLibraryToHost(kAddInLibrary, NRV_ADDIN_LIBRARY);
    com::MapLibraryToHost(kOxaLibrary, NRV_SLDWORKS_LIBRARY);
    // The library path ties a class to its mapping, so it must match the string given to
    // MapLibraryToHost above.
    com::RegisterClass({kAddInSendkeys, "NrvSWAddIn.clsSendkeys", "", kAddInLibrary, ""});
    com::RegisterClass({kOxaSendkeys, "NrvSldWorks.clsSendkeys", "", kOxaLibrary, ""});
    win::ResetKeyboard();
  }
  ~SendkeysByProgIdTest() override {
    com::UnregisterClass(kAddInSendkeys);
    com::UnregisterClass(kOxaSendkeys);
    com::ClearLibraryMappings();
    win::ResetKeyboard();
    win::ResetWindows();
    win::ResetMessageLoop();
  }
  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace workspace;
  platform::ui::MessageBoxScript user;
};

TEST_F(SendkeysByProgIdTest, BothLibrariesServeItAndItTypesAfterItsDelay) {
  win::WindowSpec setup;
  setup.className = "Edit";
  setup.title = "Notes";
  // Keys go to the window in front, so it must exist before a timer fires; its title comes back in
  // DeliveredKeys.
  ASSERT_TRUE(win::SetForegroundWindow(win::CreateSimulatedWindow(setup)));
  for (const char* progId : {"NrvSWAddIn.clsSendkeys", "NrvSldWorks.clsSendkeys"}) {
    auto sender = com::CreateObject(progId);
    ASSERT_NE(sender, nullptr) << progId;
    EXPECT_EQ(sender->TypeName(), "clsSendkeys");
    platform::automation::CallMethod(sender, "StartSendkeysTimer", Variant(std::string("k")),
                                     Variant(250));
    win::ProcessPendingMessages();  // the idle pass moves the clock to the tick
    win::ProcessPendingMessages();  // and the keys act when messages are processed next
  }
  // Deliveries add up over the loop: one "k" from each library makes two, with index 1 belonging
  // to the second ProgID.
  ASSERT_EQ(win::DeliveredKeys().size(), 2u);
  EXPECT_EQ(win::DeliveredKeys()[0].key, "k");
  EXPECT_EQ(win::DeliveredKeys()[1].windowTitle, "Notes");
}

}  // namespace
