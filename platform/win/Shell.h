#pragma once
// Shell execution on the simulated machine: open, print and explore of files, folders, programs
// and addresses (mailto:, http:) that the machine knows. Programs and associations are registered
// by the simulated hosts; starting a program calls its host's starter, which makes a simulated
// process. No host program is ever run. Results as the shell gives them: above 32 success, else
// an error code (2 file not found, 3 path not found, 31 no association).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/WinHandles.h"

namespace platform::win {

inline constexpr std::int32_t SE_ERR_FNF = 2;
inline constexpr std::int32_t SE_ERR_PNF = 3;
inline constexpr std::int32_t SE_ERR_ACCESSDENIED = 5;
inline constexpr std::int32_t SE_ERR_NOASSOC = 31;
// What the shell returns on success (any value above 32 means success).
inline constexpr std::int32_t kShellSuccess = 42;

inline constexpr std::uint32_t SEE_MASK_NOCLOSEPROCESS = 0x40;
inline constexpr std::uint32_t SEE_MASK_DOENVSUBST = 0x200;

// One launch as the shell resolved it.
struct ShellLaunch {
  std::string verb;  // "open", "print", "explore" (the default verb resolved)
  std::string file;  // as given
  std::string parameters;
  std::string directory;
  int showCommand = 0;
  std::string program;  // the program started (empty when none was)
  std::int32_t processId = 0;
};

// A program's starter: makes the simulated process for the launch and returns its id, or 0 when
// the program hands the request to a running instance (no new process). An error it raises makes
// the launch fail with SE_ERR_ACCESSDENIED.
using ProgramStarter = std::function<std::int32_t(const ShellLaunch&)>;

// Registers a program under its Windows path; it is also found by its file name alone, as the
// shell finds registered application paths.
void RegisterProgram(std::string exeFileName, ProgramStarter starter);
// Associates an extension (".sldprt") or an address scheme ("mailto", "http") and a verb with a
// registered program.
void RegisterAssociation(std::string extensionOrScheme, std::string verb, std::string exeFileName);
// The launches so far, oldest first (folders opened and explored included).
const std::vector<ShellLaunch>& ShellLaunches();
void ResetShell();

// ShellExecuteA: a null verb is the default verb ("open"); returns the shell's result.
std::int32_t ShellExecuteA(Hwnd parent, const char* verb, const std::string& file,
                           const std::string& parameters, const std::string& directory,
                           int showCommand);

struct ShellExecuteInfoA {
  std::uint32_t cbSize = 60;
  std::uint32_t fMask = 0;
  Hwnd hwnd = 0;
  const char* lpVerb = nullptr;
  std::string lpFile;
  std::string lpParameters;
  std::string lpDirectory;
  int nShow = 0;
  std::int32_t hInstApp = 0;  // out: the shell's result
  KernelHandle hProcess = 0;  // out: with SEE_MASK_NOCLOSEPROCESS, the started process
};
// Returns whether the launch succeeded; hInstApp and hProcess are set. The caller closes hProcess.
bool ShellExecuteExA(ShellExecuteInfoA& info);

}  // namespace platform::win
