#pragma once
// Host runs of a script on the bundled example, in a scratch folder of their own: the host's
// output, and the sections of it that each command printed.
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
    std::string pattern =
        (std::filesystem::temp_directory_path() / "nrv-script-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    scratch = pattern;
  }
  ~HostScriptTest() override {
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
  }

  // Runs the script's lines in one world, after the host options given; the host's output and
  // error output as a terminal shows them, interleaved.
  std::string RunScript(const std::string& lines, int& code,
                        std::vector<std::string> options = {}) {
    const std::filesystem::path script = scratch / "script.txt";
    std::ofstream(script, std::ios::binary) << lines;
    std::istringstream terminal;
    std::ostringstream shown;
    const nrvhost::HostSetup setup = ExampleHostSetup(terminal);
    options.insert(options.end(), {"script", script.string()});
    code = nrvhost::RunHost(options, setup, shown, shown);
    return shown.str();
  }
  // The output of the command that starts with `command` (up to the next command).
  static std::string Section(const std::string& text, const std::string& command, int nth = 1) {
    std::size_t at = 0;
    for (int i = 0; i < nth; ++i) {
      at = text.find("== " + command + "\n", i == 0 ? 0 : at + 1);
      if (at == std::string::npos) return "<no " + command + ">";
    }
    const std::size_t end = text.find("\n== ", at + 1);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
  }

  static std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  PinnedRuntime runtime;
  std::filesystem::path scratch;
};

}  // namespace nrvtest
