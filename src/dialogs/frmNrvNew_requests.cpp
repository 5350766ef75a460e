// What the new-record dialog asks of Norvane: the free name, the document id and the comment, in
// the vocabulary of the connected main version.
#include "dialogs/frmNrvNew.h"

#include "foundation/SharedNames.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/ui/Controls.h"

namespace nrvsw {

using detail::ConnText;
using platform::automation::Variant;

namespace {

std::int32_t MainVersion() { return detail::NrvState().globals.NrvMainVersion; }

// Escapes nothing, so callers test the text with BreaksCommand first.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A double quote or a line break would end a typed value inside Norvane's command and let the
// rest be read as more of the command; such a value is never sent.
bool BreaksCommand(const std::string& text) {
  return text.find_first_of("\"\r\n") != std::string::npos;
}
}  // namespace

// Sends one command and returns its answer in the form chosen by callReturn. The key is passed as
// a pointer to this call's own copy of the address, so a write through it would not reach orxKey_.
// An address of {} leaves both file name and key empty, as the NrvGlobal requests do.
std::int32_t frmNrvNew::Call(const std::string& function, const std::string& argumentText,
                             std::int32_t context, RecordAddress address, std::int32_t callReturn) {
  return NrvCallFunc(function, Variant(argumentText), context, false, address.fileName,
                     &address.orxKey, callReturn, NrvFolderAllDoc, {}, {});
}

std::string frmNrvNew::Read(const std::string& expression, const char* requestChar,
                            std::int32_t context, RecordAddress address) {
  return NrvPrep(expression, requestChar, context, false, address.fileName, &address.orxKey,
                 NrvFolderAllDoc, {}, {});
}

// Asks for the new free name and stores it in acceptedBezeichnung_ only on the answer 0. On any
// other outcome that field keeps its old value, which is how TxtNrvFreeName_Validate recognises a
// refusal, and the comment line gives the reason.
void frmNrvNew::NrvChangeBezeich(const std::string& NewBezeichnung) {
  RunGuarded("NrvChangeBezeich", [&] {
    if (BreaksCommand(NewBezeichnung)) {
      lblComment_->SetCaption(ConnText(48));
      return;
    }
    const std::string name = Quoted(NewBezeichnung);
    // The function name is built from the CAD's id in lower case: a CAD_ID of "ABC" gives
    // "abcChangeBezeich".
    const std::string changeFunction =
        platform::automation::LCase(detail::NrvState().globals.CAD_ID) + "ChangeBezeich";
    // For main versions 4 and 5 the answer of the field change below replaces this one; for other
    // versions this answer decides.
    std::int32_t answer = Call(changeFunction, currentDocId_ + " " + name, NrvRecord,
                               {currentFullFileName_, orxKey_}, NrvErrorlevelReturn);
    switch (MainVersion()) {
      case 4:
        answer =
            Call("___ChangeField", "SH_DESC;" + name, NrvRecord, ByFile(), NrvErrorlevelReturn);
        break;
      case 5:
        answer =
            Call("___ChangeField", "SHORT_DESC=" + name, NrvRecord, ByKey(), NrvErrorlevelReturn);
        break;
      default: break;
    }
    switch (answer) {
      case 0: acceptedBezeichnung_ = NewBezeichnung; break;
      case NrvEmptyStringReturn: lblComment_->SetCaption(ConnText(49) + ": " + ConnText(50)); break;
      case NrvNonNumericReturn: lblComment_->SetCaption(ConnText(49) + ": " + ConnText(51)); break;
      default: lblComment_->SetCaption(ConnText(48)); break;
    }
  });
}

// Requests a new id and hands the answer to TakeDocIdResult together with the old id and file
// name, so that it can tell which of the two changed. A text that would break the command leaves
// currentDocId_ as it was, and the caller then refuses it.
void frmNrvNew::NrvChangeDocID(const std::string& NewDocId) {
  RunGuarded("NrvChangeDocID", [&] {
    if (BreaksCommand(NewDocId)) {
      lblComment_->SetCaption(ConnText(46) + kCrLf + ConnText(47));
      return;
    }
    const std::string oldDocId = currentDocId_;
    const std::string oldFullFileName = currentFullFileName_;
    std::string result;
    switch (MainVersion()) {
      case 4: result = RequestDocIdV4(NewDocId); break;
      case 5: result = RequestDocIdV5(NewDocId); break;
      // Other main versions send nothing; the empty result is reported as a failure and the id
      // stays.
      default: break;
    }
    TakeDocIdResult(result, NewDocId, oldDocId, oldFullFileName);
  });
}

// Norvane checks the id through an environment variable and answers in DDEreturn; the id is
// written only when the answer is not empty.
std::string frmNrvNew::RequestDocIdV4(const std::string& NewDocId) {
  Call("___Environment", "docidcheck=" + NewDocId, NrvGlobal, {}, NrvCbCallReturn);
  // The value put into DDEreturn is the current id, not the new one; below, only whether DDEreturn
  // is empty matters.
  Call("___ForRela", "[234] ___Environment DDEreturn=" + currentDocId_, NrvGlobal, {},
       NrvCbCallReturn);
  std::string result;
  if (!Read("DDEreturn", "$", NrvGlobal, {}).empty()) {
    Call("___ChangeField", "DOCID;" + NewDocId, NrvRecord, ByFile(), NrvCbCallReturn);
    result = NewDocId;
  }
  // Cleared whether or not the id was accepted, so the checked id does not stay behind in the
  // environment.
  Call("___Environment", "docidcheck=", NrvGlobal, {}, NrvCbCallReturn);
  return result;
}

// Norvane names the valid id; a different one keeps the current id. Otherwise the id is written,
// a file name made for it, and the result is the id, "|" and the new file name.
std::string frmNrvNew::RequestDocIdV5(const std::string& NewDocId) {
  Call("CheckValidIDENT", "Folder_All_Document " + NewDocId, NrvRecord, ByKey(), NrvCbCallReturn);
  // Copies the answer into test_Ident, the name under which the next line reads it.
  Call("___Environment", "test_Ident=$(VALID_NEW_IDENT)", NrvGlobal, {}, NrvCbCallReturn);
  const std::string validId = Read("(test_Ident)", "$", NrvGlobal, {});
  // An empty answer counts as no objection. If "A1" was typed and "A2" is named as valid, the
  // unchanged current id is returned, and TakeDocIdResult shows the refusal because it differs
  // from "A1".
  if (!validId.empty() && validId != NewDocId) return currentDocId_;
  Call("___ChangeField", "IDENT=" + NewDocId, NrvRecord, ByKey(), NrvCbCallReturn);
  // The generated name is parked in tmpfilename first, because the next command writes FILE_NAME
  // from that variable.
  Call("___Environment", "tmpfilename=#(FileNameGen)", NrvGlobal, {}, NrvCbCallReturn);
  Call("___ChangeField", "FILE_NAME=$(tmpfilename)", NrvRecord, ByKey(), NrvCbCallReturn);
  return NewDocId + "|" + Read("(DOCNAME0:t)", "#", NrvGlobal, {});
}

// Splits the result at its first bar and stores the parts: "A2|b.prt" sets the id to "A2" and the
// file name to "b.prt", while "A2" or "A2|" sets the id and keeps the file name. An empty result
// changes neither field, so the caller sees the typed id as refused.
void frmNrvNew::TakeDocIdResult(std::string result, const std::string& NewDocId,
                                const std::string& oldDocId, const std::string& oldFullFileName) {
  result = platform::automation::Trim(result);
  if (result.empty()) {
    lblComment_->SetCaption(ConnText(43) + "/" + ConnText(44) + ": " + ConnText(13));
    return;
  }
  const std::size_t bar = result.find('|');
  if (bar == std::string::npos) {
    currentDocId_ = result;
  } else {
    currentDocId_ = result.substr(0, bar);
    const std::string fileName = result.substr(bar + 1);
    if (!fileName.empty()) currentFullFileName_ = fileName;
  }
  std::string comment = lblComment_->Caption();
  // Replaces the caption when the id in force is not the one asked for; otherwise the lines below
  // add to what is already shown.
  if (currentDocId_ != NewDocId) comment = ConnText(46) + kCrLf + ConnText(47);
  const bool idChanged = currentDocId_ != oldDocId;
  const bool fileChanged = currentFullFileName_ != oldFullFileName;
  // A line is added only when exactly one of the two changed. The version 4 answer carries no file
  // name, so an accepted new id normally adds text 52.
  if (idChanged && !fileChanged) comment += kCrLf + ConnText(52);
  if (!idChanged && fileChanged) comment += kCrLf + ConnText(53);
  lblComment_->SetCaption(comment);
}

void frmNrvNew::SetComment(const std::string& NewComment) {
  RunGuarded("SetComment", [&] {
    if (BreaksCommand(NewComment)) {
      // Raised inside the guarded body, so it goes to the error handler like a failed request and
      // not to the comment line.
      platform::automation::Raise(platform::automation::err::kInvalidProcedureCall, "frmNrvNew",
                                  "The comment holds a double quote or a line break, which would "
                                  "end it inside Norvane's command; it was not sent.");
    }
    switch (MainVersion()) {
      case 4:
        Call("___ChangeField", "LG_DESC;" + Quoted(NewComment), NrvRecord, ByFile(),
             NrvErrorlevelReturn);
        break;
      case 5:
        Call("___ChangeField", "LONG_DESC=" + Quoted(NewComment), NrvRecord, ByKey(),
             NrvErrorlevelReturn);
        break;
      default: break;
    }
  });
}

std::string frmNrvNew::GetComment() {
  // Declared outside the guarded body, so the result is empty when the main version is neither 4
  // nor 5, or when the read fails and the handler does not raise again.
  std::string comment;
  RunGuarded("GetComment", [&] {
    switch (MainVersion()) {
      case 4: comment = Read("(LG_DESC)", "#", NrvRecord, ByFile()); break;
      case 5: comment = Read("(LONG_DESC)", "#", NrvRecord, ByKey()); break;
      default: break;
    }
  });
  return comment;
}

}  // namespace nrvsw
