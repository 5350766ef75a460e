// nrvsw-host: runs the simulated world of a workspace (the bundled example by default) with the
// built NrvSWAddIn; host/CommandLine.h describes the command line.
#include <iostream>
#include <string>
#include <vector>

#include "host/HostRun.h"

int main(int argc, char** argv) {
  nrvhost::HostSetup setup;
  setup.defaultWorkspace = NRV_EXAMPLE_WORKSPACE;
  setup.builtLibrary = NRV_ADDIN_LIBRARY;
  setup.terminal = &std::cin;
  setup.builtPublisher = NRV_KVX_PUBLISHER_LIBRARY;
  setup.builtNorvaneSideLibrary = NRV_SLDWORKS_LIBRARY;
  try {
    return nrvhost::RunHost(std::vector<std::string>(argv + 1, argv + argc), setup, std::cout,
                            std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "nrvsw-host: " << e.what() << "\n";
    return nrvhost::kExitNotConnected;
  }
}
