// Finding a top-level window by class, title and filters; its title; foreground rights for another
// process; watching one message of one window by replacing its window procedure.
#include <string_view>

#include "foundation/ProcScope.h"
#include "foundation/WhileAppLogChannel.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "foundation/mdlCommonWinAPI32Funcs_version.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"

namespace nrvsw {

namespace pw = platform::win;
using detail::kWinApi32Module;
using platform::automation::Variant;

namespace {

// Valid during one FindWindow call.
struct SearchState {
  // The callback can only answer go on or stop, so it leaves the accepted handle and its title
  // here for FindWindow to collect.
  pw::Hwnd found = 0;
  std::string foundTitle;
  std::string searchTitle;
  // In this and the following criteria 0 or an empty text means "not given": the test passes or
  // does not run, even when its option bit is set.
  std::int32_t process = 0;
  std::int32_t thread = 0;
  std::string moduleFileName;
  std::string moduleBaseName;
  // Filled only when a module option is set; ModuleNameOf compares a window's process with it to
  // recognise the caller's own windows.
  std::int32_t callerProcess = 0;
};
// One record serves the whole library, so it describes one search at a time. It is allocated once
// and never destroyed, which keeps it usable while the process shuts down.
SearchState& Search() {
  static auto* state = new SearchState();
  return *state;
}

// One subclassed window at a time; the watched message survives a release.
struct SubclassState {
  // 0 means that no window is held; AppSubClassWindow then has nothing to release first.
  pw::Hwnd window = 0;
  // The procedure that was in place before: SubClass_WindowProc forwards to it, and
  // AppUnSubClassWindow puts it back.
  std::intptr_t previous = 0;
  std::intptr_t installed = 0;
  std::int32_t watchedMessage = 0;
};
SubclassState& Subclass() {
  static auto* state = new SubclassState();
  return *state;
}

// With a combined mask the answer is true as soon as one of its bits is set, not only when all
// are.
bool Has(std::int32_t method, std::int32_t option) { return (method & option) != 0; }

// For a top-level window GWL_HWNDPARENT gives the owner, so an owned dialog counts as a child
// here. With both options set, WndParentOnly decides.
bool ParentTestPasses(pw::Hwnd hwnd, std::int32_t method) {
  auto parent = pw::GetWindowLongA(hwnd, pw::GWL_HWNDPARENT);
  if (Has(method, WndParentOnly)) return parent == 0;
  if (Has(method, WndChildOnly)) return parent != 0;
  return true;
}

// The module options count as well, because a module name is looked up through the window's
// process id.
bool NeedsIds(std::int32_t method) {
  return Has(method,
             WndCheckProcess | WndCheckThread | WndCheckModuleBaseName | WndCheckModuleFileName);
}

// Compares only what is both asked for and given: with WndCheckProcess and a wanted process of
// 1200, a window of process 1304 fails, while a wanted process of 0 lets every process pass.
bool IdTestsPass(std::int32_t method, std::int32_t process, std::int32_t thread) {
  const auto& s = Search();
  if (Has(method, WndCheckProcess) && s.process != 0 && process != s.process) return false;
  if (Has(method, WndCheckThread) && s.thread != 0 && thread != s.thread) return false;
  return true;
}

// Which module name the options ask to compare, and with what; none when no check runs.
struct ModuleCheck {
  bool runs = false;
  bool fullName = false;
  std::string wanted;
};
// The full file name takes precedence when both options are set. Its branch returns even if the
// wanted name is empty, so the base name is then not compared in its place.
ModuleCheck ModuleCheckFor(std::int32_t method) {
  const auto& s = Search();
  if (Has(method, WndCheckModuleFileName))
    return {!s.moduleFileName.empty(), true, s.moduleFileName};
  if (Has(method, WndCheckModuleBaseName))
    return {!s.moduleBaseName.empty(), false, s.moduleBaseName};
  return {};
}

std::string ModuleNameOf(const ModuleCheck& check, pw::Hwnd hwnd, std::int32_t process,
                         bool withInstance) {
  // An instance handle has a meaning only inside its own process, so it is read only for the
  // caller's own windows and is 0 for the others.
  bool own = process == Search().callerProcess;
  std::int32_t instance =
      own && withInstance ? static_cast<std::int32_t>(pw::GetWindowLongA(hwnd, pw::GWL_HINSTANCE))
                          : 0;
  return check.fullName ? GetModuleFileFullName(process, own, instance)
                        : GetModuleFileBaseName(process, own, instance);
}

// Compares a window's title with the wanted one. For the title "Part1 - Editor" the search text
// "Part1" matches with WndLeftCompare or WndMidCompare, but not with WndRightCompare. An empty
// search text is a prefix of every title, so with one of these three options it matches all
// windows.
bool TitleMatches(const std::string& title, std::int32_t method) {
  std::string t = title, s = Search().searchTitle;
  // Both texts are converted, so the comparisons below can stay exact ones.
  if (Has(method, WndIgnoreCase)) {
    t = platform::automation::UpperCase(t);
    s = platform::automation::UpperCase(s);
  }
  // Whole characters of UTF-8 texts: byte prefixes, suffixes and parts are character ones.
  std::string_view tv(t);
  // Equality needs no option and is tested first; the three partial comparisons only widen the
  // match.
  if (tv == s) return true;
  if (Has(method, WndLeftCompare) && tv.starts_with(s)) return true;
  if (Has(method, WndRightCompare) && tv.ends_with(s)) return true;
  if (Has(method, WndMidCompare) && tv.find(s) != std::string_view::npos) return true;
  return false;
}

void Show(const std::string& text, const std::string& proc) {
  App_MsgToUser(Variant(text), kWinApi32Module, proc, 0);
}

}  // namespace

// Works in two stages: the system's direct lookup by class and exact title, then, if that window
// is missing or rejected and WndFindMethod is not 0, an enumeration that compares titles through
// EnumWindows_CallbackProc. ClassName steers only the first stage. WindowName goes in as the
// wanted title and comes back as the found window's title; without a match it stays unchanged. The
// result is 0 when nothing was found or an error occurred.
std::int32_t FindWindow(const std::string& ClassName, std::string& WindowName,
                        std::int32_t WndFindMethod, std::int32_t Process, std::int32_t Thread,
                        const std::string& ModuleFileName, const std::string& ModuleBaseName) {
  // Captures by reference, so the second call near the end logs WindowName as the search left it.
  auto state = [&] {
    return NameValues{{"ClassName", ClassName},
                      {"WindowName", WindowName},
                      {"ModuleFileName", ModuleFileName},
                      {"ModuleBaseName", ModuleBaseName},
                      {"Process", Process},
                      {"Thread", Thread},
                      {"WndFindMethod", WndFindMethod}};
  };
  ProcScope scope(kWinApi32Module, "FindWindow", state(), ScopeLines::EntryAndExit,
                  WhileAppLogChannel());
  pw::Hwnd found = 0;
  auto& s = Search();
  try {
    s = SearchState{};
    s.process = Process;
    s.thread = Thread;
    s.moduleFileName = ModuleFileName;
    s.moduleBaseName = ModuleBaseName;
    if (Has(WndFindMethod, WndCheckModuleBaseName | WndCheckModuleFileName))
      s.callerProcess = pw::GetCurrentProcessId();

    // A null pointer makes the system ignore that criterion, whereas an empty text would be
    // compared as a title or class of its own.
    pw::Hwnd direct = pw::FindWindowA(ClassName.empty() ? nullptr : ClassName.c_str(),
                                      WindowName.empty() ? nullptr : WindowName.c_str());
    // From here each failed test sets direct to 0, which skips the remaining tests and leads to
    // the enumeration: the system names only one window, and another with the same title may still
    // pass.
    if (direct != 0 && !ParentTestPasses(direct, WndFindMethod)) direct = 0;
    std::int32_t process = 0, thread = 0;
    // Without an option that needs them both ids stay 0, and IdTestsPass does not look at them.
    if (direct != 0 && NeedsIds(WndFindMethod))
      thread = pw::GetWindowThreadProcessId(direct, &process);
    if (direct != 0 && !IdTestsPass(WndFindMethod, process, thread)) direct = 0;
    if (direct != 0) {
      auto check = ModuleCheckFor(WndFindMethod);
      // Module names are compared exactly, including case; WndIgnoreCase affects titles only.
      if (check.runs && ModuleNameOf(check, direct, process, true) != check.wanted) direct = 0;
    }
    if (direct != 0) {
      found = direct;
      // The title is read again because the caller may have given none, or one that differs in
      // case, which the system's lookup ignores.
      WindowName = GetWindowTitle(direct);
    } else if (WndFindMethod != 0) {
      s.foundTitle.clear();
      s.searchTitle = WindowName;
      // The options travel in lParam and the other criteria in Search(). EnumWindows returns only
      // after the last callback, so the result can be read on the next line.
      pw::EnumWindows(&EnumWindows_CallbackProc, WndFindMethod);
      found = s.found;
      if (found != 0) WindowName = s.foundTitle;
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    found = 0;
  }
  // The result has already been copied out, so the record can be emptied; this also runs after an
  // error, and no criteria reach the next search.
  s = SearchState{};
  for (auto& [name, value] : state()) scope.Var(name, value);
  // A full match is accepted whatever the options are, hence the constant.
  scope.Var("WndByFullName", true);
  scope.Var("WndLeftCompare", Has(WndFindMethod, WndLeftCompare));
  scope.Var("WndMidCompare", Has(WndFindMethod, WndMidCompare));
  scope.Var("WndIgnoreCase", Has(WndFindMethod, WndIgnoreCase));
  scope.Var("WndRightCompare", Has(WndFindMethod, WndRightCompare));
  scope.Var("WndCheckProcess", Has(WndFindMethod, WndCheckProcess));
  scope.Var("WndCheckThread", Has(WndFindMethod, WndCheckThread));
  scope.Var("WndCheckModuleFileName", Has(WndFindMethod, WndCheckModuleFileName));
  scope.Var("WndCheckModuleBaseName", Has(WndFindMethod, WndCheckModuleBaseName));
  scope.Var("WndParentOnly", Has(WndFindMethod, WndParentOnly));
  scope.Var("WndChildOnly", Has(WndFindMethod, WndChildOnly));
  return found;
}

// Tests one top-level window for FindWindow. Returning true asks the system for the next window;
// false stops at the first match or after an error. Errors are caught here so that none passes
// through the system's enumeration code.
bool EnumWindows_CallbackProc(pw::Hwnd hwnd, std::intptr_t lParam) {
  auto method = static_cast<std::int32_t>(lParam);
  ProcScope scope(kWinApi32Module, "EnumWindows_CallbackProc",
                  {{"hwnd", hwnd}, {"WndFindMethod", method}}, ScopeLines::EntryAndExit,
                  WhileAppLogChannel());
  bool found = false;
  std::string title, fileName, baseName;
  std::int32_t process = 0, thread = 0;
  bool goOn = true;
  try {
    // A window can be destroyed while the enumeration runs; such a handle is passed over.
    if (pw::IsWindow(hwnd)) {
      title = GetWindowTitle(hwnd);
      found = TitleMatches(title, method) && ParentTestPasses(hwnd, method);
      // The ids are fetched only for windows that have passed the title and parent tests.
      if (found && NeedsIds(method)) thread = pw::GetWindowThreadProcessId(hwnd, &process);
      if (found) found = IdTestsPass(method, process, thread);
      if (found) {
        // Read for the log only: the enumeration never rejects a window by its module.
        auto check = ModuleCheckFor(method);
        if (check.runs)
          (check.fullName ? fileName : baseName) = ModuleNameOf(check, hwnd, process, false);
      }
    }
    // Written for an accepted window only, so Search().found stays 0 when the enumeration ends
    // without a match.
    if (found) {
      Search().found = hwnd;
      Search().foundTitle = title;
    }
    goOn = !found;
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    goOn = false;
  }
  scope.Var("WindowFound", found);
  scope.Var("WndFindMethod", method);
  scope.Var("hwnd", hwnd);
  scope.Var("WindowName", title);
  scope.Var("ModuleFileName", fileName);
  scope.Var("ModuleBaseName", baseName);
  scope.Var("Process", process);
  scope.Var("Thread", thread);
  return goOn;
}

// The answer is empty for a handle that is no window, for a window without a title and after an
// error alike.
std::string GetWindowTitle(std::int32_t hwnd) {
  ProcScope scope(kWinApi32Module, "GetWindowTitle", {{"hwnd", hwnd}}, ScopeLines::EntryAndExit,
                  WhileAppLogChannel());
  std::string title;
  try {
    if (pw::IsWindow(hwnd)) {
      // The system's length leaves out the terminating null, but the call below expects a size
      // that includes it: for "Part1" the length is 5, the buffer holds 5 characters and the size
      // passed is 6.
      int length = pw::GetWindowTextLengthA(hwnd) + 1;
      std::string buffer(static_cast<std::size_t>(length - 1), ' ');
      pw::GetWindowTextA(hwnd, buffer, length);
      title = buffer;
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    title.clear();
  }
  scope.Var("hwnd", hwnd);
  scope.Var("WindowTitle", title);
  return title;
}

// Decides by the Windows version whether permission must be requested. Platform NT with major
// version 5 or 6 and the older platform with 4.90 ask the system, so 5.1 leads to the call; some
// earlier NT versions are allowed without one. Any other version leaves the answer false.
bool EnableSetForegroundWindow(std::int32_t ProcessID) {
  auto& version = detail::OsVersion();
  ProcScope scope(kWinApi32Module, "EnableSetForegroundWindow",
                  {{"ProcessID", ProcessID}, {"OsVersionReaded", version.OsVersionReaded}},
                  ScopeLines::EntryAndExit, WhileAppLogChannel());
  bool allowed = false;
  std::int32_t apiReturn = 0;
  try {
    if (detail::ReadOsVersion()) {
      const auto& v = version.record;
      bool asks = false;
      if (v.dwPlatformId == pw::VER_PLATFORM_WIN32_WINDOWS) {
        asks = v.dwMajorVersion == 4 && v.dwMinorVersion == 90;
      } else if (v.dwPlatformId == pw::VER_PLATFORM_WIN32_NT) {
        if (v.dwMajorVersion == 3 || v.dwMajorVersion == 4) allowed = v.dwMinorVersion >= 1;
        asks = v.dwMajorVersion == 5 || v.dwMajorVersion == 6;
      }
      if (asks) {
        // The system grants this only if the calling process may itself set the foreground window
        // at that moment. In the log, Allowed true with ApiReturn 0 means that the version alone
        // decided.
        apiReturn = pw::AllowSetForegroundWindow(ProcessID) ? 1 : 0;
        allowed = apiReturn != 0;
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    allowed = false;
  }
  // The version record is shared and read again here, so the log also has its values when the
  // block above ended with an error.
  const auto& v = version.record;
  Variant platform = v.dwPlatformId == pw::VER_PLATFORM_WIN32_NT ? Variant("VER_PLATFORM_WIN32_NT")
                     : v.dwPlatformId == pw::VER_PLATFORM_WIN32_WINDOWS
                         ? Variant("VER_PLATFORM_WIN32_WINDOWS")
                         : Variant::Long(static_cast<std::int32_t>(v.dwPlatformId));
  scope.Var("ProcessID", ProcessID);
  scope.Var("Allowed", allowed);
  scope.Var("ApiReturn", apiReturn);
  scope.Var("OsVersionReaded", version.OsVersionReaded);
  scope.Var("OsVersionPlatform", platform);
  scope.Var("MajorVersion", Variant::Long(static_cast<std::int32_t>(v.dwMajorVersion)));
  scope.Var("MinorVersion", Variant::Long(static_cast<std::int32_t>(v.dwMinorVersion)));
  return allowed;
}

// Installs SubClass_WindowProc in the window and watches WndMsg; a WndMsg of 0 forwards everything
// and reports nothing. False means that no window was given or the system refused the change.
bool AppSubClassWindow(std::int32_t hwnd, std::int32_t WndMsg) {
  if (hwnd == 0) return false;
  auto& s = Subclass();
  // There is room for one previous procedure only. Overwriting it before the release would lose
  // the address that the earlier window needs back.
  if (s.window != 0) AppUnSubClassWindow(s.window);
  s.window = hwnd;
  s.watchedMessage = WndMsg;
  auto address = reinterpret_cast<std::intptr_t>(&SubClass_WindowProc);
  Show("SetWindowLong will be called with AdressOfWndProc = " + std::to_string(address),
       "AppSubClassWindow");
  s.previous = pw::SetWindowLongA(hwnd, pw::GWL_WNDPROC, address);
  s.installed = address;
  Show("SetWindowLong returned WndProcAdress Nr." + std::to_string(s.previous),
       "AppSubClassWindow");
  // SetWindowLongA returns the replaced procedure, and 0 on failure. The release below then has
  // nothing to restore and just clears the state.
  if (s.previous != 0) return true;
  AppUnSubClassWindow(hwnd);
  return false;
}

// Puts the previous procedure back and forgets the window; a window other than the held one is
// refused and nothing changes. The state is cleared even if the restoring call fails.
bool AppUnSubClassWindow(std::int32_t hwnd) {
  auto& s = Subclass();
  if (hwnd != s.window) return false;
  std::intptr_t replaced = 0;
  if (s.window != 0 && s.previous != 0) {
    Show("Window will be unsubclassed with the Original AdresssOfWindowProc = " +
             std::to_string(s.previous),
         "AppUnSubClassWindow");
    replaced = pw::SetWindowLongA(s.window, pw::GWL_WNDPROC, s.previous);
    Show("UnSubClassing concluded: Replaced AdresssOfWindowProc = " + std::to_string(replaced),
         "AppUnSubClassWindow");
  }
  // True when the procedure just replaced was the one installed here; false when another had been
  // placed over it or the call failed.
  bool result = replaced == s.installed;
  s.window = 0;
  s.previous = 0;
  s.installed = 0;
  return result;
}

// The system calls this for each message of the held window. It reports the watched message, then
// hands every message on and returns the previous procedure's answer, so the window behaves as
// before.
std::intptr_t SubClass_WindowProc(pw::Hwnd hwnd, std::uint32_t uMsg, std::intptr_t wParam,
                                  std::intptr_t lParam) {
  const auto& s = Subclass();
  // The previous procedure must see every message, whatever the watch did.
  DropError([&] {
    if (s.watchedMessage != 0 && uMsg == static_cast<std::uint32_t>(s.watchedMessage))
      Show("SubClass_WindowProc got Filter-WindowMessage = " + std::to_string(uMsg),
           "SubClass_WindowProc");
  });
  try {
    return pw::CallWindowProcA(s.previous, hwnd, uMsg, wParam, lParam);
  } catch (...) {
    // A C++ exception must not travel through the system's message dispatch, so the message is
    // answered with 0 instead.
    return 0;
  }
}

}  // namespace nrvsw
