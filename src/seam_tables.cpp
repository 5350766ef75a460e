// Every seam table of the shared code with its entries: what the start's check reads. An entry
// added to a table is added here too (tests/app/library_load_test.cpp checks the count).
#include "seam_tables.h"

#include <string>

#include "app/AppSeams.h"
#include "configs/ConfigsSeams.h"
#include "definitions/DefinitionsSeams.h"
#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"
#include "docops/SingleDocumentSave.h"
#include "foundation/FoundationSeams.h"
#include "foundation/library_identity.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/NrvSeams.h"
#include "session/DocOperationSeams.h"
#include "session/PropertyAndComponentSeams.h"
#include "session/SessionFunctionSeams.h"
#include "session/mdlswFuncCalls_filerows_seams.h"
#include "structure/mdlswTraversals_seams.h"

// One entry: its name and whether it is filled.
#define NRV_SEAM_ENTRY(table, entry) SeamEntry{#entry, bool(table.entry)}

namespace nrvsw {

namespace {

// The entries the Norvane-side library leaves empty on purpose: the add-in's callback, event and
// message-handler classes and its GUI and event procedures exist in the add-in only (gui/,
// events/, NrvSWAddIn/).
std::vector<std::string> DeliberateEmpties(const std::string& table) {
  if (ThisLibrary().libraryName != "NrvSldWorks") return {};
  if (table == "AppSeams") {
    return {"NewSwAddInCallbacks", "NewSwEvents", "NewSwOleMessageHandler"};
  }
  if (table == "SessionFunctionSeams") {
    return {
        "SW_RefreshGUI", "RemoveAddedGUI", "SW_OnGUICallback", "BusyForm_OnGUICallback",
        "BusyForm_CallFunc", "SW_OnSetGUIDisplayStatus", "SW_OnGetGUIDisplayStatus",
        "SW_PreEvent", "SW_OnActiveModelDocChange", "SW_OnDocumentLoad",
        "SW_OnFileDropInAssyBegin", "SW_OnFileDropInAssy", "SW_OnFileNew", "SW_OnFileOpen",
        "SW_OnFileSave", "SW_PostFileSave", "SW_OnFileSaveAs", "SW_OnConfigurationAdd",
        "SW_OnConfigurationRename", "SW_OnConfigurationDelete", "SW_OnDerivedConfigurationAdd",
        "SW_OnDerivedConfigurationRename", "SW_OnDerivedConfigurationDelete", "SW_OnComponentAdd",
        "SW_OnComponentRename", "SW_OnComponentDelete", "SW_OnAddCustomProperty",
        "SW_OnChangeCustomProperty", "SW_OnPromptForFilename", "SW_OnReferenceNotFound",
        "SW_OnDocDestroy", "SW_OnAppDestroy"};
  }
  return {};
}

std::vector<SeamTable> Listed() {
  return {
      {"FoundationSeams", sizeof(FoundationSeams),
       {
           NRV_SEAM_ENTRY(TheFoundationSeams(), AppExists),
           NRV_SEAM_ENTRY(TheFoundationSeams(), AppIsAddInSession),
           NRV_SEAM_ENTRY(TheFoundationSeams(), AppIsUnattended),
           NRV_SEAM_ENTRY(TheFoundationSeams(), AppMsgToUser),
           NRV_SEAM_ENTRY(TheFoundationSeams(), AppLogMsg),
           NRV_SEAM_ENTRY(TheFoundationSeams(), AppOnNoServer),
           NRV_SEAM_ENTRY(TheFoundationSeams(), AppShutDown),
           NRV_SEAM_ENTRY(TheFoundationSeams(), AppDebug),
           NRV_SEAM_ENTRY(TheFoundationSeams(), AppText),
           NRV_SEAM_ENTRY(TheFoundationSeams(), SetTracerLogMode),
           NRV_SEAM_ENTRY(TheFoundationSeams(), ConnectionWorkPath),
       }},
      {"DefinitionsSeams", sizeof(DefinitionsSeams),
       {
           NRV_SEAM_ENTRY(TheDefinitionsSeams(), ObjectValueByCallString),
           NRV_SEAM_ENTRY(TheDefinitionsSeams(), ConnectType),
           NRV_SEAM_ENTRY(TheDefinitionsSeams(), EDM_GetConnection),
           NRV_SEAM_ENTRY(TheDefinitionsSeams(), CallBackAddIn),
       }},
      {"NrvSeams", sizeof(NrvSeams),
       {
           NRV_SEAM_ENTRY(TheNrvSeams(), AppTextRessource),
           NRV_SEAM_ENTRY(TheNrvSeams(), SetAppTextRessource),
           NRV_SEAM_ENTRY(TheNrvSeams(), AppOnConnection),
           NRV_SEAM_ENTRY(TheNrvSeams(), AppOnNorvaneShutDown),
           NRV_SEAM_ENTRY(TheNrvSeams(), CadCallFunc),
       }},
      {"DocOpsSeams", sizeof(DocOpsSeams),
       {
           NRV_SEAM_ENTRY(TheDocOpsSeams(), SaveAsSingleDocument),
       }},
      {"ConfigsSeams", sizeof(ConfigsSeams),
       {
           NRV_SEAM_ENTRY(TheConfigsSeams(), ImportDocInfosBySetKeys),
       }},
      {"TraversalSeams", sizeof(TraversalSeams),
       {
           NRV_SEAM_ENTRY(TheTraversalSeams(), IsSaveAsSourceFile),
           NRV_SEAM_ENTRY(TheTraversalSeams(), SW_ExportSingleStructure),
           NRV_SEAM_ENTRY(TheTraversalSeams(), GetAllExtRefsInfo),
           NRV_SEAM_ENTRY(TheTraversalSeams(), ReplaceOrigWithSavedAsFile),
           NRV_SEAM_ENTRY(TheTraversalSeams(), RegisterLibraryPart),
           NRV_SEAM_ENTRY(TheTraversalSeams(), SaveAsSingleComponent),
           NRV_SEAM_ENTRY(TheTraversalSeams(), SaveAsSingleComponentsExternalReferences),
       }},
      {"AppSeams", sizeof(AppSeams),
       {
           NRV_SEAM_ENTRY(TheAppSeams(), NewNRV4CAD3D),
           NRV_SEAM_ENTRY(TheAppSeams(), NewNrvEventListener),
           NRV_SEAM_ENTRY(TheAppSeams(), NewSldWorks4EDM),
           NRV_SEAM_ENTRY(TheAppSeams(), NewSwAddInCallbacks),
           NRV_SEAM_ENTRY(TheAppSeams(), NewSwEvents),
           NRV_SEAM_ENTRY(TheAppSeams(), NewSwOleMessageHandler),
           NRV_SEAM_ENTRY(TheAppSeams(), ClearEnum),
           NRV_SEAM_ENTRY(TheAppSeams(), UnloadForm),
           NRV_SEAM_ENTRY(TheAppSeams(), ReleaseSendkeys),
           NRV_SEAM_ENTRY(TheAppSeams(), AddToEnum),
           NRV_SEAM_ENTRY(TheAppSeams(), RemoveFromEnum),
           NRV_SEAM_ENTRY(TheAppSeams(), QueryEnum),
           NRV_SEAM_ENTRY(TheAppSeams(), GetDocTypeByExtension),
           NRV_SEAM_ENTRY(TheAppSeams(), GetExtensionByDocType),
           NRV_SEAM_ENTRY(TheAppSeams(), GetDocTypeFlag),
           NRV_SEAM_ENTRY(TheAppSeams(), GetSelectViewByDocType),
           NRV_SEAM_ENTRY(TheAppSeams(), GetOpenFileAnyway),
       }},
      {"NrvCallLayerSeams", sizeof(NrvCallLayerSeams),
       {
           NRV_SEAM_ENTRY(TheNrvCallLayer(), NrvConnect),
           NRV_SEAM_ENTRY(TheNrvCallLayer(), NrvDisConnect),
           NRV_SEAM_ENTRY(TheNrvCallLayer(), NrvIsConnected),
           NRV_SEAM_ENTRY(TheNrvCallLayer(), NrvCallFunc),
           NRV_SEAM_ENTRY(TheNrvCallLayer(), NrvPrepFunc),
           NRV_SEAM_ENTRY(TheNrvCallLayer(), NrvPrep),
           NRV_SEAM_ENTRY(TheNrvCallLayer(), NrvOxaCall),
       }},
      {"NrvRecordSeams", sizeof(NrvRecordSeams),
       {
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvGetORXKEY),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvGetLibPartORXKEY),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvGetConfigORXKEY),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvIsFileInUse),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvGetRecordField),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvSetRecordField),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvUpdateUserDateAndName),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvOnAppSaveFile),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvOnAppCloseFile),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvOnNewStdPart),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvForceVisibleDocOnOpening),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvEditLinkInfo),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvEditDocInfo),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvSaveAsDocSec),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvOpenDocParent),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvIsDocKnown),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvIsLibPartKnown),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvIsConfigKnown),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvSelectDocument),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvGetFileTypeByExtension),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvSetSysCopyTestFields),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvNewDocument),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvCopyDocument),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvCopyDatasheet),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvNewDocumentVersion),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvNewestVersion),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvGetShortDescription),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvSetShortDescription),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvGetDocIdent),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvSetDocIdent),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvGetFileName),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvSetFileName),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvGetLinkedPartNumber),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvSetLinkedPartFields),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvImportBOM),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvImportStructure),
           NRV_SEAM_ENTRY(TheNrvRecordFuncs(), NrvImportConfigurations),
       }},
      {"NrvDialogSeams", sizeof(NrvDialogSeams),
       {
           NRV_SEAM_ENTRY(TheNrvDialogs(), DropNrvNewForm),
       }},
      {"SessionFunctionSeams", sizeof(SessionFunctionSeams),
       {
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), NewSwDocMgr),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_GetActiveConfigurationName),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_BOM_InfosToNORVANE),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_DocConfigsAllNewToNorvane),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_DocConfigSingleChangeToNORVANE),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_DocConfigsStoredChangesToNORVANE),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_DocConfigStoreSingleChange),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_DocStructureToNorvane),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_GetConfigurationCount),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_GetConfigurationNames),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_GetDrawingChildDocuments),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_GetFirstConfigInfo),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_GetPartDependencies),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_InsertObjectFromFileOverBOM),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_IsStructureElement),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_SelectConfiguration),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_UpDateFeatureNames),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_RefreshGUI),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), RemoveAddedGUI),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnGUICallback),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), BusyForm_OnGUICallback),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), BusyForm_CallFunc),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnSetGUIDisplayStatus),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnGetGUIDisplayStatus),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_PreEvent),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnActiveModelDocChange),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnDocumentLoad),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnFileDropInAssyBegin),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnFileDropInAssy),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnFileNew),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnFileOpen),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnFileSave),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_PostFileSave),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnFileSaveAs),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnConfigurationAdd),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnConfigurationRename),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnConfigurationDelete),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnDerivedConfigurationAdd),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnDerivedConfigurationRename),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnDerivedConfigurationDelete),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnComponentAdd),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnComponentRename),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnComponentDelete),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnAddCustomProperty),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnChangeCustomProperty),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnPromptForFilename),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnReferenceNotFound),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnDocDestroy),
           NRV_SEAM_ENTRY(TheSessionFunctionSeams(), SW_OnAppDestroy),
       }},
      {"DocOperationSeams", sizeof(DocOperationSeams),
       {
           NRV_SEAM_ENTRY(TheDocOperations(), SW_ActivateDoc),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_CloseDoc),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_GetOpenDocumentByName),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_GraphicsRedraw),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_InsertDoc),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_LoadFile3),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_LoadFile4),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_NewDoc),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_NewDoc2),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_NewDrawingDataSheetFromModel),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_NewDrawingFromModel),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_OpenDrawingFromModel),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_OpenDoc),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_QuitDoc),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_RebuildDoc),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_ReloadDrawingTemplate),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_SaveDoc),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_SelectSheetFormat),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_UpdateDocument),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_AutoPublishKVX),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_PrintDocByIniDefs),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_PrintDocument),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_PrintOutKVX),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_PublishKVXNoDialog),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_PublishKVX),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_SaveAsAny),
           NRV_SEAM_ENTRY(TheDocOperations(), SW_StartPublishKVXDialog),
       }},
      {"PropertyAndComponentSeams", sizeof(PropertyAndComponentSeams),
       {
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), ReadCustomInfos),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), ReadSummaryInfos),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_ExportDocInfosToNORVANE),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_ReadCustomInfo),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_UpDateDocInfos),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), WriteCustomInfo),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), WriteCustomInfos),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), WriteSummaryInfos),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_EditSelCompEDMLink),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_EditSelCompEDMRecord),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_NewDrawingFromSelectedComponent),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_OpenDrawingFromSelectedComponent),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_OnEDMRecordChange),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_ReplaceComponent),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_ReplaceComponent2),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_ReplaceSelectedComponent),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_SaveSelectedComponentAsNrvDocSec),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_UpDateCompName),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_UpDateCompNames),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_UpDateSelectedComponent),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), CutInstanceNumber),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), GetComponentsPathNameFromAssembly),
           NRV_SEAM_ENTRY(ThePropertyAndComponentSeams(), SW_UpDateSingleCompName),
       }},
      {"FileRowSeams", sizeof(FileRowSeams),
       {
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_CleanRefsAfterSaveAs),
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_DoAfterSaveAsCleanRefs),
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_PrintSaveAsReport),
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_RectifyReferences),
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_ReplaceReference),
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_ReplaceReference2),
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_SaveAsNrvDocSec),
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_SaveAsToNorvane),
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_SetNotifySaveAsName),
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_UpDateOrigFileField),
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_UpDateReferences),
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_DocMgr_DocConfigsAllNewToNorvane),
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_DocMgr_DocStructureToNorvane),
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_DocMgr_ExportDocInfosToNORVANE),
           NRV_SEAM_ENTRY(TheFileRowSeams(), SW_DocMgr_OpenDoc),
       }},
      {"DocMgrOpenSeams", sizeof(DocMgrOpenSeams),
       {
           NRV_SEAM_ENTRY(TheDocMgrOpenSeams(), SW_DocMgr_UpDateDocInfos),
       }},
  };
}

}  // namespace

std::vector<SeamTable> SeamTables() {
  std::vector<SeamTable> tables = Listed();
  for (SeamTable& table : tables) table.deliberateEmpties = DeliberateEmpties(table.name);
  return tables;
}

}  // namespace nrvsw

#undef NRV_SEAM_ENTRY
