#pragma once
// The library's own module as the machine's loader recorded it: its full file name, its folder and
// its version resource (what App.Path, App.EXEName and the version information give).
#include <string>

#include "platform/win/ModuleInfo.h"

namespace nrvsw {

// The full Windows path of the library file ("C:\...\NrvSWAddIn.dll").
std::string LibraryFileName();
// The library file's name without folder and extension ("NrvSWAddIn"), as log lines name the
// library; read again only after the machine's module table changed.
const std::string& LibraryBaseName();
// The library's folder, ending with a backslash.
std::string LibraryFolder();
// The library's version resource (file description, major, minor, revision).
platform::win::ModuleVersionInfo LibraryVersion();

}  // namespace nrvsw
