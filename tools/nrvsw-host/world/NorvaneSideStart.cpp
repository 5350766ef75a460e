/*
 * Resolves ProgIDs through the class registry to set up SolidWorks and the library of Norvane's
 * call class. The two set-up functions return a fault text, empty on success, while the look-ups
 * return an empty string when nothing is registered.
 */
#include "world/NorvaneSideStart.h"

#include "platform/com/ClassRegistry.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/win/Registry.h"
#include "world/HostWorld.h"

namespace nrvhost {

namespace {

constexpr const char* kRegistryFile = "registry\\HKCR.reg";

std::string LocalServerOf(const platform::automation::Guid& clsid) {
  const auto value = platform::win::Registry::Machine().QueryValue(
      "HKEY_CLASSES_ROOT\\CLSID\\" + clsid.ToString() + "\\LocalServer32", "");
  return value ? value->AsText() : std::string();
}

}  // namespace

std::string RegisteredSolidWorksProgram() {
  const auto clsid = platform::com::ClsidFromProgId(platform::sldworks::kSldWorksProgId);
  return clsid ? LocalServerOf(*clsid) : std::string();
}

std::string InstallRegisteredSolidWorks() {
  const std::string program = RegisteredSolidWorksProgram();
  // An empty program covers both an unregistered ProgID and a class without a LocalServer32 value;
  // nothing is installed in either case.
  if (program.empty())
    return std::string(kRegistryFile) + ": " + platform::sldworks::kSldWorksProgId +
           " not registered with its program";
  platform::sldworks::SolidWorksSetup setup;
  setup.exeFileName = program;
  platform::sldworks::InstallSolidWorks(setup);
  return {};
}

std::string RegisteredNorvaneSideLibrary() {
  const auto clsid = platform::com::ClsidFromProgId(kClsNrvSWProgId);
  return clsid ? platform::com::InprocServerOf(*clsid) : std::string();
}

std::string MapNorvaneSideLibrary(const std::filesystem::path& builtLibrary) {
  const auto clsid = platform::com::ClsidFromProgId(kClsNrvSWProgId);
  // The ProgID must resolve before its class id can be used, and MapRegisteredLibrary() returns
  // false when that class has no library. A missing registration is therefore reported ahead of a
  // missing build.
  if (!clsid || !MapRegisteredLibrary(*clsid, builtLibrary))
    return std::string(kRegistryFile) + ": " + kClsNrvSWProgId + " not registered with its library";
  if (!std::filesystem::is_regular_file(builtLibrary))
    return builtLibrary.string() + ": NrvSldWorks not built";
  return {};
}

}  // namespace nrvhost
