#pragma once
// Norvane's new-record buffer, from which it makes new records, copies, data sheets and new
// versions:
//   StartNewModal TYPES...            a new record of one of the file types
//   StartCopyModal KEY                a copy of KEY's fields, COPY_OF_ORXKEY=KEY
//   StartCopyDatasheetModal KEY TYPES...   a record of one of the file types with KEY's fields,
//                                     in a DataSheet relation from KEY
//   StartNewVersionModal KEY          KEY's fields with the next REVISION, OLD_DOC_ORXKEY=KEY
//   SetNewModal ITEM                  FIELD=value, one enclosing pair of apostrophes or double
//                                     quotes taken off; a field no document record has is refused
//   ConfirmNewModal VAR               the new-record dialog (NorvaneDialogs.h); saved or cancelled
//   SaveNewModalNoDialog VAR          saves at once
// Starting a buffer drops an open one; finishing it closes it. A saved record is made in
// Folder_StandardPart for a file type beginning with STD, else in Folder_EngineeringDocument; its
// FILE_TYPE is the one set (else the first offered) and must be one of those offered. It gets its
// key and the file DOCPATH\KEY.ext (ext: its type's CAD extension in lower case) in DOCNAME0,
// FILE_NAME and FILE_EXT (and FILE_LINKNAME for STD types); VAR receives that name. A cancel or
// a refused save leaves VAR empty.
namespace platform::norvane {

class NorvaneInterpreter;

void DefineRecordBufferFunctions(NorvaneInterpreter& norvane);

}  // namespace platform::norvane
