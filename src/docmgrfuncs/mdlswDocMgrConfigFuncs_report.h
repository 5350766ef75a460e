#pragma once
// The report of a configuration registration: two text files in Norvane's work path, one for the
// configurations that have a configuration record afterwards and one for the others, each line a
// row of fields separated by NUL characters.
#include <cstdint>
#include <string>

namespace nrvsw::detail {

// What every line of one registration starts with.
struct ConfigReportHead {
  std::string TimeStamp;  // one for all lines of a registration
  std::string ConfigsFullFileName;
  std::string DocORXKEY;
};

// "dd.mm.yyyy hh:mm:ss,mmm" of the local time now, with the locale's decimal sign.
std::string ConfigReportTimeStamp();

// The refused import of the whole family.
std::string RefusedImportLine(const ConfigReportHead& head, std::int32_t ConfigCount);
// A configuration whose name came back other than it went in.
std::string NameMismatchLine(const ConfigReportHead& head, std::int32_t ConfigIndex,
                             std::int32_t ConfigCount, const std::string& CurConfigName,
                             const std::string& NewConfigName, const std::string& ConfigORXKEY);
// A configuration as Norvane matched it; empty names are left out.
std::string ConfigurationLine(const ConfigReportHead& head, std::int32_t ConfigIndex,
                              std::int32_t ConfigCount, const std::string& OldConfigName,
                              const std::string& NewConfigName, const std::string& ConfigORXKEY);

// Both files opened for appending (created when missing) for the life of the object, so that they
// are closed on every way out.
class ConfigReportFiles {
 public:
  explicit ConfigReportFiles(const std::string& WorkPath);
  ~ConfigReportFiles();
  ConfigReportFiles(const ConfigReportFiles&) = delete;
  ConfigReportFiles& operator=(const ConfigReportFiles&) = delete;

  void WriteDone(const std::string& line) const;
  void WriteFailed(const std::string& line) const;

 private:
  std::int16_t doneNo_ = 0;
  std::int16_t failedNo_ = 0;
};

}  // namespace nrvsw::detail
