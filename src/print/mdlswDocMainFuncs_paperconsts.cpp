// Drawing paper constants (swDwgPaperSizes_e) as Windows paper numbers, and a sheet's orientation.
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print/mdlswDocMainFuncs_detail.h"

namespace nrvsw {

using detail::kDocMainFuncsModule;
using platform::automation::Variant;

namespace {

// swDwgPaperSizes_e
constexpr std::int32_t swDwgPaperAsizeVertical = 1;
constexpr std::int32_t swDwgPaperA4sizeVertical = 7;
constexpr std::int32_t swDwgPapersUserDefined = 12;

// Windows paper numbers by drawing paper constant 0 to 12. A is Letter Small (2), not Letter;
// A1 and A0 have no Windows paper number.
constexpr std::int32_t kWinStdPaperSizes[] = {2, 2, 3, 24, 25, 26, 9, 9, 8, 66, 0, 0, 256};

// The two orientations GetPaperOrientation can give; it answers 0 when it cannot tell.
constexpr std::int32_t kPortrait = 1;
constexpr std::int32_t kLandscape = 2;

}  // namespace

std::int32_t GetWinStdPaperSize(std::int32_t DwgPaperSize) {
  ProcScope scope(kDocMainFuncsModule, "GetWinStdPaperSize", {{"DwgPaperSize", DwgPaperSize}});
  std::int32_t size = 0;
  // The test keeps the index inside the 13 table entries. Constants 6 and 7 both give 9, while 10,
  // 11 and any value outside 0 to 12 give 0.
  if (DwgPaperSize >= 0 && DwgPaperSize <= swDwgPapersUserDefined)
    size = kWinStdPaperSizes[DwgPaperSize];
  scope.Var("WinStdPaperSize", size);
  return size;
}

std::int32_t GetPaperOrientation(const Variant& DwgSheetProperties) {
  ProcScope scope(kDocMainFuncsModule, "GetPaperOrientation");
  std::int32_t paperSize = 0;
  double width = 0;
  double height = 0;
  std::int32_t orientation = 0;
  try {
    // A missing or empty list leaves paperSize at 0, which ends in the landscape branch below and
    // not in the answer 0.
    if (DwgSheetProperties.IsArray() && DwgSheetProperties.AsArray().ElementCount() > 0) {
      const auto& properties = DwgSheetProperties.AsArray();
      // The indexes are fixed, so the list must start at 0 and reach 6; the sides are read for
      // every size, though only the user-defined one needs them. A shorter list raises and gives
      // 0.
      paperSize = platform::automation::CLng(properties.At(0));
      width = platform::automation::CDbl(properties.At(5));
      height = platform::automation::CDbl(properties.At(6));
    }
    if (paperSize == swDwgPaperAsizeVertical || paperSize == swDwgPaperA4sizeVertical) {
      orientation = kPortrait;
    } else if (paperSize == swDwgPapersUserDefined) {
      // Only a sheet higher than it is wide is portrait; equal sides, such as 0.3 by 0.3, count as
      // landscape.
      orientation = height > width ? kPortrait : kLandscape;
    } else if (paperSize >= 0 && paperSize < swDwgPapersUserDefined) {
      // Reached by 0, 2 to 6 and 8 to 11; a negative constant or one above 12 keeps orientation at
      // 0.
      orientation = kLandscape;
    }
  } catch (...) {
    scope.ReportError();
    scope.SkipExitLine();
    return 0;
  }
  scope.Var("DwgSheetPaperSize", paperSize);
  scope.Var("DwgSheetPaperWidth", width);
  scope.Var("DwgSheetPaperHeight", height);
  scope.Var("PaperOrientation", orientation);
  return orientation;
}

}  // namespace nrvsw
