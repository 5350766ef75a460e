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
  Fill(hooks.NrvGetRecordField, NrvGetRecordField);
  Fill(hooks.NrvIsFileInUse, NrvIsFileInUse);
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
  Fill(hooks.NrvSetFileName, NrvSetFileName);
  Fill(hooks.NrvGetLinkedPartNumber,
       [](const std::string& key, std::int32_t folder, std::string& PartRevision) {
         return NrvGetLinkedPartNumber(key, folder, &PartRevision);
       });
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
