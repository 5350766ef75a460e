#pragma once
// The Norvane-side library's part of the CAD session module: finding the running SolidWorks, or
// starting it through the process viewer or by ProgID, waiting until the add-in inside it reports
// itself connected, and waking that add-in.
#include <cstdint>
#include <string>

namespace nrvsw {

// Attaches a CAD session, finding or starting SolidWorks as the options allow; true when the
// session holds an application at the end.
bool SW_OpenSession(bool AutomaticAppStart, bool DisableCreateObject, bool ShowProcessViewer);
// Attaches a SolidWorks that already runs, without starting one.
bool SW_UseOpenSession();
// Runs GUI function 99 of the add-in library inside SolidWorks; -2 without a session.
std::int32_t SW_WakeUpAddIn(const std::string& AddInDLL);

}  // namespace nrvsw
