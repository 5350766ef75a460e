#include "assembly_world.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/automation/Variant.h"
#include "platform/kvx/KvxPublisher.h"
#include "platform/sldworks/SldWorksApp.h"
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

// Sets `key` to `value` in a section of a settings file (norvane.ini, the transfer definitions),
// replacing the key's line or adding one right after the section's head; the file's own line
// ends and spacing stay.
void SetSetting(const fs::path& file, const std::string& section, const std::string& key,
                const std::string& separator, const std::string& value) {
  std::stringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  std::string content = text.str();
  const std::string lineEnd = content.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  const auto head = content.find("[" + section + "]");
  if (head == std::string::npos)
    throw std::runtime_error(file.string() + " has no [" + section + "]");
  const auto bodyStart = content.find('\n', head) + 1;
  auto bodyEnd = content.find("\n[", bodyStart);
  bodyEnd = bodyEnd == std::string::npos ? content.size() : bodyEnd + 1;
  const std::string line = key + separator + value + lineEnd;
  for (auto at = bodyStart; at < bodyEnd;) {
    const auto next = content.find('\n', at);
    const auto stop = next == std::string::npos ? content.size() : next + 1;
    const std::string current = content.substr(at, stop - at);
    if (current.rfind(key, 0) == 0 &&
        current.find_first_not_of(' ', key.size()) == current.find('=')) {
      content.replace(at, stop - at, line);
      std::ofstream(file, std::ios::binary) << content;
      return;
    }
    at = stop;
  }
  content.insert(bodyStart, line);
  std::ofstream(file, std::ios::binary) << content;
}

// The run as an unattended import: the save-as run and the functions it calls back inside
// SolidWorks, where the documents are open (the world has no Norvane-side library); Norvane imports
// silently and answers every uncertain find "yes", as a job would; the log writes errors only, as
// in daily work (the log writer has benchmarks of its own); Norvane keeps the new records' files in
// a vault folder.
void PrepareUnattendedRun(const fs::path& root) {
  const fs::path definitions = root / "drives" / "C" / "Norvane" / "templates.deu" / "NrvSW.ini";
  for (const char* function :
       {"SAVEASTONORVANE", "SETNOTIFYSAVEASNAME", "EDMONAPPSAVEFILE", "EDMONAPPCLOSEFILE",
        "CLEANREFSAFTERSAVEAS", "DOAFTERSAVEASCLEANREFS", "REPLACEREFERENCE", "PRINTSAVEASREPORT"})
    SetSetting(definitions, "Session", std::string("Execute_") + function + "_InSwAddIn", " = ",
               "1");
  SetSetting(definitions, "Session", "SW_LogMode", " = ", "0");
  SetSetting(definitions, "Session", "OXA_LogMode", " = ", "0");
  const fs::path settings = root / "norvane" / "norvane.ini";
  SetSetting(settings, "Variables", "ImportDocumentSilent", "=", "1");
  SetSetting(settings, "Variables", "ImportDocumentSilentDefaultAnswer", "=", "YES");
  // New records' files go to the vault.
  SetSetting(settings, "Variables", "DOCPATH", "=", "C:\\Work\\Vault");
  fs::create_directories(root / "drives" / "C" / "Work" / "Vault");
}

}  // namespace

GeneratedWorkspace::GeneratedWorkspace(int components, bool known)
    : root_(NewScratchFolder("nrv-bench-template")) {
  fs::copy(NRV_EXAMPLE_WORKSPACE, root_, fs::copy_options::recursive);
  assembly_ = WriteAssembly(root_, components);
  if (known) WriteKnownRecords(root_, assembly_);
  PrepareUnattendedRun(root_);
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
  nrvhost::ResetMachineAfterRun();
  std::error_code ec;
  fs::remove_all(scratch_, ec);
}

std::int32_t AssemblyWorld::Call(const std::string& name, const std::vector<std::string>& args) {
  std::vector<Variant> texts(args.begin(), args.end());
  Variant array(SafeArray::Of(std::move(texts)));
  return world_->CallAddInFunc(name, array);
}

}  // namespace nrvbench
