#pragma once
// A generated assembly in the simulated world, started as the host starts it: a copy of the
// example workspace with the generated files (and, for the known case, their Norvane records)
// is mounted, Norvane and SolidWorks start, the add-in connects, and the top assembly is open in
// SolidWorks. Everything here is set-up, outside the timed region.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AssemblyGenerator.h"
#include "support/pinned_runtime.h"
#include "world/HostUser.h"
#include "world/HostWorld.h"

namespace nrvbench {

// The generated files of one size, written once into a template workspace that every world of
// that size copies.
class GeneratedWorkspace {
 public:
  GeneratedWorkspace(int components, bool known);
  ~GeneratedWorkspace();
  GeneratedWorkspace(const GeneratedWorkspace&) = delete;
  GeneratedWorkspace& operator=(const GeneratedWorkspace&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  const GeneratedAssembly& Assembly() const { return assembly_; }

 private:
  std::filesystem::path root_;
  GeneratedAssembly assembly_;
};

class AssemblyWorld {
 public:
  // Copies the workspace, mounts it and starts the world; throws when the add-in does not connect.
  explicit AssemblyWorld(const GeneratedWorkspace& workspace);
  ~AssemblyWorld();
  AssemblyWorld(const AssemblyWorld&) = delete;
  AssemblyWorld& operator=(const AssemblyWorld&) = delete;

  nrvhost::HostWorld& World() { return *world_; }
  const GeneratedAssembly& Assembly() const { return assembly_; }
  // The door, as the host calls it: the function's name and its arguments as texts.
  std::int32_t Call(const std::string& name, const std::vector<std::string>& args);

 private:
  GeneratedAssembly assembly_;
  nrvtest::PinnedRuntime runtime_;
  std::filesystem::path scratch_;
  std::ostringstream shown_;
  std::unique_ptr<nrvhost::HostUser> user_;
  std::unique_ptr<nrvhost::HostWorld> world_;
};

}  // namespace nrvbench
