/*
 * Prints a running world as text: Norvane's records, the add-in's log and the files of the
 * simulated disk. The two log printers first ask AddInLogFile which file holds the log, then have
 * AddInLogText read it, which resolves the path again. The folder listing checks its path, then
 * walks the tree recursively and leaves each file to PrintFile. Nothing is cached here, so a
 * listing shows the disk and the records as they are at the call.
 */
#include "world/WorldListings.h"

#include <ostream>
#include <vector>

#include "platform/automation/Unicode.h"
#include "platform/sldworks/DocumentModel.h"
#include "platform/win/Disk.h"
#include "platform/win/Workspace.h"
#include "world/LogErrorLines.h"

namespace nrvhost {

namespace {

constexpr const char* kLogBaseName = "NrvSW-AddIn-ErrLog";

// Keeps the trailing backslash, so a file name can be appended directly. Without a backslash,
// rfind gives npos, npos + 1 wraps to 0 and the result is empty.
std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('\\') + 1); }

// Whether the bytes are UTF-8 with at least one character beyond ASCII: the document files are
// written so, the files the system writes in Windows-1252, where such bytes never form UTF-8.
bool IsUtf8BeyondAscii(const std::string& bytes) {
  bool beyond = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    // For example, C3 A9 passes as two bytes, while a Windows-1252 E9 before a plain letter
    // announces three bytes and fails on the second.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // Checking the length against the end keeps the loop below inside the string. Leads C0 and C1
    // would only encode ASCII in two bytes, which UTF-8 forbids.
    if (length == 0 || i + length > bytes.size() || (length == 2 && lead < 0xC2)) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    beyond = beyond || length > 1;
    i += length;
  }
  return beyond;
}

// Expects `folder` to end in a backslash, as names are appended to it as they are. Returns whether
// a file was found at any depth.
bool ListFiles(const std::string& folder, bool withDocumentTexts, std::ostream& out) {
  auto& disk = platform::win::TheDisk();
  bool any = false;
  std::vector<std::string> subfolders;
  for (const auto& entry : disk.List(folder + "*")) {
    // Following these two entries would make the recursion endless.
    if (entry.name == "." || entry.name == "..") continue;
    if (entry.attributes & platform::win::attr::kDirectory) {
      subfolders.push_back(folder + entry.name + "\\");
      continue;
    }
    any = true;
    const bool document = platform::sldworks::model::DocTypeOfPath(entry.name) !=
                          platform::sldworks::model::DocType::None;
    PrintFile(folder + entry.name, out, withDocumentTexts || !document);
  }
  // The recursive call stands left of `||`; the other way round, subfolders would be skipped once
  // a file had been found.
  for (const auto& subfolder : subfolders)
    any = ListFiles(subfolder, withDocumentTexts, out) || any;
  return any;
}

}  // namespace

void PrintRecords(const HostWorld& world, const std::string& condition, std::ostream& out) {
  const auto& records = world.Norvane()->Interpreter().Records();
  if (!records) {
    out << "Norvane has no records.\n";
    return;
  }
  // Selecting before the first output means that a refused clause leaves nothing half printed.
  const auto keys = records->Select("", condition);
  out << keys.size() << " record(s)\n";
  for (const auto& key : keys) {
    std::string row = key + "  " + records->FolderOfRecord(key) + "  " +
                      records->Field(key, "DOCNAME0") + "  " + records->Field(key, "IDENT");
    // Drops the blanks left at the end when the last columns are empty.
    row.erase(row.find_last_not_of(' ') + 1);
    out << row << "\n";
    for (const auto& [name, value] : records->Fields(key))
      out << "    " << name << "=" << value << "\n";
    for (const auto& child : records->Structure(key))
      out << "    structure: " << child.child << " x " << child.quantity
          << (child.configuration.empty() ? "" : " '" + child.configuration + "'") << "\n";
  }
}

std::string AddInLogFile(const HostWorld& world) {
  auto& disk = platform::win::TheDisk();
  const auto& types = world.Norvane()->Settings().types;
  // The configured folder counts only if the log is already in it; otherwise the search falls
  // through to the interim file.
  if (const auto type = types.find("SOLIDWORKS"); type != types.end()) {
    if (const auto path = type->second.find("LogPath");
        path != type->second.end() && !path->second.empty()) {
      std::string folder = path->second;
      if (folder.back() != '\\') folder += '\\';
      if (disk.Exists(folder + kLogBaseName + ".txt")) return folder + kLogBaseName + ".txt";
    }
  }
  const auto& settings = platform::win::CurrentWorkspace().Settings();
  // With computer PC1 and user ann the name is NrvSW-AddIn-ErrLog_PC1_ann.txt.
  const std::string interim = FolderOf(RegisteredAddInLibrary()) + kLogBaseName + "_" +
                              settings.computerName + "_" + settings.userName + ".txt";
  return disk.Exists(interim) ? interim : std::string();
}

// Decodes as Windows-1252 without the UTF-8 test that PrintFile makes.
std::string AddInLogText(const HostWorld& world) {
  const std::string file = AddInLogFile(world);
  return file.empty()
             ? std::string()
             : platform::automation::FromWindows1252(platform::win::TheDisk().ReadBytes(file));
}

void PrintLogText(const std::string& text, std::ostream& out) {
  out << Visible(text);
  if (!text.empty() && text.back() != '\n') out << "\n";
}

void PrintAddInLog(const HostWorld& world, std::ostream& out) {
  const std::string file = AddInLogFile(world);
  if (file.empty()) {
    out << "The add-in wrote no log.\n";
    return;
  }
  out << "log " << file << "\n";
  PrintLogText(AddInLogText(world), out);
}

void PrintAddInErrorTable(const HostWorld& world, std::ostream& out) {
  const std::string file = AddInLogFile(world);
  if (file.empty()) {
    out << "The add-in wrote no log.\n";
    return;
  }
  out << "log " << file << ": its error and warning lines\n";
  PrintErrorTable(AddInLogText(world), out);
}

void PrintFile(const std::string& file, std::ostream& out, bool withText) {
  const std::string bytes = platform::win::TheDisk().ReadBytes(file);
  out << file << " (" << bytes.size() << " bytes)\n";
  if (!withText) return;
  const std::string text =
      IsUtf8BeyondAscii(bytes) ? bytes : platform::automation::FromWindows1252(bytes);
  std::size_t start = 0;
  // A final line break adds no empty line: "a\nb\n" prints two lines, as does "a\nb".
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out << "  " << Visible(text.substr(start, end - start)) << "\n";
    start = end + 1;
  }
}

bool PrintFiles(const std::string& folder, bool withDocumentTexts, std::ostream& out,
                std::ostream& err) {
  // Supplies the backslash that ListFiles relies on; an empty folder stays empty.
  const std::string path = folder.empty() || folder.back() == '\\' ? folder : folder + "\\";
  const std::int32_t attributes = platform::win::TheDisk().Attributes(path);
  if (attributes == platform::win::attr::kInvalid ||
      !(attributes & platform::win::attr::kDirectory)) {
    err << "no such folder: " << folder << "\n";
    return false;
  }
  // An existing folder without files still counts as success.
  if (!ListFiles(path, withDocumentTexts, out)) out << "No files in " << folder << ".\n";
  return true;
}

}  // namespace nrvhost
