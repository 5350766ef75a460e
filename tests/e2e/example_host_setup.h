#pragma once
// How the host tests start the host on the bundled example: the built add-in (or another built
// library) and the built KVX publisher stand for the libraries the example registers.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <istream>
#include <iterator>
#include <string>
#include <vector>

#include "host/HostRun.h"

namespace nrvtest {

inline nrvhost::HostSetup ExampleHostSetup(
    std::istream& terminal, const std::filesystem::path& library = NRV_ADDIN_LIBRARY) {
  return nrvhost::HostSetup{NRV_EXAMPLE_WORKSPACE, library, &terminal, NRV_KVX_PUBLISHER_LIBRARY,
                            NRV_SLDWORKS_LIBRARY};
}

// The run folder that the host names for --keep; empty when the output names none.
inline std::filesystem::path KeptRunFolder(const std::string& output) {
  const std::string marker = "run folder ";
  const auto at = output.find(marker);
  if (at == std::string::npos) return {};
  const auto start = at + marker.size();
  return output.substr(start, output.find('\n', at) - start);
}

// Runs the host program in a process of its own, as a person starts it, with the arguments (each
// passed as one word); its output and error output. `code` takes its exit code.
inline std::string RunHostProgram(const std::vector<std::string>& args, int& code) {
  std::string command = std::string("'") + NRV_HOST_PROGRAM + "'";
  for (const auto& arg : args) command += " '" + arg + "'";
  command += " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start the host");
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  const int status = pclose(pipe);
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return text;
}

// A file of the host's disk, as a person opens it.
inline std::string HostFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace nrvtest
