#pragma once
// Windows services of both libraries: the computer's name and the language ids of message texts.
#include <cstdint>
#include <string>

namespace nrvsw {

// The computer's name, read once per library; empty when the query failed.
std::string CurrentComputerName();
// A Windows language id: subLanguage * 1024 or'ed with the primary language; raises 6 when the
// product leaves the 16-bit range.
std::int16_t MakeLangId(std::int16_t primaryLanguage, std::int16_t subLanguage);

}  // namespace nrvsw

// ---------------------------------------------------------------- version, processes, modules
#include <cstdint>
#include <vector>

#include "platform/win/WinHandles.h"

namespace nrvsw {

// One running process. Fields the enumeration way in force does not fill stay 0 or empty.
struct ProcInfo {
  std::int32_t ParentProcessID = 0;
  std::int32_t ProcessID = 0;
  std::int32_t ExeModuleID = 0;
  std::string ExeName;
  std::string ExeFileName;
  std::int32_t DefaultHeapID = 0;
  std::int32_t BasePriority = 0;
  std::int32_t Threads = 0;
  std::int32_t Usage = 0;
};

// One module loaded in a process.
struct ModInfo {
  std::int32_t ProcessID = 0;
  std::int32_t ModuleID = 0;
  std::int32_t ModuleHandle = 0;
  std::string ModuleBaseName;
  std::string ModuleFileName;
  std::int32_t BaseAddress = 0;
  std::int32_t EntryPoint = 0;
  std::int32_t Usage = 0;
  std::int32_t UsageInProc = 0;
  std::int32_t Size = 0;
};

// A module list; empty where the original list is Empty.
using ModList = std::vector<ModInfo>;

// The display name of the Windows version; empty when the version cannot be read.
std::string GetOsVersionName();
// The running processes (empty when none or the version is not known); Modules, when given,
// receives one module list per process, parallel to the result.
std::vector<ProcInfo> GetProcessList(std::vector<ModList>* Modules = nullptr);
std::vector<ProcInfo> GetProcessList95(std::vector<ModList>* Modules = nullptr);
std::vector<ProcInfo> GetProcessListNT(std::vector<ModList>* Modules = nullptr);
// One process (all fields 0 or empty when not found); Modules receives its module list.
ProcInfo GetProcessInfo(std::int32_t ProcessID, ModList* Modules = nullptr);
ProcInfo GetProcessInfo95(std::int32_t ProcessID, ModList* Modules = nullptr);
ProcInfo GetProcessInfoNT(std::int32_t ProcessID, ModList* Modules = nullptr);
// The full and the base file name of a module of the calling process, or of a process's program
// file; empty when not found.
std::string GetModuleFileFullName(std::int32_t ProcessID, bool OwnProcess,
                                  std::int32_t ModuleHandle);
std::string GetModuleFileBaseName(std::int32_t ProcessID, bool OwnProcess,
                                  std::int32_t ModuleHandle);
// Terminates the process with exit code 0; true when it was terminated.
bool KillProcess(std::int32_t ProcessID);

// ---------------------------------------------------------------- windows

// Options of FindWindow (bits; they add up).
inline constexpr std::int32_t WndByFullName = 0;
inline constexpr std::int32_t WndLeftCompare = 1;
inline constexpr std::int32_t WndRightCompare = 2;
inline constexpr std::int32_t WndMidCompare = 4;
inline constexpr std::int32_t WndIgnoreCase = 8;
inline constexpr std::int32_t WndParentOnly = 16;
inline constexpr std::int32_t WndChildOnly = 32;
inline constexpr std::int32_t WndCheckProcess = 64;
inline constexpr std::int32_t WndCheckThread = 128;
inline constexpr std::int32_t WndCheckModuleBaseName = 256;
inline constexpr std::int32_t WndCheckModuleFileName = 512;

// The top-level window found by class and title with the options; 0 when none. On success
// WindowName receives the found window's title.
std::int32_t FindWindow(const std::string& ClassName, std::string& WindowName,
                        std::int32_t WndFindMethod, std::int32_t Process, std::int32_t Thread,
                        const std::string& ModuleFileName, const std::string& ModuleBaseName);
// The enumeration procedure of FindWindow: false (stop) when the window is found.
bool EnumWindows_CallbackProc(platform::win::Hwnd hwnd, std::intptr_t WndFindMethod);
std::string GetWindowTitle(std::int32_t hwnd);
// Whether the process may now set the foreground window.
bool EnableSetForegroundWindow(std::int32_t ProcessID);
// Replaces the window procedure of one window to watch the message WndMsg.
bool AppSubClassWindow(std::int32_t hwnd, std::int32_t WndMsg);
bool AppUnSubClassWindow(std::int32_t hwnd);
std::intptr_t SubClass_WindowProc(platform::win::Hwnd hwnd, std::uint32_t uMsg,
                                  std::intptr_t wParam, std::intptr_t lParam);

// ---------------------------------------------------------------- network paths and shares

// One share of a computer; a short record (level 1) fills NetName, ShareType and Remark.
struct ShareInfo {
  std::string NetName;
  std::int32_t ShareType = 0;
  std::string Remark;
  std::int32_t Permissions = 0;
  std::int32_t MaxUses = 0;
  std::int32_t CurrentUses = 0;
  std::string Path;
  std::string Password;
};

// Both forms of a path (UNC and drive-based) and the pieces between them.
void GetAllPaths(const std::string& PathToCheck, std::string& DefaultRootLocation,
                 std::string& UNC_Path, std::string& DriveBasedPath, std::string& Drive,
                 std::string& RemoteName, std::string& Server, std::string& Share,
                 std::string& RemainingPath);
// The UNC form of a drive-based path; empty when none was found.
std::string GetUNCName(const std::string& DriveBasedPath, std::string& Drive,
                       std::string& RemoteName, std::string& Server, std::string& Share,
                       std::string& RemainingPath);
// "\\server\share" of a UNC path (trimmed in place); empty when it has no server and share.
std::string GetRemoteName(std::string& UNC_Path, std::string& Server, std::string& Share,
                          std::string& RemainingPath);
// The shares of a computer (empty name: this one): the count for full records, its negative for
// short records, 0 for none or failure.
std::int32_t EnumShares(std::vector<ShareInfo>& Shares, const std::string& ServerName);
std::int32_t EnumSharesNT(std::vector<ShareInfo>& Shares, const std::string& ServerName);

}  // namespace nrvsw
