// The report lines of a configuration registration and the two files they are appended to.
#include "docmgrfuncs/mdlswDocMgrConfigFuncs_report.h"

#include <initializer_list>

#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/DateTime.h"
#include "platform/automation/Format.h"
#include "platform/win/NumberedFiles.h"

namespace nrvsw::detail {

namespace {

constexpr auto kDoneFile = "ConfigsToNorvane.txt";
constexpr auto kFailedFile = "ConfigsFailedToNorvane.txt";

std::string Quoted(const std::string& label, const std::string& value) {
  return label + "=\"" + value + "\"";
}

// The index is the one the caller's array uses, not a running number from 1: in a list of four
// starting at 0, the last configuration reads ConfigIndex=3/4.
std::string Position(std::int32_t ConfigIndex, std::int32_t ConfigCount) {
  return "ConfigIndex=" + std::to_string(ConfigIndex) + "/" + std::to_string(ConfigCount);
}

// The head's fields, then the others, separated by NUL characters; empty fields are left out.
std::string Line(const ConfigReportHead& head, std::initializer_list<std::string> fields) {
  // The separator is added as a character, because a string literal "\0" would end at once and
  // append nothing.
  std::string line = head.TimeStamp + '\0' + Quoted("FileName", head.ConfigsFullFileName) + '\0' +
                     Quoted("DocORXKEY", head.DocORXKEY);
  // An empty field is dropped together with its separator, so fields have no fixed position in a
  // line and are told apart by their labels.
  for (const std::string& field : fields)
    if (!field.empty()) line += '\0' + field;
  return line;
}

// The number from FreeFile is opened at once, before another is asked for, so that the two report
// files do not get the same one.
std::int16_t OpenForAppend(const std::string& path) {
  const std::int16_t fileNo = platform::win::FreeFile();
  platform::win::Open(path, platform::win::OpenMode::Append, fileNo);
  return fileNo;
}

}  // namespace

std::string ConfigReportTimeStamp() {
  return platform::automation::Format(platform::automation::Now(), "dd.mm.yyyy") + " " +
         GetTime(true, true);
}

// The refusal concerns the whole family, so one line with the count stands for all its
// configurations, without an index or names.
std::string RefusedImportLine(const ConfigReportHead& head, std::int32_t ConfigCount) {
  return Line(head, {"ConfigCount=" + std::to_string(ConfigCount)});
}

std::string NameMismatchLine(const ConfigReportHead& head, std::int32_t ConfigIndex,
                             std::int32_t ConfigCount, const std::string& CurConfigName,
                             const std::string& NewConfigName, const std::string& ConfigORXKEY) {
  // Quoted always yields at least the label, so an empty name or key is kept here and shows up as
  // a pair of quotes with nothing between them.
  return Line(head, {Position(ConfigIndex, ConfigCount), Quoted("CurConfigName", CurConfigName),
                     Quoted("NewConfigName", NewConfigName), Quoted("ConfigORXKEY", ConfigORXKEY)});
}

std::string ConfigurationLine(const ConfigReportHead& head, std::int32_t ConfigIndex,
                              std::int32_t ConfigCount, const std::string& OldConfigName,
                              const std::string& NewConfigName, const std::string& ConfigORXKEY) {
  // The names are tested here because Line drops only fields that are wholly empty. A
  // configuration new to Norvane thus has no OldConfigName field, while a missing key still
  // appears as ConfigORXKEY="".
  return Line(head, {Position(ConfigIndex, ConfigCount),
                     OldConfigName.empty() ? "" : Quoted("OldConfigName", OldConfigName),
                     NewConfigName.empty() ? "" : Quoted("NewConfigName", NewConfigName),
                     Quoted("ConfigORXKEY", ConfigORXKEY)});
}

// The file names are appended directly, so WorkPath has to end with its path separator.
ConfigReportFiles::ConfigReportFiles(const std::string& WorkPath) {
  doneNo_ = OpenForAppend(WorkPath + kDoneFile);
  try {
    failedNo_ = OpenForAppend(WorkPath + kFailedFile);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the first file must
    // be closed here before the error is passed on.
    platform::win::Close(doneNo_);
    throw;
  }
}

// A file that cannot be closed must not keep the other open.
ConfigReportFiles::~ConfigReportFiles() {
  RunCleanUp(CleanUpError::IntoErr, [this] { platform::win::Close(failedNo_); });
  RunCleanUp(CleanUpError::IntoErr, [this] { platform::win::Close(doneNo_); });
}

// HandleConfigs calls this last for a configuration, so a line here means that the calls serving
// its record have returned.
void ConfigReportFiles::WriteDone(const std::string& line) const {
  platform::win::PrintLine(doneNo_, line);
}
// Takes the refused import, the name mismatches and the configurations that came back without a
// key.
void ConfigReportFiles::WriteFailed(const std::string& line) const {
  platform::win::PrintLine(failedNo_, line);
}

}  // namespace nrvsw::detail
