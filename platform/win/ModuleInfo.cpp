/*
 * Keeps the table of loaded modules under a normalised name, so that registering, removing and
 * both lookups reach the same entry however the caller spells it. A change to the table also
 * raises a counter, which callers compare with the value they saw before. Lookups hand out copies,
 * and an unknown module gives an empty result instead of an error.
 */
#include "platform/win/ModuleInfo.h"

#include <map>

#include "platform/automation/Unicode.h"

namespace platform::win {

namespace {
struct LoadedModule {
  std::string fileName;
  ModuleVersionInfo version;
};

// Keyed by the upper-case name without extension.
std::map<std::string, LoadedModule>& Modules() {
  static auto* modules = new std::map<std::string, LoadedModule>();
  return *modules;
}

std::uint64_t moduleTableVersion = 0;

std::string KeyOf(std::string_view moduleName) {
  const auto dot = moduleName.rfind('.');
  // Cuts from the last dot on, so "gdi32.dll" and "GDI32" both become "GDI32".
  if (dot != std::string_view::npos) moduleName = moduleName.substr(0, dot);
  return automation::UpperCase(moduleName);
}
}  // namespace

void RegisterModule(std::string_view moduleName, std::string fileName, ModuleVersionInfo version) {
  Modules()[KeyOf(moduleName)] = LoadedModule{std::move(fileName), std::move(version)};
  ++moduleTableVersion;
}

void UnregisterModule(std::string_view moduleName) {
  Modules().erase(KeyOf(moduleName));
  // Counts even when no entry was there to erase.
  ++moduleTableVersion;
}

std::uint64_t ModuleTableVersion() { return moduleTableVersion; }

std::string ModuleFileName(std::string_view moduleName) {
  const auto it = Modules().find(KeyOf(moduleName));
  return it == Modules().end() ? std::string() : it->second.fileName;
}

std::optional<ModuleVersionInfo> ModuleVersion(std::string_view moduleName) {
  const auto it = Modules().find(KeyOf(moduleName));
  if (it == Modules().end()) return std::nullopt;
  return it->second.version;
}

}  // namespace platform::win
