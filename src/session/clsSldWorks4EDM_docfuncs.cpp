// The document-function members of the session object: each hands its call to the one procedure
// of the subsystem that does the work and answers what it answers. They add nothing (no log line,
// no error handling) apart from the argument changes commented at their members; parameters that
// the procedure writes back reach the caller. The save and reference-repair procedures take every
// parameter as a writable reference; what the interface hands in read only reaches them as a copy.
#include "session/DocOperationSeams.h"
#include "session/PropertyAndComponentSeams.h"
#include "session/SessionFunctionSeams.h"
#include "session/clsSldWorks4EDM.h"
#include "session/mdlswFuncCalls_filerows_seams.h"

namespace nrvsw {

using ObjectRef = clsISldWorks4EDM::ObjectRef;
using Variant = clsISldWorks4EDM::Variant;
using Long = clsISldWorks4EDM::Long;

// The evaluated value; the write flags belong to the property's let only.
Variant clsSldWorks4EDM::CustomInfo(const ObjectRef& Model, const std::string& InfoKey,
                                    Long& InfoType, const std::string& Config,
                                    bool /*OnWriteCreateNewInfo*/, bool /*OnWriteCompareType*/,
                                    bool /*OnWriteReplaceType*/) {
  return Seam(ThePropertyAndComponentSeams().SW_ReadCustomInfo, "SW_ReadCustomInfo")(
      Model, InfoKey, InfoType, Config, true);
}

// The value goes third, before the type.
void clsSldWorks4EDM::SetCustomInfo(const ObjectRef& Model, const std::string& InfoKey,
                                    Long& InfoType, const std::string& Config,
                                    bool OnWriteCreateNewInfo, bool OnWriteCompareType,
                                    bool OnWriteReplaceType, const Variant& InfoValue) {
  Seam(ThePropertyAndComponentSeams().WriteCustomInfo, "WriteCustomInfo")(
      Model, InfoKey, InfoValue, InfoType, Config, OnWriteCreateNewInfo, OnWriteCompareType,
      OnWriteReplaceType);
}

// The evaluated values.
Variant clsSldWorks4EDM::CustomInfos(const ObjectRef& Model, const std::string& Config) {
  return Seam(ThePropertyAndComponentSeams().ReadCustomInfos, "ReadCustomInfos")(Model, Config,
                                                                                 true);
}

// Not silent, no log file; the let gives its caller no success flag.
void clsSldWorks4EDM::SetCustomInfos(const ObjectRef& Model, const std::string& Config,
                                     const Variant& Infos) {
  Seam(ThePropertyAndComponentSeams().WriteCustomInfos, "WriteCustomInfos")(Model, Infos, Config,
                                                                            false, 0);
}

Variant clsSldWorks4EDM::SummaryInfos(const ObjectRef& Model) {
  return Seam(ThePropertyAndComponentSeams().ReadSummaryInfos, "ReadSummaryInfos")(Model);
}

// Not silent, no log file; the let gives its caller no success flag.
void clsSldWorks4EDM::SetSummaryInfos(const ObjectRef& Model, const Variant& Infos) {
  Seam(ThePropertyAndComponentSeams().WriteSummaryInfos, "WriteSummaryInfos")(Model, Infos, false,
                                                                              0);
}

bool clsSldWorks4EDM::ExportDocInfosToNORVANE(const ObjectRef& ModelDoc,
                                              const std::string& DocFullName,
                                              const std::string& Config, Long EDM_ImportActionType,
                                              Long EDM_ImportObjectType, Long EDM_ImportTargetType,
                                              const Variant& DefaultImportInfos,
                                              bool DocWasOpenBefore, bool DocWasVisibleBefore,
                                              bool Silent) {
  return Seam(ThePropertyAndComponentSeams().SW_ExportDocInfosToNORVANE,
              "SW_ExportDocInfosToNORVANE")(
      ModelDoc, DocFullName, Config, EDM_ImportActionType, EDM_ImportObjectType,
      EDM_ImportTargetType, DefaultImportInfos, DocWasOpenBefore, DocWasVisibleBefore, Silent);
}

bool clsSldWorks4EDM::UpDateDocInfos(const ObjectRef& ModelDoc, const std::string& DocFullName,
                                     const std::string& Config, const Variant& DocORXKEY,
                                     bool IsInContext, bool DocWasOpenBefore, bool Silent,
                                     bool RebuildDocOnUpDates, std::int16_t LogFileNr,
                                     bool NoLoopConfigs) {
  return Seam(ThePropertyAndComponentSeams().SW_UpDateDocInfos, "SW_UpDateDocInfos")(
      ModelDoc, DocFullName, Config, DocORXKEY, IsInContext, DocWasOpenBefore, Silent,
      RebuildDocOnUpDates, LogFileNr, NoLoopConfigs);
}

bool clsSldWorks4EDM::UpDateSingleComponentsName(
    const ObjectRef& Component, Long DocType, const std::string& NewCompName,
    const std::string& FullFileName, const std::string& RefdConfig, const std::string& ORXKEY,
    const Variant& IsNrvConfig, const Variant& IsLibraryPart, const ObjectRef& TopLevelAssy,
    const std::string& TopLevelAssyRefdConfig) {
  return Seam(ThePropertyAndComponentSeams().SW_UpDateSingleCompName, "SW_UpDateSingleCompName")(
      Component, DocType, NewCompName, FullFileName, RefdConfig, ORXKEY, IsNrvConfig, IsLibraryPart,
      TopLevelAssy, TopLevelAssyRefdConfig);
}

bool clsSldWorks4EDM::UpDateComponentsBySingleName(const ObjectRef& SuperDoc,
                                                   const std::string& UpDateComponent) {
  return Seam(ThePropertyAndComponentSeams().SW_UpDateCompNames, "SW_UpDateCompNames")(
      SuperDoc, UpDateComponent);
}

bool clsSldWorks4EDM::UpDateSelectedComponent(const ObjectRef& SuperDoc,
                                              const std::string& SuperDocName, Long SelType,
                                              bool UpDateCompNames, bool UpDateFileProps,
                                              bool UpDateInAllOpenDocs) {
  return Seam(ThePropertyAndComponentSeams().SW_UpDateSelectedComponent,
              "SW_UpDateSelectedComponent")(SuperDoc, SuperDocName, SelType, UpDateCompNames,
                                            UpDateFileProps, UpDateInAllOpenDocs);
}

bool clsSldWorks4EDM::UpDateCompName(const std::string& CompFileName,
                                     const std::string& SuperDocFileName,
                                     bool UpDateInAllOpenDocs) {
  return Seam(ThePropertyAndComponentSeams().SW_UpDateCompName, "SW_UpDateCompName")(
      CompFileName, SuperDocFileName, UpDateInAllOpenDocs);
}

// An empty component file name renames all components.
bool clsSldWorks4EDM::UpdateComponentNames(const ObjectRef& SuperDoc) {
  return Seam(ThePropertyAndComponentSeams().SW_UpDateCompNames, "SW_UpDateCompNames")(SuperDoc,
                                                                                       "");
}

bool clsSldWorks4EDM::UpDateFeatureNames(const ObjectRef& Part, const Variant& FeatureUpDateInfos) {
  return Seam(TheSessionFunctionSeams().SW_UpDateFeatureNames, "SW_UpDateFeatureNames")(
      Part, FeatureUpDateInfos);
}

bool clsSldWorks4EDM::UpdateDocument(const std::string& FullFileName, Long FileOpenOptions,
                                     Long FileSaveOptions, bool UpdateReferencedFiles,
                                     bool UpdateCustomInfos, bool UpdateConfigInfos,
                                     bool UpdateComponentNames, bool UpdateActiveConfigOnly,
                                     bool UpdateDocCompNameInAllOpenDocs,
                                     bool UpdateOpenWriteableDocsOnly, bool RebuildUpdateDocs,
                                     bool SaveUpdateDocs, bool ForceVisibilityOnUpDate,
                                     const std::string& LogFile) {
  return Seam(TheDocOperations().SW_UpdateDocument, "SW_UpdateDocument")(
      FullFileName, FileOpenOptions, FileSaveOptions, UpdateReferencedFiles, UpdateCustomInfos,
      UpdateConfigInfos, UpdateComponentNames, UpdateActiveConfigOnly,
      UpdateDocCompNameInAllOpenDocs, UpdateOpenWriteableDocsOnly, RebuildUpdateDocs,
      SaveUpdateDocs, ForceVisibilityOnUpDate, LogFile);
}

ObjectRef clsSldWorks4EDM::NewDoc(const std::string& FullFileName, Long DocType,
                                  bool SelectTemplate, Long DocTemplateTypes,
                                  const std::string& DocTemplate, Long DwgTemplateType,
                                  const std::string& CustomDwgTemplate, Long DwgPaperSize,
                                  double DwgPaperWidth, double DwgPaperHeight, bool RapidDraft) {
  return Seam(TheDocOperations().SW_NewDoc, "SW_NewDoc")(
      FullFileName, DocType, SelectTemplate, DocTemplateTypes, DocTemplate, DwgTemplateType,
      CustomDwgTemplate, DwgPaperSize, DwgPaperWidth, DwgPaperHeight, RapidDraft);
}

ObjectRef clsSldWorks4EDM::NewDoc2(const std::string& FullFileName, Long DocType,
                                   bool SelectTemplate, const std::string& DocTemplate,
                                   Long DwgTemplateType, const std::string& CustomDwgTemplate,
                                   Long DwgPaperSize, double DwgPaperWidth, double DwgPaperHeight) {
  return Seam(TheDocOperations().SW_NewDoc2, "SW_NewDoc2")(
      FullFileName, DocType, SelectTemplate, DocTemplate, DwgTemplateType, CustomDwgTemplate,
      DwgPaperSize, DwgPaperWidth, DwgPaperHeight);
}

ObjectRef clsSldWorks4EDM::OpenDoc(const std::string& FullFileName, const std::string& Config,
                                   Long Options, bool Visible, bool Activate,
                                   bool TraverseDependencies, bool ForceUseFolderSearchRules,
                                   bool& WasOpenBefore, bool& WasVisibleBefore, bool GetOnlyOpenDoc,
                                   bool ForceNoUpDates, bool UpDateInfos, bool UpDateComps,
                                   bool SelectConfig, bool GetReadOnlyInfo,
                                   Variant& DocDependencies, Variant& ExtReferences, bool GetNewDoc,
                                   bool RebuildDoc, bool CheckOpenByOtherUser,
                                   bool ForceLocalExecute, bool GraphicsRedraw) {
  return Seam(TheDocOperations().SW_OpenDoc, "SW_OpenDoc")(
      FullFileName, Config, Options, Visible, Activate, TraverseDependencies,
      ForceUseFolderSearchRules, WasOpenBefore, WasVisibleBefore, GetOnlyOpenDoc, ForceNoUpDates,
      UpDateInfos, UpDateComps, SelectConfig, GetReadOnlyInfo, DocDependencies, ExtReferences,
      GetNewDoc, RebuildDoc, CheckOpenByOtherUser, ForceLocalExecute, GraphicsRedraw);
}

bool clsSldWorks4EDM::InsertDoc(const std::string& InsertDocFullName, const std::string& ConfigName,
                                const ObjectRef& DocToInsert, const ObjectRef& TargetDoc,
                                bool NamedView, bool SelectConfig, bool InsertNewDoc,
                                bool UseAlwaysDefaultInsertionPoint) {
  return Seam(TheDocOperations().SW_InsertDoc, "SW_InsertDoc")(
      InsertDocFullName, ConfigName, DocToInsert, TargetDoc, NamedView, SelectConfig, InsertNewDoc,
      UseAlwaysDefaultInsertionPoint);
}

std::string clsSldWorks4EDM::NewDrawingDataSheetFromModel(const ObjectRef& Drawing,
                                                          const std::string& SwDrawingFullName,
                                                          const std::string& SwDrawingTitle,
                                                          bool CopyFamilyDataSheetOnMultiConfigs,
                                                          bool Silent) {
  return Seam(TheDocOperations().SW_NewDrawingDataSheetFromModel,
              "SW_NewDrawingDataSheetFromModel")(Drawing, SwDrawingFullName, SwDrawingTitle,
                                                 CopyFamilyDataSheetOnMultiConfigs, Silent);
}

ObjectRef clsSldWorks4EDM::NewDrawingFromModel(const ObjectRef& Model,
                                               const std::string& ModelFullName,
                                               const std::string& ModelConfig,
                                               const std::string& ModelORXKEY, bool IsLibraryPart,
                                               bool Silent) {
  return Seam(TheDocOperations().SW_NewDrawingFromModel, "SW_NewDrawingFromModel")(
      Model, ModelFullName, ModelConfig, ModelORXKEY, IsLibraryPart, Silent);
}

ObjectRef clsSldWorks4EDM::NewDrawingFromSelectedComponent(const ObjectRef& SuperDoc,
                                                           const std::string& SuperDocName,
                                                           Long SelType, bool Silent) {
  return Seam(ThePropertyAndComponentSeams().SW_NewDrawingFromSelectedComponent,
              "SW_NewDrawingFromSelectedComponent")(SuperDoc, SuperDocName, SelType, Silent);
}

ObjectRef clsSldWorks4EDM::OpenDrawingFromModel(const ObjectRef& Model,
                                                const std::string& ModelFullName,
                                                const std::string& ModelConfig,
                                                const std::string& ModelORXKEY, bool IsLibraryPart,
                                                bool Silent) {
  return Seam(TheDocOperations().SW_OpenDrawingFromModel, "SW_OpenDrawingFromModel")(
      Model, ModelFullName, ModelConfig, ModelORXKEY, IsLibraryPart, Silent);
}

ObjectRef clsSldWorks4EDM::OpenDrawingFromSelectedComponent(const ObjectRef& SuperDoc,
                                                            const std::string& SuperDocName,
                                                            Long SelType, bool Silent) {
  return Seam(ThePropertyAndComponentSeams().SW_OpenDrawingFromSelectedComponent,
              "SW_OpenDrawingFromSelectedComponent")(SuperDoc, SuperDocName, SelType, Silent);
}

bool clsSldWorks4EDM::PrintDocument(
    const ObjectRef& DocumentToPrint, const std::string& PrintDocFullName,
    const std::string& PrinterName, const std::string& PrintToFileName, Long FromPage, Long ToPage,
    Long numCopies, bool collate, Long PageSetupToUse, Long PrintOrientation, bool PrintScaleToFit,
    double PrintScale, Long PaperSource, const Variant& PaperSize, Long PaperLength,
    Long PaperWidth, const std::string& LeftHeader, const std::string& CenterHeader,
    const std::string& RightHeader, const std::string& LeftFooter, const std::string& CenterFooter,
    const std::string& RightFooter, bool SetFullHeader, bool SetFullFooter,
    Long PageSetupSetResolution, const Variant& RangesArray) {
  return Seam(TheDocOperations().SW_PrintDocument, "SW_PrintDocument")(
      DocumentToPrint, PrintDocFullName, PrinterName, PrintToFileName, FromPage, ToPage, numCopies,
      collate, PageSetupToUse, PrintOrientation, PrintScaleToFit, PrintScale, PaperSource,
      PaperSize, PaperLength, PaperWidth, LeftHeader, CenterHeader, RightHeader, LeftFooter,
      CenterFooter, RightFooter, SetFullHeader, SetFullFooter, PageSetupSetResolution, RangesArray);
}

bool clsSldWorks4EDM::PrintDocByIniDefs(const ObjectRef& PrintDoc,
                                        const std::string& PrintDocFullName,
                                        const std::string& IniFileName,
                                        const std::string& PrintToFileName) {
  return Seam(TheDocOperations().SW_PrintDocByIniDefs, "SW_PrintDocByIniDefs")(
      PrintDoc, PrintDocFullName, IniFileName, PrintToFileName);
}

bool clsSldWorks4EDM::LoadFile3(const std::string& fileName, const std::string& ArgString) {
  return Seam(TheDocOperations().SW_LoadFile3, "SW_LoadFile3")(fileName, ArgString);
}

ObjectRef clsSldWorks4EDM::LoadFile4(const std::string& fileName, const std::string& ArgString) {
  return Seam(TheDocOperations().SW_LoadFile4, "SW_LoadFile4")(fileName, ArgString);
}

bool clsSldWorks4EDM::GraphicsRedraw(const ObjectRef& ModelDoc, const std::string& DocFullName,
                                     const std::string& DocORXKEY) {
  return Seam(TheDocOperations().SW_GraphicsRedraw, "SW_GraphicsRedraw")(ModelDoc, DocFullName,
                                                                         DocORXKEY);
}

bool clsSldWorks4EDM::RebuildDoc(const ObjectRef& ModelDoc, const std::string& DocFullName,
                                 const std::string& DocORXKEY) {
  return Seam(TheDocOperations().SW_RebuildDoc, "SW_RebuildDoc")(ModelDoc, DocFullName, DocORXKEY);
}

bool clsSldWorks4EDM::SaveDoc(const ObjectRef& swDoc, Long FileSaveOptions, Long& FileSaveError,
                              Long& FileSaveWarning) {
  return Seam(TheDocOperations().SW_SaveDoc, "SW_SaveDoc")(swDoc, FileSaveOptions, FileSaveError,
                                                           FileSaveWarning);
}

void clsSldWorks4EDM::CloseDoc(const std::string& DocName, const ObjectRef& swDoc) {
  Seam(TheDocOperations().SW_CloseDoc, "SW_CloseDoc")(DocName, swDoc);
}

void clsSldWorks4EDM::QuitDoc(const std::string& DocName, const ObjectRef& swDoc) {
  Seam(TheDocOperations().SW_QuitDoc, "SW_QuitDoc")(DocName, swDoc);
}

bool clsSldWorks4EDM::InsertObjectFromFileOverBOM(const std::string& ObjectFile,
                                                  const ObjectRef& TargetDrawing,
                                                  const std::string& SheetName,
                                                  const std::string& ViewName) {
  return Seam(TheSessionFunctionSeams().SW_InsertObjectFromFileOverBOM,
              "SW_InsertObjectFromFileOverBOM")(ObjectFile, TargetDrawing, SheetName, ViewName);
}

Long clsSldWorks4EDM::GetConfigurationCount(const ObjectRef& Document, bool IgnoreDerivedConfigs,
                                            Variant& ConfigNames, Variant& DerivedConfigs,
                                            Variant& DerivedParentConfigs,
                                            const Variant& ExcludeNameConfigs) {
  return Seam(TheSessionFunctionSeams().SW_GetConfigurationCount, "SW_GetConfigurationCount")(
      Document, IgnoreDerivedConfigs, ConfigNames, DerivedConfigs, DerivedParentConfigs,
      ExcludeNameConfigs);
}

Variant clsSldWorks4EDM::GetConfigurationNames(const ObjectRef& Document, bool IgnoreDerivedConfigs,
                                               Long& ConfigCount, Variant& DerivedConfigs,
                                               Variant& DerivedParentConfigs,
                                               const Variant& ExcludeNameConfigs) {
  return Seam(TheSessionFunctionSeams().SW_GetConfigurationNames, "SW_GetConfigurationNames")(
      Document, IgnoreDerivedConfigs, ConfigCount, DerivedConfigs, DerivedParentConfigs,
      ExcludeNameConfigs);
}

// The procedure works on a copy of the name: its change does not reach the caller.
bool clsSldWorks4EDM::SetNotifySaveAsName(const std::string& NotifyFileName,
                                          const ObjectRef& Document, Long DocType) {
  ObjectRef document = Document;
  Long docType = DocType;
  return Seam(TheFileRowSeams().SW_SetNotifySaveAsName, "SW_SetNotifySaveAsName")(
      NotifyFileName, document, docType);
}

bool clsSldWorks4EDM::SaveAsToNorvane(const ObjectRef& StartDocument,
                                      const std::string& StartDocName, Long SelType,
                                      bool CopyKnownDocs, bool SaveAsAnyDocs, bool CheckKnownOnly,
                                      bool SuppressAllOKMsg, bool ReplaceRefsToSavedAsDocs,
                                      bool HandleExtRefdFiles, const Variant& TraverseDown,
                                      Long TraverseStopLevel) {
  ObjectRef startDocument = StartDocument;
  std::string startDocName = StartDocName;
  Long selType = SelType;
  Long traverseStopLevel = TraverseStopLevel;
  return SW_SaveAsToNorvane(startDocument, startDocName, selType, CopyKnownDocs, SaveAsAnyDocs,
                            CheckKnownOnly, SuppressAllOKMsg, ReplaceRefsToSavedAsDocs,
                            HandleExtRefdFiles, TraverseDown, traverseStopLevel);
}

void clsSldWorks4EDM::CleanRefsAfterSaveAs(bool SaveAsCopy, bool AppendData) {
  bool saveAsCopy = SaveAsCopy;
  bool appendData = AppendData;
  Seam(TheFileRowSeams().SW_CleanRefsAfterSaveAs, "SW_CleanRefsAfterSaveAs")(saveAsCopy,
                                                                             appendData);
}

bool clsSldWorks4EDM::DoAfterSaveAsCleanRefs(const ObjectRef& SaveAsStartDoc,
                                             const std::string& SaveAsStartDocName,
                                             const ObjectRef& ActiveConfiguration,
                                             bool StartDocWasOpen, bool DocIsLibraryPart,
                                             bool DoTraverseDown, bool DoSaveAsCopy,
                                             bool UpdateComponentNames, bool UpDateFeatureNames) {
  ObjectRef saveAsStartDoc = SaveAsStartDoc;
  std::string saveAsStartDocName = SaveAsStartDocName;
  ObjectRef activeConfiguration = ActiveConfiguration;
  bool startDocWasOpen = StartDocWasOpen;
  bool docIsLibraryPart = DocIsLibraryPart;
  bool doTraverseDown = DoTraverseDown;
  bool doSaveAsCopy = DoSaveAsCopy;
  bool updateComponentNames = UpdateComponentNames;
  bool upDateFeatureNames = UpDateFeatureNames;
  return Seam(TheFileRowSeams().SW_DoAfterSaveAsCleanRefs, "SW_DoAfterSaveAsCleanRefs")(
      saveAsStartDoc, saveAsStartDocName, activeConfiguration, startDocWasOpen, docIsLibraryPart,
      doTraverseDown, doSaveAsCopy, updateComponentNames, upDateFeatureNames);
}

void clsSldWorks4EDM::PrintSaveAsReport(bool SaveAsCopy, bool AppendData) {
  bool saveAsCopy = SaveAsCopy;
  bool appendData = AppendData;
  Seam(TheFileRowSeams().SW_PrintSaveAsReport, "SW_PrintSaveAsReport")(saveAsCopy, appendData);
}

bool clsSldWorks4EDM::SaveAsAny(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                                const std::string& SaveAsFileName, Long SaveAsVersion,
                                Long SaveAsOptions, const std::string& SheetName) {
  return Seam(TheDocOperations().SW_SaveAsAny, "SW_SaveAsAny")(
      DocToSaveAs, DocToSaveAsName, SaveAsFileName, SaveAsVersion, SaveAsOptions, SheetName);
}

bool clsSldWorks4EDM::PublishKVX(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                                 Long FileOpenOptions, const std::string& Config,
                                 const std::string& SaveAsFullFileName, Long StartDialogDelay,
                                 Long FillDialogDelay, Long CloseKVXDelay, bool WasOpenBefore) {
  return Seam(TheDocOperations().SW_PublishKVX, "SW_PublishKVX")(
      DocToSaveAs, DocToSaveAsName, FileOpenOptions, Config, SaveAsFullFileName, StartDialogDelay,
      FillDialogDelay, CloseKVXDelay, WasOpenBefore);
}

bool clsSldWorks4EDM::StartPublishKVXDialog(const ObjectRef& DocToClose,
                                            const std::string& DocToCloseName,
                                            Long DocToCloseOpenOptions,
                                            const std::string& DocToCloseConfig,
                                            Long DialogStartDelay, Long KVXCloseRetard,
                                            bool MustCloseDoc) {
  return Seam(TheDocOperations().SW_StartPublishKVXDialog, "SW_StartPublishKVXDialog")(
      DocToClose, DocToCloseName, DocToCloseOpenOptions, DocToCloseConfig, DialogStartDelay,
      KVXCloseRetard, MustCloseDoc);
}

bool clsSldWorks4EDM::PublishKVXNoDialog(const ObjectRef& DocToSaveAs,
                                         const std::string& DocToSaveAsName, Long FileOpenOptions,
                                         const std::string& Config,
                                         const std::string& SaveAsFullFileName) {
  return Seam(TheDocOperations().SW_PublishKVXNoDialog, "SW_PublishKVXNoDialog")(
      DocToSaveAs, DocToSaveAsName, FileOpenOptions, Config, SaveAsFullFileName);
}

bool clsSldWorks4EDM::PrintOutKVX(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                                  Long FileOpenOptions, const std::string& Config,
                                  const std::string& SaveAsFullFileName) {
  return Seam(TheDocOperations().SW_PrintOutKVX, "SW_PrintOutKVX")(
      DocToSaveAs, DocToSaveAsName, FileOpenOptions, Config, SaveAsFullFileName);
}

void clsSldWorks4EDM::SaveAsNrvDocSec(const ObjectRef& MainDoc, const std::string& MainDocFullName,
                                      const std::string& MainDocConfig,
                                      const std::string& MainDocORXKEY, bool IsLibraryPart,
                                      bool CreateDataSheet) {
  ObjectRef mainDoc = MainDoc;
  std::string mainDocFullName = MainDocFullName;
  std::string mainDocConfig = MainDocConfig;
  std::string mainDocORXKEY = MainDocORXKEY;
  bool isLibraryPart = IsLibraryPart;
  bool createDataSheet = CreateDataSheet;
  Seam(TheFileRowSeams().SW_SaveAsNrvDocSec, "SW_SaveAsNrvDocSec")(
      mainDoc, mainDocFullName, mainDocConfig, mainDocORXKEY, isLibraryPart, createDataSheet);
}

// The procedure answers nothing, so the member answers nothing.
ObjectRef clsSldWorks4EDM::SaveSelectedComponentAsNrvDocSec(const ObjectRef& SuperDoc,
                                                            const std::string& SuperDocName,
                                                            Long SelType, bool Silent,
                                                            bool CreateDataSheet) {
  Seam(ThePropertyAndComponentSeams().SW_SaveSelectedComponentAsNrvDocSec,
       "SW_SaveSelectedComponentAsNrvDocSec")(SuperDoc, SuperDocName, SelType, Silent,
                                              CreateDataSheet);
  return nullptr;
}

bool clsSldWorks4EDM::IsStructureElement(const ObjectRef& Child, Long SuppressionCheckMask,
                                         Long VisibilityCheckMask) {
  return Seam(TheSessionFunctionSeams().SW_IsStructureElement, "SW_IsStructureElement")(
      Child, SuppressionCheckMask, VisibilityCheckMask);
}

bool clsSldWorks4EDM::DocStructureToNorvane(const ObjectRef& StartDocument,
                                            const std::string& StartDocName, bool TraverseDown) {
  return Seam(TheSessionFunctionSeams().SW_DocStructureToNorvane, "SW_DocStructureToNorvane")(
      StartDocument, StartDocName, TraverseDown);
}

bool clsSldWorks4EDM::BOMtoNORVANE(const ObjectRef& BOMDrawing) {
  return Seam(TheSessionFunctionSeams().SW_BOM_InfosToNORVANE, "SW_BOM_InfosToNORVANE")(BOMDrawing);
}

bool clsSldWorks4EDM::DocConfigsAllNewToNorvane(const ObjectRef& Document,
                                                const std::string& SaveAsSetFullFileName) {
  return Seam(TheSessionFunctionSeams().SW_DocConfigsAllNewToNorvane,
              "SW_DocConfigsAllNewToNorvane")(Document, SaveAsSetFullFileName);
}

bool clsSldWorks4EDM::DocConfigsStoredChangesToNORVANE(const ObjectRef& Document) {
  return Seam(TheSessionFunctionSeams().SW_DocConfigsStoredChangesToNORVANE,
              "SW_DocConfigsStoredChangesToNORVANE")(Document);
}

std::string clsSldWorks4EDM::DocConfigSingleChangeToNORVANE(const std::string& OldConfigName,
                                                            const std::string& NewConfigName,
                                                            const std::string& ParentConfigName,
                                                            const ObjectRef& Document,
                                                            const std::string& DocORXKEY) {
  return Seam(TheSessionFunctionSeams().SW_DocConfigSingleChangeToNORVANE,
              "SW_DocConfigSingleChangeToNORVANE")(OldConfigName, NewConfigName, ParentConfigName,
                                                   Document, DocORXKEY);
}

bool clsSldWorks4EDM::DocConfigStoreSingleChange(const std::string& OldConfigName,
                                                 const std::string& NewConfigName,
                                                 const std::string& ParentConfigName,
                                                 const ObjectRef& Document) {
  return Seam(TheSessionFunctionSeams().SW_DocConfigStoreSingleChange,
              "SW_DocConfigStoreSingleChange")(OldConfigName, NewConfigName, ParentConfigName,
                                               Document);
}

Variant clsSldWorks4EDM::GetFirstConfigInfo(const ObjectRef& Document,
                                            const std::string& SecondConfigName,
                                            Variant& ConfigNames) {
  return Seam(TheSessionFunctionSeams().SW_GetFirstConfigInfo, "SW_GetFirstConfigInfo")(
      Document, SecondConfigName, ConfigNames);
}

Variant clsSldWorks4EDM::SelectConfiguration(const Variant& Document,
                                             bool EmptyStringOnSingleConfig,
                                             bool EmptyStringOnActiveConfigSelect, bool NoDialog) {
  return Seam(TheSessionFunctionSeams().SW_SelectConfiguration, "SW_SelectConfiguration")(
      Document, EmptyStringOnSingleConfig, EmptyStringOnActiveConfigSelect, NoDialog);
}

bool clsSldWorks4EDM::SelectSheetFormat(std::string& DwgTemplateFile, Long& DwgTemplateType,
                                        Long& DwgPaperSize, double& DwgPaperWidth,
                                        double& DwgPaperHeight) {
  return Seam(TheDocOperations().SW_SelectSheetFormat, "SW_SelectSheetFormat")(
      DwgTemplateFile, DwgTemplateType, DwgPaperSize, DwgPaperWidth, DwgPaperHeight);
}

Variant clsSldWorks4EDM::GetPartDependencies(const ObjectRef& PartDocument) {
  return Seam(TheSessionFunctionSeams().SW_GetPartDependencies,
              "SW_GetPartDependencies")(PartDocument);
}

Variant clsSldWorks4EDM::GetDrawingChildDocuments(const ObjectRef& DrawingDoc) {
  return Seam(TheSessionFunctionSeams().SW_GetDrawingChildDocuments,
              "SW_GetDrawingChildDocuments")(DrawingDoc);
}

void clsSldWorks4EDM::EditSelCompEDMLink(const ObjectRef& EditLinkDoc,
                                         const std::string& EditLinkDocName, Long SelType) {
  Seam(ThePropertyAndComponentSeams().SW_EditSelCompEDMLink, "SW_EditSelCompEDMLink")(
      EditLinkDoc, EditLinkDocName, SelType);
}

void clsSldWorks4EDM::EditSelCompEDMRecord(const ObjectRef& EditRecordDoc,
                                           const std::string& EditRecordDocName, Long SelType) {
  Seam(ThePropertyAndComponentSeams().SW_EditSelCompEDMRecord, "SW_EditSelCompEDMRecord")(
      EditRecordDoc, EditRecordDocName, SelType);
}

void clsSldWorks4EDM::OnEDMRecordChange(const std::string& ChangeFileName,
                                        const std::string& SuperDocFileName,
                                        const std::string& ContextORXKEY, Long WaitDelay) {
  Seam(ThePropertyAndComponentSeams().SW_OnEDMRecordChange, "SW_OnEDMRecordChange")(
      ChangeFileName, SuperDocFileName, ContextORXKEY, WaitDelay);
}

void clsSldWorks4EDM::ReplaceSelectedComponent(const ObjectRef& SuperDoc,
                                               const std::string& SuperDocName, bool ConfigSelect,
                                               bool ReplaceByNewestVersion, bool ReplaceByCopy,
                                               bool NewVersion, const Variant& ReplaceAllInstances,
                                               const Variant& ReAttachMates,
                                               Long SelectFileTemplateTypes) {
  Seam(ThePropertyAndComponentSeams().SW_ReplaceSelectedComponent, "SW_ReplaceSelectedComponent")(
      SuperDoc, SuperDocName, ConfigSelect, ReplaceByNewestVersion, ReplaceByCopy, NewVersion,
      ReplaceAllInstances, ReAttachMates, SelectFileTemplateTypes);
}

void clsSldWorks4EDM::ReplaceComponent(const ObjectRef& SuperDoc, const ObjectRef& Component,
                                       const std::string& NewCompFileName,
                                       const std::string& NewCompConfigName, bool ConfigSelect,
                                       const std::string& ContextORXKEY) {
  Seam(ThePropertyAndComponentSeams().SW_ReplaceComponent, "SW_ReplaceComponent")(
      SuperDoc, Component, NewCompFileName, NewCompConfigName, ConfigSelect, ContextORXKEY);
}

bool clsSldWorks4EDM::ReplaceComponent2(const ObjectRef& SuperDoc,
                                        const std::string& NewCompFileName,
                                        const std::string& NewCompConfigName,
                                        bool ReplaceAllInstances, bool ReAttachMates,
                                        const std::string& ContextORXKEY) {
  return Seam(ThePropertyAndComponentSeams().SW_ReplaceComponent2, "SW_ReplaceComponent2")(
      SuperDoc, NewCompFileName, NewCompConfigName, ReplaceAllInstances, ReAttachMates,
      ContextORXKEY);
}

bool clsSldWorks4EDM::ReplaceReference(const std::string& FullFileName,
                                       const std::string& OldReference,
                                       const std::string& NewReference) {
  std::string fullFileName = FullFileName;
  std::string oldReference = OldReference;
  std::string newReference = NewReference;
  return Seam(TheFileRowSeams().SW_ReplaceReference, "SW_ReplaceReference")(
      fullFileName, oldReference, newReference);
}

bool clsSldWorks4EDM::ReplaceReference2(const std::string& FullFileName,
                                        const std::string& OldReference,
                                        const std::string& NewReference, bool CheckReplaceSuccess) {
  std::string fullFileName = FullFileName;
  std::string oldReference = OldReference;
  std::string newReference = NewReference;
  bool checkReplaceSuccess = CheckReplaceSuccess;
  return Seam(TheFileRowSeams().SW_ReplaceReference2, "SW_ReplaceReference2")(
      fullFileName, oldReference, newReference, checkReplaceSuccess);
}

bool clsSldWorks4EDM::UpDateReferences(const std::string& FullFileName,
                                       const std::string& ReferenceSearchPath,
                                       bool CheckReplaceSuccess) {
  std::string fullFileName = FullFileName;
  std::string referenceSearchPath = ReferenceSearchPath;
  bool checkReplaceSuccess = CheckReplaceSuccess;
  return Seam(TheFileRowSeams().SW_UpDateReferences, "SW_UpDateReferences")(
      fullFileName, referenceSearchPath, checkReplaceSuccess);
}

bool clsSldWorks4EDM::RectifyReferences(const std::string& RectifyDocName, bool TraverseDown) {
  std::string rectifyDocName = RectifyDocName;
  bool traverseDown = TraverseDown;
  return Seam(TheFileRowSeams().SW_RectifyReferences, "SW_RectifyReferences")(rectifyDocName,
                                                                              traverseDown);
}

}  // namespace nrvsw
