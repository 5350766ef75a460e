#pragma once
// Runs from Norvane's side on a copy of the bundled example whose Norvane values a test sets: the
// automatic start configured, and the add-in's library file installed where the registry names it
// (so that the start-up list names its file).
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/norvane_run_fixture.h"

namespace nrvtest {

// The world: a scratch folder for the host's runs, the run folder of a run from Norvane's side,
// and the copy of the example in it.
class NorvaneConfiguredRunTest : public HostScriptTest, protected NorvaneRunFolder {
 protected:
  NorvaneConfiguredRunTest() : NorvaneRunFolder(scratch) {
    namespace fs = std::filesystem;
    fs::copy(NRV_EXAMPLE_WORKSPACE, workspace, fs::copy_options::recursive);
    std::ofstream(
        workspace / "drives" / "C" / "Program Files" / "Norvane" / "NrvSWAddIn" / "NrvSWAddIn.dll",
        std::ios::binary)
        << "installed add-in library";
    SetNorvaneValue("AutomaticAppStart=0", "AutomaticAppStart=1");
    SetNorvaneValue("DisableCreateObject=0", "DisableCreateObject=1");
  }

  // NrvSldWorks logs the entry and exit lines of its procedures too.
  void LogEntriesAndExits() {
    Replace(workspace / "drives" / "C" / "Norvane" / "templates.deu" / "NrvSW.ini",
            "OXA_LogMode = 38", "OXA_LogMode = 62");
  }

  // Replaces a line of the copy's norvane.ini.
  void SetNorvaneValue(const std::string& from, const std::string& to) {
    Replace(workspace / "norvane" / "norvane.ini", from, to);
  }

  std::string Run(const std::string& lines, int& code) {
    const std::filesystem::path script = scratch / "script.txt";
    std::ofstream(script, std::ios::binary) << lines;
    const std::string text = RunHostProgram(
        {"--workspace", workspace.string(), "--from-norvane", "--keep", "script", script.string()},
        code);
    runFolder = KeptRunFolder(text);
    return text;
  }

  // A line of NrvSldWorks' log as it stands in the file: level, time, library, procedure and
  // values (written one a line here), separated by null characters.
  static std::string LogLine(const std::string& level, const std::string& time,
                             const std::string& fields) {
    return "[" + level + "]" + '\0' + "05.01.2026 " + time + '\0' + "[NrvSldWorks]" + '\0' +
           Fields(fields) + "\r\n";
  }
  // Fields written one a line, as the log separates them.
  static std::string Fields(std::string fields) {
    for (char& c : fields)
      if (c == '\n') c = '\0';
    return fields;
  }

  static void Replace(const std::filesystem::path& file, const std::string& from,
                      const std::string& to) {
    std::string text = HostFileText(file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << ": " << from;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary) << text;
  }

  std::filesystem::path workspace = scratch / "workspace";
};

}  // namespace nrvtest
