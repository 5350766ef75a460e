#include "platform/com/ClassRegistry.h"

#include <dlfcn.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/com/ClassFactory.h"
#include "platform/win/DiskState.h"
#include "platform/win/MachineResetCount.h"
#include "platform/win/ModuleInfo.h"
#include "platform/win/Registry.h"
#include "platform/win/WindowsPath.h"

namespace platform::com {

namespace {

using automation::ObjectRef;
using win::Registry;

const std::string kClassesRoot = "HKEY_CLASSES_ROOT\\";

std::string ClassKey(const Guid& clsid) { return kClassesRoot + "CLSID\\" + clsid.ToString(); }

std::string DefaultText(const std::string& key) {
  auto value = Registry::Machine().QueryValue(key, "");
  return value ? value->AsText() : std::string();
}

// Platform state lives as long as the process. A library is loaded for the world that asked for
// it: a reset of the machine ends that world, and the next world that asks loads the library
// afresh, recorded under its own path. The image stays in the OS process (its module state is
// reset by the library's own stop), so `images` keeps the handle for the next load.
struct State {
  std::map<std::string, std::filesystem::path> hostLibraries;  // folded Windows path -> host file
  std::map<std::string, LocalServerStarter> starters;          // folded program path -> starter
  std::map<std::filesystem::path, void*> loaded;               // host file -> handle, this world
  std::map<std::filesystem::path, void*> images;               // host file -> handle, this process
  std::uint64_t loadedInReset = 0;                             // the machine reset `loaded` is of
  std::map<std::string, MachineClassFactory> machineClasses;   // class id -> factory
};

State& TheState() {
  static auto* state = new State();
  return *state;
}

// The libraries loaded since the machine's last reset; a reset forgets those of earlier worlds.
std::map<std::filesystem::path, void*>& LoadedInThisWorld() {
  auto& state = TheState();
  if (state.loadedInReset != win::MachineResetCount()) {
    state.loaded.clear();
    state.loadedInReset = win::MachineResetCount();
  }
  return state.loaded;
}

std::string Fold(std::string_view text) { return automation::UpperCase(text); }

[[noreturn]] void CannotCreate() { automation::Raise(automation::err::kCannotCreateObject); }

// The host file of a library path: a mapping first, else the file the disk maps the path to.
std::optional<std::filesystem::path> HostFileOf(const std::string& windowsPath) {
  auto& state = TheState();
  if (auto it = state.hostLibraries.find(Fold(windowsPath)); it != state.hostLibraries.end())
    return it->second;
  try {
    win::detail::Location location = win::detail::Resolve(windowsPath);
    if (location.Exists()) return location.host;
  } catch (const automation::RuntimeError&) {
  }
  return std::nullopt;
}

// Records a loaded library in the machine's module table under its registered Windows path, so
// that the library finds its own folder there (a version resource it already has stays).
void RecordModule(const std::string& windowsPath) {
  const std::string name = win::FileNameOf(windowsPath);
  auto version = win::ModuleVersion(name).value_or(
      win::ModuleVersionInfo{name.substr(0, name.rfind('.')), 1, 0, 0});
  win::RegisterModule(name, windowsPath, std::move(version));
}

// Loads the library once per world (between two resets of the machine); a library that cannot be
// loaded raises 429 with the loader's message.
void* LoadLibraryOnce(const std::filesystem::path& hostFile, const std::string& windowsPath) {
  auto& loaded = LoadedInThisWorld();
  std::error_code ec;
  std::filesystem::path key = std::filesystem::weakly_canonical(hostFile, ec);
  if (ec) key = hostFile;
  if (auto it = loaded.find(key); it != loaded.end()) {
    // A loaded library stays in the module table, whoever cleared the table's entry meanwhile.
    if (win::ModuleFileName(win::FileNameOf(windowsPath)).empty()) RecordModule(windowsPath);
    return it->second;
  }
  auto& images = TheState().images;
  const auto image = images.find(key);
  void* handle = image != images.end() ? image->second : dlopen(key.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* message = dlerror();
    automation::Raise(automation::err::kCannotCreateObject, {},
                      automation::ErrorDescription(automation::err::kCannotCreateObject) + ": " +
                          (message ? message : windowsPath));
  }
  images.emplace(key, handle);
  loaded.emplace(key, handle);
  RecordModule(windowsPath);
  return handle;
}

ObjectRef CreateFromLibrary(const Guid& clsid, const std::string& library) {
  auto hostFile = HostFileOf(library);
  if (!hostFile) CannotCreate();
  void* handle = LoadLibraryOnce(*hostFile, library);
  auto entry = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, kClassFactoryEntryName));
  if (!entry) CannotCreate();
  ObjectRef object;
  if (entry(clsid.ToString().c_str(), &object) != kServedOk || !object) CannotCreate();
  return object;
}

}  // namespace

