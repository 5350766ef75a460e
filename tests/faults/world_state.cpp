/*
 * Turns the state a run leaves behind into sorted sets of text lines that can be compared with
 * another run's. Snapshots of the disk and of the record keys are taken by recursive listing and
 * by an unfiltered Select. Signature compares the current keys with an earlier snapshot, so
 * TakeRecordFiles has to be called before the run. It then passes paths, field values and document
 * contents through Normalized, which hides new keys, dates and times. JobResult builds on
 * Signature, adds the report lines and the answer, and flattens line ends last.
 */
#include "faults/world_state.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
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
  // A lock file carries its document's extension, so it would pass the test below if it were not
  // turned away first.
  if (IsLockFile(name)) return false;
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string extension = UCase(name.substr(dot));
  return extension == ".SLDPRT" || extension == ".SLDASM" || extension == ".SLDDRW";
}

// `folder` must end in a backslash, since the pattern and the entry names are appended to it
// directly.
void TakeFolder(const std::string& folder, DocumentFiles& files) {
  auto& disk = platform::win::TheDisk();
  for (const auto& entry : disk.List(folder + "*")) {
    const std::string path = folder + entry.name;
    if (entry.attributes & platform::win::attr::kDirectory) {
      TakeFolder(path + "\\", files);
    } else if (IsDocument(entry.name)) {
      // The key is upper-cased so that a path spelled in another case in a later snapshot still
      // meets the same entry; the read uses the spelling found on the disk.
      files[UCase(path)] = disk.ReadBytes(path);
    }
  }
}

// The cast matters for bytes above 127: a negative char passed to std::isdigit is undefined
// behaviour.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Whether `text` holds a date (dd.mm.yyyy) or a time (hh:mm:ss) at `at`, and its length.
std::size_t DateOrTimeAt(const std::string& text, std::size_t at) {
  auto digitsAt = [&](std::size_t from, std::size_t count) {
    // Keeps the loop inside the text, so a date or time cut off at the end fails to match and
    // nothing is read past it.
    if (from + count > text.size()) return false;
    for (std::size_t i = from; i < from + count; ++i)
      if (!IsDigit(text[i])) return false;
    return true;
  };
  // The size test comes before the separators are indexed. In "24.12.2024" the digits stand at 0,
  // 3 and 6 and the dots at 2 and 5, ten characters in all.
  if (digitsAt(at, 2) && at + 10 <= text.size() && text[at + 2] == '.' && text[at + 5] == '.' &&
      digitsAt(at + 3, 2) && digitsAt(at + 6, 4))
    return 10;
  if (digitsAt(at, 2) && at + 8 <= text.size() && text[at + 2] == ':' && text[at + 5] == ':' &&
      digitsAt(at + 3, 2) && digitsAt(at + 6, 2))
    return 8;
  // Zero means neither form matched, and Normalized goes on to treat the digits as a plain number.
  return 0;
}

// `text` with each new key, as a number of its own, written as {its original file}, and each
// date and time as <date> and <time>: a run later than another sets other dates.
std::string Normalized(std::string text, const std::map<std::string, std::string>& newKeys) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // A digit that follows another digit starts no number. This happens right after a date:
    // "24.12.20245" becomes "<date>5", the 5 being copied as it is.
    if (!IsDigit(text[i]) || (i > 0 && IsDigit(text[i - 1]))) {
      out += text[i++];
      continue;
    }
    // Dates and times are tried before numbers; otherwise the "24" of "24.12.2024" would be taken
    // alone and could be replaced as a key.
    if (const std::size_t length = DateOrTimeAt(text, i)) {
      out += length == 10 ? "<date>" : "<time>";
      i += length;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IsDigit(text[end])) ++end;
    // The whole run of digits is looked up, so a new key 57 made from A.SLDPRT turns "x57" into
    // "x{A.SLDPRT}" but leaves "157" alone.
    const std::string number = text.substr(i, end - i);
    const auto known = newKeys.find(number);
    out += known == newKeys.end() ? number : "{" + known->second + "}";
    i = end;
  }
  return out;
}

// Maps each key that `before` lacks to its original file name. An empty `before` makes every
// present record count as new.
std::map<std::string, std::string> NewKeys(const nrvhost::HostWorld& world,
                                           const RecordFiles& before) {
  std::map<std::string, std::string> newKeys;
  const auto& database = world.Norvane()->Interpreter().Records();
  if (!database) return newKeys;
  for (const auto& key : database->Select("", ""))
    if (!before.count(key)) newKeys[key] = OriginalOfRecord(world, key);
  return newKeys;
}

void DocumentLines(const std::string& path, const std::string& bytes,
                   const std::map<std::string, std::string>& newKeys,
                   std::set<std::string>& lines) {
  // The path goes through Normalized too, because a file name may contain a new record's key.
  const std::string name = "file " + Normalized(path, newKeys);
  model::Document doc;
  try {
    // A document that cannot be parsed still leaves one line, so a damaged file shows up as a
    // difference and does not end the comparison.
    doc = model::ParseDocument(bytes);
  } catch (const std::exception&) {
    lines.insert(name + " unreadable");
    return;
  }
  auto add = [&](const std::string& line) { lines.insert(name + " " + Normalized(line, newKeys)); };
  add("title " + doc.summary.title + " | " + doc.summary.subject + " | " + doc.summary.author);
  for (const auto& property : doc.customProperties)
    add("property " + property.name + "=" + property.value);
  for (const auto& configuration : doc.configurations) {
    for (const auto& property : configuration.customProperties)
      add("configuration " + configuration.name + " property " + property.name + "=" +
          property.value);
    // Components are given by number only, and this line is written even for a configuration
    // without properties, so each configuration appears.
    add("configuration " + configuration.name + " components " +
        std::to_string(configuration.components.size()));
  }
  // Reference paths are upper-cased like the document paths, so a difference in case alone makes
  // no difference in the signature.
  for (const auto& reference : model::ReferencesOf(doc))
    add("reference " + UCase(reference.file) + " '" + reference.configuration + "' via " +
        reference.via);
}

}  // namespace

