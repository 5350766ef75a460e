// The window search with its option bits, foreground rights by Windows version, and watching one
// message of a subclassed window.
#include <gtest/gtest.h>

#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "foundation/winservices_fixture.h"

namespace {

using namespace nrvsw;
namespace pw = platform::win;

// Sets up two simulated processes with three windows and checks what the library finds, may bring
// to the front and sees of a window's messages. The search tests run on the stacking order and the
// parent link built in the constructor, so a changed window or title shifts the expected handles.
// The foreground test swaps the Windows version between calls, and the subclassing test sends
// messages through a window with its own procedure. Log lines and shown messages serve as evidence
// where a return value says too little.
class WinWindowsTest : public nrvtest::WinServicesTest {
 protected:
  // Top first: a dialog of Norvane owned by its main window, the main windows of Norvane and of
  // the CAD program.
  WinWindowsTest() {
    pw::ProcessSpec details;
    details.exeFileName = "C:\\Programme\\CAD\\SLDWORKS.exe";
    cad_ = pw::StartSimulatedProcess(details);
    details.exeFileName = "C:\\Programme\\Norvane\\nrv.exe";
    nrv_ = pw::StartSimulatedProcess(details);
    // Windows are created bottom up: each new one lies above the earlier ones. The dialog comes
    // last and is therefore what a search meets first when several windows match.
    cadMain_ = pw::CreateSimulatedWindow({"SldWorks", "SOLIDWORKS 2024 - [a.sldprt]", 0, cad_});
    nrvMain_ = pw::CreateSimulatedWindow({"NrvFrame", "Norvane Explorer", 0, nrv_});
    // The third value is the parent. It is what WndParentOnly and WndChildOnly tell the two
    // Norvane windows apart by, as their titles are equal.
    nrvDialog_ = pw::CreateSimulatedWindow({"#32770", "Norvane Explorer", nrvMain_, nrv_});
  }
  std::int32_t cad_ = 0, nrv_ = 0;
  pw::Hwnd cadMain_ = 0, nrvMain_ = 0, nrvDialog_ = 0;
};

TEST_F(WinWindowsTest, SearchOptions) {
  // The CAD window was created without naming a thread, and the search by thread expects it under
  // the first thread of its process.
  auto cadThread = pw::FindSimulatedProcess(cad_)->threadIds[0];
  struct Case {
    const char* className;
    const char* title;
    // A sum of option bits. With 0 the title must match as a whole, so "SOLIDWORKS" finds nothing;
    // with WndLeftCompare added the same text finds the CAD window.
    std::int32_t method;
    std::int32_t process;
    std::int32_t thread;
    const char* fileName;
    const char* baseName;
    // 0 means that no window may be found.
    pw::Hwnd expected;
    const char* why;
  } cases[] = {
      {"", "SOLIDWORKS", 0, 0, 0, "", "", 0, "0 allows only the direct lookup of the whole title"},
      {"", "solidworks 2024 - [a.sldprt]", 0, 0, 0, "", "", cadMain_,
       "the direct lookup ignores case"},
      {"", "SOLIDWORKS", WndLeftCompare, 0, 0, "", "", cadMain_, "left part"},
      {"", "[A.SLDPRT]", WndRightCompare, 0, 0, "", "", 0, "the enumeration heeds case"},
      {"", "[A.SLDPRT]", WndRightCompare + WndIgnoreCase, 0, 0, "", "", cadMain_,
       "right part, any case"},
      {"", "2024", WndMidCompare, 0, 0, "", "", cadMain_, "middle part"},
      {"", "Norvane Explorer", 0, 0, 0, "", "", nrvDialog_, "the topmost window of that title"},
      {"", "Norvane Explorer", WndParentOnly, 0, 0, "", "", nrvMain_, "the dialog has a parent"},
      {"", "Norvane", WndLeftCompare + WndChildOnly, 0, 0, "", "", nrvDialog_,
       "only windows with parent"},
      {"", "Norvane", WndLeftCompare + WndParentOnly + WndChildOnly, 0, 0, "", "", nrvMain_,
       "parent only wins"},
      {"", "", WndLeftCompare + WndCheckProcess, cad_, 0, "", "", cadMain_,
       "empty title, first of the process"},
      {"", "", WndLeftCompare + WndCheckProcess, 0, 0, "", "", nrvDialog_,
       "process 0 checks nothing"},
      {"", "", WndLeftCompare + WndCheckThread, 0, cadThread, "", "", cadMain_, "by thread"},
      {"NrvFrame", "SOLIDWORKS", WndLeftCompare, 0, 0, "", "", cadMain_,
       "the enumeration ignores the class"},
      {"", "SOLIDWORKS 2024 - [a.sldprt]", WndCheckModuleBaseName, 0, 0, "", "SLDWORKS.exe",
       cadMain_, "the base name of its program file"},
      {"", "Norvane Explorer", WndParentOnly + WndCheckModuleBaseName, 0, 0, "", "other.exe",
       nrvMain_, "a wrong module name drops the direct find, the enumeration finds it anyway"},
      {"", "Norvane Explorer", WndParentOnly + WndCheckModuleBaseName + WndCheckModuleFileName, 0,
       0, "C:\\Programme\\Norvane\\nrv.exe", "other.exe", nrvMain_,
       "only the full name is checked"},
  };
  for (const auto& c : cases) {
    // A fresh string for each case, because FindWindow overwrites its title argument. Searching
    // "2024" as a middle part, for example, leaves "SOLIDWORKS 2024 - [a.sldprt]" in it.
    std::string title = c.title;
    EXPECT_EQ(FindWindow(c.className, title, c.method, c.process, c.thread, c.fileName, c.baseName),
              c.expected)
        << c.why;
    if (c.expected != 0) {
      // The class name is enough to choose the expected title, since the dialog and the main
      // window of Norvane share theirs.
      EXPECT_EQ(title, pw::ClassNameOf(c.expected) == "SldWorks" ? "SOLIDWORKS 2024 - [a.sldprt]"
                                                                 : "Norvane Explorer")
          << "the found window's title comes back";
    }
  }
}

TEST_F(WinWindowsTest, SearchLogsItsOptionsAndTheModuleNameItRead) {
  ThisApp = std::make_shared<clsApp>();
  App_SetLogMode(NrvLogProcEntry + NrvLogProcExit);
  std::string title = "Norvane Explorer";
  EXPECT_EQ(FindWindow("", title, WndParentOnly + WndCheckModuleBaseName, 0, 0, "", "other.exe"),
            nrvMain_);
  auto log = KeptLog();
  // The log shows the name read from the window's process, not the "other.exe" that was asked for.
  EXPECT_NE(log.find("ModuleBaseName=\"nrv.exe\""), std::string::npos) << log;
  using nrvtest::kSep;
  // 272 is the sum of WndParentOnly and WndCheckModuleBaseName; the options follow one by one. No
  // partial compare is set, so WndByFullName is logged as True.
  EXPECT_NE(
      log.find("WndFindMethod=272" + kSep + "WndByFullName=True" + kSep + "WndLeftCompare=False"),
      std::string::npos);
  EXPECT_NE(log.find("WndParentOnly=True" + kSep + "WndChildOnly=False"), std::string::npos);

  ThisApp.reset();
  // The buffer still holds the lines of the search above. It has to be emptied, or the check for
  // silence below would fail on them.
  nrvsw::detail::LogHandler().LogBuffer.clear();
  EXPECT_EQ(GetWindowTitle(cadMain_), "SOLIDWORKS 2024 - [a.sldprt]");
  // A handle that belongs to no window gives an empty title and no error.
  EXPECT_EQ(GetWindowTitle(12345), "");
  EXPECT_EQ(KeptLog(), "") << "no lines without the application object";
}

TEST_F(WinWindowsTest, ForegroundRightsByWindowsVersion) {
  // Both the platform and the version count: 4.0 is refused on NT and 4.1 allowed, while on the
  // other platform 4.90 is allowed and 4.10 refused.
  struct Case {
    std::uint32_t platform;
    const char* version;
    bool allowed;
  } cases[] = {
      {pw::VER_PLATFORM_WIN32_NT, "4.0.1381", false},
      {pw::VER_PLATFORM_WIN32_NT, "4.1.1", true},
      {pw::VER_PLATFORM_WIN32_NT, "5.1.2600", true},
      {pw::VER_PLATFORM_WIN32_NT, "6.0.6002", true},
      {pw::VER_PLATFORM_WIN32_NT, "7.0.1", false},
      {pw::VER_PLATFORM_WIN32_WINDOWS, "4.90.1", true},
      {pw::VER_PLATFORM_WIN32_WINDOWS, "4.10.1", false},
  };
  for (const auto& c : cases) {
    // Also drops the version the library has remembered; otherwise later rows would be judged by
    // an earlier one.
    UseWindows(c.platform, c.version, "");
    EXPECT_EQ(EnableSetForegroundWindow(cad_), c.allowed) << c.version;
  }
  // This version was allowed in the table, so the refusal below cannot come from the version
  // check.
  UseWindows(pw::VER_PLATFORM_WIN32_NT, "5.1.2600", "");
  {
    // Within this scope the calls are made as the Norvane process, which thereby gets the
    // foreground. The scope must end before the check, so that the request comes from a process
    // without it.
    pw::ProcessContextScope in(nrv_);
    ASSERT_TRUE(pw::SetForegroundWindow(nrvMain_));
  }
  EXPECT_FALSE(EnableSetForegroundWindow(cad_))
      << "the system refuses: we do not own the foreground";
}

// Global because a window procedure is a plain function and cannot capture a local; the test
// clears it before use.
std::vector<std::uint32_t> received;
std::intptr_t Original(pw::Hwnd, std::uint32_t message, std::intptr_t, std::intptr_t) {
  received.push_back(message);
  // An arbitrary value that the test looks for, to see that the original's result comes back
  // through the subclass.
  return 7;
}

TEST_F(WinWindowsTest, SubclassingWatchesOneMessageAndPassesEveryMessageOn) {
  ThisApp = std::make_shared<clsApp>();
  auto window = pw::CreateSimulatedWindow({"C", "Watched", 0, -1, 0, 0, &Original});
  received.clear();
  EXPECT_FALSE(AppSubClassWindow(0, 0x400));
  ASSERT_TRUE(AppSubClassWindow(window, 0x401));
  // The starting count for what follows: message 0x400 leaves it at 2, the watched 0x401 raises it
  // to 3.
  EXPECT_EQ(user_.Shown().size(), 2u);
  EXPECT_EQ(pw::SendMessageA(window, 0x400, 0, 0), 7);
  EXPECT_EQ(user_.Shown().size(), 2u);
  EXPECT_EQ(pw::SendMessageA(window, 0x401, 0, 0), 7);
  ASSERT_EQ(user_.Shown().size(), 3u);
  // 1025 is 0x401 in decimal.
  EXPECT_EQ(user_.Shown().back().text, "SubClass_WindowProc got Filter-WindowMessage = 1025");
  EXPECT_EQ(received, (std::vector<std::uint32_t>{0x400, 0x401}));

  // The refusal must leave the real subclassing in place, as the next call still has to undo it.
  EXPECT_FALSE(AppUnSubClassWindow(cadMain_)) << "not the subclassed window";
  EXPECT_TRUE(AppUnSubClassWindow(window));
  EXPECT_EQ(pw::GetWindowLongA(window, pw::GWL_WNDPROC),
            reinterpret_cast<std::intptr_t>(&Original));
  EXPECT_TRUE(AppUnSubClassWindow(0)) << "nothing subclassed";
}

}  // namespace
