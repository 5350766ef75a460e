#pragma once
// The started add-in library for the session's procedures: the application core with doubles of
// its Norvane connection and session object, its texts still unread (text n reads "Text_n"), the
// log written to a file in layout 0, the named run-time lists empty, and a scripted user.
#include <string>
#include <vector>

#include "app/app_core2_fixture.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Strings.h"
#include "session/mdlswEnums_state.h"

namespace nrvtest {

class SessionListsTest : public AppCoreTest {
 protected:
  static constexpr const char* kLog = "C:\\Logs\\NrvSW-AddIn-ErrLog.txt";

  SessionListsTest() {
    nrvsw::detail::ResetEnums();
    StartLibrary();
    workspace_.MakeFolders("C:\\Logs");
    OpenLog(kLog);
    nrvsw::ThisApp->SetLogMode(127);
  }
  ~SessionListsTest() override { nrvsw::detail::ResetEnums(); }

  // The messages of the log lines whose module and procedure field is `field` ("mdlswEnums.
  // QueryEnum2"; lines of level 0 carry "[Error -X-]" after it), CR LF given back for the
  // separators that a line has in place of its line ends.
  std::vector<std::string> Logged(const std::string& field) const {
    std::vector<std::string> messages;
    const std::string log = FileText(kLog);
    std::size_t start = 0;
    while (start < log.size()) {
      std::size_t end = log.find("\r\n", start);
      if (end == std::string::npos) end = log.size();
      const std::string line = log.substr(start, end - start);
      start = end + 2;
      // level, time, library, module.proc, message
      std::size_t pos = 0;
      for (int i = 0; i < 3 && pos != std::string::npos; ++i) pos = line.find(kSep, pos) + 1;
      if (pos == 0 || pos > line.size()) continue;
      const std::size_t fieldEnd = line.find(kSep, pos);
      if (fieldEnd == std::string::npos || line.substr(pos, fieldEnd - pos) != field) continue;
      messages.push_back(platform::automation::Replace(line.substr(fieldEnd + 1), kSep, "\r\n"));
    }
    return messages;
  }
  // The error reports of a procedure.
  std::size_t Errors(const std::string& moduleProc) const {
    std::size_t n = 0;
    const std::string log = FileText(kLog);
    const std::string marker = moduleProc + "[Error -X-]" + kSep;
    for (auto pos = log.find(marker); pos != std::string::npos; pos = log.find(marker, pos + 1)) ++n;
    return n;
  }
};

}  // namespace nrvtest
