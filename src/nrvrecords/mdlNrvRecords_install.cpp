#include "nrvrecords/mdlNrvRecords_install.h"

#include "nrv/NrvLayerHooks.h"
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
  Fill(hooks.NrvGetORXKEY, [](std::string& name, bool inContext) {
    return NrvGetORXKEY(name, inContext);
  });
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
  Fill(hooks.NrvImportBOM, NrvImportBOM);
  Fill(hooks.NrvImportStructure, NrvImportStructure);
  Fill(hooks.NrvImportConfigurations, NrvImportConfigurations);
}

}  // namespace nrvsw
