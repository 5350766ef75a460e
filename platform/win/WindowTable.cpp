/*
 * Holds the simulated machine's windows in one process-wide table and runs the Windows calls over
 * it. Calls look a handle up with Find and treat an unknown one as a plain failure. The vector's
 * order is the Z order: creating a window or bringing it to the foreground puts it at the front,
 * and searches walk from there. Window entries move when the vector changes, so code that may
 * create, destroy or raise windows must keep handles, not pointers. Creation and destruction also
 * keep each process's main window up to date through the process table.
 */
#include "platform/win/WindowTable.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/automation/Unicode.h"
#include "platform/win/Processes.h"

namespace platform::win {
namespace {

struct Window {
  Hwnd handle = 0;
  std::string className;
  std::string title;
  // Set through GWL_HWNDPARENT and separate from parent: an owned window is still top-level and
  // outlives its owner, while a child is destroyed with its parent.
  Hwnd owner = 0;
  std::int32_t processId = 0;
  std::int32_t threadId = 0;
  HModule instance = 0;
  // Not null once the window is in the table: creation puts DefWindowProcA in place of null and
  // SetWindowLongA refuses 0. SendMessageA relies on this and calls it unchecked.
  WndProc procedure = nullptr;
  std::intptr_t userData = 0;
  int showState = SW_SHOWNORMAL;
  Hwnd parent = 0;
  std::string drawn;
};

struct Table {
  std::vector<Window> windows;  // Z order, topmost first
  Hwnd nextHandle = 0x10010;
  Hwnd foreground = 0;
  // Processes that may take the foreground once; the next successful SetForegroundWindow, by
  // whichever process, clears these and grantAll.
  std::set<std::int32_t> foregroundGrants;
  bool grantAll = false;
};

Table& TheTable() {
  // Left alive on purpose, so that code running during program exit can still use the table.
  static Table* table = new Table;  // never destroyed
  return *table;
}

// The pointer is good only until a window is inserted or erased, as both move the vector's
// entries.
Window* Find(Hwnd handle) {
  if (handle == 0) return nullptr;
  for (auto& w : TheTable().windows)
    if (w.handle == handle) return &w;
  return nullptr;
}

bool SameText(std::string_view a, std::string_view b) { return automation::EqualsNoCase(a, b); }

std::int32_t ForegroundProcess() {
  auto* w = Find(TheTable().foreground);
  return w ? w->processId : 0;
}

}  // namespace

Hwnd CreateSimulatedWindow(WindowSpec details) {
  auto& t = TheTable();
  Window w;
  // Handles go up in steps of two (0x10010, 0x10012, ...) and are not reused until ResetWindows.
  w.handle = t.nextHandle;
  t.nextHandle += 2;
  w.className = std::move(details.className);
  w.title = std::move(details.title);
  w.owner = details.owner;
  w.processId = details.processId < 0 ? GetCurrentProcessId() : details.processId;
  w.threadId = details.threadId;
  auto process = FindSimulatedProcess(w.processId);
  // Without a given thread, a window of another known process gets that process's first thread.
  // The current process, an unknown one and one without threads get the calling thread.
  if (w.threadId == 0)
    w.threadId = w.processId == GetCurrentProcessId() || !process || process->threadIds.empty()
                     ? GetCurrentThreadId()
                     : process->threadIds.front();
  w.instance = details.instance;
  if (w.instance == 0 && process && !process->modules.empty())
    w.instance = process->modules.front().handle;
  w.procedure = details.procedure ? details.procedure : &DefWindowProcA;
  w.showState = details.showState;
  w.parent = details.parent;
  // Runs whenever the process has no main window, so after the main one is destroyed the next
  // unowned top-level window created takes its place.
  if (process && process->mainWindow == 0 && w.owner == 0 && w.parent == 0) {
    SetProcessMainWindow(w.processId, w.handle);
  }
  t.windows.insert(t.windows.begin(), std::move(w));
  return t.windows.front().handle;
}

bool DestroyWindow(Hwnd window) {
  auto& t = TheTable();
  auto it =
      std::find_if(t.windows.begin(), t.windows.end(), [&](auto& w) { return w.handle == window; });
  if (it == t.windows.end()) return false;
  auto process = FindSimulatedProcess(it->processId);
  // Must come before the erase, which ends the use of the iterator.
  if (process && process->mainWindow == window) SetProcessMainWindow(it->processId, 0);
  // With no foreground window left, any process may set the next one.
  if (t.foreground == window) t.foreground = 0;
  t.windows.erase(it);
  // The children are collected by handle after the parent is gone, because each recursive call
  // erases from the same vector. Grandchildren go the same way.
  std::vector<Hwnd> children;
  for (auto& w : t.windows)
    if (w.parent == window) children.push_back(w.handle);
  for (auto child : children) DestroyWindow(child);
  return true;
}

bool DrawIntoWindow(Hwnd window, std::string_view drawn) {
  auto* w = Find(window);
  if (!w) return false;
  w->drawn = std::string(drawn);
  return true;
}

std::string DrawnInWindow(Hwnd window) {
  auto* w = Find(window);
  return w ? w->drawn : std::string();
}

void DestroyWindowsOfProcess(std::int32_t processId) {
  std::vector<Hwnd> gone;
  for (auto& w : TheTable().windows)
    if (w.processId == processId) gone.push_back(w.handle);
  // A child may already have gone with its parent; DestroyWindow then just returns false.
  for (auto h : gone) DestroyWindow(h);
}

// Also drops the foreground and its grants and restarts the handles at 0x10010, so a handle kept
// from before may come to name a new window.
void ResetWindows() { TheTable() = Table{}; }

bool IsWindow(Hwnd window) { return Find(window) != nullptr; }

Hwnd FindWindowA(const char* className, const char* windowName) {
  // Walking in Z order makes the topmost match win.
  for (auto& w : TheTable().windows) {
    if (w.parent != 0) continue;
    if (className && !SameText(w.className, className)) continue;
    if (windowName && !SameText(w.title, windowName)) continue;
    return w.handle;
  }
  return 0;
}

bool EnumWindows(WndEnumProc callback, std::intptr_t lParam) {
  // The callback may create or destroy windows: walk a copy of the handles.
  std::vector<Hwnd> handles;
  for (auto& w : TheTable().windows)
    if (w.parent == 0) handles.push_back(w.handle);
  for (auto h : handles) {
    // An earlier callback may have destroyed this window. Windows created during the walk are not
    // visited.
    if (!IsWindow(h)) continue;
    if (!callback(h, lParam)) return false;
  }
  return true;
}

int GetWindowTextLengthA(Hwnd window) {
  auto* w = Find(window);
  return w ? static_cast<int>(automation::CharCount(w->title)) : 0;
}

int GetWindowTextA(Hwnd window, std::string& text, int maxCount) {
  auto* w = Find(window);
  // On these failures the caller's text stays untouched.
  if (!w || maxCount <= 0) return 0;
  // Titles are counted in characters, as the 8-bit call counts them in the ANSI code page.
  auto chars = automation::DecodeUtf8(w->title);
  // One place is kept for the NUL that the Windows call writes: with maxCount 5, "Notepad" gives
  // "Note" and returns 4. Cutting decoded characters keeps a multi-byte character whole.
  chars.resize(std::min<std::size_t>(chars.size(), static_cast<std::size_t>(maxCount - 1)));
  text = automation::EncodeUtf8(chars);
  return static_cast<int>(chars.size());
}

bool SetWindowTextA(Hwnd window, std::string_view text) {
  auto* w = Find(window);
  if (!w) return false;
  w->title = std::string(text);
  return true;
}

std::string ClassNameOf(Hwnd window) {
  auto* w = Find(window);
  return w ? w->className : std::string();
}

std::int32_t GetWindowThreadProcessId(Hwnd window, std::int32_t* processId) {
  auto* w = Find(window);
  if (processId) *processId = w ? w->processId : 0;
  return w ? w->threadId : 0;
}

std::intptr_t GetWindowLongA(Hwnd window, int index) {
  auto* w = Find(window);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<std::intptr_t>(w->procedure);
    case GWL_HINSTANCE: return w->instance;
    // The name says parent, but this is the owner; the parent of a child window is not reachable
    // here.
    case GWL_HWNDPARENT: return w->owner;
    case GWL_USERDATA: return w->userData;
    default: return 0;
  }
}

