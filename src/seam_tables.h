#pragma once
// The seam tables of the shared code (foundation/Seam.h) as the start's check and the tests see
// them: every table, listed once here, and each one's entries, generated from its .def list.
#include <string>
#include <vector>

#include "app/AppSeams.h"
#include "configs/ConfigsSeams.h"
#include "definitions/DefinitionsSeams.h"
#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"
#include "docops/SingleDocumentSave.h"
#include "foundation/Seam.h"
#include "nrv/NrvLayerSeams.h"
#include "session/DocOperationSeams.h"
#include "session/PropertyAndComponentSeams.h"
#include "session/SessionFunctionSeams.h"
#include "session/mdlswFuncCalls_filerows_seams.h"
#include "structure/mdlswTraversals_seams.h"

// Every table with its accessor, from the ground layer up: X(Table, Accessor).
#define NRV_SEAM_TABLES(X)                                   \
  X(DefinitionsSeams, TheDefinitionsSeams)                   \
  X(NrvCallLayerSeams, TheNrvCallLayer)                      \
  X(NrvRecordSeams, TheNrvRecordFuncs)                       \
  X(AppSeams, TheAppSeams)                                   \
  X(SessionFunctionSeams, TheSessionFunctionSeams)           \
  X(DocOperationSeams, TheDocOperations)                     \
  X(PropertyAndComponentSeams, ThePropertyAndComponentSeams) \
  X(FileRowSeams, TheFileRowSeams)                           \
  X(ConfigsSeams, TheConfigsSeams)                           \
  X(DocOpsSeams, TheDocOpsSeams)                             \
  X(TraversalSeams, TheTraversalSeams)                       \
  X(DocMgrOpenSeams, TheDocMgrOpenSeams)

namespace nrvsw {

struct SeamTable {
  const char* name;
  std::vector<SeamEntry> entries;
};

// Every table with its entries as they stand now.
std::vector<SeamTable> SeamTables();

}  // namespace nrvsw
