/*
 * Finds the log files of a run, prints them, and tells what they gained since a mark. LogFiles()
 * searches Norvane's LogPath and the folders of the registered libraries anew on each call, so
 * files that appear later are picked up. LogMark keeps the texts read at its construction, and its
 * methods compare them with the files as they are now.
 */
#include "world/LogListings.h"

#include <ostream>

#include "platform/automation/Unicode.h"
#include "platform/win/Disk.h"
#include "world/LogErrorLines.h"
#include "world/NorvaneSideStart.h"
#include "world/WorldListings.h"

namespace nrvhost {

namespace {

constexpr const char* kSldWorksLog = "NrvSW-ErrLog";
constexpr const char* kAddInLog = "NrvSW-AddIn-ErrLog";
constexpr const char* kManagerLog = "NrvAddInMgr-ErrLog";

std::string LogFileText(const std::string& file) {
  return platform::automation::FromWindows1252(platform::win::TheDisk().ReadBytes(file));
}

// How the last error line of a log file is introduced.
std::string LastErrorLabel(const std::string& file) {
  // The backslash ties the match to the start of a file name; whatever matches neither this nor
  // the manager's log is labelled as NrvSldWorks' log.
  if (file.find(std::string("\\") + kAddInLog) != std::string::npos)
    return "the add-in's last error line: ";
  if (file.find(std::string("\\") + kManagerLog) != std::string::npos)
    return "the add-in manager's last error line: ";
  return "NrvSldWorks' last error line: ";
}

// Keeps the trailing backslash: "C:\Nrv\a.dll" gives "C:\Nrv\". Without a backslash, npos + 1
// wraps to 0 and the result is empty, which AddFilesStartingWith() skips.
std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('\\') + 1); }

std::string LogPath(const HostWorld& world) {
  const auto& types = world.Norvane()->Settings().types;
  const auto type = types.find("SOLIDWORKS");
  if (type == types.end()) return {};
  const auto path = type->second.find("LogPath");
  if (path == type->second.end() || path->second.empty()) return {};
  // Callers append the file name directly, so the folder must end in a backslash.
  return path->second.back() == '\\' ? path->second : path->second + '\\';
}

void AddFilesStartingWith(const std::string& folder, const std::string& prefix,
                          std::vector<std::string>& files) {
  if (folder.empty()) return;
  auto& disk = platform::win::TheDisk();
  if (!disk.Exists(folder)) return;
  for (const auto& entry : disk.List(folder + prefix + "*.txt"))
    if (!(entry.attributes & platform::win::attr::kDirectory)) files.push_back(folder + entry.name);
}

}  // namespace

std::vector<std::string> LogFiles(const HostWorld& world) {
  const std::string logPath = LogPath(world);
  const std::string sldWorksFolder = FolderOf(RegisteredNorvaneSideLibrary());
  std::vector<std::string> files;
  // The order of these calls sets the order of the listing: NrvSldWorks' log, the add-in's, then
  // the manager's, with LogPath before the library folder.
  AddFilesStartingWith(logPath, kSldWorksLog, files);
  AddFilesStartingWith(sldWorksFolder, kSldWorksLog, files);
  AddFilesStartingWith(logPath, kAddInLog, files);
  AddFilesStartingWith(FolderOf(RegisteredAddInLibrary()), kAddInLog, files);
  AddFilesStartingWith(sldWorksFolder, kManagerLog, files);
  return files;
}

// With `fromStart` no text is stored, so GainedTexts() counts the whole of each file as new. The
// mark keeps a reference to the world, which must outlive it.
LogMark::LogMark(const HostWorld& world, bool fromStart) : world_(world) {
  if (fromStart) return;
  for (const auto& file : LogFiles(world)) texts_[file] = LogFileText(file);
}

std::map<std::string, std::string> LogMark::GainedTexts() const {
  std::map<std::string, std::string> gained;
  for (const auto& file : LogFiles(world_)) {
    const std::string text = LogFileText(file);
    const auto before = texts_.find(file);
    // A file unknown at the mark counts in full. One that grew from "a\n" to "a\nb\n" yields
    // "b\n", and one that no longer begins with its old text is taken whole.
    gained[file] = before == texts_.end() ? text : LogTextSince(before->second, text);
  }
  return gained;
}

void LogMark::PrintLastErrorLines(std::ostream& err) const {
  auto gained = GainedTexts();
  // Goes by LogFiles() and not by the map, whose order is alphabetical, so that the lines come out
  // in the order of the logs.
  for (const auto& file : LogFiles(world_)) {
    const std::string line = LastErrorLine(gained[file]);
    if (!line.empty()) err << LastErrorLabel(file) << line << "\n";
  }
}

bool LogMark::GainedFailedSave() const {
  for (const auto& [file, text] : GainedTexts())
    if (ReportsFailedSave(text)) return true;
  return false;
}

void PrintLogs(const HostWorld& world, std::ostream& out) {
  const auto files = LogFiles(world);
  for (const char* log : {kSldWorksLog, kAddInLog, kManagerLog}) {
    // Set once a file of this log is found, even an empty one, so the closing line appears only
    // for a log without a file.
    bool written = false;
    for (const auto& file : files) {
      if (file.find(std::string("\\") + log) == std::string::npos) continue;
      written = true;
      out << "log " << file << "\n";
      PrintLogText(LogFileText(file), out);
    }
    if (!written) out << "log " << log << ": none was written in this run\n";
  }
}

}  // namespace nrvhost
