#pragma once
// The document primitives of mdlswDocMainFuncs: activating, saving, closing, rebuilding and
// redrawing one document, and loading a file of another format. Each runs in the library that
// calls it, against the CAD application that the session holds; errors go to the central error
// handler and never reach the caller, and the CAD system's error and warning values go to the
// document error handlers. Arguments passed as T& are written back.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"
#include "session/DocOperationProcs.h"
#include "session/DocOperationSeams.h"

namespace nrvsw {

// The activated document (also when the CAD system reports an error), or Nothing. A document that
// needs a rebuild is rebuilt by the activation error handler when asked; RebuildOptions may read 0.
DocOperationSeams::SW_ActivateDocSignature SW_ActivateDoc;
// Saves in place; warnings are reported before errors. Without a CAD session swDoc becomes Nothing.
DocOperationSeams::SW_SaveDocSignature SW_SaveDoc;
// Closes by name (found from swDoc when empty: its path, or the title of a never saved document).
// swDoc is always Nothing afterwards, so that the caller holds no reference to the closed document.
DocOperationSeams::SW_CloseDocSignature SW_CloseDoc;
DocOperationSeams::SW_QuitDocSignature SW_QuitDoc;

// Finds a document among the open ones or opens it (through Norvane's selection when no name or
// a pattern is given), reopens it writable, switches its configuration, brings it up to date with
// its Norvane record, shows and activates it and lists its dependencies and external references
// when asked (DocDependencies and ExtReferences are not asked for while Missing). Options carries
// the CAD open options in bits 0 to 5 and overrides of the flags above them (see
// mdlswDocMainFuncs_openoptions.h). Runs in the library that the function belongs to, unless
// ForceLocalExecute. Nothing on failure; a nested call does nothing.
DocOperationSeams::SW_OpenDocSignature SW_OpenDoc;
// The document that SolidWorks has open under the full file name; Nothing when none.
DocOperationSeams::SW_GetOpenDocumentByNameSignature SW_GetOpenDocumentByName;

// Inserts a document (by name, handed in, chosen in Norvane's selection or created new) into the
// target (TargetDoc, else the active document): into a part as its base part, into an assembly as
// one component per insertion point, into a drawing as a named model view or the three standard
// views. Runs in the library that the function belongs to; the other side takes its active
// document as the target. InsertDocFullName, ConfigName and SelectConfig are written back.
DocOperationSeams::SW_InsertDocSignature SW_InsertDoc;
// Fills the session's slot of SW_InsertDoc; the library does so when it loads.
void InstallDocumentInsertion();

// Fills the session's slots of these procedures; the library does so when it loads.
void InstallDocumentPrimitives();

// ---------------------------------------------------------------- new documents and sheet formats
// SW_NewDoc without a template-type mask and RapidDraft: SolidWorks' own template choice in place
// of the template dialog, and no Norvane version gate.
DocOperationSeams::SW_NewDoc2Signature SW_NewDoc2;
// The user's choice of a drawing's sheet format (12 a file, 13 none) or paper size (12 the width
// and height in metres) in the sheet-format dialog, or in the other library. False when the
// choice was cancelled (or failed before it was made); the arguments then keep their values.
DocOperationSeams::SW_SelectSheetFormatSignature SW_SelectSheetFormat;
// Fills the session's slots of the new documents and the sheet-format choice.
void InstallNewDocuments();

// ---------------------------------------------------------------- batch update
// SW_UpdateDocument: session/DocOperationProcs.h.

// ---------------------------------------------------------------- drawings of models
// Sets up the current sheet of the drawing with the sheet format and paper size given (a negative
// type or size, a negative width or height or an empty file take the sheet's own; those values
// are written back); with nothing changed the sheet format is read from its file anew. Types 12
// without the file and 13 ask the user unless Silent. True when the sheet took the final set-up;
// false when forwarded to the other library.
DocOperationSeams::SW_ReloadDrawingTemplateSignature SW_ReloadDrawingTemplate;
// Fills the session's slots of the drawings of models and the template reload.
void InstallDrawingsFromModels();

}  // namespace nrvsw
