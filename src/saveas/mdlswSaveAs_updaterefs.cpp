// SW_UpDateReferences: the references of one file are pointed, through the Document Manager, at
// the files into which their originals were saved under new names. On the way the original-name
// field of the records met is completed; the file is saved only when every replacement succeeded.
#include "docmgr/clsSwDocMgr.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_origfield.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "SW_UpDateReferences";
constexpr std::int32_t kReferenceSearchFilters = 49;

// What is found out about one reference; cleared for each.
struct ReferenceUpdate {
  // Empty means unidentified, and the reference's own name means it stays as it is; a different
  // name starts a replacement.
  std::string newReference;
  std::string orxKey;
  std::string oldOrigName;
  std::string newOrigName;
  std::string oldCreateDate;
  std::string newCreateDate;
  // Stays false for a reference that is kept or unidentified, so the log line shows no success for
  // it although nothing failed.
  bool replaced = false;
};

// A record of the reference itself: its original-name field is completed with the reference's
// creation date when it still has the older form.
void CompleteOwnRecord(const std::string& reference, ReferenceUpdate& u, DmDocumentRef& checkDoc,
                       DocMgrRef& docMgr) {
  u.oldOrigName = ReadOrigNameField(u.orxKey, reference);
  if (!IsOlderOrigNameForm(u.oldOrigName)) return;
  u.oldCreateDate = GetCreateDate(reference, checkDoc, docMgr);
  u.newOrigName = CompletedOrigName(u.oldOrigName, u.oldCreateDate);
  if (!u.newOrigName.empty()) WriteOrigNameField(u.orxKey, reference, u.newOrigName);
}

// The found record's original-name field, from the saved-as entry, in its current form.
void CompleteFoundRecord(const Variant& foundInfo, ReferenceUpdate& u) {
  // Element 2 holds the original name and element 8 the record key, the layout that SavedAsEntry
  // builds for the single-document save; a shorter array is passed over.
  if (!foundInfo.IsArray() || foundInfo.AsArray().UBound(1) < 8) return;
  const auto& entry = foundInfo.AsArray();
  const std::string foundKey = CStr(entry.At(8));
  const std::string origName = CStr(entry.At(2));
  // Nothing in u changes until key, original name and creation date are all there, so the log does
  // not show a half-taken entry.
  if (foundKey.empty() || origName.empty() || u.newCreateDate.empty()) return;
  u.orxKey = foundKey;
  u.oldOrigName = origName;
  u.newOrigName = CompletedOrigName(origName, u.newCreateDate);
  // The field is written for the new file, so Identify has to set newReference before it calls
  // this.
  WriteOrigNameField(foundKey, u.newReference, u.newOrigName);
}

// The new name of one reference: itself when Norvane knows it (or a record of its name), the
// saved-as file when it is an original; empty when it cannot be identified.
void Identify(const std::string& reference, std::int32_t mode, ReferenceUpdate& u,
              DmDocumentRef& checkDoc, DocMgrRef& docMgr) {
  bool isLibraryPart = false;
  // The cheapest answer ends the search: a known record keeps the reference under its own name,
  // and the searches for a saved-as file below are not reached.
  if (IsKnownRecord(reference, u.orxKey, isLibraryPart)) {
    u.newReference = reference;
    CompleteOwnRecord(reference, u, checkDoc, docMgr);
    return;
  }
  bool inCurrentRun = false;
  Variant foundInfo;
  std::string savedAsFile;
  if (IsSaveAsOrigFile(reference, false, true, false, true, true, mode, false, inCurrentRun,
                       savedAsFile, foundInfo, u.newCreateDate, checkDoc, u.oldCreateDate, false)) {
    u.newReference = savedAsFile;
    return;
  }
  // The second search differs from the first in its fifth argument alone. It needs the reference's
  // document and creation date; at this point the date can have come only from the first search,
  // since u starts empty for each reference.
  if (!checkDoc || u.oldCreateDate.empty()) return;
  if (IsSaveAsOrigFile(reference, false, true, false, false, true, mode, false, inCurrentRun,
                       savedAsFile, foundInfo, u.newCreateDate, checkDoc, u.oldCreateDate, false)) {
    u.newReference = savedAsFile;
    CompleteFoundRecord(foundInfo, u);
    return;
  }
  std::string sameNameFile;
  Variant sameNameInfo;
  std::string foundCreate;
  // Here a hit merely confirms the name: the reference is kept and the file found is not taken
  // over. Without a hit newReference stays empty and the loop leaves the reference alone.
  if (IsSameFileNameKnown(reference, isLibraryPart, true, mode, sameNameFile, sameNameInfo,
                          foundCreate, checkDoc, u.oldCreateDate, true))
    u.newReference = reference;
}

// Builds the label of one log value, for example "NewReference(3)=" for i = 3.
std::string Indexed(const char* label, std::int32_t i) {
  return std::string(label) + "(" + std::to_string(i) + ")=";
}

