#pragma once
// The document operations the session object's members hand their calls to where no test puts a
// double: declared here, defined in docops/ and print/ and resolved when the library links.
#include <cstdint>
#include <string>

#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

bool SW_GraphicsRedraw(const platform::automation::ObjectRef& ModelDoc, std::string& DocFullName,
                       const std::string& DocORXKEY);
// The CAD system's load calls of the same names; no log lines of their own.
bool SW_LoadFile3(const std::string& fileName, const std::string& ArgString);
platform::automation::ObjectRef SW_LoadFile4(const std::string& fileName,
                                             const std::string& ArgString);
// A new part, assembly or drawing for a Norvane record: the type and template from the arguments
// (a file name of "*" patterns gives the types to offer), SolidWorks' default templates or the
// template dialog; a drawing gets a usable sheet format; Norvane makes the record (empty
// FullFileName) or the existing one is found; then it is saved under the record's file name,
// updated from Norvane and activated. Returns the new document; Nothing when none was made, and
// the new document unsaved when Norvane made no record. The arguments are written back as decided.
// Runs in the library that NewDoc belongs to, else forwards the name and type only.
platform::automation::ObjectRef SW_NewDoc(std::string& FullFileName, std::int32_t& DocType,
                                          bool& SelectTemplate, std::int32_t& DocTemplateTypes,
                                          std::string& DocTemplate, std::int32_t& DwgTemplateType,
                                          std::string& CustomDwgTemplate,
                                          std::int32_t& DwgPaperSize, double& DwgPaperWidth,
                                          double& DwgPaperHeight, bool& RapidDraft);
// The Norvane record of an existing drawing (handed in, or found open by its full name or, never
// saved, by its title), copied from the data sheet of the one model that its views show; with
// CopyFamilyDataSheetOnMultiConfigs views of several configurations take the model's record.
// The record's full file name; empty when no record was made. Runs where it is called.
std::string SW_NewDrawingDataSheetFromModel(const platform::automation::ObjectRef& Drawing,
                                            std::string& SwDrawingFullName,
                                            std::string& SwDrawingTitle,
                                            bool CopyFamilyDataSheetOnMultiConfigs, bool Silent);
// A new drawing of a model (known by the document or its file name): Norvane copies the model's
// data sheet into a drawing record, the drawing is made under the record's file name (always with
// the extension SLDDRW) and the model placed on it as a named view. The drawing, also when the
// view could not be placed; Nothing when Norvane made no record. An empty ModelConfig becomes the
// model's active configuration. Runs in the library that the function belongs to.
platform::automation::ObjectRef SW_NewDrawingFromModel(const platform::automation::ObjectRef& Model,
                                                       std::string& ModelFullName,
                                                       std::string& ModelConfig,
                                                       const std::string& ModelORXKEY,
                                                       bool IsLibraryPart, bool Silent);
// Asks Norvane to open the model's drawing; what opens is Norvane's business, so the result is
// always Nothing.
platform::automation::ObjectRef SW_OpenDrawingFromModel(
    const platform::automation::ObjectRef& Model, std::string& ModelFullName,
    std::string& ModelConfig, const std::string& ModelORXKEY, bool IsLibraryPart, bool Silent);
// Rebuilds by the method that Norvane's configuration sets for the record (what needs it without a
// record key); an empty DocFullName becomes the document's path.
bool SW_RebuildDoc(const platform::automation::ObjectRef& ModelDoc, std::string& DocFullName,
                   const std::string& DocORXKEY);
// Brings a document, and with UpdateReferencedFiles every file it references, up to date with
// Norvane: properties per document and configuration, component names, rebuild on opening, save.
// Read-only files and documents open read-only or view-only are made writable for the run and
// come back as they were. An update log file gets one line per result. With UpdateReferencedFiles
// the run adds 4 (save the referenced documents too) to FileSaveOptions. Runs in the library that
// UpdateDocument belongs to, else forwards all fourteen values.
bool SW_UpdateDocument(const std::string& FullFileName, std::int32_t FileOpenOptions,
                       std::int32_t& FileSaveOptions, bool UpdateReferencedFiles,
                       bool UpdateCustomInfos, bool UpdateConfigInfos, bool UpdateComponentNames,
                       bool UpdateActiveConfigOnly, bool UpdateDocCompNameInAllOpenDocs,
                       bool UpdateOpenWriteableDocsOnly, bool RebuildUpdateDocs,
                       bool SaveUpdateDocs, bool ForceVisibilityOnUpDate,
                       const std::string& LogFile);
