#pragma once
// Host runs of a script on the bundled example (or on a changed copy of it) in a scratch folder
// that the test removes, and the output of one command of such a run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "e2e/example_host_setup.h"
#include "host/HostRun.h"
#include "support/pinned_runtime.h"

namespace nrvtest {

class HostScriptTest : public ::testing::Test {
 protected:
  HostScriptTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nrv-host-script-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    scratch = pattern;
  }
  ~HostScriptTest() override {
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
  }

  // Runs the script's lines in one world of the workspace (none: the example); the host's output.
  std::string RunScript(const std::string& lines, int& code, const std::filesystem::path& workspace = {}) {
    const std::filesystem::path script = scratch / "script.txt";
    std::ofstream(script, std::ios::binary) << lines;
    std::istringstream terminal;
    std::ostringstream out;
    std::ostringstream err;
    const nrvhost::HostSetup setup = ExampleHostSetup(terminal);
    std::vector<std::string> args{"script", script.string()};
    if (!workspace.empty()) args.insert(args.begin(), {"--workspace", workspace.string()});
    code = nrvhost::RunHost(args, setup, out, err);
    return out.str() + err.str();
  }

  // The output of the nth command that starts with `command` (up to the next command).
  static std::string Section(const std::string& text, const std::string& command, int nth = 1) {
    std::size_t at = 0;
    for (int i = 0; i < nth; ++i) {
      at = text.find("== " + command, i == 0 ? 0 : at + 1);
      if (at == std::string::npos) return "<no " + command + ">";
    }
    const std::size_t end = text.find("\n== ", at + 1);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
  }

  PinnedRuntime runtime;
  std::filesystem::path scratch;
};

}  // namespace nrvtest
