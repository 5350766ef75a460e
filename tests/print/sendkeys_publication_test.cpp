// The two senders with the real KVX publisher loaded by SolidWorks, as the publication through the
// dialog arms them: the dialog sender opens the dialog, the fill sender types the file name while
// the dialog is open, and the close keystrokes close the result window left in front.
#include <gtest/gtest.h>

#include "kvx/publisher_world.h"
#include "platform/kvx/KvxDialog.h"
#include "print/clsSendkeys.h"
#include "print/mdlswSaveAs_senders.h"

namespace {

namespace win = platform::win;

TEST(SendkeysPublication, TheSendersFillAndCloseTheRealPublishersDialog) {
  nrvtest::PublisherWorld world;
  auto doc = world.Open("C:\\Work\\Bracket.sldprt", 1);
  ASSERT_NE(doc, nullptr);
  win::ProcessContextScope inSolidWorks(world.sw->ProcessId());
  win::SetForegroundWindow(world.sw->MainWindow());

  nrvsw::detail::PendingDialogSender = nrvsw::clsSendkeys::New();
  nrvsw::detail::PendingKeystrokeSender = nrvsw::clsSendkeys::New();
  platform::automation::ObjectRef publisher = world.publisherObject;
  platform::automation::ObjectRef noDoc;
  std::string close = "%{F4}", name = "", fill = "C:\\Out\\Bracket.kvx{ENTER}";
  std::int32_t startDelay = 1000, closeDelay = 500, fillDelay = 3000;
  bool mustClose = false;
  nrvsw::detail::PendingDialogSender->StartDialogTimer(publisher, startDelay, close, closeDelay,
                                                       noDoc, name, mustClose);
  nrvsw::detail::PendingKeystrokeSender->StartSendkeysTimer(fill, fillDelay);

  for (int pass = 0;
       pass < 20 && (nrvsw::detail::PendingDialogSender || nrvsw::detail::PendingKeystrokeSender);
       ++pass)
    win::ProcessPendingMessages();
  win::ProcessPendingMessages();  // the close keystrokes act

  EXPECT_EQ(nrvsw::detail::PendingDialogSender, nullptr);
  EXPECT_EQ(nrvsw::detail::PendingKeystrokeSender, nullptr);
  EXPECT_NE(world.ws.ReadFile("C:\\Out\\Bracket.kvx").find("Way=dialog"), std::string::npos);
  EXPECT_EQ(win::FindWindowA(nullptr, platform::kvx::kResultTitle), 0);
  EXPECT_TRUE(world.sw->IsRunning());
}

}  // namespace
