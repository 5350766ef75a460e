/*
 * Runs the dialog side of settling a new record's name and id, while the requests themselves sit
 * behind NrvChangeBezeich and NrvChangeDocID. SetForm stores the trimmed starting values and must
 * run before Form_Load, which shows them and tries the requested name. The two Validate handlers
 * compare the typed text with the last accepted value, send a difference, and then refill the box
 * from the member fields, so acceptance is read from those fields and not from a return value.
 * Closing repeats both checks, and UnloadCancel carries a refusal to Form_QueryUnload.
 */
#include "dialogs/frmNrvNew.h"

#include "dialogs/mdlDialogHelpers.h"
#include "foundation/ProcScope.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Strings.h"
#include "platform/ui/Controls.h"

namespace nrvsw {

namespace ui = platform::ui;
using detail::ConnText;
using platform::automation::Len;
using platform::automation::Trim;

namespace {
constexpr char kModule[] = "frmNrvNew";
constexpr const char* kLayoutIcon = "NorvaneNewRecord";

// The file-name part of a full file name: what follows its last backslash.
std::string FilePart(const std::string& fullFileName) {
  // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole text comes back;
  // "C:\a\b.prt" gives "b.prt".
  return fullFileName.substr(fullFileName.rfind('\\') + 1);
}

void PutCaretAtEnd(ui::TextBox& box) {
  box.SetSelStart(Len(box.Text()));
  box.SetFocus();
}
}  // namespace

frmNrvNew::frmNrvNew() : Form("frmNrvNew") {}

void frmNrvNew::RunGuarded(const char* procName, const std::function<void()>& body) {
  ProcScope scope(kModule, procName, {}, ScopeLines::None, NrvLogChannel());
  try {
    body();
  } catch (...) {
    // The handler may raise the error again, and it then leaves this function; CloseRequested has
    // its own catch for that case.
    scope.ReportError();
  }
}

void frmNrvNew::BuildLayout() {
  UseDialogWindowStyle(*this, false, 6165, 3690);
  icon = kLayoutIcon;

  auto label = [this](const char* name, std::int32_t top) {
    auto& added = Add<ui::Label>(name);
    Place(added, 240, top, 1215, 255);
    return &added;
  };
  auto textBox = [this](const char* name, std::int32_t top) {
    auto& added = Add<ui::TextBox>(name);
    Place(added, 1800, top, 2295, 375);
    return &added;
  };
  lblBezeichnung_ = label("LblBezeichnung", 480);
  txtNrvFreeName_ = textBox("TxtNrvFreeName", 360);
  lblDocID_ = label("LblDocID", 1080);
  txtNrvDocID_ = textBox("TxtNrvDocID", 960);
  lblFileName_ = label("LblFileName", 1680);
  txtNrvFileName_ = textBox("TxtNrvFileName", 1560);
  // Display only: the file name changes as a result of a new id, not by typing.
  txtNrvFileName_->enabled = false;
  cmdClose_ = &Add<ui::CommandButton>("CmdClose");
  Place(*cmdClose_, 4560, 480, 1335, 615);
  // Reaching the button must not run the checks: closing runs them itself.
  cmdClose_->causesValidation = false;
  defaultButton = cmdClose_;
  cancelButton = cmdClose_;
  fraComment_ = &Add<ui::Frame>("FraComment");
  Place(*fraComment_, 240, 2040, 5655, 1335);
  lblComment_ = &Add<ui::Label>("LblComment");
  Place(*lblComment_, 120, 240, 5415, 975);
  lblComment_->MoveInto(fraComment_);

  txtNrvFreeName_->onValidate = [this](bool& cancel) { TxtNrvFreeName_Validate(cancel); };
  txtNrvDocID_->onValidate = [this](bool& cancel) { TxtNrvDocID_Validate(cancel); };
  cmdClose_->onClick = [this] { CmdClose_Click(); };
}

void frmNrvNew::SetForm(const std::string& setNrvFullFileName, const std::string& setNrvDocId,
                        const std::string& setBezeichnung, const std::string& setORXKEY) {
  RunGuarded("SetForm", [&] {
    currentFullFileName_ = Trim(setNrvFullFileName);
    currentDocId_ = Trim(setNrvDocId);
    requestedBezeichnung_ = Trim(setBezeichnung);
    orxKey_ = Trim(setORXKEY);
    // Stays empty until a name is answered with 0, so an empty field means that none was accepted.
    acceptedBezeichnung_.clear();
    closeFailed_ = false;
  });
}

void frmNrvNew::ShowFileName() { txtNrvFileName_->SetText(FilePart(currentFullFileName_)); }

void frmNrvNew::Form_Load() {
  RunGuarded("Form_Load", [&] {
    lblBezeichnung_->SetCaption(ConnText(42));
    lblDocID_->SetCaption(ConnText(43));
    lblFileName_->SetCaption(ConnText(44));
    cmdClose_->SetCaption(ConnText(45));
    lblComment_->SetCaption({});
    txtNrvDocID_->SetText(currentDocId_);
    ShowFileName();
    // Tried before the box is filled, so the box shows the name only if it was accepted. The
    // comment line is cleared earlier because this call may write a refusal there.
    if (!requestedBezeichnung_.empty()) NrvChangeBezeich(requestedBezeichnung_);
    txtNrvFreeName_->SetText(acceptedBezeichnung_);
    txtNrvFreeName_->SetSelStart(Len(acceptedBezeichnung_));
    SetCaption(ConnText(41));
    LoadConnectionIcon(*this);
    BringToForeground(*this);
  });
}

void frmNrvNew::TxtNrvFreeName_Validate(bool& Cancel) {
  RunGuarded("TxtNrvFreeName_Validate", [&] {
    lblComment_->SetCaption({});
    const std::string typed = Trim(txtNrvFreeName_->Text());
    if (typed != acceptedBezeichnung_) {
      NrvChangeBezeich(typed);
      if (acceptedBezeichnung_ != typed) {
        Cancel = true;
        UnloadCancel = true;
      }
    }
    // After a refusal the box falls back to the last accepted name, so a second close finds no
    // difference and is not held up by it.
    txtNrvFreeName_->SetText(acceptedBezeichnung_);
  });
}

void frmNrvNew::TxtNrvDocID_Validate(bool& Cancel) {
  RunGuarded("TxtNrvDocID_Validate", [&] {
    lblComment_->SetCaption({});
    const std::string typed = Trim(txtNrvDocID_->Text());
    if (typed != currentDocId_) {
      // Set for a changed id even when it is accepted: the first close stays open to show the
      // outcome, and the next one finds the box equal to currentDocId_ and passes.
      UnloadCancel = true;
      // An empty id is not sent; it still differs from the current id, so the next line refuses
      // it.
      if (!typed.empty()) NrvChangeDocID(typed);
      if (currentDocId_ != typed) Cancel = true;
    }
    txtNrvDocID_->SetText(currentDocId_);
    ShowFileName();
  });
}

void frmNrvNew::CmdClose_Click() {
  RunGuarded("CmdClose_Click", [&] { Unload(); });
}

void frmNrvNew::Form_QueryUnload(std::int32_t& Cancel, std::int32_t) {
  // Starts from the incoming Cancel, and the checks only ever set the flag to true, so a refusal
  // that was already there is kept.
  UnloadCancel = Cancel != 0;
  if (closeFailed_) {
    closeFailed_ = false;
  } else {
    CloseRequested();
  }
  // Must follow the checks, which can still change the name, the id and the file name.
  CopyResults();
  Cancel = UnloadCancel ? 1 : 0;
}

// The checks of a close request: the free name first, then the id; a box that holds a refused
// or unconfirmed value gets the focus back.
void frmNrvNew::CloseRequested() {
  ProcScope scope(kModule, "Form_QueryUnload", {}, ScopeLines::None, NrvLogChannel());
  try {
    // The handlers need a Cancel argument, but here the refusal is read from UnloadCancel.
    bool unused = false;
    TxtNrvFreeName_Validate(unused);
    if (UnloadCancel) {
      PutCaretAtEnd(*txtNrvFreeName_);
      return;
    }
    TxtNrvDocID_Validate(unused);
    if (UnloadCancel) PutCaretAtEnd(*txtNrvDocID_);
  } catch (...) {
    UnloadCancel = true;
    // This close is refused, and the next one finds the flag, resets it and skips the checks.
    closeFailed_ = true;
    // The handler may raise the error again; the dialog must stay able to close.
    ResumeNext([&] { scope.ReportError(); });
  }
}

void frmNrvNew::CopyResults() {
  NewNrvBezeichnung = acceptedBezeichnung_;
  NewNrvDocId = currentDocId_;
  NewNrvFullFileName = currentFullFileName_;
}

}  // namespace nrvsw
