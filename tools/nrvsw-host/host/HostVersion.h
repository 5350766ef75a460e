#pragma once
// The version of the libraries the host runs and the commit they were built from.

namespace nrvhost {

extern const char* const kLibrariesVersion;
extern const char* const kBuiltCommit;  // "unknown" outside a git checkout

}  // namespace nrvhost
