/*
 * Fills the seam tables through which subsystems call each other and reports what stayed empty.
 * InstallSharedClasses is the way in: it runs the shared installs, then the library's own, then
 * the check. The check only logs, so loading goes on with a gap and the error comes at the first
 * call through it.
 */
#include "library_load.h"

#include "seam_tables.h"

#include "app/AppSeams.h"
#include "app/mdlAppGlobals.h"
#include "callstring/CallStringEvaluator.h"
#include "components/mdlswCompFuncs.h"
#include "structure/mdlswCompFuncs_recordnames.h"
#include "configs/mdlswConfigFuncs.h"
#include "dialogs/mdlDialogs.h"
#include "docmgr/DocMgrClasses.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs.h"
#include "foundation/library_identity.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/served_classes.h"
#include "docprops/mdlswDocInfos.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/mdlNrvConnect_install.h"
#include "nrvrecords/mdlNrvRecords_install.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print/mdlswSaveAs_senders.h"
#include "print/mdlswSaveAs_saveasany.h"
#include "print/mdlswSaveAs_kvx.h"
#include "saveas/mdlswSaveAs.h"
#include "session/SessionAppSeams.h"
#include "session/clsSldWorks4EDM.h"
#include "structure/mdlswBOM.h"
#include "structure/mdlswDocStructure_children.h"
#include "structure/mdlswDocStructure_export.h"

namespace nrvsw {

namespace {
constexpr auto kModule = "library_load";
}  // namespace

void InstallSharedClasses() {
  static bool installed = false;
  if (installed) return;
  // Set before the installs run, so a call made from within one of them returns at once. If an
  // install throws, a later call does not try again.
  installed = true;
  RunSharedInstalls();
  InstallOwnClasses();
  // Must come last, or entries that InstallOwnClasses has still to fill would be logged as empty.
  CheckSeamsFilled();
}

// Has no run-once guard of its own, unlike InstallSharedClasses, and neither installs the
// library's own classes nor checks the tables.
void RunSharedInstalls() {
  InstallDefinitionsSeams();
  InstallNrvCallLayer();
  InstallNrvConnectionClasses();
  InstallSessionProcedures();
  InstallSessionClasses();
  InstallDocMgrClasses();
  InstallNrvRecordFunctions();
  InstallDialogs();
  InstallCallStringEvaluator();
  InstallConfigFuncs();
  InstallCompFuncs();
  InstallDocStructureChildren();
  InstallDocStructureExport();
  InstallCompRecordNames();
  InstallDocumentPrimitives();
  InstallNewDocuments();
  InstallDocumentInsertion();
  InstallDrawingsFromModels();
  InstallDocMgrDocFuncs();
  InstallDocMgrPropertyUpdate();
  InstallPropertyReaders();
  InstallPropertyWriters();
  InstallPropertyExport();
  InstallPendingSenders();
  InstallSaveAsNotification();
  InstallKvxPublication();
  InstallSingleDocumentSave();
  InstallTraversalSaveSteps();
  InstallReferenceCleanUp();
  InstallClosingSteps();
}

std::vector<std::string> EmptySeamEntries() {
  // Only the add-in has the GUI, its events and their classes.
  const bool addInOnlyLeftEmpty = ThisLibrary().libraryName == "NrvSldWorks";
  std::vector<std::string> empties;
  for (const SeamTable& table : SeamTables()) {
    for (const SeamEntry& entry : table.entries) {
      // An add-in entry is passed over only in the library named here; in any other library it is
      // listed like the rest.
      if (entry.filled || (entry.addInOnly && addInOnlyLeftEmpty)) continue;
      empties.push_back(std::string(table.name) + "." + entry.name);
    }
  }
  return empties;
}

void CheckSeamsFilled() {
  // The tables are read afresh on each call, and a complete start logs nothing.
  for (const std::string& entry : EmptySeamEntries()) {
    App_LogMsg(NrvLogErrMsg, "Seam entry left empty at the start: " + entry, kModule,
               "CheckSeamsFilled");
  }
}

}  // namespace nrvsw
