#include "library_load.h"

#include "callstring/CallStringEvaluator.h"
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_recordnames.h"
#include "configs/mdlswConfigFuncs.h"
#include "dialogs/mdlDialogs.h"
#include "docmgr/DocMgrClasses.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs.h"
#include "docprops/mdlswDocInfos.h"
#include "nrv/NRV4CAD3D.h"
#include "nrvrecords/mdlNrvRecords_install.h"
#include "print/mdlswDocMainFuncs.h"
#include "print/mdlswSaveAs_senders.h"
#include "print/mdlswSaveAs.h"
#include "print/mdlswSaveAs_kvx.h"
#include "saveas/mdlswSaveAs.h"
#include "session/SessionAppSlots.h"
#include "session/clsSldWorks4EDM.h"
#include "structure/mdlswBOM.h"
#include "structure/mdlswDocStructure_children.h"
#include "structure/mdlswDocStructure_export.h"

namespace nrvsw {

void InstallSharedClasses() {
  static bool installed = false;
  if (installed) return;
  installed = true;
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

}  // namespace nrvsw
