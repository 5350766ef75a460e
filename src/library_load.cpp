#include "library_load.h"

#include <algorithm>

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

void InstallSharedClasses() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  RunSharedInstalls();
}

void RunSharedInstalls() {
  InstallFoundationSeams();
  InstallDefinitionsSeams();
  InstallNrvSeams();
  InstallSessionSeams();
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
  InstallDocumentUpdate();
  InstallDrawingsFromModels();
  InstallDocMgrDocFuncs();
  InstallDocMgrPropertyUpdate();
  InstallPropertyReaders();
  InstallPropertyWriters();
  InstallPropertyExport();
  InstallPrintProcedures();
  InstallPendingSenders();
  InstallSecondaryDocumentSave();
  InstallSaveAsNotification();
  InstallSaveAsAny();
  InstallKvxPublication();
  InstallBOMFuncs();
  InstallSingleDocumentSave();
  InstallTraversalSaveSteps();
  InstallSaveAsReport();
  InstallReferenceReplacement();
  InstallReferenceCleanUp();
  InstallClosingSteps();
  InstallReferenceRepair();
  InstallSaveAsRun();
}

std::vector<std::string> EmptySeamEntries() {
  std::vector<std::string> empties;
  for (const SeamTable& table : SeamTables()) {
    for (const SeamEntry& entry : table.entries) {
      if (entry.filled || std::find(table.deliberateEmpties.begin(), table.deliberateEmpties.end(),
                                    entry.name) != table.deliberateEmpties.end()) {
        continue;
      }
      empties.push_back(std::string(table.name) + "." + entry.name);
    }
  }
  return empties;
}

}  // namespace nrvsw
