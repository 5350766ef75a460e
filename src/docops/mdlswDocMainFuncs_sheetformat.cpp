// SW_SelectSheetFormat: the sheet-format dialog here, or the same choice in the other library.
#include "dialogs/frmSwSheetFormat.h"
#include "dialogs/mdlDialogs.h"
#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr auto kProc = "SW_SelectSheetFormat";
constexpr auto kFnName = "SelectSheetFormat";
constexpr std::int32_t kNrvEngDoc = 5;

// The members are references to the caller's variables, so whatever a chooser assigns here reaches
// the caller at once. An instance must not outlive the call that supplied them.
struct SheetChoice {
  std::string& DwgTemplateFile;
  std::int32_t& DwgTemplateType;
  std::int32_t& DwgPaperSize;
  double& DwgPaperWidth;
  double& DwgPaperHeight;

  // Builds the lines from the values at the time of the call, so the same function serves the
  // entry lines and the lines after the choice.
  NameValues Lines() const {
    return {{"DwgTemplateFile", detail::QuotedName(DwgTemplateFile)},
            {"DwgTemplateType", DwgTemplateType},
            {"DwgPaperSize", DwgPaperSize},
            {"DwgPaperWidth", DwgPaperWidth},
            {"DwgPaperHeight", DwgPaperHeight}};
  }
};

// The other library does not write its choice into the array: what comes back is what was sent.
bool ChooseInOtherLibrary(SheetChoice& c) {
  // The five values are known by position only; this order and the indexes 0 to 4 read back below
  // must stay the same.
  Variant FnArgs(SafeArray::Of({Variant(c.DwgTemplateFile), Variant(c.DwgTemplateType),
                                Variant(c.DwgPaperSize), Variant(c.DwgPaperWidth),
                                Variant(c.DwgPaperHeight)}));
  const std::int32_t answer =
      Existing(gSldWorks4EDM).CallFunc(kFnName, FnArgs, nullptr, kNrvEngDoc, false, "", "", 0);
  const SafeArray& back = FnArgs.AsArray();
  c.DwgTemplateFile = CStr(back.At(0));
  c.DwgTemplateType = CLng(back.At(1));
  c.DwgPaperSize = CLng(back.At(2));
  c.DwgPaperWidth = CDbl(back.At(3));
  c.DwgPaperHeight = CDbl(back.At(4));
  // An answer of 0 counts as a choice, and any other as cancelled, although the values have been
  // copied back by then.
  return answer == 0;
}

// Returns true when the user made a choice. On cancel it returns before copying anything back, so
// the caller's five values stay as they were.
bool ChooseInDialog(SheetChoice& c) {
  frmSwSheetFormat& dialog = SwSheetFormatForm();
  // The form starts from the caller's type, size and dimensions, so these must be set before Show.
  // The template file is not preset; it is only read back.
  dialog.DwgTemplateType = c.DwgTemplateType;
  dialog.DwgPaperSize = c.DwgPaperSize;
  dialog.DwgPaperWidth = c.DwgPaperWidth;
  dialog.DwgPaperHeight = c.DwgPaperHeight;
  dialog.Show(true);
  // Read straight after Show, so this relies on Show(true) returning only when the user has
  // finished with the dialog.
  if (dialog.CancelDlg) return false;
  c.DwgTemplateType = dialog.DwgTemplateType;
  c.DwgTemplateFile = dialog.DwgTemplateFile;
  c.DwgPaperSize = dialog.DwgPaperSize;
  c.DwgPaperWidth = dialog.DwgPaperWidth;
  c.DwgPaperHeight = dialog.DwgPaperHeight;
  return true;
}

}  // namespace

bool SW_SelectSheetFormat(std::string& DwgTemplateFile, std::int32_t& DwgTemplateType,
                          std::int32_t& DwgPaperSize, double& DwgPaperWidth,
                          double& DwgPaperHeight) {
  SheetChoice c{DwgTemplateFile, DwgTemplateType, DwgPaperSize, DwgPaperWidth, DwgPaperHeight};
  ProcScope scope(detail::kDocMainFuncsModule, kProc, c.Lines(), ScopeLines::EntryAndExit,
                  AppLogChannel(), ValueQuotes::Bare);
  // A choice that failed before the user or the other library answered counts as cancelled.
  bool CancelDlg = true;
  try {
    // Both choosers return true for a choice made, hence the negation.
    CancelDlg = RunsInOtherLibrary(kFnName) ? !ChooseInOtherLibrary(c) : !ChooseInDialog(c);
  } catch (...) {
    // Values assigned before the error stay with the caller: if position 2 does not convert, the
    // file and type are already copied while the paper values are still the old ones.
    scope.ReportError();
  }
  scope.Var("CancelDlg", CancelDlg);
  // The references in c now show the chosen values, or the old ones after a cancelled dialog.
  for (const auto& [name, value] : c.Lines()) scope.Var(name, value);
  return !CancelDlg;
}

}  // namespace nrvsw
