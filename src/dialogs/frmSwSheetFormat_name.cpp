// Taking a sheet-format name: typed, written by the list selection or by the browse button; its
// size and its preview.
#include "dialogs/frmSwSheetFormat.h"

#include "dialogs/mdlDialogHelpers.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Format.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Pictures.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswSession.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::UCase;
using platform::automation::Variant;

namespace {
constexpr char kModule[] = "frmSwSheetFormat";
// The first revision whose previews SolidWorks hands out.
constexpr double kFirstPreviewRevision = 11.1;
// Open-file flags: the file must exist, no read-only box.
constexpr std::int32_t kOpenFileFlags = 4100;

// The session's CAD application object; error 91 without a session.
ObjectRef CadApp() {
  if (!gSldWorks4EDM) platform::automation::Raise(platform::automation::err::kObjectVariableNotSet);
  return gSldWorks4EDM->Session();
}
}  // namespace

// The 0 before the point keeps a digit for sizes below one millimetre: 0.0005 metres gives 0,50mm
// in a comma locale, not ,50mm.
std::string SizeText(double metres) {
  return platform::automation::Format(Variant(metres * 1000), "###0.00") + "mm";
}

// Typed text and the name written by the browse button both arrive here. The choice is logged on
// entry and again at the end, and an error is reported here and goes no further.
void frmSwSheetFormat::TxtSheetFormat_Change() {
  const std::string text = txtSheetFormat_->Text();
  ProcScope scope(kModule, "TxtSheetFormat_Change", DlgValues({{"SheetFormat", Variant(text)}}));
  try {
    TakeSheetFormatName(text);
  } catch (...) {
    scope.ReportError();
  }
  for (auto& [name, value] : DlgValues({{"SheetFormat", Variant(text)}})) scope.Var(name, value);
}

// Sets file, type and OK button together, so that OK is enabled only along with a file. A bare
// file name is looked up in the list; other text must name an existing file.
void frmSwSheetFormat::TakeSheetFormatName(const std::string& text) {
  const std::string name = platform::automation::Trim(text);
  std::int32_t entry = -1;
  bool standardEntry = false;
  // The leading backslash ties the match to the start of a path part: a4.slddrt is found in
  // C:\f\a4.slddrt but not in C:\f\xa4.slddrt. A full path with a drive letter is not found this
  // way and goes on to the existence test.
  if (IsItemInArray(Variant("\\" + name), SheetFormats, entry, true, true, false)) {
    const std::string file = CStr(SheetFormats.AsArray().At(entry));
    // The search takes any path that holds the name; only the whole file name counts.
    if (UCase(GetFileName(file)) == UCase(text)) {
      DwgTemplateFile = file;
      // This needs the list and SheetFormats in the same order, as GetSheetFormatsSorted builds
      // them. Entry and code differ when standard files are absent: with only a4 - landscape and
      // a3 - landscape present, entries 0 and 1 carry codes 6 and 8.
      DwgTemplateType = lstSheetFormats_->ItemData(entry);
      cmdOK_->enabled = true;
      // Standard formats come first in the list, so an entry within the bounds of their name array
      // is one of them: with names at 0 and 1, entry 2 is not standard.
      standardEntry = StdSheetFormatNames.IsArray() &&
                      entry <= platform::automation::UBound(StdSheetFormatNames);
    } else {
      DwgTemplateFile.clear();
      DwgTemplateType = kSheetFormatNone;
      cmdOK_->enabled = false;
    }
  } else if (IsExistingFile(name)) {
    DwgTemplateFile = name;
    DwgTemplateType = kSheetFormatFromFile;
    cmdOK_->enabled = true;
  } else {
    DwgTemplateFile.clear();
    DwgTemplateType = kSheetFormatNone;
    cmdOK_->enabled = false;
  }
  if (DwgTemplateFile.empty()) return;
  ShowSheetFormatSizes(standardEntry, entry);
  ShowPreview(DwgTemplateFile);
}

