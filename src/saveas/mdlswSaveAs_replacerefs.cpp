// Replacing one reference of a file: through the CAD system in the closed file, or through the
// Document Manager without the CAD system. A referencing file that is open with unsaved changes
// is not closed for it, since closing would discard the changes.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "docmgr/ISwDMDocument.h"
#include "docmgr/clsSwDocMgr.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_replacerefs.h"
#include "saveas/mdlswSaveAs_reportfile.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_filerows_seams.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kRaiseEvent = 256;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The message names the old reference first, then the file, then the new reference, each quoted on
// its own tab-indented line. This differs from the parameter order, so keep the two apart when
// changing either.
void LogReplaceFailure(const std::string& FullFileName, const std::string& OldReference,
                       const std::string& NewReference) {
  const std::string br = kCrLf;
  const std::string message = SaveAsText(418) + ":" + br + br + SaveAsText(419) + br + "\t" +
                              Quoted(OldReference) + br + SaveAsText(420) + br + "\t" +
                              Quoted(FullFileName) + br + SaveAsText(421) + br + "\t" +
                              Quoted(NewReference) + br + SaveAsText(422) + br;
  Existing(ThisApp).LogMsg(kRaiseEvent, message, kSaveAsModule, "SW_ReplaceReference");
}

}  // namespace

namespace detail {

// The lookup goes straight to gSwApp, which is not tested here. SW_ReplaceReference tests it
// before it calls CloseUnlessDirty.
ObjectRef OpenCadDocument(const std::string& FullFileName) {
  return CallMethod(gSwApp, "GetOpenDocumentByName", FullFileName).AsObject();
}

// A file that is not open gives true at once, so the caller can go on with the replacement.
bool CloseUnlessDirty(const std::string& FullFileName, const char* procName) {
  const ObjectRef open = OpenCadDocument(FullFileName);
  if (!open) return true;
  // The save flag has to be read before CloseDoc, because afterwards the unsaved changes could no
  // longer be detected.
  if (CBool(CallMethod(open, "GetSaveFlag"))) {
    LogHiddenMessage(Quoted(FullFileName) +
                         " has unsaved changes and is not closed; its references stay unchanged.",
                     procName);
    return false;
  }
  Existing(gSldWorks4EDM).CloseDoc(FullFileName);
  // The answer comes from a second lookup, not from the close call. A document that is still open
  // after CloseDoc gives false, and the replacement is then not tried.
  return !OpenCadDocument(FullFileName);
}

}  // namespace detail

// The result starts as false and changes only when the other library or the CAD system reports
// success, so an error on the way also returns false.
bool SW_ReplaceReference(const std::string& FullFileName, const std::string& OldReference,
                         const std::string& NewReference) {
  constexpr const char* kProc = "SW_ReplaceReference";
  ProcScope scope(kSaveAsModule, kProc,
                  {{"FullFileName", FullFileName},
                   {"OldReference", OldReference},
                   {"NewReference", NewReference}});
  bool result = false;
  try {
    // When the step belongs to the other library, its answer is final: this branch returns before
    // the local attempt and writes no failure message of its own.
    if (RunsInOtherLibrary("ReplaceReference")) {
      result = HandToOtherLibrary(
          "ReplaceReference", Variant(SafeArray::Of({Variant(FullFileName), Variant(OldReference),
                                                     Variant(NewReference)})));
      scope.Var("Success", result);
      return result;
    }
    // The order matters: gSwApp is tested before the lookup uses it, and the file must be closed
    // before its stored reference is replaced.
    if (gSwApp && CloseUnlessDirty(FullFileName, kProc)) {
      result = CBool(CallMethod(gSwApp, "ReplaceReferencedDocument", FullFileName, OldReference,
                                NewReference));
    }
    // This also covers a missing CAD session and a document left open, since both leave the result
    // false. A thrown error skips it and is reported by the scope instead.
    if (!result) LogReplaceFailure(FullFileName, OldReference, NewReference);
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("Success", result);
  return result;
}

// Does the replacement through the Document Manager in the order open, replace, save, close. The
// local branch gives true only when both the replacement and the save succeeded.
bool SW_ReplaceReference2(const std::string& FullFileName, const std::string& OldReference,
                          const std::string& NewReference, bool CheckReplaceSuccess) {
  // The texts are quoted here because the scope is created with bare values. The same list is used
  // for the entry lines and again for the exit lines.
  const NameValues values = {{"FullFileName", Quoted(FullFileName)},
                             {"OldReference", Quoted(OldReference)},
                             {"NewReference", Quoted(NewReference)},
                             {"CheckReplaceSuccess", CheckReplaceSuccess}};
  ProcScope scope(kSaveAsModule, "SW_ReplaceReference2", values, ScopeLines::EntryAndExit,
                  AppLogChannel(), ValueQuotes::Bare);
  // One flag for each step lets the exit lines show where it stopped: opened and replaced true
  // with saved false means that the save failed, and the result is false.
  bool replaced = false, opened = false, saved = false, result = false;
  // Both references are declared outside the try block so that the document can still be closed
  // after an error.
  DmDocumentRef document;
  DocMgrRef docMgr;
  try {
    // An empty name leaves before anything is opened, and also before the exit values at the end
    // are written.
    if (FullFileName.empty()) return false;
    // After a hand-over only the result carries the outcome. The three step flags describe the
    // local branch and stay false.
    if (RunsInOtherLibrary("ReplaceReference2")) {
      result = HandToOtherLibrary(
          "ReplaceReference2",
          Variant(SafeArray::Of({Variant(FullFileName), Variant(OldReference),
                                 Variant(NewReference), Variant(CheckReplaceSuccess)})));
    } else {
      // The cast gives null when there is no manager or it is of another type. The document then
      // stays null, opened is false and the result is false.
      docMgr = std::dynamic_pointer_cast<clsSwDocMgr>(Existing(gSldWorks4EDM).DocumentManager());
      if (docMgr) document = docMgr->GetDocument(FullFileName, false);
      opened = document != nullptr;
      // Names that differ only in case count as the same file: "C:\A\Part.SLDPRT" and
      // "c:\a\part.sldprt" lead to no replacement, no save and the result false. An empty new name
      // does the same.
      if (opened && !NewReference.empty() &&
          !platform::automation::EqualsNoCase(NewReference, OldReference)) {
        // ReplaceReference gets a local copy, so the parameter and the values logged at exit stay
        // as they were passed.
        std::string oldReference = OldReference;
        replaced =
            docMgr->ReplaceReference(document, oldReference, NewReference, CheckReplaceSuccess);
        // Saving follows only a successful replacement; otherwise the document is closed without a
        // save.
        if (replaced) saved = docMgr->SaveDoc(document);
      }
      result = replaced && saved;
    }
  } catch (...) {
    scope.ReportError();
  }
  // Runs after success and after an error alike. A document can only have come from docMgr, so
  // docMgr is set here, and a failing close does not change the result.
  if (document) ResumeNext([&] { docMgr->CloseDoc(document); });
  for (const NameValue& v : values) scope.Var(v.first, v.second);
  scope.Var("ReplaceSuccess", replaced);
  scope.Var("OpenSuccess", opened);
  scope.Var("SaveSuccess", saved);
  return result;
}

}  // namespace nrvsw
