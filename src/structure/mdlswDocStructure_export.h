#pragma once
// The export of a document's product structure to Norvane: a part, assembly or drawing walked in
// the structure purpose for its active or every handled configuration; each walked document's
// structure list handed to Norvane once per run; and the test whether a child component counts
// as an element of the structure.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"
#include "session/SessionFunctionSeams.h"
#include "structure/mdlswTraversals_seams.h"

namespace nrvsw {

// Exports the structure of StartDocument (or of the open document named StartDocName); the
// document's full path is written back into StartDocName, and StartDocument refers to the
// activated document when the export activates it. True also when there was nothing to export.
SessionFunctionSeams::SW_DocStructureToNorvaneSignature SW_DocStructureToNorvane;

// Hands one structure list to Norvane and keeps it in KnownDocStructures when Norvane took it.
TraversalSeams::SW_ExportSingleStructureSignature SW_ExportSingleStructure;

// The masks are bit sets of allowed states: a state passes when all its bits lie within the
// mask; mask 0 lets every state pass. Both the suppression and the visibility test must pass.
SessionFunctionSeams::SW_IsStructureElementSignature SW_IsStructureElement;

// Fills the session's and the traversal's slots of these routines.
void InstallDocStructureExport();

}  // namespace nrvsw
