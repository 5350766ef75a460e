/*
 * Gives the identifications their common helpers: message texts, where-clause names, the array
 * that describes a found record, the decision on an uncertain find and the closing of documents.
 * Configuration values and record fields come from the shared Norvane connection, texts and
 * questions from the application object. AnswerUncertainFind ties several of these together, since
 * it reads the silent settings, then either logs the extended message or asks the user.
 */
#include "saveas/mdlswSaveAs_identify.h"

#include "app/clsApp.h"
#include "docmgr/clsSwDocMgr.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"

namespace nrvsw::detail {

using platform::automation::ArrayBound;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

namespace {
// The sum of the message box flags for Yes/No (4) and the exclamation icon (48).
constexpr std::int32_t kYesNoExclamation = 52;
constexpr std::int32_t kAnswerNo = 7;

Variant GlobalVariable(const std::string& name) {
  return gNRV4CAD3D->ConfigValue(name, NrvGlobalVar, "", "", false);
}
}  // namespace

std::string SaveAsText(std::int32_t n) {
  // Without an application object the number itself is shown, so text 106 becomes "Text_106".
  return ThisApp ? ThisApp->Text(n) : "Text_" + std::to_string(n);
}

std::string ParenQuoted(const std::string& name) { return "(\"" + name + "\")"; }

std::string QuestionTail() { return std::string(kCrLf) + kCrLf + SaveAsText(106) + kCrLf; }

// The name o'neil becomes O''NEIL. The doubled apostrophe keeps the name from ending the quoted
// literal early, and the upper case requires the compared column to be in upper case too.
std::string WhereName(const std::string& name) {
  return platform::automation::Replace(platform::automation::UCase(name), "'", "''");
}

Variant FoundRecordEntry(std::int32_t docType, const std::string& origFile,
                         const std::string& foundFile, const std::string& ident,
                         const std::string& orxKey) {
  // The second number of a bound is a count, so this has elements 0 and 1. Element 1 stays Empty,
  // which gives the same name-and-list shape as GetAllExtRefsInfo returns.
  SafeArray refInfo(VarType::Variant, {ArrayBound{0, 2}});
  refInfo.Set(0, Variant(""));
  // Elements 0 to 8. Readers go by position: EntryToFile looks up element 2, AnswersSilently takes
  // the record key from element 8, and AddReferencingDoc appends element 9.
  SafeArray entry(VarType::Variant, {ArrayBound{0, 9}});
  entry.Set(0, Variant::Long(docType));
  entry.Set(1, Variant(true));
  entry.Set(2, Variant(origFile));
  entry.Set(3, Variant(GetFileBaseName(origFile)));
  entry.Set(4, Variant(std::move(refInfo)));
  entry.Set(5, Variant(foundFile));
  entry.Set(6, Variant(GetFileBaseName(foundFile)));
  entry.Set(7, Variant(ident));
  entry.Set(8, Variant(orxKey));
  return Variant(std::move(entry));
}

std::string FoundRecordField(const std::string& field, const std::string& foundFile,
                             const std::string& orxKey) {
  return gNRV4CAD3D->Prep(field, "#", NrvRecord, false, foundFile, orxKey, NrvFolderAllDoc, "", "");
}

bool IsTrueValue(const Variant& value) {
  if (value.IsEmpty() || value.IsNull()) return false;
  // Only a conversion error counts as false; other exceptions pass through to the caller.
  try {
    return CBool(value);
  } catch (const platform::automation::RuntimeError&) {
    return false;
  }
}

std::int32_t NorvaneMainVersion() { return gNRV4CAD3D->MainVersion(); }

void LogHiddenMessage(const std::string& message, const char* procName) {
  AppLogChannel().logMsg(NrvLogHiddenMsg, message, kSaveAsModule, procName);
}

bool AnswerUncertainFind(std::string& message, const char* procName, bool& silentMode) {
  silentMode = gNRV4CAD3D->IsJobserver();
  // Read only when this is no job server, which is silent whatever the variable holds.
  if (!silentMode) silentMode = CBool(GlobalVariable("ImportDocumentSilent"));
  if (silentMode) {
    // "yes" in any letter case accepts; any other value, an empty one included, rejects.
    const bool yes = platform::automation::UCase(
                         CStr(GlobalVariable("ImportDocumentSilentDefaultAnswer"))) == "YES";
    message += std::string(kCrLf) + kCrLf + "EnvVar \"ImportDocumentSilent\" = TRUE" + kCrLf +
               " --> DefaultAnswer=" + (yes ? "YES" : "NO") + kCrLf +
               " --> Return=" + (yes ? "TRUE" : "FALSE");
    LogHiddenMessage(message, procName);
    return yes;
  }
  return ThisApp->MsgToUser(Variant(message), kSaveAsModule, procName, kYesNoExclamation) !=
         kAnswerNo;
}

// The access object must be dropped last because both documents are closed through it. As the
// caller's reference is then null, a second call does nothing.
void CloseIdentifyDocuments(DocMgrRef& docMgr, DmDocumentRef& checkDocument,
                            bool closeCheckDocument, DmDocumentRef& foundDocument) {
  if (!docMgr) return;
  if (closeCheckDocument) docMgr->CloseDoc(checkDocument);
  docMgr->CloseDoc(foundDocument);
  docMgr = nullptr;
}

}  // namespace nrvsw::detail
