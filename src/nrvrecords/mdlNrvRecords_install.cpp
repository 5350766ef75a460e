/*
 * Connects the record functions to the slot table that TheNrvRecordFuncs returns, so that callers
 * reach them through the slots. A slot is assigned only while it is empty, so functions installed
 * earlier win and a repeated call replaces none of them.
 */
#include "nrvrecords/mdlNrvRecords_install.h"

#include "nrv/NrvLayerSeams.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs.h"

namespace nrvsw {

namespace {

template <typename Slot, typename Func>
void Fill(Slot& slot, Func&& func) {
  if (!slot) slot = std::forward<Func>(func);
}

}  // namespace

void InstallNrvRecordFunctions() {
  // This must stay a reference: filling a copy would leave the shared table empty.
  auto& hooks = TheNrvRecordFuncs();
  Fill(hooks.NrvGetORXKEY, NrvGetORXKEY);
  Fill(hooks.NrvGetLibPartORXKEY, NrvGetLibPartORXKEY);
  Fill(hooks.NrvGetRecordField, NrvGetRecordField);
  Fill(hooks.NrvGetFileTypeByExtension, NrvGetFileTypeByExtension);
  Fill(hooks.NrvNewDocument, NrvNewDocument);
  Fill(hooks.NrvCopyDocument, NrvCopyDocument);
  Fill(hooks.NrvCopyDatasheet, NrvCopyDatasheet);
  Fill(hooks.NrvNewDocumentVersion, NrvNewDocumentVersion);
  Fill(hooks.NrvSetFileName, NrvSetFileName);
  Fill(hooks.NrvGetLinkedPartNumber, NrvGetLinkedPartNumber);
  Fill(hooks.NrvSetLinkedPartFields, NrvSetLinkedPartFields);
  Fill(hooks.NrvEditLinkInfo, NrvEditLinkInfo);
  Fill(hooks.NrvEditDocInfo, NrvEditDocInfo);
  Fill(hooks.NrvSaveAsDocSec, NrvSaveAsDocSec);
  Fill(hooks.NrvOpenDocParent, NrvOpenDocParent);
  Fill(hooks.NrvSetSysCopyTestFields, NrvSetSysCopyTestFields);
  Fill(hooks.NrvImportBOM, NrvImportBOM);
  Fill(hooks.NrvImportConfigurations, NrvImportConfigurations);
}

}  // namespace nrvsw
