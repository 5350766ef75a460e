/*
 * Takes a snapshot of the world and later prints how the world differs from it. The constructor
 * and PrintSince gather the state with the same static helpers, so both sides of a comparison are
 * built alike. The snapshot holds SolidWorks processes, Norvane's records and the paths on the
 * simulated disk; file contents are not read. Build the object before the step and call PrintSince
 * after it; printing leaves the snapshot as it was, so a second call compares with the same start.
 */
#include "world/RunChanges.h"

#include <ostream>

#include "platform/norvane/NorvaneInterpreter.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/win/Disk.h"

namespace nrvhost {

namespace {

// The files below a Windows folder (ending in a backslash), each with its full path.
void CollectFiles(const std::string& folder, std::set<std::string>& files) {
  auto& disk = platform::win::TheDisk();
  // Only files are collected: a directory is entered but not recorded, so a folder without files
  // does not show in the result.
  for (const auto& entry : disk.List(folder + "*")) {
    if (entry.attributes & platform::win::attr::kDirectory)
      CollectFiles(folder + entry.name + "\\", files);
    else
      files.insert(folder + entry.name);
  }
}

// Gives an empty string for a name that is not there, so an absent field and an empty one count as
// equal when records are compared.
std::string FieldValue(const platform::norvane::NorvaneRecords::FieldValues& fields,
                       const std::string& name) {
  for (const auto& [field, value] : fields)
    if (field == name) return value;
  return {};
}

void PrintStructure(const std::string& key,
                    const std::vector<platform::norvane::StructureChild>& children,
                    std::ostream& out) {
  for (const auto& child : children)
    out << "record " << key << " structure: " << child.child << " x " << child.quantity
        << (child.configuration.empty() ? "" : " '" + child.configuration + "'") << "\n";
}

constexpr const char* kRelationKinds[] = {"Structure", "Part", "DataSheet"};

void PrintRelations(const std::string& key, const std::string& kind,
                    const std::vector<std::string>& children, std::ostream& out) {
  for (const auto& child : children)
    out << "record " << key << " " << kind << " relation: " << child << "\n";
}

}  // namespace

// Keeps a reference to the world, which has to outlive this object because PrintSince reads it
// again.
RunChanges::RunChanges(const HostWorld& world)
    : world_(world),
      records_(RecordsOf(world)),
      files_(Files()),
      startedSolidWorks_(StartedSolidWorks()),
      runningSolidWorks_(RunningSolidWorks()) {}

std::set<std::int32_t> RunChanges::RunningSolidWorks() {
  std::set<std::int32_t> running;
  for (const auto& process : platform::sldworks::SolidWorksProcesses())
    if (process->IsRunning()) running.insert(process->ProcessId());
  return running;
}

std::size_t RunChanges::StartedSolidWorks() {
  return platform::sldworks::SolidWorksProcesses().size();
}

RunChanges::Records RunChanges::RecordsOf(const HostWorld& world) {
  Records records;
  const auto& database = world.Norvane()->Interpreter().Records();
  // Without a database the map is empty; if one appears during the step, its records are all
  // printed as new.
  if (!database) return records;
  for (const auto& key : database->Select("", "")) {
    Record& record = records[key];
    record.fields = database->Fields(key);
    record.structure = database->Structure(key);
    for (const char* kind : kRelationKinds)
      if (auto children = database->RelatedRecords(kind, key); !children.empty())
        record.relations[kind] = children;
  }
  return records;
}

std::set<std::string> RunChanges::Files() {
  std::set<std::string> files;
  for (const char drive : platform::win::TheDisk().DriveLetters())
    CollectFiles(std::string(1, drive) + ":\\", files);
  return files;
}

void RunChanges::PrintSince(std::ostream& out) const {
  const auto processes = platform::sldworks::SolidWorksProcesses();
  // Relies on the list growing at its end and keeping ended processes: with 2 entries before and 3
  // now, index 2 was started in the step. If that one has ended too, it is said here, since the
  // loop over the earlier ids cannot know it.
  for (std::size_t i = startedSolidWorks_; i < processes.size(); ++i) {
    out << "SolidWorks started (process " << processes[i]->ProcessId() << ")\n";
    if (!processes[i]->IsRunning())
      out << "SolidWorks ended (process " << processes[i]->ProcessId() << ")\n";
  }
  const auto running = RunningSolidWorks();
  for (const auto id : runningSolidWorks_)
    if (!running.count(id)) out << "SolidWorks ended (process " << id << ")\n";
  for (const auto& [key, now] : RecordsOf(world_)) {
    const auto before = records_.find(key);
    if (before == records_.end()) {
      out << "record " << key << " new\n";
      for (const auto& [name, value] : now.fields)
        out << "record " << key << " " << name << ": " << value << "\n";
      PrintStructure(key, now.structure, out);
      for (const auto& [kind, children] : now.relations) PrintRelations(key, kind, children, out);
      continue;
    }
    for (const auto& [name, value] : now.fields)
      if (const std::string old = FieldValue(before->second.fields, name); old != value)
        out << "record " << key << " " << name << ": " << old << " -> " << value << "\n";
    for (const auto& [name, value] : before->second.fields)
      if (FieldValue(now.fields, name).empty() && !value.empty())
        out << "record " << key << " " << name << ": " << value << " -> \n";
    // Compared as a whole: one changed quantity prints the complete current structure, not only
    // the child that differs.
    if (now.structure != before->second.structure) PrintStructure(key, now.structure, out);
    for (const auto& [kind, children] : now.relations)
      if (const auto old = before->second.relations.find(kind);
          old == before->second.relations.end() || old->second != children)
        PrintRelations(key, kind, children, out);
  }
  const auto files = Files();
  for (const auto& file : files)
    if (!files_.count(file)) out << "file new: " << file << "\n";
  for (const auto& file : files_)
    if (!files.count(file)) out << "file gone: " << file << "\n";
}

}  // namespace nrvhost
