// The page set-up of SW_PrintDocument: the set-up in use, the paper of a drawing's current sheet
// and the requested values written into the chosen page set-up.
#include <algorithm>
#include <cstdlib>

#include "app/mdlAppGlobals.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Operators.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print/mdlswDocMainFuncs_detail.h"
#include "print/mdlswDocMainFuncs_printdoc.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SetProperty;
using platform::automation::Variant;
using platform::automation::VarType;

namespace {

// The two orientation values decide in TakePaperFromSheet which side of the sheet becomes the
// paper length; with another value the requested length and width stay as they are.
constexpr std::int32_t kPortrait = 1;
constexpr std::int32_t kLandscape = 2;
// A sheet side of 0.297 m becomes 2970.
constexpr double kMetresToTenthsOfMm = 10000;

// The old and new value lines of the changed properties.
struct Changes {
  // Each entry begins with a line break, so the texts can be joined straight to a heading, and an
  // empty text means that nothing was changed.
  std::string oldValues;
  std::string newValues;

  void Add(const std::string& name, const Variant& before, const Variant& after) {
    oldValues += kCrLf + name + "=" + CStr(before);
    newValues += kCrLf + name + "=" + CStr(after);
  }
};

// The type of the wanted value decides how the two are compared: as Booleans, as texts with case
// counting, or else as numbers. The present value is converted to that type first.
bool Differs(const Variant& before, const Variant& wanted) {
  if (wanted.Kind() == VarType::Boolean) return CBool(before) != wanted.AsBool();
  if (wanted.IsString()) return CStr(before) != wanted.AsString();
  return CDbl(before) != CDbl(wanted);
}

// Reads the property and sets it only when it differs.
void SetIfDiffers(const ObjectRef& setup, const std::string& name, const Variant& wanted,
                  Changes& changes) {
  // The old value has to be read before the write, since the log needs it as well as the
  // comparison.
  const Variant before = GetProperty(setup, name);
  if (!Differs(before, wanted)) return;
  SetProperty(setup, name, wanted);
  changes.Add(name, before, wanted);
}

// The page set-up that the absolute value of PageSetupToUse names; Nothing when there is none.
Variant PageSetupToChange(const PrintDocArgs& a, const PrintDocState& s) {
  // The sign plays no part here: 2 and -2 both choose the document's own page set-up. 0 and
  // numbers above 3 choose none.
  switch (std::abs(a.PageSetupToUse)) {
    case 1:
      return IsSomething(s.extension) ? GetProperty(s.extension.AsObject(), "AppPageSetup")
                                      : Variant::Nothing();
    case 2: return GetProperty(a.DocumentToPrint, "PageSetup");
    case 3:
      return IsSomething(s.sheet) ? GetProperty(s.sheet.AsObject(), "PageSetup")
                                  : Variant::Nothing();
    default: return Variant::Nothing();
  }
}

// One of the four is enough. When none is given, ChangePageSetup skips the look-up and so cannot
// fail for want of a paper.
bool PaperAsked(const PrintDocArgs& a, const PrintDocState& s) {
  return s.paperNumber > 0 || !s.paperName.empty() || a.PaperLength > 0 || a.PaperWidth > 0;
}

// The paper to set: looked up on the set mode's printer, or the requested number without a
// look-up. 0 when the printer has no such paper; `extent` receives the paper's extent.
std::int32_t PaperToSet(const PrintDocArgs& a, const PrintDocState& s, POINTAPI& extent) {
  // x holds the width and y the length. Without a look-up the caller gets the requested extent
  // back unchanged.
  extent = {a.PaperWidth, a.PaperLength};
  if (!LooksUpPaper(s.printerSetMode)) return s.paperNumber;
  // An empty printer name means the document's printer: that is the one the print command uses.
  const std::string printer = LooksUpOnNamedPrinter(s.printerSetMode) && !a.PrinterName.empty()
                                  ? a.PrinterName
                                  : CStr(GetProperty(a.DocumentToPrint, "Printer"));
  // The state is const here, so the look-up gets its own copy of the name.
  std::string name = s.paperName;
  return GetSupportedPaperSizeByAll(printer, s.paperNumber, extent, name);
}

void LogUnsupportedPaper(const PrintDocArgs& a, const PrintDocState& s) {
  AppLogChannel().logMsg(
      0,
      std::string("PaperSize unsupported!") + kCrLf + "PaperSizeName=" + Quoted(s.paperName) +
          kCrLf + "PaperSizeConst=" + std::to_string(s.paperNumber) + kCrLf + "PaperWidth=" +
          std::to_string(a.PaperWidth) + kCrLf + "PaperLength=" + std::to_string(a.PaperLength),
      kDocMainFuncsModule, kPrintDocumentProc);
}

void SetHeaderOrFooter(const ObjectRef& setup, const std::string& name, const std::string& text,
                       bool setAll, Changes& changes) {
  // An empty text normally means that the present header or footer is kept; with setAll it is
  // written too and so clears the field.
  if (!text.empty() || setAll) SetIfDiffers(setup, name, Variant(text), changes);
}

}  // namespace