void RegisterClass(const ClassRegistration& r) {
  auto& registry = Registry::Machine();
  const std::string key = ClassKey(r.clsid);
  registry.CreateKey(key);
  registry.SetText(key, "", r.description);
  if (!r.progId.empty()) {
    registry.SetText(kClassesRoot + r.progId, "", r.description);
    registry.SetText(kClassesRoot + r.progId + "\\CLSID", "", r.clsid.ToString());
    registry.SetText(key + "\\ProgID", "", r.progId);
  }
  if (!r.inprocServer32.empty()) registry.SetText(key + "\\InprocServer32", "", r.inprocServer32);
  if (!r.localServer32.empty()) registry.SetText(key + "\\LocalServer32", "", r.localServer32);
}

void UnregisterClass(const Guid& clsid) {
  auto& registry = Registry::Machine();
  std::string progId = ProgIdFromClsid(clsid);
  if (!progId.empty()) registry.DeleteKey(kClassesRoot + progId);
  registry.DeleteKey(ClassKey(clsid));
}

std::optional<Guid> ClsidFromProgId(std::string_view progId) {
  if (progId.empty()) return std::nullopt;
  return Guid::Parse(DefaultText(kClassesRoot + std::string(progId) + "\\CLSID"));
}

std::string ProgIdFromClsid(const Guid& clsid) { return DefaultText(ClassKey(clsid) + "\\ProgID"); }

std::optional<Guid> ResolveClass(std::string_view progIdOrClsid) {
  if (!progIdOrClsid.empty() && progIdOrClsid.front() == '{') {
    auto clsid = Guid::Parse(progIdOrClsid);
    if (clsid && Registry::Machine().KeyExists(ClassKey(*clsid))) return clsid;
    return std::nullopt;
  }
  return ClsidFromProgId(progIdOrClsid);
}

std::string InprocServerOf(const Guid& clsid) {
  return DefaultText(ClassKey(clsid) + "\\InprocServer32");
}

void MapLibraryToHost(std::string_view windowsPath, std::filesystem::path hostFile) {
  TheState().hostLibraries[Fold(windowsPath)] = std::move(hostFile);
}

void ClearLibraryMappings() { TheState().hostLibraries.clear(); }

void RegisterLocalServerStarter(std::string_view programPath, LocalServerStarter starter) {
  TheState().starters[Fold(programPath)] = std::move(starter);
}

void ProvideMachineClass(const Guid& clsid, MachineClassFactory factory) {
  TheState().machineClasses[clsid.ToString()] = std::move(factory);
}

void ClearLocalServerStarters() { TheState().starters.clear(); }

ObjectRef CreateInstance(const Guid& clsid) {
  if (!Registry::Machine().KeyExists(ClassKey(clsid))) CannotCreate();
  const auto& machineClasses = TheState().machineClasses;
  if (auto it = machineClasses.find(clsid.ToString()); it != machineClasses.end()) {
    ObjectRef object = it->second();
    if (!object) CannotCreate();
    return object;
  }
  std::string library = InprocServerOf(clsid);
  if (!library.empty()) return CreateFromLibrary(clsid, library);
  std::string program = DefaultText(ClassKey(clsid) + "\\LocalServer32");
  auto& starters = TheState().starters;
  auto it = program.empty() ? starters.end() : starters.find(Fold(program));
  if (it == starters.end()) CannotCreate();
  LocalServerStarter starter = it->second;  // a copy: starting may register further starters
  ObjectRef object = starter(clsid);
  if (!object) CannotCreate();
  return object;
}

ObjectRef CreateObject(std::string_view progIdOrClsid) {
  auto clsid = ResolveClass(progIdOrClsid);
  if (!clsid) CannotCreate();
  return CreateInstance(*clsid);
}

int LoadedLibraryCount() { return static_cast<int>(LoadedInThisWorld().size()); }

}  // namespace platform::com
