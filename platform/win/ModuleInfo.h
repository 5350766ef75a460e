#pragma once
// The modules loaded into the simulated machine: where the loader took each one from (its Windows
// path, as GetModuleFileName answers it) and its version resource (file description and version
// numbers). The loader registers a library when it loads it; module names are matched without
// regard to case, as Windows matches them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::win {

struct ModuleVersionInfo {
  std::string fileDescription;
  int major = 0;
  int minor = 0;
  int revision = 0;
};

// Records a loaded module under its name (file name without folder, with or without extension).
void RegisterModule(std::string_view moduleName, std::string fileName, ModuleVersionInfo version);
void UnregisterModule(std::string_view moduleName);

// Counts the changes of the module table, so that a caller can keep what it read from it until
// the next change.
std::uint64_t ModuleTableVersion();

// The full Windows path of a loaded module; empty when no module of that name is loaded.
std::string ModuleFileName(std::string_view moduleName);
// The version resource of a loaded module; none when it is not loaded.
std::optional<ModuleVersionInfo> ModuleVersion(std::string_view moduleName);

}  // namespace platform::win