std::intptr_t SetWindowLongA(Hwnd window, int index, std::intptr_t value) {
  auto* w = Find(window);
  if (!w) return 0;
  // Read before the switch overwrites it. A result of 0 can also mean that the old value was 0.
  std::intptr_t previous = GetWindowLongA(window, index);
  switch (index) {
    case GWL_WNDPROC:
      if (value == 0) return 0;  // a window always has a procedure
      w->procedure = reinterpret_cast<WndProc>(value);
      break;
    case GWL_HINSTANCE: w->instance = static_cast<HModule>(value); break;
    case GWL_HWNDPARENT: w->owner = static_cast<Hwnd>(value); break;
    case GWL_USERDATA: w->userData = value; break;
    default: return 0;
  }
  return previous;
}

std::intptr_t CallWindowProcA(std::intptr_t procedure, Hwnd window, std::uint32_t message,
                              std::intptr_t wParam, std::intptr_t lParam) {
  if (procedure == 0) return 0;
  // Runs in the caller's process and thread context; only SendMessageA switches to the window's.
  return reinterpret_cast<WndProc>(procedure)(window, message, wParam, lParam);
}

std::intptr_t DefWindowProcA(Hwnd window, std::uint32_t message, std::intptr_t, std::intptr_t) {
  // A procedure that replaces this one must pass WM_CLOSE on to it, or destroy the window itself,
  // for the window to close.
  if (message == WM_CLOSE) DestroyWindow(window);
  return 0;
}

