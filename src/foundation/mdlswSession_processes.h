#pragma once
// The SolidWorks processes of the machine: procedures of the session module that the application
// core needs as well, so they stand in the ground layer.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// The running SolidWorks processes; when `Modules` is given, each one's module list is appended
// to it in the same order.
std::vector<ProcInfo> SW_GetProcesses(std::vector<ModList>* Modules = nullptr);
// True when a SolidWorks process with that id runs and, unless ExeFullFile is empty, its program
// file is ExeFullFile (compared without regard to case).
platform::automation::Variant SW_IsProcessAlive(std::int32_t ProcessID,
                                                const std::string& ExeFullFile);

}  // namespace nrvsw
