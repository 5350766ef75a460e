#pragma once
// The top-level windows of the simulated machine, in Z order (topmost first): title, class, owner
// (the "parent" that GetWindowLong(GWL_HWNDPARENT) gives), thread and process, the module that
// created it, show state and window procedure. The Windows calls over the table: search,
// enumeration, texts, window longs (subclassing), messages sent and posted, the foreground window.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/WinHandles.h"

namespace platform::win {

using WndProc = std::intptr_t (*)(Hwnd, std::uint32_t message, std::intptr_t wParam,
                                  std::intptr_t lParam);
using WndEnumProc = bool (*)(Hwnd, std::intptr_t lParam);  // false stops the enumeration

inline constexpr int GWL_WNDPROC = -4;
inline constexpr int GWL_HINSTANCE = -6;
inline constexpr int GWL_HWNDPARENT = -8;
inline constexpr int GWL_USERDATA = -21;

inline constexpr std::uint32_t WM_NULL = 0x0000;
inline constexpr std::uint32_t WM_CLOSE = 0x0010;
inline constexpr std::uint32_t WM_TIMER = 0x0113;
inline constexpr std::uint32_t WM_USER = 0x0400;

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;

// AllowSetForegroundWindow for every process.
inline constexpr std::int32_t ASFW_ANY = -1;

struct WindowSpec {
  std::string className;
  std::string title;
  Hwnd owner = 0;
  std::int32_t processId = -1;  // -1: the current process
  std::int32_t threadId = 0;    // 0: the current thread (or the process's main thread)
  HModule instance = 0;         // 0: the process's program file
  WndProc procedure = nullptr;  // null: DefWindowProcA
  int showState = SW_SHOWNORMAL;
  Hwnd parent = 0;  // a child window (a control's) of that window; 0: top-level
};

// Creates a window on top of the Z order; the first top-level window of a process becomes its main
// window. A child window is no top-level window: window searches and enumerations pass it by, and
// it goes with its parent.
Hwnd CreateSimulatedWindow(WindowSpec details);
bool DestroyWindow(Hwnd window);
// What another host drew into a window, kept by name (a picture, a preview); empty when nothing
// was drawn. A new drawing replaces the last one; false for no window.
bool DrawIntoWindow(Hwnd window, std::string_view drawn);
std::string DrawnInWindow(Hwnd window);
// Destroys every window of the process (when it ends).
void DestroyWindowsOfProcess(std::int32_t processId);
void ResetWindows();

bool IsWindow(Hwnd window);
// Top-level windows whose class and title equal the given ones without regard to case; a null
// pointer places no constraint. 0 when none.
Hwnd FindWindowA(const char* className, const char* windowName);
// Calls `callback` for each window in Z order until it returns false. False when stopped.
bool EnumWindows(WndEnumProc callback, std::intptr_t lParam);

int GetWindowTextLengthA(Hwnd window);
// Copies at most maxCount - 1 characters of the title; returns how many.
int GetWindowTextA(Hwnd window, std::string& text, int maxCount);
bool SetWindowTextA(Hwnd window, std::string_view text);
std::string ClassNameOf(Hwnd window);
// The window's thread id (0 for no window); its process id into *processId when given.
std::int32_t GetWindowThreadProcessId(Hwnd window, std::int32_t* processId);

std::intptr_t GetWindowLongA(Hwnd window, int index);
// Returns the previous value; 0 for no window or an unknown index.
std::intptr_t SetWindowLongA(Hwnd window, int index, std::intptr_t value);
std::intptr_t CallWindowProcA(std::intptr_t procedure, Hwnd window, std::uint32_t message,
                              std::intptr_t wParam, std::intptr_t lParam);
std::intptr_t DefWindowProcA(Hwnd window, std::uint32_t message, std::intptr_t wParam,
                             std::intptr_t lParam);
// Calls the window's procedure now, in the context of the window's thread.
std::intptr_t SendMessageA(Hwnd window, std::uint32_t message, std::intptr_t wParam,
                           std::intptr_t lParam);

bool ShowWindow(Hwnd window, int showCommand);
int ShowStateOf(Hwnd window);
bool IsWindowVisible(Hwnd window);

// The foreground: a process may set it while it owns the foreground window, while there is
// none, or after the foreground process allowed it. Setting it raises the window to the top.
Hwnd GetForegroundWindow();
bool SetForegroundWindow(Hwnd window);
// Granted by the process that owns the foreground window (or by any while there is none); false
// for an unknown process.
bool AllowSetForegroundWindow(std::int32_t processId);

}  // namespace platform::win
