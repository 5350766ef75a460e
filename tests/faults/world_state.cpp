#include "faults/world_state.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/norvane/NorvaneRecords.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/win/Disk.h"

namespace nrvtest::faults {

namespace {

namespace model = platform::sldworks::model;
using platform::automation::UCase;

bool IsDocument(const std::string& name) {
  if (IsLockFile(name)) return false;
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string extension = UCase(name.substr(dot));
  return extension == ".SLDPRT" || extension == ".SLDASM" || extension == ".SLDDRW";
}

void TakeFolder(const std::string& folder, DocumentFiles& files) {
  auto& disk = platform::win::TheDisk();
  for (const auto& entry : disk.List(folder + "*")) {
    const std::string path = folder + entry.name;
    if (entry.attributes & platform::win::attr::kDirectory) {
      TakeFolder(path + "\\", files);
    } else if (IsDocument(entry.name)) {
      files[UCase(path)] = disk.ReadBytes(path);
    }
  }
}

// Records' fields that a run sets from the clock or its own counters.
bool IsVolatileField(const std::string& name) {
  static const std::set<std::string> kVolatile = {"ORXKEY", "CREATED", "CHANGED", "CREATION_DATE",
                                                   "CHANGE_DATE", "SAVE_DATE", "FILE_DATE"};
  return kVolatile.count(UCase(name)) > 0;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// `text` with each new key, as a number of its own, written as {its original file}.
std::string Normalized(std::string text, const std::map<std::string, std::string>& newKeys) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsDigit(text[i]) || (i > 0 && IsDigit(text[i - 1]))) {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const std::string number = text.substr(i, end - i);
    const auto known = newKeys.find(number);
    out += known == newKeys.end() ? number : "{" + known->second + "}";
    i = end;
  }
  return out;
}

void DocumentLines(const std::string& path, const std::string& bytes,
                   const std::map<std::string, std::string>& newKeys, std::set<std::string>& lines) {
  const std::string name = "file " + Normalized(path, newKeys);
  model::Document doc;
  try {
    doc = model::ParseDocument(bytes);
  } catch (const std::exception&) {
    lines.insert(name + " unreadable");
    return;
  }
  auto add = [&](const std::string& line) { lines.insert(name + " " + Normalized(line, newKeys)); };
  add("title " + doc.summary.title + " | " + doc.summary.subject + " | " + doc.summary.author);
  for (const auto& property : doc.customProperties) add("property " + property.name + "=" + property.value);
  for (const auto& configuration : doc.configurations) {
    for (const auto& property : configuration.customProperties)
      add("configuration " + configuration.name + " property " + property.name + "=" + property.value);
    add("configuration " + configuration.name + " components " + std::to_string(configuration.components.size()));
  }
  for (const auto& reference : model::ReferencesOf(doc))
    add("reference " + UCase(reference.file) + " '" + reference.configuration + "' via " + reference.via);
}

}  // namespace

DocumentFiles TakeDocumentFiles() {
  DocumentFiles files;
  for (char drive : platform::win::TheDisk().DriveLetters()) TakeFolder(std::string(1, drive) + ":\\", files);
  return files;
}

RecordFiles TakeRecordFiles(const nrvhost::HostWorld& world) {
  RecordFiles records;
  const auto& database = world.Norvane()->Interpreter().Records();
  if (!database) return records;
  for (const auto& key : database->Select("", "")) records[key] = database->Field(key, "DOCNAME0");
  return records;
}

bool IsLockFile(const std::string& path) {
  const auto name = path.rfind('\\');
  return path.compare(name == std::string::npos ? 0 : name + 1, 2, "~$") == 0;
}

std::string OriginalOfRecord(const nrvhost::HostWorld& world, const std::string& key) {
  std::string original = world.Norvane()->Interpreter().Records()->Field(key, "FILE_ORIG_NAME");
  const auto underscore = original.rfind('_');
  if (underscore != std::string::npos && original.size() - underscore == 15 &&
      original.find_first_not_of("0123456789", underscore + 1) == std::string::npos)
    original.erase(underscore);
  return original;
}

std::vector<std::string> MissingReferences(const std::string& file, const std::string& bytes) {
  std::vector<std::string> missing;
  model::Document doc;
  try {
    doc = model::ParseDocument(bytes);
  } catch (const std::exception&) {
    return {file + " unreadable"};
  }
  for (const auto& referenced : model::DistinctFiles(model::ReferencesOf(doc)))
    if (!platform::win::TheDisk().Exists(referenced)) missing.push_back(file + " -> " + referenced);
  return missing;
}

std::set<std::string> Signature(const nrvhost::HostWorld& world, const RecordFiles& before) {
  std::set<std::string> lines;
  const auto& database = world.Norvane()->Interpreter().Records();
  std::map<std::string, std::string> newKeys;
  const std::vector<std::string> keys = database ? database->Select("", "") : std::vector<std::string>{};
  for (const auto& key : keys)
    if (!before.count(key)) newKeys[key] = OriginalOfRecord(world, key);
  for (const auto& key : keys) {
    const std::string name = "record " + Normalized(key, newKeys);
    for (const auto& [field, value] : database->Fields(key))
      if (!IsVolatileField(field)) lines.insert(name + " " + field + "=" + Normalized(value, newKeys));
    for (const auto& child : database->Structure(key))
      lines.insert(name + " structure " + Normalized(child.child, newKeys) + " x " + child.quantity + " '" +
                   child.configuration + "'");
  }
  for (const auto& [path, bytes] : TakeDocumentFiles()) DocumentLines(path, bytes, newKeys, lines);
  return lines;
}

}  // namespace nrvtest::faults
