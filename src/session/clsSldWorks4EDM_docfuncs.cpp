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
#include "session/DocOperationProcs.h"
#include "session/PropertyAndComponentProcs.h"
#include "session/SessionFunctionProcs.h"

namespace nrvsw {

using ObjectRef = clsISldWorks4EDM::ObjectRef;
using Variant = clsISldWorks4EDM::Variant;
using Long = clsISldWorks4EDM::Long;

// The evaluated value; the write flags belong to the property's let only.
Variant clsSldWorks4EDM::CustomInfo(const ObjectRef& Model, const std::string& InfoKey,
                                    Long& InfoType, const std::string& Config,
                                    bool /*OnWriteCreateNewInfo*/, bool /*OnWriteCompareType*/,
                                    bool /*OnWriteReplaceType*/) {
  // InfoType is handed on as the caller's own variable, so a type that the procedure writes
  // arrives there together with the returned value. The three write flags end here, and a caller
  // gains nothing by setting them on a read.
  return Seam(ThePropertyAndComponentSeams().SW_ReadCustomInfo, "SW_ReadCustomInfo")(
      Model, InfoKey, InfoType, Config, true);
}

// The value goes third, before the type.
void clsSldWorks4EDM::SetCustomInfo(const ObjectRef& Model, const std::string& InfoKey,
                                    Long& InfoType, const std::string& Config,
                                    bool OnWriteCreateNewInfo, bool OnWriteCompareType,
                                    bool OnWriteReplaceType, const Variant& InfoValue) {
  // All three flags are used here, unlike in the reader. They are neighbouring bools, so their
  // order has to be kept by hand: create, compare, replace.
  Seam(ThePropertyAndComponentSeams().WriteCustomInfo, "WriteCustomInfo")(
      Model, InfoKey, InfoValue, InfoType, Config, OnWriteCreateNewInfo, OnWriteCompareType,
      OnWriteReplaceType);
}

// The evaluated values.
Variant clsSldWorks4EDM::CustomInfos(const ObjectRef& Model, const std::string& Config) {
  // The result covers the configuration named in Config; the interface's empty default is passed
  // on unchanged and its meaning is left to the procedure.
  return Seam(ThePropertyAndComponentSeams().ReadCustomInfos, "ReadCustomInfos")(Model, Config,
                                                                                 true);
}

// Not silent, no log file; the let gives its caller no success flag.
void clsSldWorks4EDM::SetCustomInfos(const ObjectRef& Model, const std::string& Config,
                                     const Variant& Infos) {
  // Config and Infos change places: the property takes the configuration before the value, the
  // procedure wants the infos first. The closing false and 0 are the silent flag and the log file
  // number.
  Seam(ThePropertyAndComponentSeams().WriteCustomInfos, "WriteCustomInfos")(Model, Infos, Config,
                                                                            false, 0);
}

// Reading is a direct call to a linked procedure, while SetSummaryInfos goes through a slot. With
// the slots still empty, reading gets through to its procedure and writing raises error 438.
Variant clsSldWorks4EDM::SummaryInfos(const ObjectRef& Model) { return ReadSummaryInfos(Model); }

// Not silent, no log file; the let gives its caller no success flag.
void clsSldWorks4EDM::SetSummaryInfos(const ObjectRef& Model, const Variant& Infos) {
  // Has no configuration argument, in contrast to SetCustomInfos, so the infos are followed
  // directly by the silent flag and the log file number.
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
  // Copies the reference, not the document. The procedure can point its variable to another
  // document without moving the caller's reference, but what it does to the document itself is
  // seen by everybody who holds it.
  ObjectRef modelDoc = ModelDoc;
  std::string docFullName = DocFullName;
  // DefaultImportInfos goes on exactly as given, so an omitted argument arrives with its missing
  // marker and can still be told from an empty one.
  return SW_ExportDocInfosToNORVANE(modelDoc, docFullName, Config, EDM_ImportActionType,
                                    EDM_ImportObjectType, EDM_ImportTargetType, DefaultImportInfos,
                                    DocWasOpenBefore, DocWasVisibleBefore, Silent);
}

bool clsSldWorks4EDM::UpDateDocInfos(const ObjectRef& ModelDoc, const std::string& DocFullName,
                                     const std::string& Config, const Variant& DocORXKEY,
                                     bool IsInContext, bool DocWasOpenBefore, bool Silent,
                                     bool RebuildDocOnUpDates, std::int16_t LogFileNr,
                                     bool NoLoopConfigs) {
  // These locals let the procedure fill in or replace the document and its name for its own use.
  // Neither change is handed back, so a caller that passed no document still has none afterwards.
  ObjectRef modelDoc = ModelDoc;
  std::string docFullName = DocFullName;
  // DocORXKEY stays a Variant on the way through. Converting it to text here would make an omitted
  // key look like an empty one.
  return Seam(ThePropertyAndComponentSeams().SW_UpDateDocInfos, "SW_UpDateDocInfos")(
      modelDoc, docFullName, Config, DocORXKEY, IsInContext, DocWasOpenBefore, Silent,
      RebuildDocOnUpDates, LogFileNr, NoLoopConfigs);
}

bool clsSldWorks4EDM::UpDateSingleComponentsName(
    const ObjectRef& Component, Long DocType, const std::string& NewCompName,
    const std::string& FullFileName, const std::string& RefdConfig, const std::string& ORXKEY,
    const Variant& IsNrvConfig, const Variant& IsLibraryPart, const ObjectRef& TopLevelAssy,
    const std::string& TopLevelAssyRefdConfig) {
  // The new name is the one argument that needs a writable copy. If the procedure adjusts it, the
  // caller learns nothing of the final name and has to read it from the component.
  std::string newCompName = NewCompName;
  // The interface member and its procedure have different names: UpDateSingleComponentsName here,
  // SW_UpDateSingleCompName there. An error for an empty slot names the procedure, so search for
  // that text and not for the member.
  return Seam(ThePropertyAndComponentSeams().SW_UpDateSingleCompName, "SW_UpDateSingleCompName")(
      Component, DocType, newCompName, FullFileName, RefdConfig, ORXKEY, IsNrvConfig, IsLibraryPart,
      TopLevelAssy, TopLevelAssyRefdConfig);
}

bool clsSldWorks4EDM::UpDateComponentsBySingleName(const ObjectRef& SuperDoc,
                                                   const std::string& UpDateComponent) {
  ObjectRef superDoc = SuperDoc;
  // One of two members that use this slot. This one passes the caller's component file name;
  // UpdateComponentNames passes an empty one. A change to the procedure touches both.
  return Seam(ThePropertyAndComponentSeams().SW_UpDateCompNames, "SW_UpDateCompNames")(
      superDoc, UpDateComponent);
}

bool clsSldWorks4EDM::UpDateSelectedComponent(const ObjectRef& SuperDoc,
                                              const std::string& SuperDocName, Long SelType,
                                              bool UpDateCompNames, bool UpDateFileProps,
                                              bool UpDateInAllOpenDocs) {
  // Just the name is copied; the document reference goes on as the caller's read-only one, so the
  // procedure cannot redirect it.
  std::string superDocName = SuperDocName;
  return SW_UpDateSelectedComponent(SuperDoc, superDocName, SelType, UpDateCompNames,
                                    UpDateFileProps, UpDateInAllOpenDocs);
}

bool clsSldWorks4EDM::UpDateCompName(const std::string& CompFileName,
                                     const std::string& SuperDocFileName,
                                     bool UpDateInAllOpenDocs) {
  // Uses the slot SW_UpDateCompName, one letter short of the SW_UpDateCompNames used by its
  // neighbours. The two take different arguments: file names here, a document reference and a file
  // name there.
  return Seam(ThePropertyAndComponentSeams().SW_UpDateCompName, "SW_UpDateCompName")(
      CompFileName, SuperDocFileName, UpDateInAllOpenDocs);
}

// An empty component file name renames all components.
bool clsSldWorks4EDM::UpdateComponentNames(const ObjectRef& SuperDoc) {
  // The slot takes the document as a writable reference, which the read-only parameter cannot be
  // bound to, so a local stands in for it.
  ObjectRef superDoc = SuperDoc;
  return Seam(ThePropertyAndComponentSeams().SW_UpDateCompNames, "SW_UpDateCompNames")(superDoc,
                                                                                       "");
}

bool clsSldWorks4EDM::UpDateFeatureNames(const ObjectRef& Part, const Variant& FeatureUpDateInfos) {
  // The list of updates stays an unopened Variant here. A malformed one is not noticed in this
  // member but in the procedure.
  return SW_UpDateFeatureNames(Part, FeatureUpDateInfos);
}

bool clsSldWorks4EDM::UpdateDocument(const std::string& FullFileName, Long FileOpenOptions,
                                     Long FileSaveOptions, bool UpdateReferencedFiles,
                                     bool UpdateCustomInfos, bool UpdateConfigInfos,
                                     bool UpdateComponentNames, bool UpdateActiveConfigOnly,
                                     bool UpdateDocCompNameInAllOpenDocs,
                                     bool UpdateOpenWriteableDocsOnly, bool RebuildUpdateDocs,
                                     bool SaveUpdateDocs, bool ForceVisibilityOnUpDate,
                                     const std::string& LogFile) {
  // Ten bools stand in a row between FileSaveOptions and LogFile, and an exchanged pair would
  // compile without a word. Inside this body UpdateComponentNames is the parameter, which hides
  // the member function of that name. LogFile is a file name, unlike the file number that
  // UpDateDocInfos takes.
  return SW_UpdateDocument(FullFileName, FileOpenOptions, FileSaveOptions, UpdateReferencedFiles,
                           UpdateCustomInfos, UpdateConfigInfos, UpdateComponentNames,
                           UpdateActiveConfigOnly, UpdateDocCompNameInAllOpenDocs,
                           UpdateOpenWriteableDocsOnly, RebuildUpdateDocs, SaveUpdateDocs,
                           ForceVisibilityOnUpDate, LogFile);
}

ObjectRef clsSldWorks4EDM::NewDoc(const std::string& FullFileName, Long DocType,
                                  bool SelectTemplate, Long DocTemplateTypes,
                                  const std::string& DocTemplate, Long DwgTemplateType,
                                  const std::string& CustomDwgTemplate, Long DwgPaperSize,
                                  double DwgPaperWidth, double DwgPaperHeight, bool RapidDraft) {
  // The file name and both template texts are copied because the procedure may write to them. A
  // name that it completes is not handed back; the caller has the returned document to ask.
  std::string fullFileName = FullFileName;
  std::string docTemplate = DocTemplate;
  std::string customDwgTemplate = CustomDwgTemplate;
  // The fourth argument is the template type number, which NewDoc2 does not have, and RapidDraft
  // closes the list. The numbers need no extra locals, since they arrive by value and belong to
  // this call already.
  return SW_NewDoc(fullFileName, DocType, SelectTemplate, DocTemplateTypes, docTemplate,
                   DwgTemplateType, customDwgTemplate, DwgPaperSize, DwgPaperWidth, DwgPaperHeight,
                   RapidDraft);
}

ObjectRef clsSldWorks4EDM::NewDoc2(const std::string& FullFileName, Long DocType,
                                   bool SelectTemplate, const std::string& DocTemplate,
                                   Long DwgTemplateType, const std::string& CustomDwgTemplate,
                                   Long DwgPaperSize, double DwgPaperWidth, double DwgPaperHeight) {
  // Makes the same three copies as NewDoc, for the same parameters.
  std::string fullFileName = FullFileName;
  std::string docTemplate = DocTemplate;
  std::string customDwgTemplate = CustomDwgTemplate;
  // Goes through a slot where NewDoc calls its procedure directly. Until the slot is filled this
  // member raises error 438, while NewDoc does not depend on that slot.
  return Seam(TheDocOperations().SW_NewDoc2, "SW_NewDoc2")(
      fullFileName, DocType, SelectTemplate, docTemplate, DwgTemplateType, customDwgTemplate,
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
  // The file name and the configuration are copied, so a path that the procedure resolves or a
  // configuration that it selects stays unknown to the caller through these parameters. The
  // returned document is the place to look.
  std::string fullFileName = FullFileName;
  std::string config = Config;
  // WasOpenBefore, WasVisibleBefore, DocDependencies and ExtReferences are the caller's own
  // variables and are passed without copies, because they carry answers. RebuildDoc and
  // GraphicsRedraw are the bool parameters here; they hide the member functions of the same names,
  // so calling those from this body would need this->.
  return Seam(TheDocOperations().SW_OpenDoc, "SW_OpenDoc")(
      fullFileName, config, Options, Visible, Activate, TraverseDependencies,
      ForceUseFolderSearchRules, WasOpenBefore, WasVisibleBefore, GetOnlyOpenDoc, ForceNoUpDates,
      UpDateInfos, UpDateComps, SelectConfig, GetReadOnlyInfo, DocDependencies, ExtReferences,
      GetNewDoc, RebuildDoc, CheckOpenByOtherUser, ForceLocalExecute, GraphicsRedraw);
}

bool clsSldWorks4EDM::InsertDoc(const std::string& InsertDocFullName, const std::string& ConfigName,
                                const ObjectRef& DocToInsert, const ObjectRef& TargetDoc,
                                bool NamedView, bool SelectConfig, bool InsertNewDoc,
                                bool UseAlwaysDefaultInsertionPoint) {
  // With SelectConfig the procedure may settle on another configuration than the one passed in. It
  // writes to this copy, and the bool result does not tell the caller which one it was.
  std::string insertDocFullName = InsertDocFullName;
  std::string configName = ConfigName;
  // DocToInsert and TargetDoc may both be null, which is their default. They are passed on without
  // a check, so it is up to the procedure to find the documents in that case.
  return Seam(TheDocOperations().SW_InsertDoc, "SW_InsertDoc")(
      insertDocFullName, configName, DocToInsert, TargetDoc, NamedView, SelectConfig, InsertNewDoc,
      UseAlwaysDefaultInsertionPoint);
}

std::string clsSldWorks4EDM::NewDrawingDataSheetFromModel(const ObjectRef& Drawing,
                                                          const std::string& SwDrawingFullName,
                                                          const std::string& SwDrawingTitle,
                                                          bool CopyFamilyDataSheetOnMultiConfigs,
                                                          bool Silent) {
  // Both drawing texts are copied, the full name and the title, so the caller keeps the values it
  // passed. What comes back is the returned text alone.
  std::string swDrawingFullName = SwDrawingFullName;
  std::string swDrawingTitle = SwDrawingTitle;
  return SW_NewDrawingDataSheetFromModel(Drawing, swDrawingFullName, swDrawingTitle,
                                         CopyFamilyDataSheetOnMultiConfigs, Silent);
}

ObjectRef clsSldWorks4EDM::NewDrawingFromModel(const ObjectRef& Model,
                                               const std::string& ModelFullName,
                                               const std::string& ModelConfig,
                                               const std::string& ModelORXKEY, bool IsLibraryPart,
                                               bool Silent) {
  // The model's name and configuration get writable copies, while the key is passed read only. The
  // same split is found in OpenDrawingFromModel, so the two can be changed side by side.
  std::string modelFullName = ModelFullName;
  std::string modelConfig = ModelConfig;
  return SW_NewDrawingFromModel(Model, modelFullName, modelConfig, ModelORXKEY, IsLibraryPart,
                                Silent);
}

ObjectRef clsSldWorks4EDM::NewDrawingFromSelectedComponent(const ObjectRef& SuperDoc,
                                                           const std::string& SuperDocName,
                                                           Long SelType, bool Silent) {
  // Nothing is copied here: this procedure takes the document and its name as read-only values,
  // unlike NewDrawingFromModel, which wants a writable name.
  return SW_NewDrawingFromSelectedComponent(SuperDoc, SuperDocName, SelType, Silent);
}

ObjectRef clsSldWorks4EDM::OpenDrawingFromModel(const ObjectRef& Model,
                                                const std::string& ModelFullName,
                                                const std::string& ModelConfig,
                                                const std::string& ModelORXKEY, bool IsLibraryPart,
                                                bool Silent) {
  // The caller's name and configuration remain as they were even if the procedure fills in empty
  // ones from the model.
  std::string modelFullName = ModelFullName;
  std::string modelConfig = ModelConfig;
  return SW_OpenDrawingFromModel(Model, modelFullName, modelConfig, ModelORXKEY, IsLibraryPart,
                                 Silent);
}

ObjectRef clsSldWorks4EDM::OpenDrawingFromSelectedComponent(const ObjectRef& SuperDoc,
                                                            const std::string& SuperDocName,
                                                            Long SelType, bool Silent) {
  // Takes the same four arguments in the same order as NewDrawingFromSelectedComponent. Only the
  // procedure's name sets the two apart, so check it when copying one from the other.
  return SW_OpenDrawingFromSelectedComponent(SuperDoc, SuperDocName, SelType, Silent);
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
  // Twelve of the 26 parameters get a local: the document, the name, printer and output file
  // texts, the paper size, the six header and footer texts and the ranges. The numbers and bools
  // arrive by value and need none.
  ObjectRef documentToPrint = DocumentToPrint;
  std::string printDocFullName = PrintDocFullName;
  std::string printerName = PrinterName;
  std::string printToFileName = PrintToFileName;
  // Copying the Variant keeps its state, so an omitted paper size reaches the procedure still
  // marked as missing. Converting it to a number here would turn not stated into a size.
  Variant paperSize = PaperSize;
  // The header and footer texts are copied one by one because the procedure takes each as
  // writable. If it replaces parts of a text for one print, the caller can use its original text
  // again for the next document.
  std::string leftHeader = LeftHeader;
  std::string centerHeader = CenterHeader;
  std::string rightHeader = RightHeader;
  std::string leftFooter = LeftFooter;
  std::string centerFooter = CenterFooter;
  std::string rightFooter = RightFooter;
  // Kept as a Variant for the same reason as the paper size: missing means that the caller gave no
  // ranges, which an empty array would not say.
  Variant rangesArray = RangesArray;
  // The six texts go left, center, right, first for the header and then for the footer. All are
  // strings, so a wrong order shows on paper and not in the compiler.
  return SW_PrintDocument(
      documentToPrint, printDocFullName, printerName, printToFileName, FromPage, ToPage, numCopies,
      collate, PageSetupToUse, PrintOrientation, PrintScaleToFit, PrintScale, PaperSource,
      paperSize, PaperLength, PaperWidth, leftHeader, centerHeader, rightHeader, leftFooter,
      centerFooter, rightFooter, SetFullHeader, SetFullFooter, PageSetupSetResolution, rangesArray);
}

bool clsSldWorks4EDM::PrintDocByIniDefs(const ObjectRef& PrintDoc,
                                        const std::string& PrintDocFullName,
                                        const std::string& IniFileName,
                                        const std::string& PrintToFileName) {
  // Of the three texts just the document name is writable for the procedure; the ini file and the
  // output file are passed as read-only references.
  std::string printDocFullName = PrintDocFullName;
  return SW_PrintDocByIniDefs(PrintDoc, printDocFullName, IniFileName, PrintToFileName);
}

bool clsSldWorks4EDM::LoadFile3(const std::string& fileName, const std::string& ArgString) {
  // Passes both texts on as they are and answers a bool. A caller that wants the loaded object
  // calls LoadFile4.
  return SW_LoadFile3(fileName, ArgString);
}

ObjectRef clsSldWorks4EDM::LoadFile4(const std::string& fileName, const std::string& ArgString) {
  // The answer is an object reference and can be null, so a caller has to test it before using it.
  return SW_LoadFile4(fileName, ArgString);
}

bool clsSldWorks4EDM::GraphicsRedraw(const ObjectRef& ModelDoc, const std::string& DocFullName,
                                     const std::string& DocORXKEY) {
  // The name is copied while the document reference is not. A name that the procedure looks up for
  // an empty one is gone after the call.
  std::string docFullName = DocFullName;
  return SW_GraphicsRedraw(ModelDoc, docFullName, DocORXKEY);
}

bool clsSldWorks4EDM::RebuildDoc(const ObjectRef& ModelDoc, const std::string& DocFullName,
                                 const std::string& DocORXKEY) {
  // Prepared in the same way as GraphicsRedraw, with the same three arguments in the same order.
  std::string docFullName = DocFullName;
  return SW_RebuildDoc(ModelDoc, docFullName, DocORXKEY);
}

bool clsSldWorks4EDM::SaveDoc(const ObjectRef& swDoc, Long FileSaveOptions, Long& FileSaveError,
                              Long& FileSaveWarning) {
  // Gives the procedure a reference it may change. The error and warning numbers are not copied:
  // they are the caller's variables, and a local in their place would swallow the reason of a
  // failed save.
  ObjectRef doc = swDoc;
  // An empty slot raises its error before the procedure can set either number. After error 438 the
  // caller's FileSaveError and FileSaveWarning still hold what they held before.
  return Seam(TheDocOperations().SW_SaveDoc, "SW_SaveDoc")(doc, FileSaveOptions, FileSaveError,
                                                           FileSaveWarning);
}

void clsSldWorks4EDM::CloseDoc(const std::string& DocName, const ObjectRef& swDoc) {
  std::string name = DocName;
  // If the procedure clears its reference after closing, the caller's own stays set. A caller must
  // therefore not take its non-null reference as a sign that the document is still open, and
  // should drop it.
  ObjectRef doc = swDoc;
  // The name comes before the document, the reverse of most members here that take both. With
  // swDoc left out a null reference is passed, and the name is what identifies the document.
  Seam(TheDocOperations().SW_CloseDoc, "SW_CloseDoc")(name, doc);
}

void clsSldWorks4EDM::QuitDoc(const std::string& DocName, const ObjectRef& swDoc) {
  std::string name = DocName;
  ObjectRef doc = swDoc;
  // Prepared exactly as in CloseDoc but sent to a slot of its own, so each of the two slots has to
  // be filled; having one does not serve the other.
  Seam(TheDocOperations().SW_QuitDoc, "SW_QuitDoc")(name, doc);
}

bool clsSldWorks4EDM::InsertObjectFromFileOverBOM(const std::string& ObjectFile,
                                                  const ObjectRef& TargetDrawing,
                                                  const std::string& SheetName,
                                                  const std::string& ViewName) {
  // All four arguments are copied. When the sheet and view names are left out, the procedure gets
  // empty texts that it may fill, and the caller does not see which sheet or view was used.
  std::string objectFile = ObjectFile;
  ObjectRef targetDrawing = TargetDrawing;
  std::string sheetName = SheetName;
  std::string viewName = ViewName;
  return SW_InsertObjectFromFileOverBOM(objectFile, targetDrawing, sheetName, viewName);
}

Long clsSldWorks4EDM::GetConfigurationCount(const ObjectRef& Document, bool IgnoreDerivedConfigs,
                                            Variant& ConfigNames, Variant& DerivedConfigs,
                                            Variant& DerivedParentConfigs,
                                            const Variant& ExcludeNameConfigs) {
  // The list of excluded names is an input to the caller but writable to the procedure, so it goes
  // in as a copy. It keeps the missing marker if the caller gave none.
  Variant excludeNameConfigs = ExcludeNameConfigs;
  // ConfigNames, DerivedConfigs and DerivedParentConfigs are the caller's variables and carry the
  // details behind the returned count.
  return Seam(TheSessionFunctionSeams().SW_GetConfigurationCount, "SW_GetConfigurationCount")(
      Document, IgnoreDerivedConfigs, ConfigNames, DerivedConfigs, DerivedParentConfigs,
      excludeNameConfigs);
}

Variant clsSldWorks4EDM::GetConfigurationNames(const ObjectRef& Document, bool IgnoreDerivedConfigs,
                                               Long& ConfigCount, Variant& DerivedConfigs,
                                               Variant& DerivedParentConfigs,
                                               const Variant& ExcludeNameConfigs) {
  Variant excludeNameConfigs = ExcludeNameConfigs;
  // Reaches its procedure directly, whereas GetConfigurationCount goes through a slot. The third
  // argument is the count here and the names there.
  return SW_GetConfigurationNames(Document, IgnoreDerivedConfigs, ConfigCount, DerivedConfigs,
                                  DerivedParentConfigs, excludeNameConfigs);
}

// The procedure works on a copy of the name: its change does not reach the caller.
bool clsSldWorks4EDM::SetNotifySaveAsName(const std::string& NotifyFileName,
                                          const ObjectRef& Document, Long DocType) {
  // The document and its type get locals because the slot takes them as writable. The caller's
  // reference keeps pointing to the document it named.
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
  // The four locals are the start document, its name, the selection type and the stop level.
  // SelType and TraverseStopLevel arrive by value, so the caller's variables stay unchanged
  // whatever the procedure writes.
  ObjectRef startDocument = StartDocument;
  std::string startDocName = StartDocName;
  Long selType = SelType;
  Long traverseStopLevel = TraverseStopLevel;
  // Six bools follow the selection type, and TraverseDown comes after them as a Variant that may
  // be missing. The stop level is handed on unchanged: with the default, the largest Long, no
  // depth is cut off.
  return SW_SaveAsToNorvane(startDocument, startDocName, selType, CopyKnownDocs, SaveAsAnyDocs,
                            CheckKnownOnly, SuppressAllOKMsg, ReplaceRefsToSavedAsDocs,
                            HandleExtRefdFiles, TraverseDown, traverseStopLevel);
}

void clsSldWorks4EDM::CleanRefsAfterSaveAs(bool SaveAsCopy, bool AppendData) {
  // Both flags pass straight through. The slot belongs to the file row group, as do those of
  // SetNotifySaveAsName and DoAfterSaveAsCleanRefs, so these three depend on that group being
  // installed.
  Seam(TheFileRowSeams().SW_CleanRefsAfterSaveAs, "SW_CleanRefsAfterSaveAs")(SaveAsCopy,
                                                                             AppendData);
}

bool clsSldWorks4EDM::DoAfterSaveAsCleanRefs(const ObjectRef& SaveAsStartDoc,
                                             const std::string& SaveAsStartDocName,
                                             const ObjectRef& ActiveConfiguration,
                                             bool StartDocWasOpen, bool DocIsLibraryPart,
                                             bool DoTraverseDown, bool DoSaveAsCopy,
                                             bool UpdateComponentNames, bool UpDateFeatureNames) {
  // The document, its name and the active configuration get locals. ActiveConfiguration is null by
  // default, and a configuration that the procedure finds for itself stays in the local.
  ObjectRef saveAsStartDoc = SaveAsStartDoc;
  std::string saveAsStartDocName = SaveAsStartDocName;
  ObjectRef activeConfiguration = ActiveConfiguration;
  bool startDocWasOpen = StartDocWasOpen;
  // UpdateComponentNames and UpDateFeatureNames are the bool parameters here and hide the two
  // member functions of those names. Passing them on starts no renaming in this class; it tells
  // the procedure what was asked for.
  return Seam(TheFileRowSeams().SW_DoAfterSaveAsCleanRefs, "SW_DoAfterSaveAsCleanRefs")(
      saveAsStartDoc, saveAsStartDocName, activeConfiguration, startDocWasOpen, DocIsLibraryPart,
      DoTraverseDown, DoSaveAsCopy, UpdateComponentNames, UpDateFeatureNames);
}

void clsSldWorks4EDM::PrintSaveAsReport(bool SaveAsCopy, bool AppendData) {
  // The flags are bools by value already, so the caller's variables are out of reach with or
  // without these locals. They serve as the writable variables for the procedure.
  bool saveAsCopy = SaveAsCopy;
  bool appendData = AppendData;
  SW_PrintSaveAsReport(saveAsCopy, appendData);
}

bool clsSldWorks4EDM::SaveAsAny(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                                const std::string& SaveAsFileName, Long SaveAsVersion,
                                Long SaveAsOptions, const std::string& SheetName) {
  // Every reference and text gets a copy, including the target file name. If the procedure alters
  // the target, for example its extension, the caller still has the name it asked for and not the
  // one used.
  ObjectRef docToSaveAs = DocToSaveAs;
  std::string docToSaveAsName = DocToSaveAsName;
  std::string saveAsFileName = SaveAsFileName;
  std::string sheetName = SheetName;
  // The version and the options are neighbouring Longs, version first. The sheet name follows them
  // and is empty by default.
  return SW_SaveAsAny(docToSaveAs, docToSaveAsName, saveAsFileName, SaveAsVersion, SaveAsOptions,
                      sheetName);
}

bool clsSldWorks4EDM::PublishKVX(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                                 Long FileOpenOptions, const std::string& Config,
                                 const std::string& SaveAsFullFileName, Long StartDialogDelay,
                                 Long FillDialogDelay, Long CloseKVXDelay, bool WasOpenBefore) {
  // The document, its name, the configuration and the target are copied, the same four as in
  // PublishKVXNoDialog and PrintOutKVX. The delays and WasOpenBefore travel by value.
  ObjectRef docToSaveAs = DocToSaveAs;
  std::string docToSaveAsName = DocToSaveAsName;
  std::string config = Config;
  std::string saveAsFullFileName = SaveAsFullFileName;
  // The configuration goes before the target file name. Both are strings, so the compiler does not
  // notice an exchange. The delays follow in the order start, fill, close.
  return SW_PublishKVX(docToSaveAs, docToSaveAsName, FileOpenOptions, config, saveAsFullFileName,
                       StartDialogDelay, FillDialogDelay, CloseKVXDelay, WasOpenBefore);
}

bool clsSldWorks4EDM::StartPublishKVXDialog(const ObjectRef& DocToClose,
                                            const std::string& DocToCloseName,
                                            Long DocToCloseOpenOptions,
                                            const std::string& DocToCloseConfig,
                                            Long DialogStartDelay, Long KVXCloseRetard,
                                            bool MustCloseDoc) {
  // The document here is the one to close, not one to save, and there is no target file name among
  // the arguments. MustCloseDoc is false unless the caller asks for it.
  ObjectRef docToClose = DocToClose;
  std::string docToCloseName = DocToCloseName;
  std::string docToCloseConfig = DocToCloseConfig;
  return SW_StartPublishKVXDialog(docToClose, docToCloseName, DocToCloseOpenOptions,
                                  docToCloseConfig, DialogStartDelay, KVXCloseRetard, MustCloseDoc);
}

bool clsSldWorks4EDM::PublishKVXNoDialog(const ObjectRef& DocToSaveAs,
                                         const std::string& DocToSaveAsName, Long FileOpenOptions,
                                         const std::string& Config,
                                         const std::string& SaveAsFullFileName) {
  ObjectRef docToSaveAs = DocToSaveAs;
  std::string docToSaveAsName = DocToSaveAsName;
  std::string config = Config;
  std::string saveAsFullFileName = SaveAsFullFileName;
  // Hands over the first five arguments of PublishKVX and no delays, so timing values cannot be
  // given on this path.
  return SW_PublishKVXNoDialog(docToSaveAs, docToSaveAsName, FileOpenOptions, config,
                               saveAsFullFileName);
}

bool clsSldWorks4EDM::PrintOutKVX(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                                  Long FileOpenOptions, const std::string& Config,
                                  const std::string& SaveAsFullFileName) {
  ObjectRef docToSaveAs = DocToSaveAs;
  std::string docToSaveAsName = DocToSaveAsName;
  std::string config = Config;
  std::string saveAsFullFileName = SaveAsFullFileName;
  // Same preparation and argument order as PublishKVXNoDialog; the procedure called is the
  // difference. A change to the shared argument list has to be made in both.
  return SW_PrintOutKVX(docToSaveAs, docToSaveAsName, FileOpenOptions, config, saveAsFullFileName);
}

void clsSldWorks4EDM::SaveAsNrvDocSec(const ObjectRef& MainDoc, const std::string& MainDocFullName,
                                      const std::string& MainDocConfig,
                                      const std::string& MainDocORXKEY, bool IsLibraryPart,
                                      bool CreateDataSheet) {
  // All six parameters get locals, the two flags included, because the procedure takes each as
  // writable. The member returns nothing, so what the procedure changes in them is not reported.
  ObjectRef mainDoc = MainDoc;
  std::string mainDocFullName = MainDocFullName;
  std::string mainDocConfig = MainDocConfig;
  std::string mainDocORXKEY = MainDocORXKEY;
  bool isLibraryPart = IsLibraryPart;
  bool createDataSheet = CreateDataSheet;
  SW_SaveAsNrvDocSec(mainDoc, mainDocFullName, mainDocConfig, mainDocORXKEY, isLibraryPart,
                     createDataSheet);
}

// The procedure answers nothing, so the member answers nothing.
ObjectRef clsSldWorks4EDM::SaveSelectedComponentAsNrvDocSec(const ObjectRef& SuperDoc,
                                                            const std::string& SuperDocName,
                                                            Long SelType, bool Silent,
                                                            bool CreateDataSheet) {
  Seam(ThePropertyAndComponentSeams().SW_SaveSelectedComponentAsNrvDocSec,
       "SW_SaveSelectedComponentAsNrvDocSec")(SuperDoc, SuperDocName, SelType, Silent,
                                              CreateDataSheet);
  // Null comes back after a completed call as well, so it is no sign of failure. An error raised
  // by the procedure or by an empty slot leaves the member before this line.
  return nullptr;
}

bool clsSldWorks4EDM::IsStructureElement(const ObjectRef& Child, Long SuppressionCheckMask,
                                         Long VisibilityCheckMask) {
  // The two masks are neighbouring Longs, suppression before visibility. Exchanging them compiles
  // but tests the wrong property with each mask.
  return Seam(TheSessionFunctionSeams().SW_IsStructureElement, "SW_IsStructureElement")(
      Child, SuppressionCheckMask, VisibilityCheckMask);
}

bool clsSldWorks4EDM::DocStructureToNorvane(const ObjectRef& StartDocument,
                                            const std::string& StartDocName, bool TraverseDown) {
  // Both the start document and its name are writable for the slot. Whichever of them the
  // procedure completes from the other, the caller keeps its original pair.
  ObjectRef startDocument = StartDocument;
  std::string startDocName = StartDocName;
  return Seam(TheSessionFunctionSeams().SW_DocStructureToNorvane, "SW_DocStructureToNorvane")(
      startDocument, startDocName, TraverseDown);
}

bool clsSldWorks4EDM::BOMtoNORVANE(const ObjectRef& BOMDrawing) {
  ObjectRef drawing = BOMDrawing;
  // The procedure is called SW_BOM_InfosToNORVANE, so a search for the member's name does not lead
  // to it. It is linked directly and needs no slot.
  return SW_BOM_InfosToNORVANE(drawing);
}

bool clsSldWorks4EDM::DocConfigsAllNewToNorvane(const ObjectRef& Document,
                                                const std::string& SaveAsSetFullFileName) {
  // An empty SaveAsSetFullFileName, the default, is passed on as it is; telling it from a real
  // file name is the procedure's task.
  return Seam(TheSessionFunctionSeams().SW_DocConfigsAllNewToNorvane,
              "SW_DocConfigsAllNewToNorvane")(Document, SaveAsSetFullFileName);
}

bool clsSldWorks4EDM::DocConfigsStoredChangesToNORVANE(const ObjectRef& Document) {
  // Takes the document and nothing else: names of changed configurations are not among the
  // arguments, in contrast to DocConfigSingleChangeToNORVANE.
  return Seam(TheSessionFunctionSeams().SW_DocConfigsStoredChangesToNORVANE,
              "SW_DocConfigsStoredChangesToNORVANE")(Document);
}

std::string clsSldWorks4EDM::DocConfigSingleChangeToNORVANE(const std::string& OldConfigName,
                                                            const std::string& NewConfigName,
                                                            const std::string& ParentConfigName,
                                                            const ObjectRef& Document,
                                                            const std::string& DocORXKEY) {
  // The key is the one writable argument. A key that the procedure changes is not written back to
  // the caller, who gets the returned text.
  std::string docORXKEY = DocORXKEY;
  return SW_DocConfigSingleChangeToNORVANE(OldConfigName, NewConfigName, ParentConfigName, Document,
                                           docORXKEY);
}

bool clsSldWorks4EDM::DocConfigStoreSingleChange(const std::string& OldConfigName,
                                                 const std::string& NewConfigName,
                                                 const std::string& ParentConfigName,
                                                 const ObjectRef& Document) {
  // Has the same first four arguments as DocConfigSingleChangeToNORVANE, old name before new name
  // before parent, but no key, and answers a bool where that one answers a text.
  return Seam(TheSessionFunctionSeams().SW_DocConfigStoreSingleChange,
              "SW_DocConfigStoreSingleChange")(OldConfigName, NewConfigName, ParentConfigName,
                                               Document);
}

Variant clsSldWorks4EDM::GetFirstConfigInfo(const ObjectRef& Document,
                                            const std::string& SecondConfigName,
                                            Variant& ConfigNames) {
  // ConfigNames is the caller's variable and is filled beside the returned Variant, so one call
  // yields both.
  return SW_GetFirstConfigInfo(Document, SecondConfigName, ConfigNames);
}

Variant clsSldWorks4EDM::SelectConfiguration(const Variant& Document,
                                             bool EmptyStringOnSingleConfig,
                                             bool EmptyStringOnActiveConfigSelect, bool NoDialog) {
  // Document stays a Variant and is not turned into an object reference, so what the caller passed
  // arrives in its own kind. The two empty-string switches are on by default: an empty answer can
  // then stand for a single configuration or for the active one, and need not mean that nothing
  // was found.
  return Seam(TheSessionFunctionSeams().SW_SelectConfiguration, "SW_SelectConfiguration")(
      Document, EmptyStringOnSingleConfig, EmptyStringOnActiveConfigSelect, NoDialog);
}

bool clsSldWorks4EDM::SelectSheetFormat(std::string& DwgTemplateFile, Long& DwgTemplateType,
                                        Long& DwgPaperSize, double& DwgPaperWidth,
                                        double& DwgPaperHeight) {
  // No locals here, on purpose of the interface: all five parameters carry values back. With
  // copies the bool would arrive but the chosen template and paper measures would be lost.
  return Seam(TheDocOperations().SW_SelectSheetFormat, "SW_SelectSheetFormat")(
      DwgTemplateFile, DwgTemplateType, DwgPaperSize, DwgPaperWidth, DwgPaperHeight);
}

Variant clsSldWorks4EDM::GetPartDependencies(const ObjectRef& PartDocument) {
  // Linked directly, while GetDrawingChildDocuments next to it depends on a slot. Of this pair,
  // the drawing query alone can raise error 438 for an empty slot of its own.
  return SW_GetPartDependencies(PartDocument);
}

Variant clsSldWorks4EDM::GetDrawingChildDocuments(const ObjectRef& DrawingDoc) {
  return Seam(TheSessionFunctionSeams().SW_GetDrawingChildDocuments,
              "SW_GetDrawingChildDocuments")(DrawingDoc);
}

void clsSldWorks4EDM::EditSelCompEDMLink(const ObjectRef& EditLinkDoc,
                                         const std::string& EditLinkDocName, Long SelType) {
  // The document name needs a writable copy; the document reference is passed read only.
  // EditSelCompEDMRecord does the same with its pair.
  std::string editLinkDocName = EditLinkDocName;
  SW_EditSelCompEDMLink(EditLinkDoc, editLinkDocName, SelType);
}

void clsSldWorks4EDM::EditSelCompEDMRecord(const ObjectRef& EditRecordDoc,
                                           const std::string& EditRecordDocName, Long SelType) {
  std::string editRecordDocName = EditRecordDocName;
  SW_EditSelCompEDMRecord(EditRecordDoc, editRecordDocName, SelType);
}

void clsSldWorks4EDM::OnEDMRecordChange(const std::string& ChangeFileName,
                                        const std::string& SuperDocFileName,
                                        const std::string& ContextORXKEY, Long WaitDelay) {
  // Passes read-only names and no document object. WaitDelay is handed on and not waited for here,
  // so any pause happens inside the procedure.
  SW_OnEDMRecordChange(ChangeFileName, SuperDocFileName, ContextORXKEY, WaitDelay);
}

void clsSldWorks4EDM::ReplaceSelectedComponent(const ObjectRef& SuperDoc,
                                               const std::string& SuperDocName, bool ConfigSelect,
                                               bool ReplaceByNewestVersion, bool ReplaceByCopy,
                                               bool NewVersion, const Variant& ReplaceAllInstances,
                                               const Variant& ReAttachMates,
                                               Long SelectFileTemplateTypes) {
  // The assembly reference and its name are copied, so the caller's reference still points to the
  // same document after the replacement.
  ObjectRef superDoc = SuperDoc;
  std::string superDocName = SuperDocName;
  // ReplaceAllInstances and ReAttachMates go on as Variants. A missing one tells the procedure
  // that the caller left the choice open, which false would not.
  SW_ReplaceSelectedComponent(superDoc, superDocName, ConfigSelect, ReplaceByNewestVersion,
                              ReplaceByCopy, NewVersion, ReplaceAllInstances, ReAttachMates,
                              SelectFileTemplateTypes);
}

void clsSldWorks4EDM::ReplaceComponent(const ObjectRef& SuperDoc, const ObjectRef& Component,
                                       const std::string& NewCompFileName,
                                       const std::string& NewCompConfigName, bool ConfigSelect,
                                       const std::string& ContextORXKEY) {
  // Returns nothing, so a caller cannot read success from it; ReplaceComponent2 answers a bool.
  // The component is given as an object here, while ReplaceComponent2 has no parameter for one.
  SW_ReplaceComponent(SuperDoc, Component, NewCompFileName, NewCompConfigName, ConfigSelect,
                      ContextORXKEY);
}

bool clsSldWorks4EDM::ReplaceComponent2(const ObjectRef& SuperDoc,
                                        const std::string& NewCompFileName,
                                        const std::string& NewCompConfigName,
                                        bool ReplaceAllInstances, bool ReAttachMates,
                                        const std::string& ContextORXKEY) {
  // The key alone is copied. The new file and configuration names are read only for this
  // procedure.
  std::string contextORXKEY = ContextORXKEY;
  return SW_ReplaceComponent2(SuperDoc, NewCompFileName, NewCompConfigName, ReplaceAllInstances,
                              ReAttachMates, contextORXKEY);
}

bool clsSldWorks4EDM::ReplaceReference(const std::string& FullFileName,
                                       const std::string& OldReference,
                                       const std::string& NewReference) {
  std::string fullFileName = FullFileName;
  std::string oldReference = OldReference;
  std::string newReference = NewReference;
  // The old reference comes before the new one. With two strings side by side, an exchange would
  // ask for the replacement in the wrong direction.
  return SW_ReplaceReference(fullFileName, oldReference, newReference);
}

bool clsSldWorks4EDM::ReplaceReference2(const std::string& FullFileName,
                                        const std::string& OldReference,
                                        const std::string& NewReference, bool CheckReplaceSuccess) {
  std::string fullFileName = FullFileName;
  std::string oldReference = OldReference;
  std::string newReference = NewReference;
  // A by-value bool given a local so that the procedure has a variable to write to. The caller
  // learns the outcome from the returned value and not from this flag.
  bool checkReplaceSuccess = CheckReplaceSuccess;
  return SW_ReplaceReference2(fullFileName, oldReference, newReference, checkReplaceSuccess);
}

bool clsSldWorks4EDM::UpDateReferences(const std::string& FullFileName,
                                       const std::string& ReferenceSearchPath,
                                       bool CheckReplaceSuccess) {
  // The file and the search path are both copied. An empty search path, the default, is passed on
  // for the procedure to deal with.
  std::string fullFileName = FullFileName;
  std::string referenceSearchPath = ReferenceSearchPath;
  bool checkReplaceSuccess = CheckReplaceSuccess;
  return SW_UpDateReferences(fullFileName, referenceSearchPath, checkReplaceSuccess);
}

bool clsSldWorks4EDM::RectifyReferences(const std::string& RectifyDocName, bool TraverseDown) {
  std::string rectifyDocName = RectifyDocName;
  bool traverseDown = TraverseDown;
  // Takes the document by name and no object reference. TraverseDown has no default, so each
  // caller has to say whether referenced documents are to be included.
  return SW_RectifyReferences(rectifyDocName, traverseDown);
}

}  // namespace nrvsw
