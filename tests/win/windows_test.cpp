// The window table: search, enumeration in Z order, window longs and subclassing, the foreground.
#include <gtest/gtest.h>

#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"
#include "platform/win/Workspace.h"

namespace pw = platform::win;

namespace {

class Windows : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() { pw::ResetMachine(); }
};

// Shared by the whole file, because a window procedure is a plain function and cannot carry a
// test's state. A test clears it before it counts messages.
std::vector<std::pair<pw::Hwnd, std::uint32_t>> seen;
// Notes each message and returns a fixed 42, so a caller can tell that its answer came from here.
std::intptr_t Recorder(pw::Hwnd w, std::uint32_t msg, std::intptr_t, std::intptr_t) {
  seen.emplace_back(w, msg);
  return 42;
}
std::intptr_t previous = 0;
// Passes the message on to the procedure it replaced and adds 1, which makes both steps visible in
// the result. previous must be set before a message arrives.
std::intptr_t Filter(pw::Hwnd w, std::uint32_t msg, std::intptr_t wp, std::intptr_t lp) {
  return pw::CallWindowProcA(previous, w, msg, wp, lp) + 1;
}
// The list's address travels through the integer parameter. Returning true keeps the enumeration
// going.
bool Collect(pw::Hwnd w, std::intptr_t list) {
  reinterpret_cast<std::vector<pw::Hwnd>*>(list)->push_back(w);
  return true;
}

TEST_F(Windows, FindWindowIgnoresCaseAndTreatsNullAsAnyEnumerationGoesTopFirst) {
  auto a = pw::CreateSimulatedWindow({"SldWorks", "SOLIDWORKS Premium"});
  auto b = pw::CreateSimulatedWindow({"NrvMain", "Norvane"});
  EXPECT_EQ(pw::FindWindowA(nullptr, "solidworks premium"), a);
  EXPECT_EQ(pw::FindWindowA("NRVMAIN", nullptr), b);
  EXPECT_EQ(pw::FindWindowA(nullptr, "SOLIDWORKS"), 0) << "no part match";
  // Class and title must fit the same window; here each belongs to a different one.
  EXPECT_EQ(pw::FindWindowA("NrvMain", "SOLIDWORKS Premium"), 0);
  std::vector<pw::Hwnd> order;
  EXPECT_TRUE(pw::EnumWindows(&Collect, reinterpret_cast<std::intptr_t>(&order)));
  // The window created last lies on top and is therefore listed first.
  EXPECT_EQ(order, (std::vector<pw::Hwnd>{b, a}));
  std::string title;
  // The size of 6 includes the closing zero, which leaves room for five characters.
  EXPECT_EQ(pw::GetWindowTextA(a, title, 6), 5);
  EXPECT_EQ(title, "SOLID");
}

TEST_F(Windows, WindowLongsGiveOwnerInstanceAndReplaceTheProcedure) {
  pw::ProcessSpec details;
  details.exeFileName = "C:\\P\\host.exe";
  auto pid = pw::StartSimulatedProcess(details);
  auto owner = pw::CreateSimulatedWindow({"Main", "Main", 0, pid});
  // Has an owner and its own procedure, so the test can read the owner back and then replace the
  // procedure.
  auto dialog = pw::CreateSimulatedWindow({"#32770", "Dialog", owner, pid, 0, 0, &Recorder});
  EXPECT_EQ(pw::GetWindowLongA(dialog, pw::GWL_HWNDPARENT), owner);
  EXPECT_EQ(pw::GetWindowLongA(owner, pw::GWL_HWNDPARENT), 0);
  EXPECT_EQ(pw::GetWindowLongA(dialog, pw::GWL_HINSTANCE), 0x400000);
  std::int32_t windowPid = 0;
  EXPECT_EQ(pw::GetWindowThreadProcessId(dialog, &windowPid),
            pw::FindSimulatedProcess(pid)->threadIds[0]);
  EXPECT_EQ(windowPid, pid);

  seen.clear();
  // The call returns the replaced procedure, which Filter needs in order to pass messages on.
  previous = pw::SetWindowLongA(dialog, pw::GWL_WNDPROC, reinterpret_cast<std::intptr_t>(&Filter));
  EXPECT_EQ(previous, reinterpret_cast<std::intptr_t>(&Recorder));
  // Sending runs the procedures at once: Recorder gives 42 and Filter makes it 43.
  EXPECT_EQ(pw::SendMessageA(dialog, pw::WM_USER + 1, 0, 0), 43);
  ASSERT_TRUE(pw::PostMessageA(dialog, pw::WM_USER + 2, 0, 0));
  EXPECT_EQ(seen.size(), 1u) << "posted messages wait for message processing";
  // Only now is the posted message delivered, and it reaches Recorder through Filter as well.
  pw::ProcessPendingMessages();
  EXPECT_EQ(seen.back(), std::make_pair(dialog, pw::WM_USER + 2));
  EXPECT_EQ(pw::SetWindowLongA(dialog, pw::GWL_WNDPROC, previous),
            reinterpret_cast<std::intptr_t>(&Filter));
}

TEST_F(Windows, ForegroundNeedsTheForegroundProcessOrItsPermission) {
  pw::ProcessSpec details;
  details.exeFileName = "C:\\P\\nrv.exe";
  auto nrv = pw::StartSimulatedProcess(details);
  details.exeFileName = "C:\\P\\cad.exe";
  auto cad = pw::StartSimulatedProcess(details);
  auto nrvMain = pw::CreateSimulatedWindow({"N", "Norvane", 0, nrv});
  auto cadMain = pw::CreateSimulatedWindow({"C", "CAD", 0, cad});
  {
    // Calls inside this scope are made as the process nrv. When the scope ends, the earlier
    // process is the caller again.
    pw::ProcessContextScope in(nrv);
    EXPECT_TRUE(pw::SetForegroundWindow(nrvMain)) << "nothing is in front yet";
  }
  // From here to the end of the test the caller is cad, except in the inner block, which switches
  // to nrv for a moment to give the permission.
  pw::ProcessContextScope in(cad);
  EXPECT_FALSE(pw::SetForegroundWindow(cadMain));
  EXPECT_FALSE(pw::AllowSetForegroundWindow(cad)) << "only the foreground process may grant";
  {
    pw::ProcessContextScope back(nrv);
    EXPECT_TRUE(pw::AllowSetForegroundWindow(cad));
    EXPECT_FALSE(pw::AllowSetForegroundWindow(99999)) << "unknown process";
  }
  // The same call failed above; only the permission from nrv, the process in front, has changed.
  EXPECT_TRUE(pw::SetForegroundWindow(cadMain));
  EXPECT_EQ(pw::GetForegroundWindow(), cadMain);
  // With two nulls every window fits, so the topmost is returned.
  EXPECT_EQ(pw::FindWindowA(nullptr, nullptr), cadMain) << "the foreground window comes to the top";
}

}  // namespace
