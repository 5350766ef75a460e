#pragma once
// The printing part of the CAD document functions: printing one open document with its printer
// and page set-up or by print definitions, what a printer offers (papers, paper sources,
// extent limits) and which of its papers fits a wanted one, the drawing paper constants as Windows
// paper numbers, the choice of a drawing's sheets as page ranges, and the display mode of a
// drawing's views. All log and report under "mdlswDocMainFuncs".
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"
#include "print/PaperRecords.h"
#include "session/DocOperationProcs.h"

namespace nrvsw {

// ---- printing a document
// SW_PrintDocument and SW_PrintDocByIniDefs: session/DocOperationProcs.h.

// ---- drawing papers
// The Windows paper number of a drawing paper constant (swDwgPaperSizes_e); 0 for none.
std::int32_t GetWinStdPaperSize(std::int32_t DwgPaperSize);
// 1 portrait, 2 landscape, 0 none, from a sheet's properties (paper constant, ..., width, height).
std::int32_t GetPaperOrientation(const platform::automation::Variant& DwgSheetProperties);

// ---- printer capabilities; the printer is the installed one of that device name (any case)
// The printer's paper numbers (16-bit), with their extents and form names. For an unknown printer
// the numbers and extents have no elements and the names are Empty.
platform::automation::Variant GetSupportedPaperSizes(const std::string& PrinterDeviceName,
                                                     PaperExtentList& PaperExtents,
                                                     platform::automation::Variant& PaperNames);
// The printer's bin numbers (16-bit).
platform::automation::Variant GetSupportedPaperSources(const std::string& PrinterDeviceName);
bool CheckPaperSourceSupported(const std::string& PrinterDeviceName, std::int32_t CheckPaperSource);
// The smallest and largest extent of a user-defined paper; 0, 0 when unknown.
POINTS GetSupportedPaperMinExtent(const std::string& PrinterDeviceName);
POINTS GetSupportedPaperMaxExtent(const std::string& PrinterDeviceName);

// ---- matching a paper. The lists are queried from the printer when they are not given or empty.
// The paper of that form name (case counts): its number, with its extent in PaperExtent; 256 when
// the printer does not list the name; 0 for no name.
std::int32_t GetSupportedPaperSizeByName(
    const std::string& PrinterDeviceName, const std::string& PaperSizeName, POINTAPI& PaperExtent,
    platform::automation::Variant PaperSizes = platform::automation::Variant::Missing(),
    platform::automation::Variant PaperNames = platform::automation::Variant::Missing(),
    PaperExtentList PaperExtents = {});
// The paper of that extent, direct or turned (then PaperExtent becomes the printer's), with its
// name; else the printer's user-defined paper (256); 0 when neither.
std::int32_t GetSupportedPaperSizeByExtent(
    const std::string& PrinterDeviceName, POINTAPI& PaperExtent, std::string& PaperSizeName,
    platform::automation::Variant PaperSizes = platform::automation::Variant::Missing(),
    PaperExtentList PaperExtents = {},
    platform::automation::Variant PaperNames = platform::automation::Variant::Missing());
// The paper to print on: by number (or by name without one), then by extent, then a user-defined
// paper (256) within the printer's limits; 0, with the extent 0, 0, when the printer has none.
std::int32_t GetSupportedPaperSizeByAll(const std::string& PrinterDeviceName,
                                        std::int32_t CheckPaperSizeConst,
                                        POINTAPI& CheckPaperExtent,
                                        std::string& CheckPaperSizeName);

// ---- sheets and page ranges (lists of [first, last] ranges or single pages)
// Whether the text matches the pattern: the first "*" stands for any run of characters; case
// does not count.
bool IsPatternConform(const std::string& CheckString, const std::string& Pattern);
// Whether a range or single page of the list holds the page; a single page 0 holds every page.
bool IsPageInRanges(std::int32_t Page, const platform::automation::Variant& PageRanges);
// Adds the page to the list (pages come in ascending order): a range that touches it grows, else
// the range [page, page] is appended.
void AddPageToRanges(std::int32_t Page, platform::automation::Variant& PageRanges);
// The ranges of the sheets chosen by the page list ("1, 3-5, 9"), or without one by the include
// pattern, less the sheets of the exclude pattern; Empty when no sheet is chosen.
platform::automation::Variant ChooseSheetRanges(const platform::automation::Variant& SheetNames,
                                                const std::string& Pages,
                                                const std::string& SheetNameIncludeString,
                                                const std::string& SheetNameExcludeString);

// ---- view display modes (the CAD system's numbering, passed through)
// Sets the mode on each view of the drawing's current sheet, the sheet's own view first.
void SetDrwViewsDisplayMode(const platform::automation::Variant& DrawingDoc,
                            const std::string& DrawingFullName, std::int32_t DrwViewDisplayMode);
// True when the view shows the mode afterwards (it is left alone when it shows it already).
bool SetDrwViewDisplayMode(const platform::automation::Variant& DrwView,
                           const std::string& DrwViewName, std::int32_t DrwViewDisplayMode);

}  // namespace nrvsw