// Prints the open document by the print definitions of IniFileName (empty: those the application
// holds): parts and assemblies once by the general row, drawings in one job per sheet paper size
// that has a row of its own and one general job. A PrintToFileName that is not empty wins over the
// definitions'. True when at least one job printed, every job printed reports success and no error
// ended the run, or when the other library reports success; the document's name is written back
// when handed over.
bool SW_PrintDocByIniDefs(const platform::automation::ObjectRef& PrintDoc,
                          std::string& PrintDocFullName, const std::string& IniFileName,
                          const std::string& PrintToFileName);
// Prints the open document with the printer, pages and page set-up asked for (here, or handed to
// the other library where the function dispatch places PrintDocument). True when the print command
// was started, or when the other library reports success. Written back: the orientation, scale,
// paper length and width a drawing sheet or the paper look-up gives, and the document's name when
// handed over.
bool SW_PrintDocument(platform::automation::ObjectRef& DocumentToPrint,
                      std::string& PrintDocFullName, std::string& PrinterName,
                      std::string& PrintToFileName, std::int32_t& FromPage, std::int32_t& ToPage,
                      std::int32_t& numCopies, bool& collate, std::int32_t& PageSetupToUse,
                      std::int32_t& PrintOrientation, bool& PrintScaleToFit, double& PrintScale,
                      std::int32_t& PaperSource, platform::automation::Variant& PaperSize,
                      std::int32_t& PaperLength, std::int32_t& PaperWidth, std::string& LeftHeader,
                      std::string& CenterHeader, std::string& RightHeader, std::string& LeftFooter,
                      std::string& CenterFooter, std::string& RightFooter, bool& SetFullHeader,
                      bool& SetFullFooter, std::int32_t& PageSetupSetResolution,
                      platform::automation::Variant& RangesArray);
bool SW_PrintOutKVX(platform::automation::ObjectRef& DocToSaveAs, std::string& DocToSaveAsName,
                    std::int32_t& FileOpenOptions, std::string& Config,
                    std::string& SaveAsFullFileName);
bool SW_PublishKVXNoDialog(platform::automation::ObjectRef& DocToSaveAs,
                           std::string& DocToSaveAsName, std::int32_t& FileOpenOptions,
                           std::string& Config, std::string& SaveAsFullFileName);
bool SW_PublishKVX(platform::automation::ObjectRef& DocToSaveAs, std::string& DocToSaveAsName,
                   std::int32_t& FileOpenOptions, std::string& Config,
                   std::string& SaveAsFullFileName, std::int32_t& StartDialogDelay,
                   std::int32_t& FillDialogDelay, std::int32_t& CloseKVXDelay, bool& WasOpenBefore);
// Saves `DocToSaveAs` into `SaveAsFileName`; `SheetName` (drawings only) selects the sheets to save
// one by one, empty for the whole drawing. True only when every save made succeeded. Afterwards
// `DocToSaveAsName` holds the document's full path. Bit 1 of `SaveAsOptions` keeps the save
// errors and warnings in the log; otherwise they are shown. Where the placement puts the function
// into the other library, the call goes there through Norvane.
bool SW_SaveAsAny(platform::automation::ObjectRef& DocToSaveAs, std::string& DocToSaveAsName,
                  std::string& SaveAsFileName, std::int32_t& SaveAsVersion,
                  std::int32_t& SaveAsOptions, std::string& SheetName);
bool SW_StartPublishKVXDialog(platform::automation::ObjectRef& DocToClose,
                              std::string& DocToCloseName, std::int32_t& DocToCloseOpenOptions,
                              std::string& DocToCloseConfig, std::int32_t& DialogStartDelay,
                              std::int32_t& KVXCloseRetard, bool& MustCloseDoc);

}  // namespace nrvsw
