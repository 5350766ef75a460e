#pragma once
// The add-in library on a machine with two printers: "Buero A4" with four papers (one of them
// user-defined), three bins and extent limits, and "Plotter" without bins. The log is open with
// entries, exits and hidden messages switched on.
#include <initializer_list>
#include <string>

#include "foundation/library_fixture.h"
#include "platform/win/Workspace.h"

namespace nrvtest {

inline constexpr const char* kPrintersIni =
    "[Printers]\n"
    "Default=Buero A4\n"
    "[Printer Buero A4]\n"
    "Port=LPT1:\n"
    "Paper1=9, A4, 2100, 2970\n"
    "Paper2=8, A3, 2970, 4200\n"
    "Paper3=1, Letter, 2159, 2794\n"
    "Paper4=256, Benutzerdefiniert, 0, 0\n"
    "Bins=1, 7, 15\n"
    "MinExtent=900, 1270\n"
    "MaxExtent=3300, 4800\n"
    "[Printer Plotter]\n"
    "Port=\\\\druck\\plot\n"
    "Paper1=8, A3, 2970, 4200\n"
    "MinExtent=0, 0\n"
    "MaxExtent=0, 0\n";

class PrintTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  static constexpr const char* kLog = "C:\\Logs\\print.txt";
  static constexpr const char* kTime = "05.01.2026 09:00:00,000";

  PrintTest() {
    platform::win::Workspace machine = platform::win::CurrentWorkspace();
    machine.Settings().printers = platform::win::MachineSettings::FromIni(kPrintersIni).printers;
    platform::win::LoadWorkspace(machine);
    nrvsw::App_SetLogMode(nrvsw::NrvLogProcEntry + nrvsw::NrvLogProcExit + nrvsw::NrvLogHiddenMsg);
    workspace_.MakeFolders("C:\\Logs");
    OpenLog(kLog);
  }

  std::string Log() const { return FileText(kLog); }

  // A line of the module's procedure: "[008]" entry, "[016]" exit, "[032]" hidden message.
  static std::string Line(const char* level, const std::string& proc,
                          std::initializer_list<std::string> fields) {
    std::string suffix = std::string(level) == "[008]"   ? "[begin ->]"
                         : std::string(level) == "[016]" ? "[done <--]"
                                                         : "";
    std::string line = Fields({level, kTime, "[NrvSWAddIn]", "mdlswDocMainFuncs." + proc + suffix});
    for (const auto& field : fields) line += kSep + field;
    return line + "\r\n";
  }
  bool Logged(const std::string& line) const { return Log().find(line) != std::string::npos; }
  bool ErrorLogged(const std::string& proc) const {
    return Log().find("mdlswDocMainFuncs." + proc + "[Error -X-]") != std::string::npos;
  }
};

}  // namespace nrvtest
