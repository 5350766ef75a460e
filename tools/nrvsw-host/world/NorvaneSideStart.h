#pragma once
// What the Norvane-side start needs of a mounted workspace besides the add-in: SolidWorks
// installed as the registry names it (its class and program), so that NrvSldWorks can start it,
// and the built NrvSldWorks standing for the library that Norvane's classes are registered with.
#include <filesystem>
#include <string>

namespace nrvhost {

// The ProgID of the call class that Norvane runs in NrvSldWorks.
inline constexpr const char* kClsNrvSWProgId = "NrvSldWorksDLL.ClsNrvSW";

// The program that HKEY_CLASSES_ROOT registers for "SldWorks.Application"; empty when none is.
std::string RegisteredSolidWorksProgram();
// Installs SolidWorks with the program that HKEY_CLASSES_ROOT registers for
// "SldWorks.Application" (LocalServer32); nothing runs yet. Returns the fault; empty when done.
std::string InstallRegisteredSolidWorks();
// Lets the built library stand for the one registered for the call class. Returns the fault;
// empty when done.
std::string MapNorvaneSideLibrary(const std::filesystem::path& builtLibrary);
// The Windows path of the library registered for the call class; empty when none is.
std::string RegisteredNorvaneSideLibrary();

}  // namespace nrvhost