// The entry is read only for a standard one, since it may be -1 for a file found by its path. An
// error raised here ends in TxtSheetFormat_Change, and ShowPreview is then not reached.
void frmSwSheetFormat::ShowSheetFormatSizes(bool standardEntry, std::int32_t entry) {
  Variant sizes = CallMethod(CadApp(), "GetTemplateSizes", DwgTemplateFile);
  if (!sizes.IsArray() && standardEntry) {
    // For a4 - landscape the table gives 6, 0.297 and 0.21. The result is Empty if that lookup
    // fails, hence the second array test.
    sizes = GetStdSheetFormatPaperSizes(CStr(StdSheetFormatNames.AsArray().At(entry)));
  }
  if (!sizes.IsArray()) {
    lblSheetFormatWidth_->SetCaption("");
    lblSheetFormatHeight_->SetCaption("");
    return;
  }
  const auto& values = sizes.AsArray();
  // The order is size code, width, height, counted from the array's own lower bound.
  const std::int32_t first = platform::automation::LBound(sizes);
  DwgPaperSize = CLng(values.At(first));
  DwgPaperWidth = CDbl(values.At(first + 1));
  DwgPaperHeight = CDbl(values.At(first + 2));
  lblSheetFormatWidth_->SetCaption(SizeText(DwgPaperWidth));
  lblSheetFormatHeight_->SetCaption(SizeText(DwgPaperHeight));
}

bool frmSwSheetFormat::ShowPreview(const std::string& DocFullName) {
  ProcScope scope(kModule, "ShowPreview", {{"DocFullName", Variant(DocFullName)}});
  // Two flags let the log tell a preview that was not asked for from one that was asked for and
  // not delivered.
  bool called = false;
  bool success = false;
  try {
    // Only SolidWorks' own process gets previews, and only from the revision that has them.
    if (gSldWorks4EDM && gSldWorks4EDM->IsAddInSession()) {
      const ObjectRef app = gSldWorks4EDM->Session();
      if (app && SW_RevisionOf(gSldWorks4EDM->RevisionNumber()) >= kFirstPreviewRevision) {
        called = true;
        const Variant picture = CallMethod(app, "GetPreviewBitmap", DocFullName, "");
        if (picture.IsObject() && picture.AsObject()) {
          imgPreview_->picture = CStr(picture);
          success = true;
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("GetPreviewBitmapCalled", called);
  scope.Var("Success", success);
  return success;
}

void frmSwSheetFormat::CmdCustomSheetFormat_Click() {
  bool chosen = false;
  // The steps run before this call returns, so they can share the local chosen by reference. A
  // failure in setting the start folder is reported and the file dialog still opens.
  RunReportingEachStep(
      kModule, "CmdCustomSheetFormat_Click",
      {[&] {
         comDlg_->filter = DialogText(441) + " (*.drt;*.slddrt)|*.drt;*.slddrt";
         comDlg_->filterIndex = 1;
         comDlg_->fileName = "*.drt;*.slddrt";
         comDlg_->flags = kOpenFileFlags;
         comDlg_->cancelError = true;
       },
       [&] {
         if (SheetFormatPaths.IsArray() && !SheetFormatPaths.AsArray().Elements().empty())
           comDlg_->initDir = CStr(SheetFormatPaths.AsArray().Elements().front());
       },
       [&] {
         try {
           chosen = comDlg_->ShowOpen();
         } catch (const platform::automation::RuntimeError& error) {
           // With cancelError set, cancelling arrives as an error; it is swallowed and chosen
           // stays false. Other errors are passed on to be reported.
           if (error.Number() != platform::ui::kCancelWasSelected) throw;
         }
       },
       [&] {
         if (chosen) txtSheetFormat_->SetText(comDlg_->fileName);
       },
       [&] {
         if (!chosen || comDlg_->fileName.empty()) return;
         cmdOK_->enabled = true;
         ShowPreview(comDlg_->fileName);
       }});
}

}  // namespace nrvsw
