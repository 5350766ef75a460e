// The write protection of the batch update: read-only attributes are lifted for the run and set
// back to the exact values read at its start.
#include "docops/mdlswDocMainFuncs_state.h"
#include "docops/mdlswDocMainFuncs_update.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"

namespace nrvsw::detail {

namespace {

// Bit 0 of a Windows file attribute mask marks the file as read-only.
constexpr std::int32_t kReadOnlyAttribute = 1;

// Clears the read-only bit of the attributes read before; whether the system took the change.
bool ClearReadOnly(const std::string& path, std::int32_t oldAttributes, const std::string& label,
                   bool wasReadOnly) {
  // Only that one bit is taken out, so 33 (archive plus read-only) becomes 32 and the archive bit
  // survives.
  const bool writeAccess = SetWinFileAttributes(path, oldAttributes & ~kReadOnlyAttribute) != 0;
  // The attributes are read again here, so the log shows what the file really has after the change
  // and not what was asked for.
  LogUpdatePhase(label, {{"FullFileName", QuotedName(path)},
                         {"WriteAccess", writeAccess},
                         {"WasReadOnlyFile", wasReadOnly},
                         {"FileOldAttributes", oldAttributes},
                         {"FileNewAttributes", GetWinFileAttributes(path)}});
  return writeAccess;
}

NameValues ProtectionValues(const UpdateRun& r) {
  return {{"FullFileName", QuotedName(r.FullFileName)}, {"ReadOnlyFile", r.ReadOnlyFile}};
}

}  // namespace

// Works on the document first and on the referenced files only while the document itself is
// writable. Afterwards r.WriteAccess holds the combined answer for the document and the rows
// visited.
void LiftWriteProtection(UpdateRun& r) {
  LogUpdatePhase("Begin Disable WriteProtection:", ProtectionValues(r));
  if (r.LiftsProtection()) {
    if (r.ReadOnlyFile) {
      // When the document is not read-only, r.WriteAccess keeps the value it came in with.
      r.WriteAccess = ClearReadOnly(r.FullFileName, r.FileAttributes,
                                    "Disable WriteProtection:", r.ReadOnlyFile);
    }
    if (r.WriteAccess && r.HasTable()) {
      for (std::size_t i = 0; i < r.table.size(); ++i) {
        ReferencedFile& row = r.table[i];
        // The document's own row was dealt with above through r.FullFileName.
        if (r.IsOwnRow(row)) continue;
        if (row.ReadOnly()) {
          row.writeAccess =
              ClearReadOnly(row.path, row.attributes,
                            RowLabel("Disable ReferencedFiles(", static_cast<std::int64_t>(i + 1),
                                     ") WriteProtection:"),
                            true);
        }
        // A row that was not read-only counts with the writeAccess it already carried. One refusal
        // makes the result false for good, but the loop goes on, so later rows are still unlocked.
        r.WriteAccess = r.WriteAccess && row.writeAccess;
      }
    }
  }
  LogUpdatePhase("End Disable WriteProtection:", ProtectionValues(r));
}

// Needs the attribute values in r and its rows untouched since they were read, because they are
// what is written back. Does nothing when the run does not lift protection.
void RestoreWriteProtection(UpdateRun& r) {
  if (r.protectionRestored || !r.LiftsProtection()) return;
  // Set before the work starts, so a second call returns at once and the attributes are written
  // back a single time.
  r.protectionRestored = true;
  LogUpdatePhase("Begin Enable WriteProtection on updated Document:",
                 {{"FullFileName", QuotedName(r.FullFileName)}});
  if (r.HasTable()) {
    for (std::size_t i = 0; i < r.table.size(); ++i) {
      const ReferencedFile& row = r.table[i];
      // The choice rests on ReadOnly() and not on writeAccess, so a row whose unlocking failed or
      // was skipped is also written, with its old value.
      if (r.IsOwnRow(row) || !row.ReadOnly()) continue;
      SetWinFileAttributes(row.path, row.attributes);
      LogUpdatePhase(
          RowLabel("Enable WriteProtection on referenced file (", static_cast<std::int64_t>(i + 1),
                   "):"),
          {{"FullFileName", QuotedName(row.path)}, {"FileSetAttributes", row.attributes}});
    }
  }
  if (r.ReadOnlyFile) {
    SetWinFileAttributes(r.FullFileName, r.FileAttributes);
    LogUpdatePhase(
        "Enable WriteProtection on parent file:",
        {{"FullFileName", QuotedName(r.FullFileName)}, {"FileSetAttributes", r.FileAttributes}});
  }
  LogUpdatePhase("End Enable WriteProtection on updated Document:",
                 {{"FullFileName", QuotedName(r.FullFileName)}});
}

}  // namespace nrvsw::detail
