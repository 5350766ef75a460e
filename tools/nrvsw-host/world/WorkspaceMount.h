#pragma once
// Checks a workspace the way a run needs it and mounts it on a virtual clock, so that runs repeat.
// A fault is one line naming the file and what is wrong with it; nothing is started then.
#include <filesystem>
#include <string>
#include <vector>

namespace nrvhost {

// Mounts the workspace at `root` as the machine's and checks what a run needs: machine.ini,
// norvane/norvane.ini, the definition files Norvane's settings name, clsSW4NRV registered as a
// SolidWorks add-in, and the built add-in library. Returns the fault; empty when the workspace is
// good. After a fault the machine is left reset.
std::string MountWorkspace(const std::filesystem::path& root,
                           const std::filesystem::path& builtLibrary);

// What a run can go on without but a person should know before it starts: a missing text file of
// Norvane's (the dialogs show "Text_N" for its texts). One line each, naming the file.
std::vector<std::string> WorkspaceWarnings(const std::filesystem::path& root);

// Leaves the machine as a fresh process finds it, whatever a run left: SolidWorks, Norvane and the
// publisher stopped, the library mappings and the boxes shown forgotten, the workspace unmounted.
void ResetMachineAfterRun();

}  // namespace nrvhost
