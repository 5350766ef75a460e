#pragma once
// Module state of mdlAppMainFuncs: one per library, filled on first use and kept for the process.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nrvsw::detail {

// One library folder of the library-part definitions, with its signed definition number (+i for a
// plain folder, -i for one written with LIBRARYPATH).
struct LibPathEntry {
  std::string path;
  std::int32_t number = 0;
};

struct LibPartRule {
  std::string name;
  std::string value;
};

struct LibPartDefinitions {
  bool loaded = false;
  std::int32_t count = 0;
  std::vector<LibPathEntry> rawPaths;
  std::vector<LibPathEntry> uncPaths;
  std::vector<LibPathEntry> drivePaths;
  std::vector<LibPartRule> rules;
  // Element i-1 belongs to definition i; filled only inside the CAD add-in session.
  std::vector<bool> ignoreDestroyAfterComponentAdd;
  std::vector<bool> ignoreDestroyAfterConfigurationAdd;
};

// Per document type 0..3.
struct ConfigHandlingCache {
  std::array<bool, 4> optionRead{};
  std::array<std::int32_t, 4> option{};
  std::array<bool, 4> excludesRead{};
  std::array<std::vector<std::string>, 4> excludes;
};

struct AppMainFuncsState {
  LibPartDefinitions libParts;
  ConfigHandlingCache configs;
};

AppMainFuncsState& AppMainFuncs();

// True while the connection object holds a connection. Norvane's answers read without one are all
// empty, so they are not kept as loaded.
bool NorvaneConnected();

inline constexpr char kAppMainFuncsModule[] = "mdlAppMainFuncs";

}  // namespace nrvsw::detail
