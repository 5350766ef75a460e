#pragma once
// What differs between the two deliverables that share this code: each deliverable defines
// ThisLibrary() once in its own library, so shared code asks here instead of branching.
#include <string>

namespace nrvsw {

struct LibraryIdentity {
  std::string libraryName;   // "NrvSWAddIn" or "NrvSldWorks"
  std::string logBaseName;   // base name of the log file, without extension
  std::string progIdPrefix;  // ProgIDs are this prefix, a point and the class name
};

const LibraryIdentity& ThisLibrary();

}  // namespace nrvsw
