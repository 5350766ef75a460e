// The print command of SW_PrintDocument in the form the CAD revision offers: the document's
// PrintOut2 before the document extension, the extension's PrintOut before revision 12 and its
// PrintOut2 with a page array from then on.
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "print/mdlswDocMainFuncs_detail.h"
#include "print/mdlswDocMainFuncs_printdoc.h"

namespace nrvsw::detail {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

namespace {

// LaunchPrintCommand compares this with the revision only when there is a document extension; a
// lower revision takes the extension's call with FromPage and ToPage.
constexpr double kPageArrayRevision = 12;

// The pair is the first index and the number of elements, so LongArray(2) has the indexes 0 and 1.
SafeArray LongArray(std::int32_t count) { return SafeArray(VarType::Long, {{0, count}}); }

// The pages from FromPage and ToPage: none, one page, or a first and last page.
Variant PagesFromTo(std::int32_t from, std::int32_t to) {
  // Without a valid first page only ToPage counts, and as a single page: 0 and 5 give page 5, not
  // the pages 1 to 5. When both are below 1 the result is Empty.
  if (from < 1) return to < 1 ? Variant() : Variant(to);
  // A last page that is not given or lies before the first leaves the first page alone: 4 and 0
  // give 4, and so do 4 and 2. Equal pages go on to the array, so 3 and 3 give (3, 3).
  if (to < from) return Variant(from);
  SafeArray pages = LongArray(2);
  pages.Set(0, Variant(from));
  pages.Set(1, Variant(to));
  return Variant(std::move(pages));
}

// Each range (a list of one page, or of a first and a last page) as a pair laid flat.
Variant PagesOfRanges(const Variant& ranges) {
  const auto& list = ranges.AsArray();
  // An array without dimensions has no upper bound to read, so this test must come before UBound.
  if (!list.IsDimensioned()) return Variant();
  const std::int32_t upper = list.UBound();
  // Two slots per range: an upper bound of 2 means three ranges and 6 slots, 0 to 5.
  SafeArray pages = LongArray(2 * upper + 2);
  for (std::int32_t i = 0; i <= upper; ++i) {
    const Variant& range = list.At(i);
    // A range that is no usable list is passed over, but its two slots stay in the array, so the
    // later ranges keep their positions.
    if (!range.IsArray() || !range.AsArray().IsDimensioned()) continue;
    const auto& pair = range.AsArray();
    // Range i fills the slots 2i and 2i + 1; range 1 with the pages 5 and 8 puts 5 in slot 2 and 8
    // in slot 3.
    pages.Set(2 * i, Variant(CLng(pair.At(0))));
    // A list of one page has the upper bound 0, so its page is written again as the last page: (4)
    // becomes 4, 4.
    if (pair.UBound() == 0 || pair.UBound() == 1)
      pages.Set(2 * i + 1, Variant(CLng(pair.At(pair.UBound()))));
  }
  return Variant(std::move(pages));
}

// RangesArray goes before FromPage and ToPage, which count only when it is missing. A value that
// is given but is no array yields Empty.
Variant PageArray(const PrintDocArgs& a) {
  if (a.RangesArray.IsMissing()) return PagesFromTo(a.FromPage, a.ToPage);
  if (a.RangesArray.IsArray()) return PagesOfRanges(a.RangesArray);
  return Variant();
}

// Empty and Null are named before CStr gets to see the value. The pages 2 to 5 read "[Array(0 To
// 1): Array(0)=2 Array(1)=5]".
std::string PageArrayText(const Variant& pages) {
  if (pages.IsEmpty()) return "[Empty]";
  if (pages.IsNull()) return "[Null]";
  if (!pages.IsArray()) return CStr(pages);
  const auto& list = pages.AsArray();
  std::string text =
      "[Array(" + std::to_string(list.LBound()) + " To " + std::to_string(list.UBound()) + "):";
  for (std::int32_t i = list.LBound(); i <= list.UBound(); ++i) {
    text += " Array(" + std::to_string(i) + ")=" + CStr(list.At(i));
  }
  return text + "]";
}

}  // namespace

void LaunchPrintCommand(const PrintDocArgs& a, const PrintDocState& s) {
  // The name may be empty: in mode 2, and in mode 0 or an unknown mode when the page set-up is
  // changed. The call and the log text both use this name, not a.PrinterName.
  const std::string printer = CommandPrinter(s.printerSetMode, s.changePageSetup, a.PrinterName);
  LogHidden("SW Print-command wil be launched now!", kPrintDocumentProc);
  const std::string copiesAndPrinter = ", numCopies:=" + std::to_string(a.numCopies) +
                                       ", collate:=" + TrueFalse(a.collate) +
                                       ", PrinterName:=" + Quoted(printer);
  if (!IsSomething(s.extension)) {
    // This is the one call of the three that passes the print scale and the print-to-file flag
    // along.
    CallMethod(a.DocumentToPrint, "PrintOut2", a.FromPage, a.ToPage, a.numCopies, a.collate,
               printer, a.PrintScale, s.printToFile, a.PrintToFileName);
    LogHidden("ModelDoc.PrintOut2(FromPage:=" + std::to_string(a.FromPage) +
                  ", ToPage:=" + std::to_string(a.ToPage) + copiesAndPrinter + ", PrintScale:=" +
                  CStr(Variant(a.PrintScale)) + ", PrintToFile:=" + TrueFalse(s.printToFile) +
                  ", PrintToFileName:=" + Quoted(a.PrintToFileName),
              kPrintDocumentProc);
  } else if (s.revision >= kPageArrayRevision) {
    // Kept in a variable so that the log shows the same pages that the command received.
    const Variant pages = PageArray(a);
    CallMethod(s.extension.AsObject(), "PrintOut2", pages, a.numCopies, a.collate, printer,
               a.PrintToFileName);
    LogHidden("ModelDocExtension.PrintOut2(PageArray:=" + PageArrayText(pages) + copiesAndPrinter +
                  ", PrintToFileName:=" + Quoted(a.PrintToFileName),
              kPrintDocumentProc);
  } else {
    CallMethod(s.extension.AsObject(), "PrintOut", a.FromPage, a.ToPage, a.numCopies, a.collate,
               printer, a.PrintToFileName);
    LogHidden("ModelDocExtension.PrintOut(FromPage:=" + std::to_string(a.FromPage) +
                  ", ToPage:=" + std::to_string(a.ToPage) + copiesAndPrinter +
                  ", PrintToFileName:=" + Quoted(a.PrintToFileName),
              kPrintDocumentProc);
  }
}

}  // namespace nrvsw::detail
