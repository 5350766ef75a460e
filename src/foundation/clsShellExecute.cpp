/*
 * Asks the Windows shell to open, print or start something, along two paths. ShellCall goes
 * through ShellExecuteA and keeps nothing of the launch; ShellCallEx goes through ShellExecuteExA
 * and keeps the result and the process handle, which StillExecuting queries later. Both first drop
 * what the previous launch left, so the object knows at most one process, and a call to Explore
 * after LaunchProgram makes StillExecuting answer false. Errors are caught and reported inside the
 * class, and the caller then gets 0 or false.
 */
#include "foundation/clsShellExecute.h"

#include "foundation/Err.h"
#include "foundation/mdlAppErrorHandler.h"
#include "platform/win/Processes.h"
#include "platform/win/Shell.h"

namespace nrvsw {

namespace pw = platform::win;

namespace {
constexpr char kModule[] = "clsShellExecute";
// Environment variables in file and folder are expanded, and the process handle is returned.
constexpr std::uint32_t kLaunchMask = pw::SEE_MASK_DOENVSUBST | pw::SEE_MASK_NOCLOSEPROCESS;

void Report(const char* member) { ReportCaughtError(kModule, member); }
}  // namespace

clsShellExecute::~clsShellExecute() { ForgetLastLaunch(); }

void clsShellExecute::ForgetLastLaunch() {
  // The handle of the previous launch is closed, not left open for the life of the process.
  if (process_ != 0) pw::CloseHandle(process_);
  // With both fields at 0 this can run again without harm: the next launch or the destructor does
  // not close the same handle twice. Closing the handle does not end the process.
  process_ = 0;
  instanceResult_ = 0;
}

// The member name serves the error report alone. A null verb leaves the choice to the shell, which
// takes the default action for the file or address type.
std::int32_t clsShellExecute::ShellCall(const char* member, const char* verb,
                                        const std::string& file, std::int32_t lnghWnd,
                                        std::int32_t eShowStyle) {
  try {
    ForgetLastLaunch();
    auto result = pw::ShellExecuteA(lnghWnd, verb, file, {}, {}, eShowStyle);
    // Shell results up to 32 are failures: 42 becomes -1, while 2 (file not found) is passed on as
    // 2.
    return result > 32 ? -1 : result;
  } catch (...) {
    Report(member);
    return 0;
  }
}

// Catches nothing itself: LaunchDocument and LaunchProgram do, so the report carries their names.
// If the shell call throws, both fields stay at 0 from the reset.
std::int32_t clsShellExecute::ShellCallEx(const std::string& file, const std::string& parameters,
                                          const std::string& folder, std::int32_t lnghWnd,
                                          std::int32_t eShowStyle) {
  ForgetLastLaunch();
  pw::ShellExecuteInfoA info;
  info.fMask = kLaunchMask;
  info.hwnd = lnghWnd;
  info.lpVerb = "Open";
  info.lpFile = file;
  info.lpParameters = parameters;
  info.lpDirectory = folder;
  info.nShow = eShowStyle;
  pw::ShellExecuteExA(info);
  instanceResult_ = info.hInstApp;
  // Can be 0 even after a success, for example when a program that already runs takes over the
  // document.
  process_ = info.hProcess;
  return instanceResult_;
}

std::int32_t clsShellExecute::Explore(std::int32_t lnghWnd, const std::string& strFolder,
                                      std::int32_t eShowStyle) {
  return ShellCall("Explore", "explore", strFolder, lnghWnd, eShowStyle);
}

std::int32_t clsShellExecute::LaunchDocument(std::int32_t lnghWnd, const std::string& strDocument,
                                             const std::string& strStartIn,
                                             std::int32_t eShowStyle) {
  try {
    auto result = ShellCallEx(strDocument, "", strStartIn, lnghWnd, eShowStyle);
    return result > 32 ? -1 : result;
  } catch (...) {
    Report("LaunchDocument");
    return 0;
  }
}

std::int32_t clsShellExecute::LaunchEmail(std::int32_t lnghWnd, const std::string& strAddress,
                                          std::int32_t eShowStyle) {
  return ShellCall("LaunchEmail", nullptr, "mailto:" + strAddress, lnghWnd, eShowStyle);
}

std::int32_t clsShellExecute::LaunchFolder(std::int32_t lnghWnd, const std::string& strFolder,
                                           std::int32_t eShowStyle) {
  return ShellCall("LaunchFolder", "open", strFolder, lnghWnd, eShowStyle);
}

std::int32_t clsShellExecute::LaunchProgram(std::int32_t lnghWnd, const std::string& strProgram,
                                            const std::string& strParameters,
                                            const std::string& strStartIn,
                                            std::int32_t eShowStyle) {
  try {
    // Success is not folded into -1 as in LaunchDocument: 42 stays 42, so callers compare with 32.
    return ShellCallEx(strProgram, strParameters, strStartIn, lnghWnd, eShowStyle);
  } catch (...) {
    Report("LaunchProgram");
    return 0;
  }
}

std::int32_t clsShellExecute::LaunchURL(std::int32_t lnghWnd, const std::string& strURL,
                                        std::int32_t eShowStyle) {
  return ShellCall("LaunchURL", nullptr, strURL, lnghWnd, eShowStyle);
}

std::int32_t clsShellExecute::PrintDocument(std::int32_t lnghWnd, const std::string& strDocument) {
  return ShellCall("PrintDocument", "print", strDocument, lnghWnd, 0);
}

bool clsShellExecute::StillExecuting() {
  try {
    if (instanceResult_ == 0) return false;
    std::uint32_t code = 0;
    // Without a process handle the query fails, and the answer is false.
    return pw::GetExitCodeProcess(process_, code) && code == pw::kStillActive;
  } catch (...) {
    Report("StillExecuting");
    return false;
  }
}

}  // namespace nrvsw
