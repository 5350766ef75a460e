#pragma once
// The document functions of the record layer: Norvane file types, the user's choice of a
// document in Norvane, new records, copies, data sheets and versions, a document record's fields
// and its linked part record, and the imports of bills of materials, structures and
// configurations.
#include <cstdint>
#include <string>

#include "nrv/NrvEnums.h"
#include "platform/automation/Variant.h"
#include "nrv/NrvRecordProcs.h"

namespace nrvsw {

// The Norvane file type (FILE_TYPE) of a CAD extension (without the point, any letter case):
// SLDPRT, SLDASM or SLDDRW, "FAM" (wins) or "CONFIG" behind, "STD" in front for a library part;
// empty, with an error line in the tracer, for any other extension.
std::string NrvGetFileTypeByExtension(const std::string& Extension, bool IsFamily,
                                      bool IsConfiguration, bool IsLibraryPart);

// --- new records, copies, data sheets and versions (Norvane extended version above 521; dialog
// style NrvModal or NrvNoDialog). Each returns the new document's full file name, empty when
// nothing was created; the descriptions, the ident and the key hold the new record's values then.
std::string NrvNewDocument(std::int32_t DlgStyle, const std::string& OrigFileName,
                           const std::string& FileTypes, const std::string& DefaultFileType,
                           std::string& ShortDescription, std::string& LongDescription,
                           std::string& DocumentIdent, std::string& ORXKEY,
                           platform::automation::Variant& CustomSetFields);
// SysSetFields, ApiSetFields, ApiCopyFields and CopiedFields are accepted and not used.
std::string NrvCopyDocument(std::int32_t DlgStyle, const std::string& OrigFileName,
                            const std::string& OrigConfigName, std::string& OrigORXKEY,
                            bool IsLibraryPart, std::string& CopyShortDescription,
                            std::string& CopyLongDescription, std::string& CopyDocumentIdent,
                            std::string& CopyORXKEY,
                            const platform::automation::Variant& SysSetFields,
                            const platform::automation::Variant& ApiSetFields,
                            const platform::automation::Variant& ApiCopyFields,
                            platform::automation::Variant& CustomSetFields,
                            const platform::automation::Variant& CopiedFields,
                            const std::string& DefBasedFullName);
std::string NrvCopyDatasheet(std::int32_t DlgStyle, const std::string& OrigFileName,
                             const std::string& FileTypes, const std::string& DefaultFileType,
                             const std::string& OrigConfigName, std::string& OrigORXKEY,
                             bool IsLibraryPart, std::string& CopyShortDescription,
                             std::string& CopyLongDescription, std::string& CopyDocumentIdent,
                             std::string& CopyORXKEY,
                             const platform::automation::Variant& SysSetFields,
                             const platform::automation::Variant& ApiSetFields,
                             const platform::automation::Variant& ApiCopyFields,
                             platform::automation::Variant& CustomSetFields,
                             const platform::automation::Variant& CopiedFields,
                             const std::string& DefBasedFullName);
// OrigORXKEY always receives the key of OrigFileName.
std::string NrvNewDocumentVersion(std::int32_t DlgStyle, const std::string& OrigFileName,
                                  std::string& OrigORXKEY, std::string& CopyShortDescription,
                                  std::string& CopyLongDescription, std::string& CopyDocumentIdent,
                                  std::string& CopyORXKEY,
                                  platform::automation::Variant& SetFields);

// --- a document record's short description, ident and file name (main version 5: by key,
// main version 4: by file or the record in context); nothing for another main version. The
// accessors but NrvSetFileName are declared in nrv/NrvRecordProcs.h.
void NrvSetFileName(const std::string& value, bool NrvIsInContext = false,
                    const std::string& ORXKEY = {});

// --- the part record linked to a document or configuration record
// Its number (empty when there is none) and, for a found part, its revision in PartRevision.
std::string NrvGetLinkedPartNumber(const std::string& DocConfigORXKEY,
                                   std::int32_t NrvDocFolder = NrvFolderAllDoc,
                                   std::string* PartRevision = nullptr);
// Writes the [field, value] pairs into the linked part record; nothing without one.
void NrvSetLinkedPartFields(const platform::automation::Variant& FieldsArray,
                            const std::string& DocConfigORXKEY,
                            std::int32_t NrvDocFolder = NrvFolderAllDoc);
// --- Norvane's link and record dialogs of a document: DlgStyle NrvModeless (main version 5;
// Norvane tells the add-in when the user saves) or NrvModal (extended version above 521); any
// other style does nothing. A missing ORXKEY is found by the full name and written back.
void NrvEditLinkInfo(std::int32_t DlgStyle, const std::string& EditLinkDocFullName,
                     std::string& ORXKEY, const std::string& SuperDocName, bool IsLibraryPart);
void NrvEditDocInfo(std::int32_t DlgStyle, const std::string& EditDocFullName, std::string& ORXKEY,
                    const std::string& SuperDocName, bool IsLibraryPart);

// --- Norvane's save of a further document (a data sheet or a file) of a main document, and the
// opening of a child's parent document by the parent's extension (extended version 522 on). A
// missing key is found and written back; nothing happens without one.
void NrvSaveAsDocSec(const std::string& MainDocFullName, const std::string& MainDocConfig,
                     std::string& MainDocORXKEY, bool IsLibraryPart, bool CreateDataSheet,
                     const std::string& DefBasedFullName);
void NrvOpenDocParent(const std::string& ChildDocFullName, const std::string& ChildDocConfig,
                      std::string& ChildDocORXKEY, bool ChildIsLibraryPart,
                      const std::string& ParentDocExtension, const std::string& DefBasedFullName);

// A test routine for record copies: fills the fields of the file's record with test values by
// field class.
void NrvSetSysCopyTestFields(const std::string& FullFileName);

// --- imports of bills of materials, structures and configurations
// Sends a drawing's bill of materials (rows and columns from 0, row 0 the column titles, every
// cell a string) to the drawing's record, mapped by the definition file's section "BOM_Import";
// true when every call succeeded.
bool NrvImportBOM(const platform::automation::Variant& CAD_BOM, const std::string& DrawingName,
                  const std::string& DrawingPartNo, const std::string& AssemblyName,
                  const std::string& AssemblyPartNo);
// Matches a family's configurations with their records; writes the start's answer into the
// header and each configuration's record key into its element.
bool NrvImportConfigurations(platform::automation::Variant& Family,
                             bool NewFamilyOnlyAllowed = false);

}  // namespace nrvsw
