#pragma once
// Small builders for tests of the CAD side: a running SolidWorks process and a CAD add-in entry.
#include <cstdint>
#include <string>
#include <utility>

#include "app/CAD_AddIn.h"
#include "platform/win/Processes.h"

namespace nrvtest {

// Starts a simulated SolidWorks process and answers its id.
inline std::int32_t StartCadProcess() {
  platform::win::ProcessSpec process;
  process.exeFileName = "C:\\Program Files\\SolidWorks\\SLDWORKS.EXE";
  return platform::win::StartSimulatedProcess(std::move(process));
}

// A CAD add-in that loads on start-up.
inline nrvsw::CAD_AddIn StartUpAddIn(const std::string& clsid, const std::string& path) {
  nrvsw::CAD_AddIn addIn;
  addIn.CLSID.String = clsid;
  addIn.InProcServer32 = path;
  addIn.LoadOnStartUp = true;
  return addIn;
}

}  // namespace nrvtest
