/*
 * Finds what a step changed by comparing two snapshots. The constructor takes the first through
 * Take, and PrintSince takes a second and prints the differences, so an object has to be built
 * before the step and asked after it. A snapshot maps each path to a flat list of named texts made
 * by ValuesOf, which lets one string comparison serve summary fields, properties, configurations
 * and sheets alike. The world is held by reference and must outlive the object.
 */
#include "world/DocumentChanges.h"

#include <ostream>
#include <set>
#include <sstream>

#include "platform/automation/Unicode.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/win/Disk.h"

namespace nrvhost {

namespace {

namespace md = platform::sldworks::model;

// Only the text after the last dot counts, in any case: "a.b.sldprt" gives "SLDPRT" and is taken,
// while a name without a dot is not.
bool IsDocumentFile(const std::string& name) {
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string extension = platform::automation::UpperCase(name.substr(dot + 1));
  return extension == "SLDPRT" || extension == "SLDASM" || extension == "SLDDRW";
}

void AddProperties(const std::string& owner, const std::vector<md::CustomProperty>& properties,
                   std::map<std::string, std::string>& values) {
  for (const auto& p : properties) values[owner + "property " + p.name] = p.value;
}

// The keys carry their owner, so equal names do not collide: property "Mass" of configuration "A"
// is stored as "configuration A property Mass", that of the document itself as "property Mass".
std::map<std::string, std::string> ValuesOf(const md::Document& doc) {
  std::map<std::string, std::string> values;
  values["title"] = doc.summary.title;
  values["author"] = doc.summary.author;
  values["subject"] = doc.summary.subject;
  values["comment"] = doc.summary.comment;
  AddProperties("", doc.customProperties, values);
  if (!doc.activeConfiguration.empty()) values["active configuration"] = doc.activeConfiguration;
  for (const auto& c : doc.configurations) {
    // A configuration without a material still gets an entry, with an empty text, so that adding
    // one shows as (none) -> "".
    values["configuration " + c.name] = c.material ? "material " + c.material->name : "";
    AddProperties("configuration " + c.name + " ", c.customProperties, values);
  }
  for (const auto& sheet : doc.sheets) {
    std::ostringstream text;
    text << "paper " << sheet.paperSize << ", template " << sheet.templateType << " \""
         << sheet.templateName << "\", " << sheet.width << " x " << sheet.height << " m";
    values["sheet " + sheet.name] = text.str();
  }
  if (!doc.activeSheet.empty()) values["active sheet"] = doc.activeSheet;
  return values;
}

// The folder must end in a backslash, because the pattern and the names are appended to it
// directly. Skipping "." and ".." keeps the recursion from running without end.
void CollectFiles(const std::string& folder, std::set<std::string>& files) {
  for (const auto& entry : platform::win::TheDisk().List(folder + "*")) {
    if (entry.name == "." || entry.name == "..") continue;
    if (entry.attributes & platform::win::attr::kDirectory)
      CollectFiles(folder + entry.name + "\\", files);
    else if (IsDocumentFile(entry.name))
      files.insert(folder + entry.name);
  }
}

std::string Shown(const std::map<std::string, std::string>* values, const std::string& name) {
  if (!values) return "(none)";
  const auto value = values->find(name);
  if (value == values->end()) return "(none)";
  return value->second.empty() ? "\"\"" : value->second;
}

}  // namespace

DocumentChanges::DocumentChanges(const HostWorld& world) : world_(world), before_(Take(world)) {}

DocumentChanges::Documents DocumentChanges::Take(const HostWorld& world) {
  Documents documents;
  auto& disk = platform::win::TheDisk();
  for (const char drive : disk.DriveLetters()) {
    std::set<std::string> files;
    CollectFiles(std::string(1, drive) + ":\\", files);
    for (const auto& file : files) {
      try {
        documents[file] = ValuesOf(md::ParseDocument(disk.ReadBytes(file)));
      } catch (const std::exception&) {
        // not a document the codec reads: nothing to compare
      }
    }
  }
  // Loaded documents are read after the files so that their values replace those stored under the
  // same path. A document with an empty path has no key to compare under and is left out.
  if (const auto& solidWorks = world.SolidWorks();
      solidWorks && solidWorks->IsRunning() && solidWorks->App()) {
    for (const auto& doc : solidWorks->App()->LoadedDocuments()) {
      const std::string path = doc->GetPathName();
      if (!path.empty()) documents[path] = ValuesOf(doc->Model());
    }
  }
  return documents;
}

void DocumentChanges::PrintSince(std::ostream& out) const {
  const Documents after = Take(world_);
  std::set<std::string> paths;
  for (const auto& [path, values] : before_) paths.insert(path);
  for (const auto& [path, values] : after) paths.insert(path);
  for (const auto& path : paths) {
    const auto was = before_.find(path);
    const auto now = after.find(path);
    // A document that came or went is a file new or gone; its values say nothing more.
    if (was == before_.end() || now == after.end()) continue;
    // Names from both sides are joined, so a value that exists on only one side is reported too.
    std::set<std::string> names;
    for (const auto& [name, value] : was->second) names.insert(name);
    for (const auto& [name, value] : now->second) names.insert(name);
    for (const auto& name : names) {
      const std::string old = Shown(&was->second, name);
      const std::string changed = Shown(&now->second, name);
      if (old != changed)
        out << "document " << path << ": " << name << ": " << old << " -> " << changed << "\n";
    }
  }
}

}  // namespace nrvhost
