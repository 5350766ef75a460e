#include "foundation/LibraryModule.h"

#include <cstdint>

#include "foundation/library_identity.h"
#include "foundation/mdlCommonHelperFuncs.h"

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

const std::string& LibraryBaseName() {
  struct Kept {
    std::uint64_t tableVersion = UINT64_MAX;
    std::string name;
  };
  static auto* kept = new Kept();  // never destroyed: a line may be logged late in the exit
  if (kept->tableVersion != platform::win::ModuleTableVersion()) {
    kept->name = GetFileBaseName(LibraryFileName());
    // Read after the look-up, which registers the library when no loader did.
    kept->tableVersion = platform::win::ModuleTableVersion();
  }
  return kept->name;
}

std::string LibraryFolder() {
  const std::string file = LibraryFileName();
  return file.substr(0, file.rfind('\\') + 1);
}

platform::win::ModuleVersionInfo LibraryVersion() {
  EnsureRegistered();
  return platform::win::ModuleVersion(ThisLibrary().libraryName)
      .value_or(platform::win::ModuleVersionInfo{});
}

}  // namespace nrvsw
