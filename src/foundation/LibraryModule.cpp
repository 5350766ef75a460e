#include "foundation/LibraryModule.h"

#include "foundation/library_identity.h"

namespace nrvsw {

namespace {
// Where a library lies when no loader recorded it (a library linked straight into a test or tool).
constexpr const char* kDefaultInstallFolder = "C:\\Program Files\\Norvane\\SolidWorks\\";

void EnsureRegistered() {
  const auto& name = ThisLibrary().libraryName;
  if (!platform::win::ModuleFileName(name).empty()) return;
  platform::win::RegisterModule(name, kDefaultInstallFolder + name + ".dll",
                                platform::win::ModuleVersionInfo{name, 1, 0, 0});
}
}  // namespace

std::string LibraryFileName() {
  // Asked for by every log line: one look-up while the library is registered.
  std::string file = platform::win::ModuleFileName(ThisLibrary().libraryName);
  if (!file.empty()) return file;
  EnsureRegistered();
  return platform::win::ModuleFileName(ThisLibrary().libraryName);
}

std::string LibraryFolder() {
  const std::string file = LibraryFileName();
  return file.substr(0, file.rfind('\\') + 1);
}

platform::win::ModuleVersionInfo LibraryVersion() {
  EnsureRegistered();
  return platform::win::ModuleVersion(ThisLibrary().libraryName).value_or(
      platform::win::ModuleVersionInfo{});
}

}  // namespace nrvsw
