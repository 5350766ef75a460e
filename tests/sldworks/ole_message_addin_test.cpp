// The OLE message add-in of the installation: loaded from the start-up list, answered by
// SolidWorks for its class id, switching the application's OLE dialogs and retry reply; not loaded,
// SolidWorks answers Nothing; each switch can be made to fail.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/com/RunningObjects.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/OleMessageAddIn.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/Registry.h"
#include "platform/win/WindowTable.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace {

using namespace platform::sldworks;
namespace automation = platform::automation;
namespace win = platform::win;

// Checks the OLE message add-in from the outside: a test registers it, starts a SolidWorks
// process, asks the application for the control interface by class id and reads the effect of its
// calls in the application's OleMessages state. Registration comes before the start in these
// tests, because the start-up list decides what is loaded then. Processes, registry, windows,
// running objects and injected failures outlive a single test, so the fixture resets them in its
// constructor and again in its destructor.
class OleMessageAddInTest : public ::testing::Test {
 protected:
  OleMessageAddInTest() { Reset(); }
  ~OleMessageAddInTest() override { Reset(); }
  static void Reset() {
    ResetSolidWorks();
    ClearInjectedFailures();
    platform::com::ResetRunningObjects();
    win::Registry::Machine().Clear();
    win::ResetProcesses();
    win::ResetWindows();
    win::ResetMessageLoop();
  }
  // The add-in's control interface as SolidWorks answers it for the class id.
  static std::shared_ptr<IOleMessageAddInControl> Control(SldWorksApp& app) {
    // The class id goes in as text and the answered object is then queried for the control
    // interface; two of the tests assert the result is not null before they call through it.
    return automation::Query<IOleMessageAddInControl>(
        app.GetAddInObject(kOleMessageAddInClsid.ToString()));
  }

  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace ws;
};

TEST_F(OleMessageAddInTest, LoadedAtStartItSwitchesTheApplicationsDialogsAndRetryReply) {
  RegisterOleMessageAddIn();
  const auto solidWorks = SolidWorksProcess::Start();
  auto& app = *solidWorks->App();
  const auto control = Control(app);
  ASSERT_NE(control, nullptr);
  // Held by reference, so the expectations after the control's calls see the changed state without
  // fetching it again.
  const OleMessageStates& states = app.OleMessages();
  EXPECT_TRUE(states.serverBusyDialogEnabled && states.notRespondingDialogEnabled);

  control->DisableServerBusyDialog();
  control->DisableNotRespondingDialog();
  control->SetRetryReply(-1);
  EXPECT_FALSE(states.serverBusyDialogEnabled);
  EXPECT_FALSE(states.notRespondingDialogEnabled);
  EXPECT_EQ(states.retryReply, -1);
  control->EnableServerBusyDialog();
  // Reserved is called between two checks to show that it moves neither switch: the busy dialog
  // stays on and the other stays off.
  control->Reserved();
  EXPECT_TRUE(states.serverBusyDialogEnabled);
  EXPECT_FALSE(states.notRespondingDialogEnabled);
  app.Exit();
}

TEST_F(OleMessageAddInTest, NotInTheStartUpListItIsNotLoadedAndSolidWorksAnswersNothing) {
  // With false the add-in is registered but left out of the start-up list, so loading it by its
  // library further down still works.
  RegisterOleMessageAddIn(false);
  const auto solidWorks = SolidWorksProcess::Start();
  EXPECT_EQ(solidWorks->App()->GetAddInObject(kOleMessageAddInClsid.ToString()), nullptr);
  EXPECT_EQ(solidWorks->App()->LoadAddIn(kOleMessageAddInLibrary), 0);
  EXPECT_NE(Control(*solidWorks->App()), nullptr);
  solidWorks->App()->Exit();
}

TEST_F(OleMessageAddInTest, AnInjectedFailureRaisesAndChangesNothing) {
  RegisterOleMessageAddIn();
  const auto solidWorks = SolidWorksProcess::Start();
  const auto control = Control(*solidWorks->App());
  ASSERT_NE(control, nullptr);
  // 0x80010108 is too large for a positive 32-bit signed number, hence the cast here and the cast
  // back to unsigned where the caught number is compared.
  InjectFailure({nullptr, "SwOleMsgAddIn", "DisableServerBusyDialog",
                 static_cast<std::int32_t>(0x80010108u), 1});
  try {
    control->DisableServerBusyDialog();
    ADD_FAILURE() << "no error";
  } catch (const automation::RuntimeError& e) {
    EXPECT_EQ(static_cast<std::uint32_t>(e.Number()), 0x80010108u);
  }
  // The switch still stands at its starting value, so the failure took effect before the call
  // could change anything.
  EXPECT_TRUE(solidWorks->App()->OleMessages().serverBusyDialogEnabled);
  solidWorks->App()->Exit();
}

}  // namespace
