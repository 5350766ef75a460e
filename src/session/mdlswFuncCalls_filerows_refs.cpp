// The table's rows of references and of the bookkeeping of a save into Norvane.
#include <optional>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "foundation/ScopeGuards.h"
#include "foundation/SharedNames.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/win/FileAttributes.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls_filerows.h"
#include "session/mdlswFuncCalls_filerows_seams.h"
#include "session/mdlswFuncCalls_rows.h"

namespace nrvsw::detail {

namespace {

using platform::automation::ObjectRef;
using platform::automation::Variant;

// Numbers of the message text and its title, looked up through AppGetText when the user has to be
// told that the file is open.
constexpr Long kTextDocOpenForWriting = 125;
constexpr Long kTitleDocOpenForWriting = 418;

clsISldWorks4EDM& Session() { return Existing(gSldWorks4EDM); }

// The CAD session's open document of that name, or Nothing.
ObjectRef OpenDocument(const std::string& FullFileName) {
  // Asks the running CAD session by full file name. An answer that is not an object is turned into
  // an empty reference, so callers need only one test.
  const Variant doc =
      platform::automation::CallMethod(gSwApp, "GetOpenDocumentByName", FullFileName);
  return doc.IsObject() ? doc.AsObject() : nullptr;
}

bool DocumentSays(const ObjectRef& doc, const char* member) {
  return platform::automation::CBool(platform::automation::CallMethod(doc, member));
}

// The empty check comes first and stops the evaluation, so no member is called on a missing
// document. A document opened read-only or view-only does not count as open for writing.
bool OpenForWriting(const ObjectRef& doc) {
  return doc && !DocumentSays(doc, "IsOpenedReadOnly") && !DocumentSays(doc, "IsOpenedViewOnly");
}

// Whether the Document Manager may rewrite the file: not while the CAD system
// holds it open for writing. As job server the file is closed first; otherwise
// the user is told.
bool ReleasedByCadSession(FuncCall& call, const std::string& FullFileName) {
  // Uses the call's document slot as its working place, so the caller's document is lost. The slot
  // may still hold the open document on return, and the calling row has to clear it.
  call.Document() = OpenDocument(FullFileName);
  if (!OpenForWriting(call.Document())) return true;
  if (Existing(gNRV4CAD3D).IsJobserver()) {
    Session().CloseDoc(FullFileName, call.Document());
    // CloseDoc's outcome is not taken on trust: the file is looked up again, and if it is still
    // open the answer is false and the replacement does not run.
    call.Document() = OpenDocument(FullFileName);
    return call.Document() == nullptr;
  }
  Existing(ThisApp).MsgToUser(Variant(AppGetText(kTextDocOpenForWriting)), "mdlswFuncCalls",
                              "SW_CallFuncByStringArgs(" + call.Name() + ")", 0,
                              Variant(AppGetText(kTitleDocOpenForWriting)));
  return false;
}

void ReplaceReference2Row(FuncCall& call) {
  const std::string fullFileName = call.Text(0);
  const std::string oldReference = call.Text(1);
  const std::string newReference = call.Text(2);
  const bool checkSuccess = call.Bool(3, false);
  const bool released = ReleasedByCadSession(call, fullFileName);
  // Cleared whether or not the file was released, so the row does not keep the CAD document found
  // by the check during the replacement or hand it back afterwards.
  call.Document() = nullptr;
  if (released) {
    call.Success =
        Session().ReplaceReference2(fullFileName, oldReference, newReference, checkSuccess);
  }
}

// UPDATEREFERENCES, and ORXDUPDATEREFERENCES with `writeReadOnly`: a read-only
// file is made writable for the update and read-only again on every way out.
FuncRow UpdateReferencesRow(bool writeReadOnly) {
  return [writeReadOnly](FuncCall& call) {
    const std::string fullFileName = call.Text(0);
    const std::string searchPath = call.Text(1);
    // Accepts a number or a truth value: the text "2" is numeric and 2 != 0 gives true, "0" gives
    // false, and other text is read by Bool.
    const bool checkSuccess = Existing(ThisApp).IsNumeric(Variant(call.Text(2)))
                                  ? call.Double(2, 0) != 0
                                  : call.Bool(2, false);
    // Declared outside the if so that the guard lives until the row returns. Inside the block it
    // would make the file read-only again before UpDateReferences runs.
    std::optional<CleanUpOnExit> restore;
    if (writeReadOnly) {
      const Long attributes = GetWinFileAttributes(fullFileName);
      // The invalid value has to be ruled out first: in Windows it has all bits set, so a missing
      // file would otherwise pass the read-only test.
      if (attributes != platform::win::attr::kInvalid &&
          (attributes & platform::win::attr::kReadOnly) != 0) {
        // Armed before the attribute is cleared, so an error from that step is covered too. It
        // captures the complete old attributes by value and writes them all back, not just the
        // read-only bit.
        restore.emplace(CleanUpError::IntoErr, [fullFileName, attributes] {
          SetWinFileAttributes(fullFileName, attributes);
        });
        // Clears one bit and keeps the rest: 33 (archive 32 + read-only 1) becomes 32.
        SetWinFileAttributes(fullFileName, attributes & ~platform::win::attr::kReadOnly);
      }
    }
    call.Success = Session().UpDateReferences(fullFileName, searchPath, checkSuccess);
  };
}

}  // namespace

// Registers the reference rows. Members that return a result set Success from it; the rows that
// set true outright do so after the call, so an error raised in the member skips it.
void InstallReferenceFileRows() {
  RegisterFuncRow("UPDATECOMPNAME", [](FuncCall& call) {
    const std::string compFile = call.Text(0);
    const std::string superDocFile = call.Text(1);
    call.Success = Session().UpDateCompName(compFile, superDocFile, call.Bool(2, false));
  });
  RegisterFuncRow("REPLACEREFERENCE", [](FuncCall& call) {
    // Unlike REPLACEREFERENCE2, this row does not check first whether the CAD session holds the
    // file open.
    call.Success = Session().ReplaceReference(call.Text(0), call.Text(1), call.Text(2));
  });
  RegisterFuncRow("REPLACEREFERENCE2", ReplaceReference2Row);
  RegisterFuncRow("UPDATEREFERENCES", UpdateReferencesRow(false));
  RegisterFuncRow("ORXDUPDATEREFERENCES", UpdateReferencesRow(true));
  RegisterFuncRow("UPDATEFILE_ORIG_NAME", [](FuncCall& call) {
    // The procedure's answer is converted to a truth value. It is reached through its slot in the
    // seam table, so that slot must be filled before the row is used.
    call.Success = platform::automation::CBool(
        Seam(TheFileRowSeams().SW_UpDateOrigFileField, "SW_UpDateOrigFileField")(call.Text(0)));
  });
  RegisterFuncRow("RECTIFYREFERENCES", [](FuncCall& call) {
    const std::string docName = call.Text(0);
    call.Success = Session().RectifyReferences(docName, call.Bool(1, false));
  });
  RegisterFuncRow("CLEANREFSAFTERSAVEAS", [](FuncCall& call) {
    const bool saveAsCopy = call.Bool(0, false);
    Session().CleanRefsAfterSaveAs(saveAsCopy, call.Bool(1, false));
    call.Success = true;
  });
  RegisterFuncRow("DOAFTERSAVEASCLEANREFS", [](FuncCall& call) {
    const std::string startDocName = call.Text(0);
    const bool startDocWasOpen = call.Bool(1, false);
    const bool isLibraryPart = call.Bool(2, false);
    const bool traverseDown = call.Bool(3, false);
    const bool saveAsCopy = call.Bool(4, false);
    const bool componentNames = call.Bool(5, false);
    const bool featureNames = call.Bool(6, false);
    call.Success = Session().DoAfterSaveAsCleanRefs(call.Document(), startDocName, nullptr,
                                                    startDocWasOpen, isLibraryPart, traverseDown,
                                                    saveAsCopy, componentNames, featureNames);
  });
  RegisterFuncRow("PRINTSAVEASREPORT", [](FuncCall& call) {
    // The second argument is fixed to true; callers of this name choose only the first.
    Session().PrintSaveAsReport(call.Bool(0, false), true);
    call.Success = true;
  });
  RegisterFuncRow("SETNOTIFYSAVEASNAME", [](FuncCall& call) {
    const std::string notifyName = call.Text(0);
    // The number is the row's second argument but the member's third; nothing is passed in
    // between.
    call.Success = Session().SetNotifySaveAsName(notifyName, nullptr, call.Int32(1, 0));
  });
}

}  // namespace nrvsw::detail
