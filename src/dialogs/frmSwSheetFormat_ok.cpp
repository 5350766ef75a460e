// Checking the choice at OK: the sheet-format file still there, or a valid paper size.
#include "app/clsApp.h"
#include "dialogs/frmSwSheetFormat.h"
#include "dialogs/mdlDialogHelpers.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Operators.h"
#include "platform/automation/Strings.h"
#include "platform/ui/Controls.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {
constexpr char kModule[] = "frmSwSheetFormat";
constexpr std::int32_t kExclamationOkOnly = 48;

// The millimetres a checked size box holds, rounded to two decimals (halves to the even digit).
double MillimetresIn(const platform::ui::TextBox& box) {
  return platform::automation::CDbl(
      platform::automation::Round(Variant(platform::automation::Val(box.Text())), 2));
}

// A size box's text with a period as its one decimal separator, written back; false when the
// text has no single separator or names no positive size.
bool CheckSizeBox(platform::ui::TextBox& box) {
  const std::string number = CommaToPeriod(box.Text(), true, "", "");
  if (number.empty()) return false;
  box.SetText(number);
  return MillimetresIn(box) > 0;
}

void SelectForCorrection(platform::ui::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(platform::automation::Len(box.Text()));
  box.SetFocus();
}
}  // namespace

void frmSwSheetFormat::WarnUser(const std::string& message) {
  FrontCadWindow();
  if (!ThisApp) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  ThisApp->MsgToUser(Variant(message), kModule, "OnOK", kExclamationOkOnly);
  BringToForeground(*this);
}

bool frmSwSheetFormat::CheckPaperSizeInput() {
  PaperHeightInvalid = false;
  PaperWidthInvalid = false;
  PaperHeightInvalid = !CheckSizeBox(*txtPaperHeight_);
  PaperWidthInvalid = !CheckSizeBox(*txtPaperWidth_);
  return !PaperHeightInvalid && !PaperWidthInvalid;
}

bool frmSwSheetFormat::OnOK() {
  ProcScope scope(kModule, "OnOK", {}, ScopeLines::None);
  bool accepted = true;
  try {
    if (optStandard_->Value()) {
      if (txtSheetFormat_->Text().empty()) return false;
      if (IsExistingFile(DwgTemplateFile)) {
        DwgTemplateType = kSheetFormatFromFile;
        return true;
      }
      accepted = false;
      WarnUser(DialogText(457) + "\r\n (\"" + DwgTemplateFile + "\")");
    } else if (optUserSize_->Value()) {
      DwgTemplateType = kSheetFormatNone;
      DwgPaperSize = kPaperSizeUserDefined;
      if (CheckPaperSizeInput()) {
        DwgPaperHeight = MillimetresIn(*txtPaperHeight_) / 1000;
        DwgPaperWidth = MillimetresIn(*txtPaperWidth_) / 1000;
        return true;
      }
      accepted = false;
      WarnUser(DialogText(456));
      if (PaperWidthInvalid) {
        SelectForCorrection(*txtPaperWidth_);
      } else if (PaperHeightInvalid) {
        SelectForCorrection(*txtPaperHeight_);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  return accepted;
}

}  // namespace nrvsw
