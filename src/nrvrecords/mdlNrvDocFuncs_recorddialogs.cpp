// Norvane's link and record dialogs of a document, modeless (Norvane calls back into the add-in
// when the user saves) or modal.
#include "foundation/ProcScope.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvDocFuncs_newmodal.h"
#include "nrvrecords/mdlNrvUseFuncs_detail.h"

namespace nrvsw {

using detail::kNrvDocFuncsModule;
using platform::automation::Variant;

namespace {

// Chooses between the element link dialog and the change dialog of the record. Both public
// functions run through the same code and differ in this value and in the procedure names logged.
enum class RecordDialog { Link, Record };

// The key of the document when the caller gave none (written back); empty when there is none.
void FindKeyOfDocument(const std::string& fullName, std::string& ORXKEY) {
  // A key given by the caller is kept without comparing it with fullName.
  if (ORXKEY.empty() && !fullName.empty()) ORXKEY = detail::RecordKeyOfFile(fullName);
}

// Norvane's OXA call that it runs when the user saves the record: the add-in is told that the
// document's record changed.
std::string CallOnSaveRequest(const std::string& fullName, const std::string& SuperDocName) {
  const auto connection = MyNRV();
  const std::string progId = connection ? connection->OxaAppProgID() : std::string();
  // Without a file name this text takes its place in the request; DOCNAME0 is also the field from
  // which NrvNewestVersion reads a record's file name.
  const std::string document = fullName.empty() ? "#(DOCNAME0:t)" : fullName;
  std::string request = "CallOnSave=OXA_CALL(";
  // With program id App.X, document C:\a.doc and parent C:\b.doc the request reads
  // CallOnSave=OXA_CALL("App.X" "ORXDFOLDERMODIFYFINISH" "C:\a.doc" "C:\b.doc"). The quotes keep
  // names with spaces in one piece.
  request +=
      "\"" + progId + "\" \"ORXDFOLDERMODIFYFINISH\" \"" + document + "\" \"" + SuperDocName + "\"";
  return request + ")";
}

void ModelessDialog(RecordDialog dialog, const char* procName, const std::string& fullName,
                    std::string& ORXKEY, const std::string& SuperDocName) {
  ProcScope scope(kNrvDocFuncsModule, procName, {}, ScopeLines::None, NrvLogChannel());
  try {
    if (detail::NrvState().globals.NrvMainVersion != 5) return;
    FindKeyOfDocument(fullName, ORXKEY);
    if (ORXKEY.empty()) return;
    std::string key = ORXKEY;
    // The save request has to be set before the dialog opens, so that it is in place when the user
    // saves. Both calls run in the context of the same record.
    NrvCallFunc("___Environment", Variant(CallOnSaveRequest(fullName, SuperDocName)), NrvRecord,
                false, fullName, &key, NrvCbCallReturn, NrvFolderAllDoc);
    const char* function = dialog == RecordDialog::Link ? "ShowElementLinkDialog" : "m_Change";
    // For key 123 and the record dialog this gives "db=Folder_EngineeringDocument" "ORXKEY=123"
    // m_Change.
    const std::string open =
        "\"db=Folder_EngineeringDocument\" \"ORXKEY=" + ORXKEY + "\" " + function;
    // Set again from ORXKEY, since the first call had the copy by pointer and may have changed it.
    key = ORXKEY;
    NrvCallFunc("___ForRela", Variant(open), NrvRecord, false, fullName, &key, NrvCbCallReturn,
                NrvFolderAllDoc);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

// Opens the dialog with a single call in the record's context and, unlike ModelessDialog, sets no
// CallOnSave request.
void ModalDialog(RecordDialog dialog, const char* procName, const std::string& fullName,
                 std::string& ORXKEY, std::int32_t FolderContext) {
  ProcScope scope(kNrvDocFuncsModule, procName, {}, ScopeLines::None, NrvLogChannel());
  try {
    // The same limit as for creating records: 521 returns here, 522 goes on.
    if (detail::NrvState().globals.NrvXVersion <= 521) return;
    FindKeyOfDocument(fullName, ORXKEY);
    if (ORXKEY.empty()) return;
    std::string key = ORXKEY;
    NrvCallFunc(dialog == RecordDialog::Link ? "ShowElementLinkDialogModal" : "ChangeModal",
                Variant::Missing(), NrvRecord, false, fullName, &key, NrvCbCallReturn,
                FolderContext);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

// Picks the dialog function by style; a style that is neither modeless nor modal does nothing.
// IsLibraryPart matters for the modal dialog alone, where it selects the folder, and SuperDocName
// for the modeless one alone, where it goes into the save request.
void EditInfo(RecordDialog dialog, const char* procName, std::int32_t DlgStyle,
              const std::string& fullName, std::string& ORXKEY, const std::string& SuperDocName,
              bool IsLibraryPart) {
  ProcScope scope(kNrvDocFuncsModule, procName, {}, ScopeLines::None, NrvLogChannel());
  try {
    const bool link = dialog == RecordDialog::Link;
    if (DlgStyle == NrvModeless) {
      ModelessDialog(dialog, link ? "ORX_EditLinkModelessDialog" : "ORX_EditRecordModelessDialog",
                     fullName, ORXKEY, SuperDocName);
    } else if (DlgStyle == NrvModal) {
      ModalDialog(dialog, link ? "ORX_EditLinkModalDialog" : "ORX_EditRecordModalDialog", fullName,
                  ORXKEY, IsLibraryPart ? NrvFolderStdPart : NrvFolderEngDoc);
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

}  // namespace

// ORXKEY may come in empty: it is then found from the file name and written back, provided the
// version check of the chosen style passes.
void NrvEditLinkInfo(std::int32_t DlgStyle, const std::string& EditLinkDocFullName,
                     std::string& ORXKEY, const std::string& SuperDocName, bool IsLibraryPart) {
  EditInfo(RecordDialog::Link, "NrvEditLinkInfo", DlgStyle, EditLinkDocFullName, ORXKEY,
           SuperDocName, IsLibraryPart);
}

void NrvEditDocInfo(std::int32_t DlgStyle, const std::string& EditDocFullName, std::string& ORXKEY,
                    const std::string& SuperDocName, bool IsLibraryPart) {
  EditInfo(RecordDialog::Record, "NrvEditDocInfo", DlgStyle, EditDocFullName, ORXKEY, SuperDocName,
           IsLibraryPart);
}

}  // namespace nrvsw
