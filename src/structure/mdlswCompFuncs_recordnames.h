#pragma once
// Component names made from the Norvane records of their documents: one component renamed (its
// referenced configuration and per-configuration settings put back where the renaming disturbs
// them), all components of an assembly or of one component file by a walk of the assembly, the
// components of one file in a named and in every open assembly, and the walk that renames the
// features of a document after a save into Norvane.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"
#include "session/PropertyAndComponentSeams.h"

namespace nrvsw {

// Gives the component NewCompName, or, when it is empty, the name that the naming definitions
// make from the record (written back into NewCompName). True when the component bears the name
// afterwards (case ignored) or no name could be made.
PropertyAndComponentSeams::SW_UpDateSingleCompNameSignature SW_UpDateSingleCompName;

// Renames the components of the assembly SuperDoc (the active document when Nothing, written
// back) whose file is UpDateComponent; all of them when it is empty.
PropertyAndComponentSeams::SW_UpDateCompNamesSignature SW_UpDateCompNames;

// Renames the components of CompFileName in the open assembly SuperDocFileName and, with
// UpDateInAllOpenDocs, in every other visible, editable open assembly.
PropertyAndComponentSeams::SW_UpDateCompNameSignature SW_UpDateCompName;

// Walks Document (the active document when Nothing, written back) to rename the features of its
// parts after a save; FileNameData element 0 is its full file name. Configuration receives an
// assembly's walked configuration.
bool SW_UpDateCompsFeatureNames(platform::automation::ObjectRef& Document,
                                platform::automation::Variant& FileNameData,
                                platform::automation::ObjectRef& Configuration, bool& DocWasOpen,
                                bool& IsLibraryPart, bool TraverseDown);

// Fills the session's slots of these routines.
void InstallCompRecordNames();

}  // namespace nrvsw
