#pragma once
// The document primitives of mdlswDocMainFuncs: activating, saving, closing, rebuilding and
// redrawing one document, and loading a file of another format. Each runs in the library that
// calls it, against the CAD application that the session holds; errors go to the central error
// handler and never reach the caller, and the CAD system's error and warning values go to the
// document error handlers. Arguments passed as T& are written back.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// The activated document (also when the CAD system reports an error), or Nothing. A document that
// needs a rebuild is rebuilt by the activation error handler when asked; RebuildOptions may read 0.
platform::automation::ObjectRef SW_ActivateDoc(const std::string& swDocFullName, bool Silent,
                                               bool EditRebuildOnDocNeedsRebuildWarning,
                                               std::int32_t& RebuildOptions);
// Saves in place; warnings are reported before errors. Without a CAD session swDoc becomes Nothing.
bool SW_SaveDoc(platform::automation::ObjectRef& swDoc, std::int32_t FileSaveOptions,
                std::int32_t& FileSaveError, std::int32_t& FileSaveWarning);
// Closes by name (found from swDoc when empty: its path, or the title of a never saved document).
// swDoc is always Nothing afterwards, so that the caller holds no reference to the closed document.
void SW_CloseDoc(std::string& DocName, platform::automation::ObjectRef& swDoc);
void SW_QuitDoc(std::string& DocName, platform::automation::ObjectRef& swDoc);
// Rebuilds by the method that Norvane's configuration sets for the record (what needs it without a
// record key); an empty DocFullName becomes the document's path.
bool SW_RebuildDoc(const platform::automation::ObjectRef& ModelDoc, std::string& DocFullName,
                   const std::string& DocORXKEY);
bool SW_GraphicsRedraw(const platform::automation::ObjectRef& ModelDoc, std::string& DocFullName,
                       const std::string& DocORXKEY);
// The CAD system's load calls of the same names; no log lines of their own.
bool SW_LoadFile3(const std::string& fileName, const std::string& ArgString);
platform::automation::ObjectRef SW_LoadFile4(const std::string& fileName,
                                             const std::string& ArgString);

// Finds a document among the open ones or opens it (through Norvane's selection when no name or
// a pattern is given), reopens it writable, switches its configuration, brings it up to date with
// its Norvane record, shows and activates it and lists its dependencies and external references
// when asked (DocDependencies and ExtReferences are not asked for while Missing). Options carries
// the CAD open options in bits 0 to 5 and overrides of the flags above them (see
// mdlswDocMainFuncs_openoptions.h). Runs in the library that the function belongs to, unless
// ForceLocalExecute. Nothing on failure; a nested call does nothing.
platform::automation::ObjectRef SW_OpenDoc(
    std::string& FullFileName, std::string& Config, std::int32_t& Options, bool& Visible,
    bool& Activate, bool TraverseDependencies, bool ForceUseFolderSearchRules, bool& WasOpenBefore,
    bool& WasVisibleBefore, bool& GetOnlyOpenDoc, bool& ForceNoUpDates, bool& UpDateInfos,
    bool& UpDateComps, bool& SelectConfig, bool GetReadOnlyInfo,
    platform::automation::Variant& DocDependencies, platform::automation::Variant& ExtReferences,
    bool& GetNewDoc, bool RebuildDoc, bool& CheckOpenByOtherUser, bool ForceLocalExecute,
    bool GraphicsRedraw);
// The document that SolidWorks has open under the full file name; Nothing when none.
platform::automation::ObjectRef SW_GetOpenDocumentByName(const std::string& FullFileName);

// Inserts a document (by name, handed in, chosen in Norvane's selection or created new) into the
// target (TargetDoc, else the active document): into a part as its base part, into an assembly as
// one component per insertion point, into a drawing as a named model view or the three standard
// views. Runs in the library that the function belongs to; the other side takes its active
// document as the target. InsertDocFullName, ConfigName and SelectConfig are written back.
bool SW_InsertDoc(std::string& InsertDocFullName, std::string& ConfigName,
                  const platform::automation::ObjectRef& DocToInsert,
                  const platform::automation::ObjectRef& TargetDoc, bool NamedView,
                  bool& SelectConfig, bool InsertNewDoc, bool UseAlwaysDefaultInsertionPoint);
// Fills the session's slot of SW_InsertDoc; the library does so when it loads.
void InstallDocumentInsertion();

// Fills the session's slots of these procedures; the library does so when it loads.
void InstallDocumentPrimitives();

// ---------------------------------------------------------------- new documents and sheet formats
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
// SW_NewDoc without a template-type mask and RapidDraft: SolidWorks' own template choice in place
// of the template dialog, and no Norvane version gate.
platform::automation::ObjectRef SW_NewDoc2(std::string& FullFileName, std::int32_t& DocType,
                                           bool& SelectTemplate, std::string& DocTemplate,
                                           std::int32_t& DwgTemplateType,
                                           std::string& CustomDwgTemplate,
                                           std::int32_t& DwgPaperSize, double& DwgPaperWidth,
                                           double& DwgPaperHeight);
// The user's choice of a drawing's sheet format (12 a file, 13 none) or paper size (12 the width
// and height in metres) in the sheet-format dialog, or in the other library. False when the
// choice was cancelled (or failed before it was made); the arguments then keep their values.
bool SW_SelectSheetFormat(std::string& DwgTemplateFile, std::int32_t& DwgTemplateType,
                          std::int32_t& DwgPaperSize, double& DwgPaperWidth,
                          double& DwgPaperHeight);
// Fills the session's slots of the new documents and the sheet-format choice.
void InstallNewDocuments();

// ---------------------------------------------------------------- batch update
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
// Fills the session's slot of the batch update.
void InstallDocumentUpdate();

// ---------------------------------------------------------------- drawings of models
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
// The Norvane record of an existing drawing (handed in, or found open by its full name or, never
// saved, by its title), copied from the data sheet of the one model that its views show; with
// CopyFamilyDataSheetOnMultiConfigs views of several configurations take the model's record.
// The record's full file name; empty when no record was made. Runs where it is called.
std::string SW_NewDrawingDataSheetFromModel(const platform::automation::ObjectRef& Drawing,
                                            std::string& SwDrawingFullName,
                                            std::string& SwDrawingTitle,
                                            bool CopyFamilyDataSheetOnMultiConfigs, bool Silent);
// Asks Norvane to open the model's drawing; what opens is Norvane's business, so the result is
// always Nothing.
platform::automation::ObjectRef SW_OpenDrawingFromModel(
    const platform::automation::ObjectRef& Model, std::string& ModelFullName,
    std::string& ModelConfig, const std::string& ModelORXKEY, bool IsLibraryPart, bool Silent);
// Sets up the current sheet of the drawing with the sheet format and paper size given (a negative
// type or size, a negative width or height or an empty file take the sheet's own; those values
// are written back); with nothing changed the sheet format is read from its file anew. Types 12
// without the file and 13 ask the user unless Silent. True when the sheet took the final set-up;
// false when forwarded to the other library.
bool SW_ReloadDrawingTemplate(const platform::automation::ObjectRef& Document,
                              std::string& DocFullName, std::string& CustomDwgTemplate,
                              std::int32_t& DwgTemplateType, std::int32_t& DwgPaperSize,
                              double& DwgPaperWidth, double& DwgPaperHeight, bool Silent);
// Fills the session's slots of the drawings of models and the template reload.
void InstallDrawingsFromModels();

}  // namespace nrvsw
