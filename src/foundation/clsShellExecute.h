#pragma once
// Opening folders, documents, mail and web addresses through the shell, printing documents,
// starting programs, and whether the last started process still runs.
#include <cstdint>
#include <string>

#include "platform/win/WinHandles.h"

namespace nrvsw {

class clsShellExecute {
 public:
  clsShellExecute() = default;
  ~clsShellExecute();
  clsShellExecute(const clsShellExecute&) = delete;
  clsShellExecute& operator=(const clsShellExecute&) = delete;

  // -1 on success, else the shell's code (0 to 32).
  std::int32_t Explore(std::int32_t lnghWnd, const std::string& strFolder, std::int32_t eShowStyle);
  std::int32_t LaunchDocument(std::int32_t lnghWnd, const std::string& strDocument,
                              const std::string& strStartIn, std::int32_t eShowStyle);
  std::int32_t LaunchEmail(std::int32_t lnghWnd, const std::string& strAddress,
                           std::int32_t eShowStyle);
  std::int32_t LaunchFolder(std::int32_t lnghWnd, const std::string& strFolder,
                            std::int32_t eShowStyle);
  // The shell's result itself (above 32 on success).
  std::int32_t LaunchProgram(std::int32_t lnghWnd, const std::string& strProgram,
                             const std::string& strParameters, const std::string& strStartIn,
                             std::int32_t eShowStyle);
  std::int32_t LaunchURL(std::int32_t lnghWnd, const std::string& strURL, std::int32_t eShowStyle);
  std::int32_t PrintDocument(std::int32_t lnghWnd, const std::string& strDocument);
  // Whether the process of the last LaunchDocument or LaunchProgram still runs.
  bool StillExecuting();

 private:
  void ForgetLastLaunch();
  std::int32_t ShellCall(const char* member, const char* verb, const std::string& file,
                         std::int32_t lnghWnd, std::int32_t eShowStyle);
  std::int32_t ShellCallEx(const std::string& file, const std::string& parameters,
                           const std::string& folder, std::int32_t lnghWnd,
                           std::int32_t eShowStyle);

  std::int32_t instanceResult_ = 0;
  platform::win::KernelHandle process_ = 0;
};

}  // namespace nrvsw
