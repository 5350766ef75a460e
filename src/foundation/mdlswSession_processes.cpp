// The SolidWorks processes of the machine.
#include "foundation/ProcScope.h"
#include "platform/automation/Strings.h"
#include "foundation/mdlswSession_processes.h"

namespace nrvsw {

using platform::automation::UCase;
using platform::automation::Variant;

namespace {
constexpr char kModule[] = "mdlswSession";
constexpr const char* kCadExeName = "SLDWORKS.EXE";
}  // namespace

std::vector<ProcInfo> SW_GetProcesses(std::vector<ModList>* Modules) {
  ProcScope scope(kModule, "SW_GetProcesses");
  std::vector<ProcInfo> cadProcesses;
  std::vector<ModList> modules;
  std::vector<ProcInfo> processes;
  try {
    processes = GetProcessList(Modules ? &modules : nullptr);
  } catch (...) {
    scope.ReportError();
  }
  for (std::size_t i = 0; i < processes.size(); ++i) {
    try {
      if (UCase(processes[i].ExeName) != kCadExeName) continue;
      cadProcesses.push_back(processes[i]);
      if (Modules) Modules->push_back(i < modules.size() ? modules[i] : ModList());
    } catch (...) {
      scope.ReportError();
    }
  }
  scope.Var("ProcessCount", static_cast<std::int32_t>(processes.size()));
  return cadProcesses;
}

Variant SW_IsProcessAlive(std::int32_t ProcessID, const std::string& ExeFullFile) {
  ProcScope scope(kModule, "SW_IsProcessAlive", {{"PID", ProcessID}, {"ExeFullFile", ExeFullFile}});
  bool alive = false;
  try {
    // A process is listed only when its modules could be read; its program file is the one the
    // process runs (the module lists start after it).
    std::vector<ModList> modules;
    for (const auto& process : SW_GetProcesses(&modules)) {
      if (process.ProcessID != ProcessID) continue;
      if (ExeFullFile.empty() || UCase(process.ExeFileName) == UCase(ExeFullFile)) alive = true;
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("Return", alive);
  return Variant(alive);
}

}  // namespace nrvsw