bool ChooseUsedPageSetup(const PrintDocArgs& a, PrintDocState& s) {
  // The state must hold an extension when this is called, as it is used here without a test.
  const ObjectRef& extension = s.extension.AsObject();
  const std::int32_t wanted = std::abs(a.PageSetupToUse);
  const std::int32_t before = CLng(GetProperty(extension, "UsePageSetup"));
  // When the set-up is already in use, nothing is written and nothing is logged.
  if (before == wanted) return true;
  SetProperty(extension, "UsePageSetup", wanted);
  // The property is read back because only the value it then holds shows whether the application
  // took the setting. If it did not, the user is told and the caller gets false.
  const std::int32_t after = CLng(GetProperty(extension, "UsePageSetup"));
  if (after != wanted) {
    ShowPrintDocMessage(AppGetText(670) + Quoted(std::to_string(wanted)) + kCrLf + AppGetText(671) +
                        kCrLf + AppGetText(672) + Quoted(std::to_string(std::abs(before))) + "." +
                        kCrLf + AppGetText(673) + kCrLf);
    return false;
  }
  LogUpdatedValues("ModelExtension", kCrLf + std::string("UsePageSetup=") + std::to_string(before),
                   kCrLf + std::string("UsePageSetup=") + std::to_string(after));
  return true;
}

void TakePaperFromSheet(const PrintDocArgs& a, PrintDocState& s) {
  const Variant properties = CallMethod(s.sheet.AsObject(), "GetProperties");
  // Without a usable list the requested paper, orientation and scale all stay as they were.
  if (!properties.IsArray() || NoList(properties)) return;
  const auto& list = properties.AsArray();
  s.paperNumber = GetWinStdPaperSize(CLng(list.At(0)));
  // The orientation must be known before the extents are assigned, because it decides which side
  // is the length.
  a.PrintOrientation = GetPaperOrientation(properties);
  const double width = CDbl(list.At(5)) * kMetresToTenthsOfMm;
  const double height = CDbl(list.At(6)) * kMetresToTenthsOfMm;
  // An upright sheet of 0.21 by 0.297 m gives the width 2100 and the length 2970.
  if (a.PrintOrientation == kPortrait) {
    a.PaperLength = CLng(Variant(height));
    a.PaperWidth = CLng(Variant(width));
  } else if (a.PrintOrientation == kLandscape) {
    // On a landscape sheet the sides change places: 0.42 by 0.297 m gives the length 4200 and the
    // width 2970, so the length is again the long side.
    a.PaperLength = CLng(Variant(width));
    a.PaperWidth = CLng(Variant(height));
  }
  // The two numbers are the sides of the sheet scale, turned into a percentage with one decimal: 1
  // to 2 gives 50, 2 to 1 gives 200 and 1 to 3 gives 33.3. A second number of 0 would divide by
  // zero, so the requested scale is kept then.
  const std::int32_t first = CLng(list.At(2));
  const std::int32_t second = CLng(list.At(3));
  if (second != 0)
    a.PrintScale = CDbl(platform::automation::Round(Variant(first * 100.0 / second), 1));
}

