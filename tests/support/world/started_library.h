#pragma once
// Part of a test's small world: the add-in library started through the application core's
// doubles, its texts still unread (text n reads "Text_n"), the log written to C:\Logs in layout 0
// with every level, and the named run-time lists empty. Needs the application core and the
// machine.
#include <string>
#include <vector>

#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Strings.h"
#include "session/mdlswEnums_state.h"
#include "support/world/app_core.h"
#include "support/world/library.h"
#include "support/world/machine.h"

namespace nrvtest::world {

class StartedLibrary {
 public:
  static constexpr const char* kLog = "C:\\Logs\\NrvSW-AddIn-ErrLog.txt";

  explicit StartedLibrary(MachineAndClock& machine) : libraryMachine_(machine) {
    nrvsw::detail::ResetEnums();
    AppCore::StartLibrary();
    machine.workspace_.MakeFolders("C:\\Logs");
    LibraryAtLoad::OpenLog(kLog);
    nrvsw::ThisApp->SetLogMode(127);
  }
  ~StartedLibrary() { nrvsw::detail::ResetEnums(); }
  StartedLibrary(const StartedLibrary&) = delete;
  StartedLibrary& operator=(const StartedLibrary&) = delete;

  // The messages of the log lines whose module and procedure field is `field` ("mdlswEnums.
  // QueryEnum2"; lines of level 0 carry "[Error -X-]" after it), CR LF given back for the
  // separators that a line has in place of its line ends.
  std::vector<std::string> Logged(const std::string& field) const {
    const std::string sep(1, '\0');
    std::vector<std::string> messages;
    const std::string log = LogText();
    std::size_t start = 0;
    while (start < log.size()) {
      std::size_t end = log.find("\r\n", start);
      if (end == std::string::npos) end = log.size();
      const std::string line = log.substr(start, end - start);
      start = end + 2;
      // level, time, library, module.proc, message
      std::size_t pos = 0;
      for (int i = 0; i < 3 && pos != std::string::npos; ++i) pos = line.find(sep, pos) + 1;
      if (pos == 0 || pos > line.size()) continue;
      const std::size_t fieldEnd = line.find(sep, pos);
      if (fieldEnd == std::string::npos || line.substr(pos, fieldEnd - pos) != field) continue;
      messages.push_back(platform::automation::Replace(line.substr(fieldEnd + 1), sep, "\r\n"));
    }
    return messages;
  }
  // The error reports of a procedure.
  std::size_t Errors(const std::string& moduleProc) const {
    std::size_t n = 0;
    const std::string log = LogText();
    const std::string marker = moduleProc + "[Error -X-]" + std::string(1, '\0');
    for (auto pos = log.find(marker); pos != std::string::npos; pos = log.find(marker, pos + 1))
      ++n;
    return n;
  }

 private:
  std::string LogText() const {
    return platform::automation::FromWindows1252(libraryMachine_.workspace_.ReadFile(kLog));
  }
  MachineAndClock& libraryMachine_;
};

}  // namespace nrvtest::world
