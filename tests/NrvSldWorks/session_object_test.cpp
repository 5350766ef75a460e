// The Norvane-side library's session object: CAD events, GUI functions and GUI states do nothing
// here.
#include <gtest/gtest.h>

#include "foundation/library_fixture.h"
#include "session/SessionFunctionSeams.h"
#include "session/clsSldWorks4EDM.h"
#include "support/restore_on_exit.h"

namespace {

using namespace nrvsw;
using Long = std::int32_t;

class NrvSideSessionObjectTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  // The body runs after the members are made, so the session object exists before the application
  // object does.
  NrvSideSessionObjectTest() { ThisApp = std::make_shared<clsApp>(); }
  // Puts the shared table of slots back, as the tests overwrite it. Declared before the session,
  // it is destroyed after it.
  nrvtest::RestoreOnExit restore_{TheSessionFunctionSeams()};
  std::shared_ptr<clsSldWorks4EDM> session = clsSldWorks4EDM::New();
};

TEST_F(NrvSideSessionObjectTest, EventsAndGuiFunctionsDoNothingAndAnswerZeroOrFalse) {
  bool called = false;
  auto& slots = TheSessionFunctionSeams();
  slots.SW_RefreshGUI = [&] { called = true; };
  slots.SW_OnGUICallback = [&](Long&) { called = true; };
  // This slot would answer true, so the false expected from PreEvent also shows that it was not
  // asked.
  slots.SW_PreEvent = [&](std::string&, Long&) { return called = true; };
  std::string name = "SW_OnFileSave";
  Long docType = 1;
  platform::automation::ObjectRef doc = std::make_shared<platform::automation::Dispatch>();
  EXPECT_FALSE(session->PreEvent(name, docType));
  EXPECT_EQ(session->OnFileSave(name, doc, doc, docType), 0);
  EXPECT_EQ(session->OnReferenceNotFound(name), 0);
  session->OnAppDestroy();
  Long number = 98;
  session->OnGUICallback(number);
  session->RefreshGUI();
  // Checked after all the calls, so one flag covers the three slots filled above.
  EXPECT_FALSE(called);
}

TEST_F(NrvSideSessionObjectTest, GuiStatesReadZeroAndThereIsNoEventSwitchOrMessageHandler) {
  Long status = 3;
  // The state is accepted without an error and dropped: 3 goes in at 9 and 98, and 0 comes out at
  // the same place.
  session->SetGUIDisplayStatus(9, 98, status);
  EXPECT_EQ(session->GUIDisplayStatus(9, 98), 0);
  // The event switch and the message handler behave alike: setting them has no effect and reading
  // gives false or null.
  session->SetCustomEventHandlingEnabled(true);
  EXPECT_FALSE(session->CustomEventHandlingEnabled());
  session->SetMessageHandler(std::make_shared<platform::automation::Dispatch>());
  EXPECT_EQ(session->MessageHandler(), nullptr);
}

}  // namespace