bool ChangePageSetup(const PrintDocArgs& a, PrintDocState& s) {
  const Variant found = PageSetupToChange(a, s);
  // No page set-up to change counts as success, not as a failure.
  if (!IsSomething(found)) return true;
  const ObjectRef& setup = found.AsObject();
  Changes changes;

  // The resolution is read as a property but set through a method, so it cannot go through
  // SetIfDiffers and adds its own entry to the changes.
  if (a.PageSetupSetResolution > 0) {
    const Variant before = GetProperty(setup, "PrintResolution");
    if (CLng(before) != a.PageSetupSetResolution) {
      CallMethod(setup, "SetPrintResolution", 0, a.PageSetupSetResolution);
      changes.Add("Resolution", before, Variant(a.PageSetupSetResolution));
    }
  }

  // A change without a paper (scale to fit alone, say) sets no paper and keeps the others.
  std::int32_t paper = 0;
  // Starts from the requested extent, so the ordering of length and width below also works when no
  // paper was looked up.
  POINTAPI extent{a.PaperWidth, a.PaperLength};
  if (PaperAsked(a, s)) {
    paper = PaperToSet(a, s, extent);
    // An unsupported paper ends the change before paper, scale, orientation, source, headers or
    // footers are written. It is only logged here; the caller learns of it by the false result.
    if (paper == 0) {
      LogUnsupportedPaper(a, s);
      return false;
    }
  }
  // The longer side becomes the length whichever way round the extent came: x 2970 and y 2100 give
  // the length 2970 and the width 2100. Both values are written back to the arguments.
  a.PaperLength = std::max(extent.x, extent.y);
  a.PaperWidth = std::min(extent.x, extent.y);

  if (paper > 0) SetIfDiffers(setup, "PrinterPaperSize", Variant(paper), changes);
  // A length, width, scale or orientation of 0 means not asked for, so the present value is kept.
  if (a.PaperLength > 0) SetIfDiffers(setup, "PrinterPaperLength", Variant(a.PaperLength), changes);
  if (a.PaperWidth > 0) SetIfDiffers(setup, "PrinterPaperWidth", Variant(a.PaperWidth), changes);
  if (a.PrintScale > 0) SetIfDiffers(setup, "Scale2", Variant(a.PrintScale), changes);
  // An explicit scale switches scale to fit off.
  if (a.PrintScaleToFit || a.PrintScale > 0)
    SetIfDiffers(setup, "ScaleToFit", Variant(a.PrintScaleToFit), changes);
  if (a.PrintOrientation > 0)
    SetIfDiffers(setup, "Orientation", Variant(a.PrintOrientation), changes);
  if (a.PaperSource > 0) {
    const Variant before = GetProperty(setup, "PrinterPaperSource");
    // The number is compared first, so the printer is asked for its sources only when the value
    // would change. A source that the document's printer lacks is passed over without failing the
    // whole change.
    if (CLng(before) != a.PaperSource &&
        CheckPaperSourceSupported(CStr(GetProperty(a.DocumentToPrint, "Printer")), a.PaperSource)) {
      SetProperty(setup, "PrinterPaperSource", a.PaperSource);
      changes.Add("PrinterPaperSource", before, Variant(a.PaperSource));
    }
  }
  SetHeaderOrFooter(setup, "LeftHeader", a.LeftHeader, a.SetFullHeader, changes);
  SetHeaderOrFooter(setup, "CenterHeader", a.CenterHeader, a.SetFullHeader, changes);
  SetHeaderOrFooter(setup, "RightHeader", a.RightHeader, a.SetFullHeader, changes);
  SetHeaderOrFooter(setup, "LeftFooter", a.LeftFooter, a.SetFullFooter, changes);
  SetHeaderOrFooter(setup, "CenterFooter", a.CenterFooter, a.SetFullFooter, changes);
  SetHeaderOrFooter(setup, "RightFooter", a.RightFooter, a.SetFullFooter, changes);

  // One log entry covers all changed properties, and a run that found everything as wanted writes
  // none.
  if (!changes.oldValues.empty())
    LogUpdatedValues("PageSetup", changes.oldValues, changes.newValues);
  return true;
}

}  // namespace nrvsw::detail
