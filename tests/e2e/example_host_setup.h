#pragma once
// How the host tests start the host on the bundled example: the built add-in (or another built
// library) and the built KVX publisher stand for the libraries the example registers.
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <string>

#include "host/HostRun.h"

namespace nrvtest {

inline nrvhost::HostSetup ExampleHostSetup(std::istream& terminal,
                                           const std::filesystem::path& library = NRV_ADDIN_LIBRARY) {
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

// A file of the host's disk, as a person opens it.
inline std::string HostFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace nrvtest