void LogReference(std::int32_t i, const std::string& reference, const ReferenceUpdate& u,
                  std::int32_t updatedRefs) {
  const std::string q = "\"";
  std::string line = Indexed("OldReference", i) + q + reference + q + kCrLf +
                     Indexed("NewReference", i) + q + u.newReference + q + kCrLf +
                     Indexed("OldFileOrigName", i) + q + u.oldOrigName + q + kCrLf +
                     Indexed("NewFileOrigName", i) + q + u.newOrigName + q + kCrLf +
                     Indexed("OldReferenceCreateDate", i) + q + u.oldCreateDate + q + kCrLf +
                     Indexed("NewReferenceCreateDate", i) + q + u.newCreateDate + q + kCrLf +
                     Indexed("UpdateSuccess", i) + CStr(Variant(u.replaced)) + kCrLf +
                     "UpdatedRefs=" + std::to_string(updatedRefs);
  LogHiddenMessage(line, kProc);
}

}  // namespace

bool SW_UpDateReferences(std::string& FullFileName, std::string& ReferenceSearchPath,
                         bool& CheckReplaceSuccess) {
  ProcScope scope(kSaveAsModule, kProc,
                  {{"FullFileName", FullFileName},
                   {"ReferenceSearchPath", ReferenceSearchPath},
                   {"CheckReplaceSuccess", CheckReplaceSuccess}});
  bool UpdateSuccess = false;
  bool OpenSuccess = false;
  bool SaveSuccess = false;
  std::int32_t UpdatedRefs = 0;
  DocMgrRef docMgr;
  DmDocumentRef document;
  DmDocumentRef checkDoc;
  try {
    if (!FullFileName.empty()) {
      if (RunsElsewhere("UpDateReferences")) {
        const Variant args(SafeArray::Of(
            {Variant(FullFileName), Variant(ReferenceSearchPath), Variant(CheckReplaceSuccess)}));
        // An answer of 0 counts as success. UpdatedRefs stays 0 on this path, so the check for
        // unsaved replacements further down leaves the result as it is.
        UpdateSuccess = CallElsewhere("UpDateReferences", args, 0) == 0;
      } else {
        docMgr = SessionDocumentManager();
        if (docMgr) document = docMgr->GetDocument(FullFileName, false);
        OpenSuccess = document != nullptr;
        Variant references;
        // An open document implies a document manager, so docMgr needs no test of its own in this
        // block.
        if (OpenSuccess) {
          auto searchOption = docMgr->GetSearchOptionObject();
          if (searchOption) {
            if (!ReferenceSearchPath.empty()) searchOption->AddSearchPath(ReferenceSearchPath);
            searchOption->SetSearchFilters(kReferenceSearchFilters);
          }
          references = document->GetAllExternalReferences(searchOption);
        }
        // Without a list of references the loop and the save are skipped, and the result stays
        // false.
        if (references.IsArray()) {
          const Variant referencesBefore = references;
          const std::int32_t mode = TransferCheckMode();
          const auto& list = references.AsArray();
          for (std::int32_t i = list.LBound(1); i <= list.UBound(1); ++i) {
            ReferenceUpdate u;
            // checkDoc lives longer than one pass, so what the previous reference left open is
            // closed before the next one is identified; the last one is closed after the try
            // block.
            if (checkDoc) docMgr->CloseDoc(checkDoc);
            std::string reference = CStr(list.At(i));
            Identify(reference, mode, u, checkDoc, docMgr);
            if (u.newReference.empty()) {
              // Unidentified: left as it is.
            } else if (platform::automation::EqualsNoCase(u.newReference, reference)) {
              // A kept reference counts as success only until the first replacement is tried;
              // later it must not cover up a failed one. Kept, failed, kept gives true, false,
              // false.
              if (UpdatedRefs == 0) UpdateSuccess = true;
            } else {
              ++UpdatedRefs;
              u.replaced = docMgr->ReplaceReference(document, reference, u.newReference,
                                                    CheckReplaceSuccess, referencesBefore);
              // The first replacement sets the result, since an unidentified reference before it
              // may have left it false; later ones can only lower it. Replacements that succeed,
              // fail and succeed give true, false, false, and each is still attempted.
              UpdateSuccess = UpdatedRefs == 1 ? u.replaced : UpdateSuccess && u.replaced;
            }
            LogReference(i, CStr(list.At(i)), u, UpdatedRefs);
          }
          // When every identified reference keeps its name, UpdatedRefs is 0: the result is true
          // and the file is not written.
          if (UpdateSuccess && UpdatedRefs > 0) SaveSuccess = docMgr->SaveDoc(document);
        }
      }
    }
  } catch (...) {
    // The error is not passed on. If it strikes after a successful replacement, UpdateSuccess is
    // still true but SaveSuccess is false, so the check below turns the result to false.
    scope.ReportError();
  }
  // Replacements that never reached the file are dropped with the document: no success.
  if (UpdatedRefs > 0 && !SaveSuccess) UpdateSuccess = false;
  // This stands outside the try block so that both documents are closed after an error too.
  if (docMgr) {
    if (document) docMgr->CloseDoc(document);
    if (checkDoc) docMgr->CloseDoc(checkDoc);
  }
  scope.Var("FullFileName", FullFileName);
  scope.Var("ReferenceSearchPath", ReferenceSearchPath);
  scope.Var("UpdatedRefs", UpdatedRefs);
  scope.Var("UpdateSuccess", UpdateSuccess);
  scope.Var("OpenSuccess", OpenSuccess);
  scope.Var("SaveSuccess", SaveSuccess);
  return UpdateSuccess;
}

}  // namespace nrvsw