DocumentFiles TakeDocumentFiles() {
  DocumentFiles files;
  // A drive letter such as C becomes "C:\", which already has the closing backslash TakeFolder
  // needs.
  for (char drive : platform::win::TheDisk().DriveLetters())
    TakeFolder(std::string(1, drive) + ":\\", files);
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
  // Only the last path component is tested: in "C:\a\~$P.sldprt" the last backslash is at 4 and
  // the comparison starts at 5. A path ending in a backslash leaves nothing to compare and yields
  // false.
  return path.compare(name == std::string::npos ? 0 : name + 1, 2, "~$") == 0;
}

// Records() is used here without a null check, so callers must know that a database is open;
// NewKeys returns early when there is none.
std::string OriginalOfRecord(const nrvhost::HostWorld& world, const std::string& key) {
  std::string original = world.Norvane()->Interpreter().Records()->Field(key, "FILE_ORIG_NAME");
  const auto underscore = original.rfind('_');
  // The suffix goes only if it is an underscore plus exactly 14 digits. "Part_20240131120000" has
  // 19 characters with the underscore at 4, and 19 - 4 = 15, so "Part" remains; "Part_1" stays
  // whole.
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
  const std::map<std::string, std::string> newKeys = NewKeys(world, before);
  // Without a database the record part is empty and the signature consists of document lines
  // alone.
  const std::vector<std::string> keys =
      database ? database->Select("", "") : std::vector<std::string>{};
  for (const auto& key : keys) {
    const std::string name = "record " + Normalized(key, newKeys);
    for (const auto& [field, value] : database->Fields(key))
      lines.insert(name + " " + field + "=" + Normalized(value, newKeys));
    // Two children alike in key, quantity and configuration give the same line, which the set
    // holds once.
    for (const auto& child : database->Structure(key))
      lines.insert(name + " structure " + Normalized(child.child, newKeys) + " x " +
                   child.quantity + " '" + child.configuration + "'");
  }
  for (const auto& [path, bytes] : TakeDocumentFiles()) DocumentLines(path, bytes, newKeys, lines);
  return lines;
}

Reports TakeReports(const nrvhost::HostWorld& world) {
  std::string path = world.Norvane()->Interpreter().Variable("WSPATH");
  // An empty WSPATH stays empty, so no root backslash is put before the report names.
  if (!path.empty() && path.back() != '\\') path += '\\';
  Reports reports;
  // A report that does not exist gets no entry, which JobResult can tell from one that exists but
  // is empty.
  for (const char* report : {"SavedAsFiles.txt", "CopiedFiles.txt", "ReplacedReferences.txt"})
    if (platform::win::TheDisk().Exists(path + report))
      reports[report] =
          platform::automation::FromWindows1252(platform::win::TheDisk().ReadBytes(path + report));
  return reports;
}

std::set<std::string> JobResult(const nrvhost::HostWorld& world, const RecordFiles& recordsBefore,
                                const Reports& reportsBefore, std::int32_t answer) {
  std::set<std::string> lines = Signature(world, recordsBefore);
  const std::map<std::string, std::string> newKeys = NewKeys(world, recordsBefore);
  for (const auto& [name, text] : TakeReports(world)) {
    // A report the job appended to counts from where it stood before.
    const auto before = reportsBefore.find(name);
    // If the old text is still the beginning of the new one, only the tail is the job's: "a" then
    // "a b" leaves " b". A report written anew counts in full, and an unchanged one gives no
    // lines.
    const bool grew = before != reportsBefore.end() &&
                      text.compare(0, before->second.size(), before->second) == 0;
    std::istringstream report(grew ? text.substr(before->second.size()) : text);
    // Counts only the lines kept, afresh for each report. The number preserves their order in the
    // sorted set and keeps equal lines apart.
    int number = 0;
    for (std::string line; std::getline(report, line);) {
      // getline splits at the line feed, so the carriage return of a Windows line end is still
      // there.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Blank lines and the rules between a report's runs say nothing of the job.
      if (line.find_first_not_of(' ') == std::string::npos || line.rfind("//***", 0) == 0) continue;
      char counted[16];
      // Zero padding makes text order match number order: 0002 sorts before 0010.
      std::snprintf(counted, sizeof counted, "%04d", ++number);
      lines.insert("report " + name + " " + counted + " " + Normalized(line, newKeys));
    }
  }
  lines.insert("answer " + std::to_string(answer));
  std::set<std::string> oneLine;  // a value with line ends stays one line
  for (std::string line : lines) {
    // The lines are copied into a second set because the elements of a set cannot be changed in
    // place.
    for (char& c : line)
      if (c == '\n' || c == '\r') c = ' ';
    oneLine.insert(std::move(line));
  }
  return oneLine;
}

}  // namespace nrvtest::faults
