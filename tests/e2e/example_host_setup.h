#pragma once
// How the host tests start the host on the bundled example: the built add-in (or another built
// library) and the built KVX publisher stand for the libraries the example registers.
#include <filesystem>
#include <istream>

#include "host/HostRun.h"

namespace nrvtest {

inline nrvhost::HostSetup ExampleHostSetup(std::istream& terminal,
                                           const std::filesystem::path& library = NRV_ADDIN_LIBRARY) {
  return nrvhost::HostSetup{NRV_EXAMPLE_WORKSPACE, library, &terminal, NRV_KVX_PUBLISHER_LIBRARY};
}

}  // namespace nrvtest
