#pragma once
// What both identifications share: the module's texts and name quoting, the saved-as entry of a
// record found in Norvane, the answer to an uncertain find (the user, or the silent rule) and
// the closing of the Document Manager documents at the end of a call.
#include <cstdint>
#include <string>

#include "dialogs/mdlswSaveAs_module.h"
#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"
#include "saveas/mdlswSaveAs.h"

namespace nrvsw::detail {

// Text n of the application text table.
std::string SaveAsText(std::int32_t n);
// ("name"): the name in double quotes and parentheses.
std::string ParenQuoted(const std::string& name);
// The end of a message that asks: two line breaks, text 106, a line break.
std::string QuestionTail();
// A name for a where clause: upper case, each apostrophe doubled.
std::string WhereName(const std::string& name);

// The saved-as entry of a record found in Norvane: document type, the checked (original) file,
// its external-reference info (no name, no list), the found file, its ident and record key.
platform::automation::Variant FoundRecordEntry(std::int32_t docType, const std::string& origFile,
                                               const std::string& foundFile,
                                               const std::string& ident, const std::string& orxKey);
// A field of the found file's record ("IDENT", "FILE_ORIG_NAME"), read in its record context.
std::string FoundRecordField(const std::string& field, const std::string& foundFile,
                             const std::string& orxKey);
// A configuration value that does not convert to true (empty, Null, no truth value) is false.
bool IsTrueValue(const platform::automation::Variant& value);
// Norvane's main version as the connection reports it.
std::int32_t NorvaneMainVersion();

// Decides an uncertain find. Silent on a job server or when ImportDocumentSilent is true: the
// default answer decides, the note is appended and the message logged as hidden. Otherwise the
// user is asked (Yes/No, exclamation); only No rejects. A value of ImportDocumentSilent that is
// no truth value raises.
bool AnswerUncertainFind(std::string& message, const char* procName, bool& silentMode);
// Logs the message as a hidden one (level 32).
void LogHiddenMessage(const std::string& message, const char* procName);

// The session's Document Manager access object; Nothing without a session.
DocMgrRef SessionDocumentManager();

// The end of a call that took the access object: the found file's document is closed always,
// the checked file's only when asked; the access object is dropped.
void CloseIdentifyDocuments(DocMgrRef& docMgr, DmDocumentRef& checkDocument,
                            bool closeCheckDocument, DmDocumentRef& foundDocument);

}  // namespace nrvsw::detail
