#pragma once
// Host runs that Norvane drives (--from-norvane) on the bundled example: the host's output, its
// sections, and the files that the run left in its run folder (kept for the test, removed
// afterwards).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/host_script_fixture.h"
#include "platform/automation/Unicode.h"

namespace nrvtest {

// Part: the run folder of a host run from Norvane's side, kept for the test and removed when the
// part goes, with readers of what the run left there. Runs write their script into `scratch`.
class NorvaneRunFolder {
 public:
  static constexpr const char* kCallClass = "norvane NrvSldWorksDLL.ClsNrvSW ";
  static constexpr const char* kManager = "norvane NrvSldWorksDLL.OxaAddInMgr ";

  explicit NorvaneRunFolder(const std::filesystem::path& scratch) : runScratch_(scratch) {}
  NorvaneRunFolder(const NorvaneRunFolder&) = delete;
  NorvaneRunFolder& operator=(const NorvaneRunFolder&) = delete;
  ~NorvaneRunFolder() {
    std::error_code ec;
    if (!runFolder.empty()) std::filesystem::remove_all(runFolder, ec);
  }

  // Runs the script from Norvane's side in the host program, a process of its own as a person
  // starts it (the libraries keep their state for the life of the process that loaded them);
  // the host's output and error output. The run folder stays for the test.
  std::string RunFromNorvane(const std::string& lines, int& code) {
    const std::filesystem::path script = runScratch_ / "script.txt";
    std::ofstream(script, std::ios::binary) << lines;
    return RunScriptFromNorvane(script, code);
  }
  std::string RunScriptFromNorvane(const std::filesystem::path& script, int& code) {
    const std::string text =
        RunHostProgram({"--from-norvane", "--keep", "script", script.string()}, code);
    runFolder = KeptRunFolder(text);
    return text;
  }

  // Where a file of the run's simulated disk (a Windows path on drive C) lies on the host.
  std::filesystem::path DiskPath(const std::string& windowsPath) const {
    std::string relative = windowsPath.substr(3);
    for (char& c : relative)
      if (c == '\\') c = '/';
    return runFolder / "drives" / "C" / relative;
  }
  std::string DiskText(const std::string& windowsPath) const {
    return platform::automation::FromWindows1252(HostFileText(DiskPath(windowsPath)));
  }

  // Whether the log begins with its begin line and ends with its end line.
  static bool Complete(const std::string& log) {
    const auto begin = log.find("*** LOG BEGIN ***");
    const auto end = log.rfind("*** LOG END ***");
    return begin != std::string::npos && begin < 200 && end != std::string::npos &&
           log.find('\n', end) >= log.size() - 2;
  }

 private:
  const std::filesystem::path& runScratch_;

 public:
  std::filesystem::path runFolder;
};

// The world: a scratch folder for the host's runs and the run folder of a run from Norvane's side.
class NorvaneRunTest : public HostScriptTest, protected NorvaneRunFolder {
 protected:
  NorvaneRunTest() : NorvaneRunFolder(scratch) {}
};

}  // namespace nrvtest
