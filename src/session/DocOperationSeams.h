#pragma once
// The document operations (open, save, close, new documents, templates) and the printing, export
// and publication procedures that the session reaches before their subsystems exist. Each owning
// subsystem fills its slots when the library loads; tests put doubles here. An empty slot raises
// error 438 naming the procedure, so that nothing takes a missing operation for a failure of its
// own. Parameters that a procedure writes back are T&; the rest are read only.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct DocOperationSeams {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Long = nrvsw::Long;

  // ---------------------------------------------------------------- document operations
  std::function<ObjectRef(const std::string& swDocFullName, bool Silent,
                          bool EditRebuildOnDocNeedsRebuildWarning, Long RebuildOptions)>
      SW_ActivateDoc;
  std::function<void(const std::string& DocName, const ObjectRef& swDoc)> SW_CloseDoc;
  std::function<ObjectRef(const std::string& FullFileName)> SW_GetOpenDocumentByName;
  std::function<bool(const ObjectRef& ModelDoc, const std::string& DocFullName,
                     const std::string& DocORXKEY)>
      SW_GraphicsRedraw;
  std::function<bool(const std::string& InsertDocFullName, const std::string& ConfigName,
                     const ObjectRef& DocToInsert, const ObjectRef& TargetDoc, bool NamedView,
                     bool SelectConfig, bool InsertNewDoc, bool UseAlwaysDefaultInsertionPoint)>
      SW_InsertDoc;
  std::function<bool(const std::string& fileName, const std::string& ArgString)> SW_LoadFile3;
  std::function<ObjectRef(const std::string& fileName, const std::string& ArgString)> SW_LoadFile4;
  std::function<ObjectRef(const std::string& FullFileName, Long DocType, bool SelectTemplate,
                          Long DocTemplateTypes, const std::string& DocTemplate,
                          Long DwgTemplateType, const std::string& CustomDwgTemplate,
                          Long DwgPaperSize, double DwgPaperWidth, double DwgPaperHeight,
                          bool RapidDraft)>
      SW_NewDoc;
  std::function<ObjectRef(const std::string& FullFileName, Long DocType, bool SelectTemplate,
                          const std::string& DocTemplate, Long DwgTemplateType,
                          const std::string& CustomDwgTemplate, Long DwgPaperSize,
                          double DwgPaperWidth, double DwgPaperHeight)>
      SW_NewDoc2;
  std::function<std::string(const ObjectRef& Drawing, const std::string& SwDrawingFullName,
                            const std::string& SwDrawingTitle,
                            bool CopyFamilyDataSheetOnMultiConfigs, bool Silent)>
      SW_NewDrawingDataSheetFromModel;
  using FromModelFunc = std::function<ObjectRef(
      const ObjectRef& Model, const std::string& ModelFullName, const std::string& ModelConfig,
      const std::string& ModelORXKEY, bool IsLibraryPart, bool Silent)>;
  FromModelFunc SW_NewDrawingFromModel;
  FromModelFunc SW_OpenDrawingFromModel;
  std::function<ObjectRef(const std::string& FullFileName, const std::string& Config,
                          Long Options, bool Visible, bool Activate, bool TraverseDependencies,
                          bool ForceUseFolderSearchRules, bool& WasOpenBefore,
                          bool& WasVisibleBefore, bool GetOnlyOpenDoc, bool ForceNoUpDates,
                          bool UpDateInfos, bool UpDateComps, bool SelectConfig,
                          bool GetReadOnlyInfo, Variant& DocDependencies, Variant& ExtReferences,
                          bool GetNewDoc, bool RebuildDoc, bool CheckOpenByOtherUser,
                          bool ForceLocalExecute, bool GraphicsRedraw)>
      SW_OpenDoc;
  std::function<void(const std::string& DocName, const ObjectRef& swDoc)> SW_QuitDoc;
  std::function<bool(const ObjectRef& ModelDoc, const std::string& DocFullName,
                     const std::string& DocORXKEY)>
      SW_RebuildDoc;
  // -1 for the type, size or a dimension means not given.
  std::function<bool(const ObjectRef& Drawing, const std::string& DocFullName,
                     const std::string& CustomDwgTemplate, Long DwgTemplateType,
                     Long DwgPaperSize, double DwgPaperWidth, double DwgPaperHeight,
                     bool Silent)>
      SW_ReloadDrawingTemplate;
  std::function<bool(const ObjectRef& swDoc, Long FileSaveOptions, Long& FileSaveError,
                     Long& FileSaveWarning)>
      SW_SaveDoc;
  std::function<bool(std::string& DwgTemplateFile, Long& DwgTemplateType, Long& DwgPaperSize,
                     double& DwgPaperWidth, double& DwgPaperHeight)>
      SW_SelectSheetFormat;
  std::function<bool(const std::string& FullFileName, Long FileOpenOptions, Long FileSaveOptions,
                     bool UpdateReferencedFiles, bool UpdateCustomInfos, bool UpdateConfigInfos,
                     bool UpdateComponentNames, bool UpdateActiveConfigOnly,
                     bool UpdateDocCompNameInAllOpenDocs, bool UpdateOpenWriteableDocsOnly,
                     bool RebuildUpdateDocs, bool SaveUpdateDocs, bool ForceVisibilityOnUpDate,
                     const std::string& LogFile)>
      SW_UpdateDocument;

  // ---------------------------------------------------------------- printing, export, publication
  // Publishes to the target of Norvane's key "ContainerAutoKVX"; closes the document when it was
  // not open before.
  std::function<bool(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                     bool WasOpenBefore)>
      SW_AutoPublishKVX;
  std::function<bool(const ObjectRef& PrintDoc, const std::string& PrintDocFullName,
                     const std::string& IniFileName, const std::string& PrintToFileName)>
      SW_PrintDocByIniDefs;
  std::function<bool(const ObjectRef& DocumentToPrint, const std::string& PrintDocFullName,
                     const std::string& PrinterName, const std::string& PrintToFileName,
                     Long FromPage, Long ToPage, Long numCopies, bool collate, Long PageSetupToUse,
                     Long PrintOrientation, bool PrintScaleToFit, double PrintScale,
                     Long PaperSource, const Variant& PaperSize, Long PaperLength,
                     Long PaperWidth, const std::string& LeftHeader,
                     const std::string& CenterHeader, const std::string& RightHeader,
                     const std::string& LeftFooter, const std::string& CenterFooter,
                     const std::string& RightFooter, bool SetFullHeader, bool SetFullFooter,
                     Long PageSetupSetResolution, const Variant& RangesArray)>
      SW_PrintDocument;
  using KVXTargetFunc = std::function<bool(
      const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName, Long FileOpenOptions,
      const std::string& Config, const std::string& SaveAsFullFileName)>;
  KVXTargetFunc SW_PrintOutKVX;
  KVXTargetFunc SW_PublishKVXNoDialog;
  std::function<bool(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                     Long FileOpenOptions, const std::string& Config,
                     const std::string& SaveAsFullFileName, Long StartDialogDelay,
                     Long FillDialogDelay, Long CloseKVXDelay, bool WasOpenBefore)>
      SW_PublishKVX;
  std::function<bool(const ObjectRef& DocToSaveAs, const std::string& DocToSaveAsName,
                     const std::string& SaveAsFileName, Long SaveAsVersion, Long SaveAsOptions,
                     const std::string& SheetName)>
      SW_SaveAsAny;
  std::function<bool(const ObjectRef& DocToClose, const std::string& DocToCloseName,
                     Long DocToCloseOpenOptions, const std::string& DocToCloseConfig,
                     Long DialogStartDelay, Long KVXCloseRetard, bool MustCloseDoc)>
      SW_StartPublishKVXDialog;
};

DocOperationSeams& TheDocOperations();

namespace detail {
[[noreturn]] void RaiseEmptyDocOperation(const char* procedure);
// The procedure of a filled slot; error 438 naming the procedure for an empty one.
template <typename F>
const F& DocOperation(const F& slot, const char* procedure) {
  if (!slot) RaiseEmptyDocOperation(procedure);
  return slot;
}
}  // namespace detail

}  // namespace nrvsw
