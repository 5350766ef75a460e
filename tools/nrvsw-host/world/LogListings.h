#pragma once
// The three logs of a run that Norvane drives: NrvSldWorks' log ("NrvSW-ErrLog"), the add-in's
// ("NrvSW-AddIn-ErrLog"), each in Norvane's LogPath once connected and in its library's folder
// before, and the add-in manager's ("NrvAddInMgr-ErrLog") in NrvSldWorks' folder.
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "world/HostWorld.h"

namespace nrvhost {

// The log files that exist, in the order above (Windows paths).
std::vector<std::string> LogFiles(const HostWorld& world);
// The logs as they stood at a moment, so that what a step wrote can be told from what came before.
class LogMark {
 public:
  // `fromStart`: as the logs stood before anything was written.
  explicit LogMark(const HostWorld& world, bool fromStart = false);
  // For each log that gained a line reporting an error since the mark, the last such line
  // ("the add-in's last error line: ...", "NrvSldWorks' last error line: ...").
  void PrintLastErrorLines(std::ostream& err) const;
  // Whether a log gained since the mark the line that a failed save into Norvane writes.
  bool GainedFailedSave() const;

 private:
  // Each log's text since the mark, by file.
  std::map<std::string, std::string> GainedTexts() const;

  const HostWorld& world_;
  std::map<std::string, std::string> texts_;  // by file
};
// Each log's name and text, in the order above; a line for each of the three that was not written.
void PrintLogs(const HostWorld& world, std::ostream& out);

}  // namespace nrvhost
