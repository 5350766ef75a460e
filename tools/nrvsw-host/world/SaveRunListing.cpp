/*
 * Lists what a save run left behind, telling new records from old by their key alone. The
 * constructor stores the highest key before the run, and Print selects the records above it, so
 * the object has to be built before the run starts. Print then pairs each new record's file with
 * the file it came from and appends those report files that exist in the work path.
 */
#include "world/SaveRunListing.h"

#include <algorithm>
#include <ostream>

#include "platform/automation/Unicode.h"
#include "platform/norvane/NorvaneRecords.h"
#include "platform/win/Disk.h"
#include "world/WorldListings.h"

namespace nrvhost {

namespace {

// The reports of a run in Norvane's work path: the save-as report of a save, of a copy, and the
// replaced references.
constexpr const char* kReports[] = {"SavedAsFiles.txt", "CopiedFiles.txt",
                                    "ReplacedReferences.txt"};

long long LastKey(const HostWorld& world) {
  const auto& records = world.Norvane()->Interpreter().Records();
  long long last = 0;
  if (!records) return last;
  // Keys are text, so they are compared as numbers: as text "9" would come after "10". A key that
  // does not start with a number makes stoll throw.
  for (const auto& key : records->Select("", "")) last = std::max(last, std::stoll(key));
  return last;
}

std::string WorkPath(const HostWorld& world) {
  std::string path = world.Norvane()->Interpreter().Variable("WSPATH");
  // Report names are appended directly to this path, so it has to end in a backslash; an unset
  // variable stays empty and is not turned into a root folder.
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path;
}

// The file a new record was made of: a copy's origin record's file, else FILE_ORIG_NAME without
// the save date that identification by date appends ("_ddmmyyyyhhmmss").
std::string OriginalName(platform::norvane::NorvaneRecords& records, const std::string& key) {
  if (const std::string origin = records.Field(key, "COPY_OF_ORXKEY"); !origin.empty())
    return records.Field(origin, "DOCNAME0");
  std::string orig = records.Field(key, "FILE_ORIG_NAME");
  const auto underscore = orig.rfind('_');
  // The suffix is an underscore and 14 digits, 15 characters in all: "part_05012026080000" has its
  // underscore at 4 and length 19, so "part" remains. A name like "part_12" is kept whole.
  if (underscore != std::string::npos && orig.size() - underscore == 15 &&
      orig.find_first_not_of("0123456789", underscore + 1) == std::string::npos)
    orig.erase(underscore);
  return orig;
}

void PrintRenamedFiles(const HostWorld& world, long long lastKeyBefore, std::ostream& out) {
  const auto& records = world.Norvane()->Interpreter().Records();
  out << "files saved under new names:\n";
  bool any = false;
  for (const auto& key : records->Select("", "ORXKEY > " + std::to_string(lastKeyBefore))) {
    const std::string now = records->Field(key, "DOCNAME0");
    const std::string before = OriginalName(*records, key);
    // Names that differ only in case mean the same file on Windows and are not listed as renamed.
    if (before.empty() || platform::automation::EqualsNoCase(before, now)) continue;
    any = true;
    out << "  " << before << " -> " << now
        << (platform::win::TheDisk().Exists(now) ? "" : " (no such file)") << "\n";
  }
  if (!any) out << "  none\n";
}

}  // namespace

SaveRunListing::SaveRunListing(const HostWorld& world)
    : world_(world), lastKeyBefore_(LastKey(world)) {}

void SaveRunListing::Print(std::ostream& out) const {
  out << "records created by the run: ";
  PrintRecords(world_, "ORXKEY > " + std::to_string(lastKeyBefore_), out);
  // PrintRenamedFiles uses the database without checking it, so the check has to stay here.
  if (world_.Norvane()->Interpreter().Records()) PrintRenamedFiles(world_, lastKeyBefore_, out);
  const std::string workPath = WorkPath(world_);
  for (const char* report : kReports) {
    if (platform::win::TheDisk().Exists(workPath + report)) PrintFile(workPath + report, out);
  }
}

}  // namespace nrvhost
