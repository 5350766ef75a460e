#include "world/LogErrorLines.h"

#include <ostream>
#include <string_view>

#include "platform/automation/Strings.h"

namespace nrvhost {

namespace {

using namespace std::string_view_literals;

constexpr const char* kErrorMark = "[Error -X-]";
constexpr const char* kErrorLevel = "[000]";
constexpr const char* kMessageToUserLevel = "[001]";
constexpr const char* kSaveProcedure = "mdlswSaveAs.SW_SaveAsToNorvane";

// Lines the example's start writes without a fault: the look-up of a network name for a local
// drive, the add-in's look for its own object before SolidWorks has it, the DDE requests of the
// freshly loaded add-in before the host hands Norvane over, and the add-in's request at
// SolidWorks' exit to unload the Norvane-side add-in the example lacks.
bool IsKnownStartLine(const std::string& line) {
  return line.find("WNetErrorReturn 2250:") != std::string::npos ||
         (line.find("DDE_Execute: DML_ERROR 16393") != std::string::npos &&
          line.find("___Environment OxaCallReturn=") != std::string::npos) ||
         line.find("SW_GetAddInObject\0SW-(COM-)AddIn not available!"sv) != std::string::npos ||
         (line.find("mdlNrvConnect.CbCall[Error -X-]") != std::string::npos &&
          line.find("cannot create NrvSldWorksDLL.ClsNrvSW") != std::string::npos);
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at; (at = line.find('\0', start)) != std::string::npos; start = at + 1)
    fields.push_back(line.substr(start, at - start));
  fields.push_back(line.substr(start));
  return fields;
}

// A line of the error level that reports a fault: one its handler marked, or a message of the
// library's own that is no line of the connection object's tracer, no list of variables
// ("Level=1") and no report of a success (the GUI's "... creation successful!", the DDE's "...
// Success!", "... successfully obtained!").
bool IsErrorLine(const std::string& line) {
  const auto fields = Fields(line);
  if (fields.size() < 5 || fields[0] != kErrorLevel) return false;
  if (fields[3].ends_with(kErrorMark)) return true;
  if (fields[2].find(" -> [") != std::string::npos) return false;
  for (std::size_t i = 4; i < fields.size(); ++i)
    if (fields[i].find('=') != std::string::npos ||
        platform::automation::LCase(fields[i]).find("success") != std::string::npos)
      return false;
  return true;
}

// The procedure field of a line without its handler's mark.
std::string ProcedureOf(const std::vector<std::string>& fields) {
  std::string procedure = fields.size() > 3 ? fields[3] : "";
  if (procedure.ends_with(kErrorMark))
    procedure.resize(procedure.size() - std::string(kErrorMark).size());
  return procedure;
}

bool IsWarningLine(const std::string& line) { return line.starts_with(kMessageToUserLevel); }

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    if (lines.back().ends_with('\r')) lines.back().pop_back();
    start = end + 1;
  }
  return lines;
}

// The raw lines of the text that report an error or a message to the user.
std::vector<std::string> RawLines(const std::string& logText, std::size_t* knownStartLines,
                                  bool errorsOnly) {
  std::vector<std::string> lines;
  for (std::string& line : Lines(logText)) {
    if (!IsErrorLine(line) && (errorsOnly || !IsWarningLine(line))) continue;
    if (IsKnownStartLine(line)) {
      if (knownStartLines) ++*knownStartLines;
      continue;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

std::string Visible(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    if (c == '\0')
      shown += "\\0";
    else if (c != '\r')
      shown += c;
  }
  return shown;
}

std::vector<std::string> ErrorAndWarningLines(const std::string& logText,
                                              std::size_t* knownStartLines) {
  std::vector<std::string> lines = RawLines(logText, knownStartLines, false);
  for (auto& line : lines) line = Visible(line);
  return lines;
}

std::string LastErrorLine(const std::string& logText) {
  const auto lines = RawLines(logText, nullptr, true);
  return lines.empty() ? std::string() : Visible(lines.back());
}

bool ReportsFailedSave(const std::string& logText) {
  for (const auto& line : Lines(logText)) {
    const auto fields = Fields(line);
    if (fields[0] == kErrorLevel && ProcedureOf(fields) == kSaveProcedure) return true;
  }
  return false;
}

void PrintErrorTable(const std::string& logText, std::ostream& out) {
  std::size_t known = 0;
  const auto lines = RawLines(logText, &known, false);
  if (lines.empty()) out << "no error or warning lines\n";
  for (const auto& line : lines) {
    const auto fields = Fields(line);
    // level, time, source, procedure, message and its further fields
    std::string message;
    for (std::size_t i = 4; i < fields.size(); ++i)
      if (!fields[i].empty()) message += (message.empty() ? "" : " | ") + Visible(fields[i]);
    const std::string procedure = ProcedureOf(fields);
    out << (fields.size() > 1 ? fields[1] : "") << "  " << procedure << "  " << message << "\n";
  }
  if (known > 0)
    out << known
        << " known line(s) of the example's start (WNetErrorReturn 2250, SW_GetAddInObject, "
           "DDE_Execute DML_ERROR 16393, CbCall at the end) left out\n";
}

std::string LogTextSince(const std::string& before, const std::string& now) {
  return now.compare(0, before.size(), before) == 0 ? now.substr(before.size()) : now;
}

}  // namespace nrvhost
