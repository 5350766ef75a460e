/*
 * Starts SolidWorks through the shell from its registered program path and reports the new
 * process.
 */
#include "world/SwProgramStart.h"

#include <ostream>
#include <string>

#include "platform/sldworks/RunningApp.h"
#include "platform/win/Shell.h"
#include "world/NorvaneSideStart.h"

namespace nrvhost {

namespace {
// ShellExecute's answers above this value mean that the program started.
constexpr std::int32_t kShellStarted = 32;
constexpr std::int32_t kShowNormal = 1;
}  // namespace

bool StartSolidWorksProgram(std::ostream& out) {
  const std::string program = RegisteredSolidWorksProgram();
  if (program.empty()) {
    out << "SolidWorks is not installed.\n";
    return false;
  }
  // The shell's answer alone is not enough: a start counts only if the process list has grown as
  // well, so the size is taken before the call.
  const std::size_t before = platform::sldworks::SolidWorksProcesses().size();
  const std::int32_t answer = platform::win::ShellExecuteA(0, "open", program, "", "", kShowNormal);
  const auto processes = platform::sldworks::SolidWorksProcesses();
  if (answer <= kShellStarted || processes.size() == before) {
    out << "cannot start " << program << "\n";
    return false;
  }
  // The process just started is taken to be the last in the list.
  out << "SolidWorks started (process " << processes.back()->ProcessId() << ") from " << program
      << "\n";
  return true;
}

}  // namespace nrvhost
