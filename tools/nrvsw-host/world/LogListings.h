#pragma once
// The three logs of a run that Norvane drives: NrvSldWorks' log ("NrvSW-ErrLog"), the add-in's
// ("NrvSW-AddIn-ErrLog"), each in Norvane's LogPath once connected and in its library's folder
// before, and the add-in manager's ("NrvAddInMgr-ErrLog") in NrvSldWorks' folder.
#include <iosfwd>
#include <string>
#include <vector>

#include "world/HostWorld.h"

namespace nrvhost {

// The log files that exist, in the order above (Windows paths).
std::vector<std::string> LogFiles(const HostWorld& world);
// A log file's text (Windows-1252 read so).
std::string LogFileText(const std::string& file);
// How the last error line of a log file is introduced: "the add-in's last error line: ", ...
std::string LastErrorLabel(const std::string& file);
// Each log's name and text, in the order above; a line for each of the three that was not written.
void PrintLogs(const HostWorld& world, std::ostream& out);

}  // namespace nrvhost
