#include "assembly_world.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/automation/Variant.h"
#include "platform/com/ClassRegistry.h"
#include "platform/kvx/KvxPublisher.h"
#include "platform/norvane/NorvaneSim.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/win/Workspace.h"
#include "world/WorkspaceMount.h"

namespace nrvbench {

namespace fs = std::filesystem;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

fs::path NewScratchFolder(const char* stem) {
  std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  return pattern;
}

// Norvane imports without asking: a silent run, new records named by Norvane, every uncertain
// find answered "yes" as a job would. The variables join the settings' own [Variables].
void MakeImportsSilent(const fs::path& root) {
  const fs::path file = root / "norvane" / "norvane.ini";
  std::stringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  std::string ini = text.str();
  const std::string section = "[Variables]";
  const auto at = ini.find(section);
  if (at == std::string::npos) throw std::runtime_error(file.string() + " has no [Variables]");
  const auto lineEnd = ini.find('\n', at);
  ini.insert(lineEnd == std::string::npos ? ini.size() : lineEnd + 1,
             "ImportDocumentSilent=1\r\nImportDocumentSilentDefaultAnswer=YES\r\n");
  std::ofstream(file, std::ios::binary) << ini;
}

}  // namespace

GeneratedWorkspace::GeneratedWorkspace(int components, bool known) : root_(NewScratchFolder("nrv-bench-template")) {
  fs::copy(NRV_EXAMPLE_WORKSPACE, root_, fs::copy_options::recursive);
  assembly_ = WriteAssembly(root_, components);
  if (known) WriteKnownRecords(root_, assembly_);
  MakeImportsSilent(root_);
}

GeneratedWorkspace::~GeneratedWorkspace() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

AssemblyWorld::AssemblyWorld(const GeneratedWorkspace& workspace)
    : assembly_(workspace.Assembly()), scratch_(NewScratchFolder("nrv-bench-world")) {
  fs::copy(workspace.Root(), scratch_, fs::copy_options::recursive);
  const std::string fault = nrvhost::MountWorkspace(scratch_, NRV_ADDIN_LIBRARY);
  if (!fault.empty()) throw std::runtime_error(fault);
  nrvhost::MapAddInLibrary(NRV_ADDIN_LIBRARY);
  nrvhost::MapRegisteredLibrary(platform::kvx::kKvxPublisherClsid, NRV_KVX_PUBLISHER_LIBRARY);
  platform::kvx::ResetKvxPublisher();
  user_ = std::make_unique<nrvhost::HostUser>(nullptr, shown_, false);
  world_ = std::make_unique<nrvhost::HostWorld>();
  nrvhost::HostWorld::ProcessMessages();
  if (!world_->AddInLoaded() || !world_->HandOverNorvane())
    throw std::runtime_error("the add-in did not connect to Norvane");
  int errors = 0, warnings = 0;
  if (!world_->SolidWorks()->App()->OpenDoc6(assembly_.topAssembly, 2, 0, "", errors, warnings))
    throw std::runtime_error("SolidWorks did not open " + assembly_.topAssembly);
  nrvhost::HostWorld::ProcessMessages();
  world_->Norvane()->ClearHeard();
}

AssemblyWorld::~AssemblyWorld() {
  world_->Stop();
  world_.reset();
  user_.reset();
  platform::sldworks::ResetSolidWorks();
  platform::norvane::ResetNorvane();
  platform::kvx::ResetKvxPublisher();
  platform::com::ClearLibraryMappings();
  platform::win::ResetMachine();
  std::error_code ec;
  fs::remove_all(scratch_, ec);
}

std::int32_t AssemblyWorld::Call(const std::string& name, const std::vector<std::string>& args) {
  std::vector<Variant> texts(args.begin(), args.end());
  Variant array(SafeArray::Of(std::move(texts)));
  return world_->CallAddInFunc(name, array);
}

}  // namespace nrvbench
