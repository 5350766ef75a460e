#pragma once
// The user starts SolidWorks from its program file, as from the desktop: also beside a SolidWorks
// that runs already, which creating its application by ProgID would only reach again.
#include <iosfwd>

namespace nrvhost {

// Runs the program that the registry names for "SldWorks.Application" through the shell; says
// which process started, or why none did. False when none started.
bool StartSolidWorksProgram(std::ostream& out);

}  // namespace nrvhost
