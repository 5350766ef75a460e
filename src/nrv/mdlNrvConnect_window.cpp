// Norvane's client window and process, the library's own application window, whether the
// library runs inside Norvane as an OXA add-in, and bringing Norvane to the front.
#include <string>

#include "foundation/FoundationSeams.h"
#include "foundation/library_identity.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_connect.h"
#include "nrv/mdlNrvConnect_detail.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Variant.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"

namespace nrvsw {

using detail::BoolText;
using detail::kNrvConnectModule;
using detail::NrvTrace;
using platform::automation::Variant;

namespace {

// Process and thread are both checked, so a window of another running copy with a matching title
// isn't taken for the library's own.
constexpr std::int32_t kAppWindowSearch = WndMidCompare | WndCheckProcess | WndCheckThread;
// The process check works with the ProcessID given to FindWindow, and the module check with
// kNorvaneModule, so a title match alone is not enough.
constexpr std::int32_t kNorvaneWindowSearch =
    WndMidCompare | WndIgnoreCase | WndParentOnly | WndCheckProcess | WndCheckModuleBaseName;
constexpr char kNorvaneModule[] = "Norvane.exe";
// Message box answer for Yes, the same 6 that the tracer's AnswerName maps to its Yes text.
constexpr std::int32_t kYes = 6;
constexpr std::int32_t kYesNo = 4;

// Reads the shared state at the moment of the call. As a plain argument to NrvTrace it is built on
// each call, whatever the log mode.
std::string WindowValues() {
  const auto& l = detail::NrvState().locals;
  const auto& g = detail::NrvState().globals;
  return "WndTitle = " + l.WndTitle + kCrLf + "hWnd = " + std::to_string(l.hWnd) + kCrLf +
         "ClassName = " + l.ClassName + kCrLf + "ThreadID = " + std::to_string(l.ThreadID) + kCrLf +
         "ProcessID = " + std::to_string(l.ProcessID) + kCrLf + "App_WndTitle = " + l.App_WndTitle +
         kCrLf + "App_hWnd = " + std::to_string(l.App_hWnd) + kCrLf +
         "App_ClassName = " + l.App_ClassName + kCrLf +
         "App_ThreadID = " + std::to_string(l.App_ThreadID) + kCrLf +
         "App_ProcessID = " + std::to_string(l.App_ProcessID) + kCrLf +
         "IsOxaAddIn = " + BoolText(l.IsOxaAddIn) + kCrLf +
         "NrvIsDebug = " + BoolText(g.NrvIsDebug) + kCrLf +
         "IsJobserver = " + BoolText(l.IsJobserver);
}

// One call yields both ids: the thread comes back as the result, and the process is written into
// processId, overwriting what the caller held there.
std::int32_t WindowThread(std::int32_t hwnd, std::int32_t& processId) {
  return platform::win::GetWindowThreadProcessId(hwnd, &processId);
}

// Brings the window of that title to the front: one whose title equals it, else one whose title
// begins with it.
void ActivateWindowTitled(const std::string& title) {
  std::string name = title;
  std::int32_t window = FindWindow({}, name, WndByFullName, 0, 0, {}, {});
  if (window == 0) {
    // The name is set again because the first search was given it as a changeable variable; the
    // second must start from the title asked for.
    name = title;
    window = FindWindow({}, name, WndLeftCompare, 0, 0, {}, {});
  }
  if (window != 0) platform::win::SetForegroundWindow(window);
}

}  // namespace

// Works in two passes, first the library's own window, then Norvane's, since the second may borrow
// the ids found by the first. Under a job server both searches are skipped and only handles
// already held are used.
void NrvGetWindowProcessInfo() {
  ProcScope scope(kNrvConnectModule, "NrvGetWindowProcessInfo", {}, ScopeLines::None,
                  NrvLogChannel());
  NrvTrace(8, {}, "NrvGetWindowProcessInfo");
  try {
    auto& s = detail::NrvState();
    auto& l = s.locals;
    // Without an application object the title and thread id keep their earlier values, while the
    // process id below is set regardless.
    if (AppExists()) {
      l.App_WndTitle = ThisLibrary().libraryName;  // the application object's Title
      l.App_ThreadID = platform::win::GetCurrentThreadId();
    }
    l.App_ProcessID = platform::win::GetCurrentProcessId();
    if (l.App_hWnd == 0 && !l.IsJobserver) {
      // The search works on a copy, stored back only on a hit, so a miss leaves App_WndTitle as it
      // was.
      std::string title = l.App_WndTitle;
      l.App_hWnd = FindWindow({}, title, kAppWindowSearch, l.App_ProcessID, l.App_ThreadID, {}, {});
      if (l.App_hWnd != 0) {
        l.App_WndTitle = title;
        l.App_ThreadID = WindowThread(l.App_hWnd, l.App_ProcessID);
        l.App_ClassName = platform::win::ClassNameOf(l.App_hWnd);
      }
    }
    const std::string searchTitle = s.flags.MinTitle;
    // A handle kept from an earlier call may belong to a window closed since; setting it to 0 lets
    // the search below run again.
    if (l.hWnd != 0 && !platform::win::IsWindow(l.hWnd)) l.hWnd = 0;
    // An add-in runs inside Norvane's process, so the library's own ids serve as Norvane's and
    // narrow the search. In debug mode the ids are left as they are.
    if (l.IsOxaAddIn && !s.globals.NrvIsDebug) {
      l.ProcessID = l.App_ProcessID;
      l.ThreadID = l.App_ThreadID;
    }
    // At least one id must be known before searching. With both at 0 no search is made and hWnd
    // stays 0.
    if (l.hWnd == 0 && !l.IsJobserver && (l.ProcessID != 0 || l.ThreadID != 0)) {
      l.WndTitle = searchTitle;
      std::string title = l.WndTitle;
      // Kept for the trace, because a hit overwrites l.ProcessID with the id of the window found.
      const std::int32_t processBefore = l.ProcessID;
      l.hWnd = FindWindow({}, title, kNorvaneWindowSearch, l.ProcessID, 0, {}, kNorvaneModule);
      if (l.hWnd != 0) {
        l.WndTitle = title;
        WindowThread(l.hWnd, l.ProcessID);
      }
      NrvTrace(
          32,
          "Search: Title = " + searchTitle + ", Method = " + std::to_string(kNorvaneWindowSearch) +
              ", ProcessID = " + std::to_string(processBefore) + ", Module = " + kNorvaneModule +
              kCrLf + "Found: hWnd = " + std::to_string(l.hWnd) + ", Title = " + l.WndTitle +
              ", ProcessID = " + std::to_string(l.ProcessID),
          "NrvGetWindowProcessInfo");
    }
    // Runs for a handle still valid from an earlier call as well as for a new one, so class and
    // ids are refreshed each time.
    if (l.hWnd != 0) {
      l.ClassName = platform::win::ClassNameOf(l.hWnd);
      l.ThreadID = WindowThread(l.hWnd, l.ProcessID);
      if (l.IsOxaAddIn) l.App_hWnd = l.hWnd;
      // Must follow WindowThread, which has just set ProcessID to the window's real owner.
      EnableSetForegroundWindow(l.ProcessID);
      // An add-in's window has to belong to the application's thread. If the thread is 20 and
      // App_ThreadID is 10, the match is dropped and the ids go back to the application's.
      if (l.IsOxaAddIn && !s.globals.NrvIsDebug && l.ThreadID != l.App_ThreadID) {
        l.ProcessID = l.App_ProcessID;
        l.ThreadID = l.App_ThreadID;
        l.hWnd = 0;
        l.WndTitle.clear();
        l.ClassName.clear();
      }
    }
    // The search put MinTitle into WndTitle beforehand; after a miss it is cleared, so a title is
    // not left without a window.
    if (l.hWnd == 0) l.WndTitle.clear();
  } catch (...) {
    scope.ReportError();
  }
  // Stands after the try block, so the values are also traced when an error was reported and left
  // the state half filled, provided the report itself returns.
  NrvTrace(16, WindowValues(), "NrvGetWindowProcessInfo");
}

// Compares the process ids held in the state, so those must be filled in first: two zeros would
// also count as equal. Outside debug mode a true flag is kept and not tested again.
void NrvCheckIsAddIn() {
  auto& s = detail::NrvState();
  auto& l = s.locals;
  if (s.globals.NrvIsDebug) {
    EnableSetForegroundWindow(platform::win::GetCurrentProcessId());
    std::int32_t buttons = kYesNo;
    // In debug mode the user decides. Any result but 6 means no, including the 0 that
    // NRV_MsgToUser returns after an error.
    l.IsOxaAddIn = NRV_MsgToUser(Variant("  OXA-AddIn ?"), kNrvConnectModule, "NrvCheckIsAddIn",
                                 buttons) == kYes;
  } else if (!l.IsOxaAddIn) {
    l.IsOxaAddIn = l.ProcessID == l.App_ProcessID;
  }
  NrvTrace(32,
           "OXA-AddIn = " + BoolText(l.IsOxaAddIn) + kCrLf +
               "NRV-ProcessID = " + std::to_string(l.ProcessID) + kCrLf +
               "App-ProcessID = " + std::to_string(l.App_ProcessID),
           "NrvCheckIsAddIn");
}

// The way to the front depends on the connection type: a callback connection uses the window
// handle, a DDE connection asks Norvane itself. A callback connection with no handle does nothing.
void NrvToFront() {
  ProcScope scope(kNrvConnectModule, "NrvToFront", {}, ScopeLines::None, NrvLogChannel());
  auto& l = detail::NrvState().locals;
  NrvTrace(8, "hWnd = " + std::to_string(l.hWnd) + kCrLf + "WndTitle = " + l.WndTitle,
           "NrvToFront");
  try {
    if (l.ConnectType == NrvCbConnection && l.hWnd != 0) {
      platform::win::SetForegroundWindow(l.hWnd);
      // The title is read afresh, since a window's title can change while its handle stays the
      // same; the search by title then uses the current one.
      l.WndTitle = GetWindowTitle(l.hWnd);
      if (!l.WndTitle.empty()) ActivateWindowTitled(l.WndTitle);
    } else if (l.ConnectType == NrvDdeConnection) {
      // Receives output from NrvCallFunc; nothing here reads it afterwards.
      std::string key;
      NrvCallFunc("front", Variant::Missing(), NrvGlobal, false, {}, &key, NrvCbCallReturn,
                  NrvFolderAllDoc, {}, {});
    }
  } catch (...) {
    scope.ReportError();
  }
  NrvTrace(16, "hWnd = " + std::to_string(l.hWnd) + kCrLf + "WndTitle = " + l.WndTitle,
           "NrvToFront");
}

}  // namespace nrvsw
