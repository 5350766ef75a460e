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
  auto& hooks = TheNrvRecordFuncs();
  Fill(hooks.NrvGetORXKEY,
       [](std::string& name, bool inContext) { return NrvGetORXKEY(name, inContext); });
  Fill(hooks.NrvGetLibPartORXKEY, NrvGetLibPartORXKEY);
  Fill(hooks.NrvGetConfigORXKEY, NrvGetConfigORXKEY);
  Fill(hooks.NrvGetRecordField, NrvGetRecordField);
  Fill(hooks.NrvSetRecordField, NrvSetRecordField);
  Fill(hooks.NrvIsFileInUse, NrvIsFileInUse);
  Fill(hooks.NrvIsDocKnown, NrvIsDocKnown);
  Fill(hooks.NrvIsLibPartKnown, NrvIsLibPartKnown);
  Fill(hooks.NrvIsConfigKnown, NrvIsConfigKnown);
  Fill(hooks.NrvSelectDocument,
       [](std::int32_t WndStyle, const std::string& FileTypes, std::int32_t ModalWndType,
          const std::string& ModalWndCustomTitle, const std::string& ModelessWndCustomFunc,
          const Variant& ModelessWndCustFnArgs, std::int32_t ModelessWndCustFnContext,
          const std::string& ModelessWndFolderName, const std::string& ModelessWndGUIViewConfigId,
          std::string& SelectedConfig) {
         return NrvSelectDocument(WndStyle, FileTypes, ModalWndType, ModalWndCustomTitle,
                                  ModelessWndCustomFunc, ModelessWndCustFnArgs,
                                  ModelessWndCustFnContext, ModelessWndFolderName,
                                  ModelessWndGUIViewConfigId, &SelectedConfig);
       });
  Fill(hooks.NrvGetFileTypeByExtension, NrvGetFileTypeByExtension);
  Fill(hooks.NrvNewDocument, NrvNewDocument);
  Fill(hooks.NrvCopyDocument,
       [](std::int32_t DlgStyle, const std::string& OrigFileName, const std::string&,
          const std::string&, const std::string& OrigConfigName, std::string& OrigORXKEY,
          bool IsLibraryPart, std::string& Short, std::string& Long, std::string& Ident,
          std::string& CopyORXKEY, const Variant& Sys, const Variant& Api, const Variant& ApiCopy,
          Variant& Custom, const Variant& Copied, const std::string& DefBasedFullName) {
         return NrvCopyDocument(DlgStyle, OrigFileName, OrigConfigName, OrigORXKEY, IsLibraryPart,
                                Short, Long, Ident, CopyORXKEY, Sys, Api, ApiCopy, Custom, Copied,
                                DefBasedFullName);
       });
  Fill(hooks.NrvCopyDatasheet, NrvCopyDatasheet);
  Fill(hooks.NrvNewDocumentVersion, NrvNewDocumentVersion);
  Fill(hooks.NrvNewestVersion, NrvNewestVersion);
  Fill(hooks.NrvGetShortDescription, NrvGetShortDescription);
  Fill(hooks.NrvSetShortDescription, NrvSetShortDescription);
  Fill(hooks.NrvGetDocIdent, NrvGetDocIdent);
  Fill(hooks.NrvSetDocIdent, NrvSetDocIdent);
  Fill(hooks.NrvGetFileName, NrvGetFileName);
  Fill(hooks.NrvSetFileName, NrvSetFileName);
  Fill(hooks.NrvGetLinkedPartNumber,
       [](const std::string& key, std::int32_t folder, std::string& PartRevision) {
         return NrvGetLinkedPartNumber(key, folder, &PartRevision);
       });
  Fill(hooks.NrvSetLinkedPartFields, NrvSetLinkedPartFields);
  Fill(hooks.NrvUpdateUserDateAndName, NrvUpdateUserDateAndName);
  Fill(hooks.NrvOnAppSaveFile, NrvOnAppSaveFile);
  Fill(hooks.NrvOnAppCloseFile, NrvOnAppCloseFile);
  Fill(hooks.NrvOnNewStdPart, NrvOnNewStdPart);
  Fill(hooks.NrvForceVisibleDocOnOpening, NrvForceVisibleDocOnOpening);
  Fill(hooks.NrvEditLinkInfo, NrvEditLinkInfo);
  Fill(hooks.NrvEditDocInfo, NrvEditDocInfo);
  Fill(hooks.NrvSaveAsDocSec, NrvSaveAsDocSec);
  Fill(hooks.NrvOpenDocParent, NrvOpenDocParent);
  Fill(hooks.NrvSetSysCopyTestFields, NrvSetSysCopyTestFields);
  Fill(hooks.NrvImportBOM, NrvImportBOM);
  Fill(hooks.NrvImportStructure, NrvImportStructure);
  Fill(hooks.NrvImportConfigurations, NrvImportConfigurations);
}

}  // namespace nrvsw
