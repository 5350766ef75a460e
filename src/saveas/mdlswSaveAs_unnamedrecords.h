#pragma once
// The files of a save pass for which Norvane may have made a record without handing back the
// name of its file. No file was saved for that record and no save-as can be resumed under a
// name that was never read, so they stay out of the failed lists, whose resumption would make a
// second record; the save-as report lists them with the files that could not be saved.
#include <vector>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// Keeps the saved-as entry of such a file for the report of the mode (one per original).
void KeepFileWithUnnamedRecord(const platform::automation::Variant& entry, bool saveAsCopy);
// The entries kept for the mode, in the order the files met their failure.
std::vector<platform::automation::Variant> FilesWithUnnamedRecord(bool saveAsCopy);
// A new save pass starts without them.
void ForgetFilesWithUnnamedRecord();

}  // namespace nrvsw::detail