std::intptr_t SendMessageA(Hwnd window, std::uint32_t message, std::intptr_t wParam,
                           std::intptr_t lParam) {
  auto* w = Find(window);
  if (!w) return 0;
  // Makes the window's process and thread current for the length of the call.
  ProcessContextScope context(w->processId, w->threadId);
  // The procedure may destroy windows, as the default one does on WM_CLOSE, so w must not be used
  // after this call.
  return w->procedure(window, message, wParam, lParam);
}

bool ShowWindow(Hwnd window, int showCommand) {
  auto* w = Find(window);
  if (!w) return false;
  bool wasVisible = w->showState != SW_HIDE;
  // Restore (9) is stored as 1 and minimize (6) as 2; other commands are stored as given.
  w->showState = showCommand == SW_RESTORE    ? SW_SHOWNORMAL
                 : showCommand == SW_MINIMIZE ? SW_SHOWMINIMIZED
                                              : showCommand;
  return wasVisible;
}

int ShowStateOf(Hwnd window) {
  auto* w = Find(window);
  // An unknown window reads as hidden, which makes IsWindowVisible false for it.
  return w ? w->showState : SW_HIDE;
}

bool IsWindowVisible(Hwnd window) { return ShowStateOf(window) != SW_HIDE; }

Hwnd GetForegroundWindow() { return TheTable().foreground; }

bool SetForegroundWindow(Hwnd window) {
  auto& t = TheTable();
  auto* w = Find(window);
  if (!w) return false;
  auto caller = GetCurrentProcessId();
  bool mayBring = t.foreground == 0 || ForegroundProcess() == caller || t.grantAll ||
                  t.foregroundGrants.count(caller) > 0;
  if (!mayBring) return false;
  // Grants are spent only by a successful change; a refused call leaves them in place.
  t.foregroundGrants.clear();
  t.grantAll = false;
  // Copied first, since the erase invalidates w.
  Window moved = *w;
  t.windows.erase(std::find_if(t.windows.begin(), t.windows.end(),
                               [&](auto& x) { return x.handle == window; }));
  t.windows.insert(t.windows.begin(), std::move(moved));
  t.foreground = window;
  return true;
}

bool AllowSetForegroundWindow(std::int32_t processId) {
  auto& t = TheTable();
  if (processId != ASFW_ANY && !IsProcessRunning(processId)) return false;
  // Only the process that holds the foreground may hand it on, unless nobody holds it.
  if (t.foreground != 0 && ForegroundProcess() != GetCurrentProcessId()) return false;
  if (processId == ASFW_ANY)
    t.grantAll = true;
  else
    t.foregroundGrants.insert(processId);
  return true;
}

}  // namespace platform::win
