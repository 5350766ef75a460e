#pragma once
// Saving one document into Norvane as a record of its own (SaveAsSingleDocument), as the document
// operations reach it. The save subsystem installs its procedure here when the library loads;
// while none is installed, a call raises error 438 instead of answering.
#include <functional>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// Makes a Norvane record for the document (new, a new version or a copy by the flags), saves the
// document under the record's file name and returns the name it lives under then (element 0 of
// FileNameParts, or empty, when nothing was saved). ReferencingDocName names a document that
// references this one; ConfigORXKEY is the configuration's record key for the known-document
// query. ReturnORXKEY, DocWasOpen, SavedDocument (the copy) and SavedDocWasOpen are written back.
using SaveAsSingleDocumentProc = std::function<std::string(
    platform::automation::ObjectRef& Document, const platform::automation::Variant& FileNameParts,
    std::string& ReturnORXKEY, bool& DocWasOpen, const std::string& CompName,
    const std::string& OpenConfig, bool SaveAsCopy, platform::automation::ObjectRef& SavedDocument,
    bool& SavedDocWasOpen, bool ReturnSavedDocument, bool NewVersion,
    const std::string& ReferencingDocName, platform::automation::Variant& ConfigORXKEY)>;

// The one-document save's seam table: the save subsystem fills its entry at the library's start.
struct DocOpsSeams {
  SaveAsSingleDocumentProc SaveAsSingleDocument;
};
DocOpsSeams& TheDocOpsSeams();

// Saves through the table's procedure.
std::string SaveAsSingleDocument(platform::automation::ObjectRef& Document,
                                 const platform::automation::Variant& FileNameParts,
                                 std::string& ReturnORXKEY, bool& DocWasOpen,
                                 const std::string& CompName, const std::string& OpenConfig,
                                 bool SaveAsCopy, platform::automation::ObjectRef& SavedDocument,
                                 bool& SavedDocWasOpen, bool ReturnSavedDocument, bool NewVersion,
                                 const std::string& ReferencingDocName,
                                 platform::automation::Variant& ConfigORXKEY);

}  // namespace nrvsw
