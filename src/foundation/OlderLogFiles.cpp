/*
 * Moves older log files in two passes: it first lists the matching base names in the old folder,
 * then moves those that qualify to a free numbered name in the new one.
 */
#include "foundation/OlderLogFiles.h"

#include <vector>

#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Unicode.h"
#include "platform/win/FileStatements.h"

namespace nrvsw {

namespace {
// The smallest n for which folder & name & "(" & n & ")" & extension does not exist.
std::string NumberedFreeName(const std::string& folder, const std::string& name,
                             const std::string& extension) {
  // Counts up from 1 until a name is free: with log(1) and log(2) present, log(3) is returned.
  for (int n = 1;; ++n) {
    std::string candidate = folder + name + "(" + std::to_string(n) + ")" + extension;
    if (!FileExists(candidate)) return candidate;
  }
}
}  // namespace

void MoveOlderLogs(const std::string& oldFolder, const std::string& newFolder,
                   const std::string& baseName, const std::string& extension) {
  // Dir without an argument continues the running search, so the names are collected before any
  // file is moved and the folder changes.
  std::vector<std::string> names;
  for (std::string found = platform::win::Dir(oldFolder + baseName + "*" + extension);
       !found.empty(); found = platform::win::Dir()) {
    names.push_back(GetFileBaseName(found));
  }
  for (const std::string& name : names) {
    if (name.empty()) continue;
    if (platform::automation::EqualsNoCase(name, baseName) ||
        FileExists(newFolder + name + extension)) {
      // Filled by FileMove but not read here; the loop goes on to the next file.
      bool deleteFailed = false;
      FileMove(oldFolder + name + extension, NumberedFreeName(newFolder, name, extension), false,
               deleteFailed);
    }
  }
}

}  // namespace nrvsw
