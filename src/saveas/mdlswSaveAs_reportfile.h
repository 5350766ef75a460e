#pragma once
// What the steps after the save pass share: the text files in Norvane's work path, opened by
// number, their time stamp, the paths of a file's dependencies, and the hand-over of a step to
// the other library.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// Opens <work path><name>.txt for appending or for writing from the start; the file number.
std::int16_t OpenWorkPathReport(const std::string& name, bool append);
// Closes the numbered file on every way out.
class ReportFileCloser {
 public:
  explicit ReportFileCloser(std::int16_t& fileNo) : fileNo_(fileNo) {}
  ~ReportFileCloser();
  ReportFileCloser(const ReportFileCloser&) = delete;
  ReportFileCloser& operator=(const ReportFileCloser&) = delete;

 private:
  std::int16_t& fileNo_;
};

// The current date and time as "dd.mm.yyyy hh:mm:ss".
std::string ReportTimeStamp();

// The paths of a dependency list of (file name, path) pairs, in order.
std::vector<std::string> DependencyPaths(const platform::automation::Variant& dependencies);
// The dependencies of a file as the CAD system lists them without opening it (not traversed, no
// search, without read-only information).
platform::automation::Variant FileDependencies(const std::string& fullFileName);

// Runs the step in the other library (context 5, not in context); true when it reports 0.
bool HandToOtherLibrary(const char* fnName, platform::automation::Variant FnArgs,
                        const platform::automation::ObjectRef& document = nullptr);
// The arguments of a step that takes the copy mode and the append switch, as texts.
platform::automation::Variant ModeAndAppendArgs(bool SaveAsCopy, bool AppendData);

}  // namespace nrvsw::detail
