#pragma once
// The document functions of the record layer: Norvane file types, the user's choice of a
// document in Norvane, new records, copies, data sheets and versions, a document record's fields
// and its linked part record, and the imports of bills of materials, structures and
// configurations.
#include <cstdint>
#include <string>

#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/NrvRecordProcs.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// The Norvane file type (FILE_TYPE) of a CAD extension (without the point, any letter case):
// SLDPRT, SLDASM or SLDDRW, "FAM" (wins) or "CONFIG" behind, "STD" in front for a library part;
// empty, with an error line in the tracer, for any other extension.
NrvRecordSeams::NrvGetFileTypeByExtensionSignature NrvGetFileTypeByExtension;

// --- new records, copies, data sheets and versions (Norvane extended version above 521; dialog
// style NrvModal or NrvNoDialog). Each returns the new document's full file name, empty when
// nothing was created; the descriptions, the ident and the key hold the new record's values then.
NrvRecordSeams::NrvNewDocumentSignature NrvNewDocument;
// SysSetFields, ApiSetFields, ApiCopyFields and CopiedFields are accepted and not used.
NrvRecordSeams::NrvCopyDocumentSignature NrvCopyDocument;
NrvRecordSeams::NrvCopyDatasheetSignature NrvCopyDatasheet;
// OrigORXKEY always receives the key of OrigFileName.
NrvRecordSeams::NrvNewDocumentVersionSignature NrvNewDocumentVersion;

// --- a document record's short description, ident and file name (main version 5: by key,
// main version 4: by file or the record in context); nothing for another main version. The
// accessors but NrvSetFileName are declared in nrv/NrvRecordProcs.h.
NrvRecordSeams::NrvSetFileNameSignature NrvSetFileName;

// --- the part record linked to a document or configuration record
// Its number (empty when there is none) and, for a found part, its revision in PartRevision.
NrvRecordSeams::NrvGetLinkedPartNumberSignature NrvGetLinkedPartNumber;
// Writes the [field, value] pairs into the linked part record; nothing without one.
NrvRecordSeams::NrvSetLinkedPartFieldsSignature NrvSetLinkedPartFields;
// --- Norvane's link and record dialogs of a document: DlgStyle NrvModeless (main version 5;
// Norvane tells the add-in when the user saves) or NrvModal (extended version above 521); any
// other style does nothing. A missing ORXKEY is found by the full name and written back.
NrvRecordSeams::NrvEditLinkInfoSignature NrvEditLinkInfo;
NrvRecordSeams::NrvEditDocInfoSignature NrvEditDocInfo;

// --- Norvane's save of a further document (a data sheet or a file) of a main document, and the
// opening of a child's parent document by the parent's extension (extended version 522 on). A
// missing key is found and written back; nothing happens without one.
NrvRecordSeams::NrvSaveAsDocSecSignature NrvSaveAsDocSec;
NrvRecordSeams::NrvOpenDocParentSignature NrvOpenDocParent;

// A test routine for record copies: fills the fields of the file's record with test values by
// field class.
NrvRecordSeams::NrvSetSysCopyTestFieldsSignature NrvSetSysCopyTestFields;

// --- imports of bills of materials, structures and configurations
// Sends a drawing's bill of materials (rows and columns from 0, row 0 the column titles, every
// cell a string) to the drawing's record, mapped by the definition file's section "BOM_Import";
// true when every call succeeded.
NrvRecordSeams::NrvImportBOMSignature NrvImportBOM;
// Matches a family's configurations with their records; writes the start's answer into the
// header and each configuration's record key into its element.
NrvRecordSeams::NrvImportConfigurationsSignature NrvImportConfigurations;

}  // namespace nrvsw
