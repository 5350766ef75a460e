// Printing one open document: where it runs, the requested paper, the page set-up in use, the
// printer and the page set-up changes, then the print command.
#include <cstdlib>

#include "app/clsApp.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print/mdlswDocMainFuncs_detail.h"
#include "print/mdlswDocMainFuncs_printdoc.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswSession.h"

namespace nrvsw {

using detail::IsSomething;
using detail::kDocMainFuncsModule;
using detail::kPrintDocumentProc;
using detail::PrintDocArgs;
using detail::PrintDocState;
using detail::Quoted;
using detail::TrueFalse;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// Prints one open document in steps that share two structures: references to the caller's
// arguments and a state that each step adds to. SW_PrintDocument bundles the arguments, logs, and
// either hands the call to the other library or runs PrintHere. PrintHere settles the requested
// paper, the document type and the revision first, then which page set-up changes, then the sheet,
// the printer and the changes themselves, and launches the print command last. A step that returns
// false ends the run before that command.
constexpr double kExtensionRevision = 11;
constexpr std::int32_t kDrawing = 3;

// The requested paper: a Windows paper number, or else a form name without its enclosing quotes.
void TakeRequestedPaper(const PrintDocArgs& a, PrintDocState& s) {
  const Variant& paper = a.PaperSize;
  // No paper given leaves the number 0 and the name empty, which later steps read as not
  // requested.
  if (paper.IsEmpty() || paper.IsMissing() || paper.IsNull()) return;
  // The value goes to the number or to the name, never to both.
  if (Existing(ThisApp).IsNumeric(paper)) {
    s.paperNumber = CLng(paper);
  } else {
    s.paperName = UnQuoteString(CStr(paper), true);
  }
}

// Zero, negative numbers, false and empty texts mean "not asked"; one other value is enough, such
// as an orientation of 1. The paper is read from the state, so TakeRequestedPaper must have run.
// The resolution is not looked at here; PrintHere tests it.
bool AnyPageSetupValueAsked(const PrintDocArgs& a, const PrintDocState& s) {
  return a.PrintScale > 0 || a.PrintScaleToFit || a.PrintOrientation > 0 || a.PaperSource > 0 ||
         s.paperNumber > 0 || !s.paperName.empty() || a.PaperLength > 0 || a.PaperWidth > 0 ||
         a.SetFullHeader || a.SetFullFooter || !a.LeftHeader.empty() || !a.CenterHeader.empty() ||
         !a.RightHeader.empty() || !a.LeftFooter.empty() || !a.CenterFooter.empty() ||
         !a.RightFooter.empty();
}

// Which page set-up gets changed, and whether a drawing's current sheet gives the paper.
void DecidePageSetupChange(const PrintDocArgs& a, PrintDocState& s) {
  // The flag is only ever raised here, never cleared, so a change already decided from the scale
  // or the resolution survives. Choices 1 to 3 need a requested value, while -2 and -3 change a
  // drawing's set-up in any case and do nothing for other document types.
  switch (a.PageSetupToUse) {
    case 1:
    case 2:
    case 3:
      if (AnyPageSetupValueAsked(a, s)) s.changePageSetup = true;
      break;
    case -2:
    case -3:
      if (s.docType == kDrawing) {
        s.changePageSetup = true;
        s.paperFromSheet = true;
      }
      break;
    default: break;
  }
}

// Norvane's "PrinterSetMode" for a document it knows; 0 otherwise.
std::int32_t PrinterSetModeOf(const std::string& fullName) {
  bool no = false, all = true;
  const Variant split = SplitFileName(fullName, no, no, no, no, all, true);
  Variant key, configKey;
  bool libraryPart = false, wasOpen = false;
  ObjectRef document;
  std::string defBasedName;
  // Fills both keys for a known document. An unknown one gets mode 0, the same as a document
  // without a usable setting.
  if (!Existing(ThisApp).EDM_IsKnown(split, key, Variant::Missing(), configKey, libraryPart,
                                     document, wasOpen, defBasedName)) {
    return 0;
  }
  // A configuration key that is blank or only spaces counts as none, and the document's own key is
  // used instead.
  const std::string recordKey =
      platform::automation::Trim(CStr(configKey)).empty() ? CStr(key) : CStr(configKey);
  const Variant mode =
      Existing(gNRV4CAD3D).ConfigValue("PrinterSetMode", NrvDocument, "", recordKey, false);
  // Empty is ruled out by a test of its own, not left to IsNumeric; it gives 0 like any value that
  // is not numeric.
  return Existing(ThisApp).IsNumeric(mode) && !mode.IsEmpty() ? CLng(mode) : 0;
}

// The printed flag tells the caller that the command was launched, even if an error should follow;
// each early return leaves it as it was.
bool PrintHere(const PrintDocArgs& a, bool& printed) {
  PrintDocState s;
  if (!a.DocumentToPrint) return false;
  TakeRequestedPaper(a, s);
  s.printToFile = !a.PrintToFileName.empty();
  s.docType = CLng(CallMethod(a.DocumentToPrint, "GetType"));

  s.revision = SW_RevisionOf(Existing(gSldWorks4EDM).RevisionNumber());
  // Before revision 11 the extension stays unset, so the block below, with its choice of the used
  // page set-up, is skipped.
  if (s.revision >= kExtensionRevision) s.extension = GetProperty(a.DocumentToPrint, "Extension");
  if (IsSomething(s.extension)) {
    // A plain assignment, so it has to come before DecidePageSetupChange, which may raise the flag
    // further. A resolution alone triggers a change here, whatever page set-up is chosen.
    s.changePageSetup = a.PrintScale > 0 || a.PageSetupSetResolution > 0;
    if (!detail::ChooseUsedPageSetup(a, s)) return false;
  }
  DecidePageSetupChange(a, s);
  // Choice 3 also fetches the sheet for later steps but does not take the paper from it, since
  // paperFromSheet is raised for -2 and -3 only.
  if ((a.PageSetupToUse == -3 || a.PageSetupToUse == -2 || a.PageSetupToUse == 3) &&
      s.docType == kDrawing) {
    s.sheet = CallMethod(a.DocumentToPrint, "GetCurrentSheet");
  }
  // Has to run before ChangePageSetup, which applies the paper, orientation and scale taken here.
  if (s.paperFromSheet && IsSomething(s.sheet)) detail::TakePaperFromSheet(a, s);
  // Read before the printer step, which decides by this mode.
  s.printerSetMode = PrinterSetModeOf(a.PrintDocFullName);
  // An empty printer name skips only this step; the page set-up change and the print still follow.
  if (!a.PrinterName.empty() && !detail::ChoosePrinter(a, s)) return false;
  if (s.changePageSetup && !detail::ChangePageSetup(a, s)) return false;
  detail::LaunchPrintCommand(a, s);
  // Set only once the launch has returned, so an error raised inside it still counts as not
  // printed.
  printed = true;
  return true;
}

}  // namespace

