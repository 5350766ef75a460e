#pragma once
// The documents a part or a drawing is made from, for the document walk: the parent parts behind
// a derived or mirrored part's stock features ("Stock", "FeatureStock", "MirrorStock",
// "XformStock"), each with the name that feature should bear; the renaming of those features; and
// the model and configuration of every view of a drawing's sheets. Rows are zero-based arrays of
// three texts in a zero-based list; a routine that finds nothing answers Empty. Names compare as
// they stand. None writes log lines: an error goes to the central error handler.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"
#include "session/SessionFunctionProcs.h"
#include "session/SessionFunctionSeams.h"

namespace nrvsw {

// The rows for the stock features named by element 0 of each row of FeatureInfos, resolved
// through the external reference, the referenced files, the save-as lists of the current run,
// Norvane's earlier file names and the first-level components of referenced assemblies. Only
// parents that are parts are returned. Empty after an error.
platform::automation::Variant GetPartNamesFromFeatureNames(
    const platform::automation::Variant& FeatureInfos,
    const platform::automation::Variant& References, const std::string& ExternalReferenceName);

// The references whose parallel status is not ExcludedStatus (a Null status counts as equal);
// Empty unless both lists are arrays with the same bounds.
platform::automation::Variant FilterReferencesByStatus(
    const platform::automation::Variant& References, const platform::automation::Variant& Statuses,
    std::int32_t ExcludedStatus);

// Rows [view name, the model's full file name, configuration] of every view with a model: the
// last sheet's views first, down to the first sheet's. The sheet active before is active again.
SessionFunctionSeams::SW_GetDrawingChildDocumentsSignature SW_GetDrawingChildDocuments;

// Fills the session's slots of these routines.
void InstallDocStructureChildren();

}  // namespace nrvsw
