#pragma once
// The classes of the simulated machine, registered in its registry as Windows keeps them:
//   HKEY_CLASSES_ROOT\<ProgID>\CLSID                      default value: the class id
//   HKEY_CLASSES_ROOT\CLSID\<class id>                    default value: the description
//   HKEY_CLASSES_ROOT\CLSID\<class id>\ProgID             default value: the ProgID
//   HKEY_CLASSES_ROOT\CLSID\<class id>\InprocServer32     default value: the library (Windows path)
//   HKEY_CLASSES_ROOT\CLSID\<class id>\LocalServer32      default value: the program (Windows path)
//
// Creation of an in-process class loads its library once per world (dlopen with RTLD_LOCAL, so
// that each library keeps its own globals) and asks its class factory entry (ClassFactory.h). A
// reset of the machine ends the world: the next creation loads the library afresh, recorded in
// the module table under the path it is registered with then. The
// library file is the host file that the Windows path maps to on the simulated disk, or a host file
// mapped for that path (tests register the libraries they build). A class served by a program is
// created by the starter that the program's stand-in registered (it starts the simulated program).
// Creating an unknown class, or one whose server cannot be had, raises error 429.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/automation/Guid.h"
#include "platform/automation/Variant.h"

namespace platform::com {

using automation::Guid;

struct ClassRegistration {
  Guid clsid;
  std::string progId;  // may be empty
  std::string description;
  std::string inprocServer32;  // Windows path of the library; empty for a program's class
  std::string localServer32;   // Windows path of the program; empty for a library's class
};

// Writes the class's keys into the machine's registry.
void RegisterClass(const ClassRegistration& registration);
// Deletes the class's keys (and its ProgID key).
void UnregisterClass(const Guid& clsid);

// The class id of a ProgID ("SldWorks.Application"); none when it is not registered.
std::optional<Guid> ClsidFromProgId(std::string_view progId);
// The ProgID of a class; empty when none is registered.
std::string ProgIdFromClsid(const Guid& clsid);
// The class named by a ProgID or by a class id text in braces; none when not registered.
std::optional<Guid> ResolveClass(std::string_view progIdOrClsid);
// The registered library of a class; empty when it has none.
std::string InprocServerOf(const Guid& clsid);

// Lets a library of the host stand for a library path of the simulated machine (tests build the
// libraries they register). The mapping wins over the disk.
void MapLibraryToHost(std::string_view windowsPath, std::filesystem::path hostFile);
void ClearLibraryMappings();

// The stand-in of a program that serves classes (a local server): called to create an object of
// one of its classes, which usually starts the simulated program. Kept by program path, without
// regard to case.
using LocalServerStarter = std::function<automation::ObjectRef(const Guid& clsid)>;
void RegisterLocalServerStarter(std::string_view programPath, LocalServerStarter starter);
void ClearLocalServerStarters();

// A class that the machine provides itself (a system component): no library file backs it, so
// its objects come from `factory` once its keys are registered (they name its library as Windows
// would). Provided by the stand-ins when the platform loads; kept across machine resets.
using MachineClassFactory = std::function<automation::ObjectRef()>;
void ProvideMachineClass(const Guid& clsid, MachineClassFactory factory);

// CreateObject: a new object of the class named by ProgID or class id. Raises 429 when the class
// is unknown, its library or program cannot be had, or its server does not serve it.
automation::ObjectRef CreateObject(std::string_view progIdOrClsid);
automation::ObjectRef CreateInstance(const Guid& clsid);

// How many distinct libraries the class registry has loaded since the machine's last reset.
int LoadedLibraryCount();

}  // namespace platform::com
