// Finding the printer's paper for a wanted paper number, form name or extent.
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print/mdlswDocMainFuncs_detail.h"

namespace nrvsw {

using detail::kDocMainFuncsModule;
using detail::NoList;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::Variant;

namespace {

// Serves both as a number a printer may list and as the answer for a size that has no number of
// its own; a result of 0 means no paper.
constexpr std::int32_t kUserDefinedPaper = 256;

// Element i of a list, with the runtime's error 9 outside its bounds.
const Variant& Item(const Variant& list, std::int32_t i) { return list.AsArray().At(i); }
const POINTAPI& ExtentAt(const PaperExtentList& extents, std::int32_t i) {
  // The negative test comes first because the cast would turn -1 into a very large index.
  if (i < 0 || static_cast<std::size_t>(i) >= extents.size()) platform::automation::Raise(9);
  return extents[static_cast<std::size_t>(i)];
}

void ExtentVars(ProcScope& scope, const std::string& name, const POINTAPI& extent) {
  scope.Var(name + ".x", extent.x);
  scope.Var(name + ".y", extent.y);
}

}  // namespace

// Gives 0 for an empty name, 256 for a name that is not found, and otherwise the number listed at
// the name's position. The lists are taken by value, so fetching them here does not change the
// caller's.
std::int32_t GetSupportedPaperSizeByName(const std::string& PrinterDeviceName,
                                         const std::string& PaperSizeName, POINTAPI& PaperExtent,
                                         Variant PaperSizes, Variant PaperNames,
                                         PaperExtentList PaperExtents) {
  ProcScope scope(kDocMainFuncsModule, "GetSupportedPaperSizeByName",
                  {{"PrinterDeviceName", PrinterDeviceName}, {"PaperSizeName", PaperSizeName}});
  std::int32_t paperSize = 0;
  try {
    if (!PaperSizeName.empty()) {
      paperSize = kUserDefinedPaper;
      // One missing list is enough to fetch all three again: they are read with a shared index and
      // must come from the same query.
      if (NoList(PaperNames) || NoList(PaperSizes)) {
        PaperSizes = GetSupportedPaperSizes(PrinterDeviceName, PaperExtents, PaperNames);
      }
      if (!NoList(PaperSizes) && !NoList(PaperNames)) {
        for (std::int32_t i = LBound(PaperNames); i <= UBound(PaperNames); ++i) {
          // The comparison is exact, case included, and the first of several equal names wins.
          if (CStr(Item(PaperNames, i)) != PaperSizeName) continue;
          paperSize = CLng(Item(PaperSizes, i));
          // The extent list is indexed from 0, so the name list must start at 0 as well. Without
          // extents the caller's PaperExtent stays as it was.
          if (!PaperExtents.empty()) PaperExtent = ExtentAt(PaperExtents, i);
          break;
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("PaperSize", paperSize);
  ExtentVars(scope, "PaperExtent", PaperExtent);
  return paperSize;
}

std::int32_t GetSupportedPaperSizeByExtent(const std::string& PrinterDeviceName,
                                           POINTAPI& PaperExtent, std::string& PaperSizeName,
                                           Variant PaperSizes, PaperExtentList PaperExtents,
                                           Variant PaperNames) {
  ProcScope scope(kDocMainFuncsModule, "GetSupportedPaperSizeByExtent",
                  {{"PrinterDeviceName", PrinterDeviceName},
                   {"PaperExtent.x", PaperExtent.x},
                   {"PaperExtent.y", PaperExtent.y}});
  std::int32_t paperSize = 0;
  try {
    // With a side of 0 or less nothing is searched: the result is 0 and PaperSizeName keeps its
    // text.
    if (PaperExtent.x > 0 && PaperExtent.y > 0) {
      // Cleared before the search, so a name from the caller cannot be taken for that of the paper
      // found.
      PaperSizeName.clear();
      if (PaperExtents.empty() || NoList(PaperSizes)) {
        PaperSizes = GetSupportedPaperSizes(PrinterDeviceName, PaperExtents, PaperNames);
      }
      if (!NoList(PaperSizes) && !PaperExtents.empty()) {
        bool matched = false;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(PaperExtents.size()); ++i) {
          const POINTAPI& listed = ExtentAt(PaperExtents, i);
          bool direct = listed.x == PaperExtent.x && listed.y == PaperExtent.y;
          // Paper matches in either orientation: a wanted 2970 by 2100 finds a listed 2100 by
          // 2970, and the caller then gets 2100 by 2970.
          bool turned = listed.x == PaperExtent.y && listed.y == PaperExtent.x;
          if (!direct && !turned) continue;
          // The caller gets the extent as the printer lists it.
          PaperExtent = listed;
          paperSize = CLng(Item(PaperSizes, i));
          if (!NoList(PaperNames)) PaperSizeName = CStr(Item(PaperNames, i));
          matched = true;
          break;
        }
        // The second choice, tried only when no extent matched: the printer's own entry for
        // user-defined paper. The caller's extent is kept here, and without such an entry the
        // result stays 0.
        for (std::int32_t i = LBound(PaperSizes); !matched && i <= UBound(PaperSizes); ++i) {
          if (CLng(Item(PaperSizes, i)) != kUserDefinedPaper) continue;
          paperSize = kUserDefinedPaper;
          if (!NoList(PaperNames)) PaperSizeName = CStr(Item(PaperNames, i));
          matched = true;
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("PaperSize", paperSize);
  scope.Var("PaperSizeName", PaperSizeName);
  ExtentVars(scope, "PaperExtent", PaperExtent);
  return paperSize;
}

// Tries the paper number or, if none is given, the form name, and then falls back to the extent.
// The extent and name arguments are both input and output.
std::int32_t GetSupportedPaperSizeByAll(const std::string& PrinterDeviceName,
                                        std::int32_t CheckPaperSizeConst,
                                        POINTAPI& CheckPaperExtent,
                                        std::string& CheckPaperSizeName) {
  ProcScope scope(kDocMainFuncsModule, "GetSupportedPaperSizeByAll",
                  {{"PrinterDeviceName", PrinterDeviceName},
                   {"CheckPaperSizeConst", CheckPaperSizeConst},
                   {"CheckPaperSizeName", CheckPaperSizeName},
                   {"CheckPaperExtent.x", CheckPaperExtent.x},
                   {"CheckPaperExtent.y", CheckPaperExtent.y}});
  std::int32_t paperSize = 0;
  try {
    PaperExtentList extents;
    Variant names;
    // Fetched once and passed on, so the two searches below ask the printer again only if a list
    // they need is empty.
    Variant sizes = GetSupportedPaperSizes(PrinterDeviceName, extents, names);

    // A number below 1 counts as not given, and then the name is tried. The number 256 uses
    // neither search here and goes straight on to the extent.
    if (CheckPaperSizeConst < 1) {
      if (!CheckPaperSizeName.empty()) {
        paperSize = GetSupportedPaperSizeByName(PrinterDeviceName, CheckPaperSizeName,
                                                CheckPaperExtent, sizes, names, extents);
      }
    } else if (CheckPaperSizeConst != kUserDefinedPaper && sizes.IsArray()) {
      // A printer that is not installed lists an array without bounds: its walk fails (error 9).
      for (std::int32_t i = LBound(sizes); i <= UBound(sizes); ++i) {
        if (CLng(Item(sizes, i)) != CheckPaperSizeConst) continue;
        // From here the printer's entry replaces the caller's extent and name, as far as those
        // lists exist.
        paperSize = CheckPaperSizeConst;
        if (!extents.empty()) CheckPaperExtent = ExtentAt(extents, i);
        if (!NoList(names)) CheckPaperSizeName = CStr(Item(names, i));
        break;
      }
    }

    // The name search answers 256 for an unknown name, so that value must lead on to the extent
    // just as 0 does. The new result replaces it and may be 0, for instance when the extent has a
    // side of 0.
    if (paperSize == 0 || paperSize == kUserDefinedPaper) {
      paperSize = GetSupportedPaperSizeByExtent(PrinterDeviceName, CheckPaperExtent,
                                                CheckPaperSizeName, sizes, extents, names);
    }
    // Only a user-defined size is held against the printer's limits; a paper with a number of its
    // own comes from the printer's list. The limits themselves are allowed: with a maximum x of
    // 2970, 2970 passes and 3000 gives 0.
    if (paperSize == kUserDefinedPaper) {
      POINTS minimum = GetSupportedPaperMinExtent(PrinterDeviceName);
      POINTS maximum = GetSupportedPaperMaxExtent(PrinterDeviceName);
      if (CheckPaperExtent.x < minimum.x || CheckPaperExtent.x > maximum.x) {
        paperSize = 0;
      } else if (CheckPaperExtent.y < minimum.y || CheckPaperExtent.y > maximum.y) {
        paperSize = 0;
      }
    }
    // A result of 0 hands back an extent of 0 by 0, while CheckPaperSizeName is not reset at this
    // point.
    if (paperSize == 0) CheckPaperExtent = POINTAPI{};
  } catch (...) {
    // An error in the walk over the numbers ends here with paperSize still 0: the extent search is
    // not tried and the caller's extent is not cleared.
    scope.ReportError();
  }
  scope.Var("PrinterDeviceName", PrinterDeviceName);
  scope.Var("FoundPaperSizeConst", paperSize);
  scope.Var("FoundPaperSizeName", CheckPaperSizeName);
  ExtentVars(scope, "FoundPaperExtent", CheckPaperExtent);
  return paperSize;
}

}  // namespace nrvsw
