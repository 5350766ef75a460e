#pragma once
// Saving a document into a format of another system (PDF, DXF, STEP, pictures, ...). The stand-in
// writes a readable text in place of the format's content, so that a person sees what was exported:
// the format, the source document, the version and options given, the time, and for a drawing its
// sheets (the current one, or all of them while user preference toggle 21 is on), for an assembly
// its components.
#include <string>
#include <string_view>

namespace platform::sldworks {

class ModelDoc2;

// Whether a target of this name is an export (its extension is not a SolidWorks one).
bool IsExportTarget(std::string_view fileName);

// Writes the export of `doc` at `newName`; false with the save error bits (swFileSaveError_e) in
// `errors` when the format is not offered for the document's type or the file cannot be written.
// The document keeps its path, dirty flag and lock.
bool ExportDocument(ModelDoc2& doc, const std::string& newName, int version, int options,
                    int& errors);

// Tests make the save of one target fail with the given error bits, as often as `times` says
// (-1: for ever). Targets compare without regard to case, as full paths.
void InjectSaveFailure(const std::string& target, int errors, int times = -1);
void ClearSaveFailures();
// The injected error bits of a save to `fullPath`; 0 when none (and counts the save).
int TakeSaveFailure(const std::string& fullPath);

}  // namespace platform::sldworks
