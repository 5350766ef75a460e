/*
 * Keeps saved-as entries in one list shared by save-as and copy mode: an entry goes in under its
 * original's name and mode, is read back by mode, and stays until the whole list is cleared.
 */
#include "saveas/mdlswSaveAs_unnamedrecords.h"

#include <algorithm>
#include <string>

#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw::detail {

using platform::automation::Variant;

namespace {

struct UnnamedRecordFile {
  std::string original;  // element 2, trimmed and in upper case
  Variant entry;
  bool saveAsCopy = false;
};

std::vector<UnnamedRecordFile> theFilesWithUnnamedRecord;

std::string UnnamedRecordOriginal(const Variant& entry) {
  const auto& e = entry.AsArray();
  // Element 2 must lie within the bounds before it is read; an entry without it yields an empty
  // name, which KeepFileWithUnnamedRecord drops.
  if (e.LBound() > 2 || e.UBound() < 2) return std::string();
  return platform::automation::UCase(
      platform::automation::Trim(platform::automation::CStr(e.At(2))));
}

}  // namespace

void KeepFileWithUnnamedRecord(const Variant& entry, bool saveAsCopy) {
  if (!entry.IsArray()) return;
  const std::string original = UnnamedRecordOriginal(entry);
  // The first entry for an original wins within a mode; the same original may still stand once as
  // copy and once as save-as.
  if (original.empty() ||
      std::any_of(theFilesWithUnnamedRecord.begin(), theFilesWithUnnamedRecord.end(),
                  [&](const UnnamedRecordFile& file) {
                    return file.original == original && file.saveAsCopy == saveAsCopy;
                  }))
    return;
  theFilesWithUnnamedRecord.push_back({original, entry, saveAsCopy});
}

std::vector<Variant> FilesWithUnnamedRecord(bool saveAsCopy) {
  std::vector<Variant> entries;
  for (const UnnamedRecordFile& file : theFilesWithUnnamedRecord)
    if (file.saveAsCopy == saveAsCopy) entries.push_back(file.entry);
  return entries;
}

void ForgetFilesWithUnnamedRecord() { theFilesWithUnnamedRecord.clear(); }

}  // namespace nrvsw::detail
