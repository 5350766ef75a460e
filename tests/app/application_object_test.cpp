// The members of the application object with logic of their own.
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/clsApp.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"

namespace {

using namespace nrvsw;
using platform::automation::Variant;

// Calls single members of the application object and observes them through simulated windows, the
// recorded message boxes and the recorded shell launches. The tests run on the fixture's doubles,
// and only the help file test calls Start, because it needs a connection object to hold the help
// file name. Window handles come from the Window helper, where only the title varies.
class ApplicationObjectTest : public ::testing::Test, protected nrvtest::world::AppWorld {
 protected:
  static platform::win::Hwnd Window(const std::string& title) {
    platform::win::WindowSpec window;
    window.className = "ThunderRT6Main";
    window.title = title;
    return platform::win::CreateSimulatedWindow(window);
  }
};

TEST_F(ApplicationObjectTest, TheMainWindowIsSearchedUntilFoundAndThenKept) {
  EXPECT_EQ(ThisApp->hwnd(), 0);
  const auto window = Window("Host - NrvSWAddIn");  // the title contains the application title
  EXPECT_EQ(ThisApp->hwnd(), window);
  // With the window destroyed, a new search would find nothing, so getting the same handle again
  // proves that it was kept.
  platform::win::DestroyWindow(window);
  EXPECT_EQ(ThisApp->hwnd(), window);
}

TEST_F(ApplicationObjectTest, TheDestructionOfNorvanesWindowMeansNorvaneShutsDown) {
  ThisApp->OnWindowMessages(5, 16);  // any other message: nothing
  EXPECT_TRUE(user_.Shown().empty());
  // The message is reported for a foreign handle too, but the shutdown mark depends on the handle
  // being the one given to SetEDM_hWnd.
  ThisApp->OnWindowMessages(5, 2);  // not Norvane's window
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].text, "ThisApp.OnWindowMessages got WM_DESTROY-Message");
  EXPECT_FALSE(ThisApp->EDM_ShutDown());

  const auto window = Window("NORVANE");
  ThisApp->SetEDM_hWnd(window);
  // The window must really be subclassed before the message arrives, otherwise the last check
  // could not tell a removal from a subclassing that never existed.
  ASSERT_TRUE(ThisApp->SubClassWindow(window, 2));
  ThisApp->OnWindowMessages(window, 2);
  EXPECT_TRUE(ThisApp->EDM_ShutDown());
  std::vector<std::string> ours;  // the subclassing shows boxes of its own
  for (const auto& box : user_.Shown()) {
    // A match at position 0 means the text starts with the prefix.
    if (box.text.rfind("ThisApp.", 0) == 0) ours.push_back(box.text);
  }
  // The first entry stems from the call with handle 5, the other three from the call with
  // Norvane's window: message received, clean-up, then removal of the subclassing.
  EXPECT_EQ(ours, (std::vector<std::string>{"ThisApp.OnWindowMessages got WM_DESTROY-Message",
                                            "ThisApp.OnWindowMessages got WM_DESTROY-Message",
                                            "ThisApp.OnWindowMessages: CleanUp performed",
                                            "ThisApp.OnWindowMessages: UnSubClassing performed"}));
  EXPECT_FALSE(ThisApp->UnSubClassWindow(window));  // already removed
}

TEST_F(ApplicationObjectTest, TheHelpFileOpensOnlyWithACadWindowAndAHelpFile) {
  ThisApp->Start();
  ThisApp->ShowHelpFile();  // no CAD window
  // Now the help file name is there but still no CAD window. The next block turns this round, with
  // a window and an empty name, so each condition is seen to block the launch alone.
  connections[0]->helpFile = "C:\\Norvane\\help.chm";
  ThisApp->ShowHelpFile();
  EXPECT_TRUE(platform::win::ShellLaunches().empty());
  Session().window = Window("SolidWorks");
  connections[0]->helpFile = "";
  ThisApp->ShowHelpFile();
  EXPECT_TRUE(platform::win::ShellLaunches().empty());
  // The file, its association and the program are set up only for the one call that is expected to
  // launch.
  workspace_.WriteFile("C:\\Norvane\\help.chm", "help");
  platform::win::RegisterAssociation(".chm", "open", "C:\\Windows\\hh.exe");
  platform::win::RegisterProgram("C:\\Windows\\hh.exe", nullptr);
  connections[0]->helpFile = "C:\\Norvane\\help.chm";
  ThisApp->ShowHelpFile();
  ASSERT_EQ(platform::win::ShellLaunches().size(), 1u);
  EXPECT_EQ(platform::win::ShellLaunches()[0].verb, "open");
  EXPECT_EQ(platform::win::ShellLaunches()[0].file, "C:\\Norvane\\help.chm");
  EXPECT_EQ(platform::win::ShellLaunches()[0].showCommand, 1);
}

TEST_F(ApplicationObjectTest, TheNorvaneSideMembersHaveNoWorkInTheAddIn) {
  EXPECT_EQ(ThisApp->EDM_OnCallBack("NEWDOC", Variant()), 0);
  EXPECT_FALSE(ThisApp->EDM_SetAddIn());
  EXPECT_EQ(ThisApp->Title(), "NrvSWAddIn");
  EXPECT_EQ(ThisApp->ProcessID(), platform::win::GetCurrentProcessId());
}

}  // namespace