// Every argument is a reference the steps may write to, so callers must pass variables of their
// own and expect changed values.
bool SW_PrintDocument(ObjectRef& DocumentToPrint, std::string& PrintDocFullName,
                      std::string& PrinterName, std::string& PrintToFileName,
                      std::int32_t& FromPage, std::int32_t& ToPage, std::int32_t& numCopies,
                      bool& collate, std::int32_t& PageSetupToUse, std::int32_t& PrintOrientation,
                      bool& PrintScaleToFit, double& PrintScale, std::int32_t& PaperSource,
                      Variant& PaperSize, std::int32_t& PaperLength, std::int32_t& PaperWidth,
                      std::string& LeftHeader, std::string& CenterHeader, std::string& RightHeader,
                      std::string& LeftFooter, std::string& CenterFooter, std::string& RightFooter,
                      bool& SetFullHeader, bool& SetFullFooter,
                      std::int32_t& PageSetupSetResolution, Variant& RangesArray) {
  // Filled by position, so the order must match the members of PrintDocArgs exactly. Neighbours of
  // the same type, such as FromPage and ToPage or the six header and footer texts, would swap
  // without a compile error.
  const PrintDocArgs a{
      DocumentToPrint, PrintDocFullName, PrinterName,   PrintToFileName, FromPage,
      ToPage,          numCopies,        collate,       PageSetupToUse,  PrintOrientation,
      PrintScaleToFit, PrintScale,       PaperSource,   PaperSize,       PaperLength,
      PaperWidth,      LeftHeader,       CenterHeader,  RightHeader,     LeftFooter,
      CenterFooter,    RightFooter,      SetFullHeader, SetFullFooter,   PageSetupSetResolution,
      RangesArray};
  // The log shows these lines as they stand: "Printer= " and its value in quotes.
  ProcScope scope(kDocMainFuncsModule, kPrintDocumentProc,
                  {{"Document", Quoted(PrintDocFullName)},
                   {"Printer", " " + Quoted(PrinterName)},
                   {"ToFile", " " + Quoted(PrintToFileName)},
                   {"FromPage", " " + std::to_string(FromPage)},
                   {"ToPage", " " + std::to_string(ToPage)},
                   {"numCopies", " " + std::to_string(numCopies)},
                   {"collate", " " + TrueFalse(collate)}},
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  bool success = false;
  bool printed = false;
  try {
    if (RunsInOtherLibrary("PrintDocument")) {
      success = detail::HandOverPrintDocument(a);
    } else {
      success = PrintHere(a, printed);
    }
  } catch (...) {
    scope.ReportError();
    // An error before the launch has returned, or anywhere in the hand-over, finds printed still
    // false and gives false.
    success = printed;
  }
  // Reached on both paths; the name is read through the reference and shows what the steps left in
  // it.
  scope.Var("Success:", TrueFalse(success));
  scope.Var("Document", Quoted(PrintDocFullName));
  return success;
}

}  // namespace nrvsw
