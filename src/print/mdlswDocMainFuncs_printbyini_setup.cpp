// The print setups of the print definitions: read, laid over one another, converted and printed.
#include "app/clsApp.h"
#include "definitions/mdlAppDefs.h"
#include "foundation/Existing.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print/mdlswDocMainFuncs_printbyini.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswSession.h"

namespace nrvsw::detail {

using platform::automation::CBool;
using platform::automation::CDbl;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// Turns the grid of print definitions into setups and a setup into one SW_PrintDocument call.
// ReadPrintRows starts from these defaults, one copy and no collating, lays the general row over
// them and keeps a paper-size row only if it has a filled slot. HoldsValue is the shared test for
// a filled slot, used for overlaying, for dropping blank rows and for the macro. PrintBySetup runs
// the macro first, then converts the slots and prints.
PrintSetup DefaultPrintSetup() {
  PrintSetup setup;
  setup[kSlotCopies] = Variant(std::int32_t{1});
  setup[kSlotCollate] = Variant(false);
  return setup;
}

// Slots the row does not reach stay Empty, elements beyond the last slot are ignored, and a row
// that is no array gives a setup with every slot Empty.
PrintSetup SetupOfRow(const Variant& row) {
  PrintSetup setup;
  if (!row.IsArray()) return setup;
  const auto& slots = row.AsArray();
  for (std::size_t slot = 0; slot < kPrintSlotCount; ++slot) {
    // Slots count from 0 but the array from its own lower bound: with a lower bound of 1, slot 2
    // is read at index 3.
    const std::int32_t index = slots.LBound() + static_cast<std::int32_t>(slot);
    if (index <= slots.UBound()) setup[slot] = slots.At(index);
  }
  return setup;
}

// A blank paper-size row must stay absent, as a present one would draw the sheets of its paper out
// of the general job into a job of their own.
bool HoldsAnyValue(const PrintSetup& setup) {
  for (const Variant& slot : setup) {
    if (HoldsValue(slot)) return true;
  }
  return false;
}

// With only one or two of the three macro slots filled nothing runs, and the print goes on.
void RunSetupMacro(const PrintSetup& setup) {
  if (!HoldsValue(setup[kSlotMacroFile]) || !HoldsValue(setup[kSlotMacroModule]) ||
      !HoldsValue(setup[kSlotMacroProcedure])) {
    return;
  }
  // Whether the macro ran does not decide whether the job prints.
  Existing(gSldWorks4EDM)
      .RunMacro(CStr(setup[kSlotMacroFile]), CStr(setup[kSlotMacroModule]),
                CStr(setup[kSlotMacroProcedure]));
}

}  // namespace

// Only Empty and the empty text count as unfilled. A 0, a False or the text "0" is a value and can
// replace an earlier one.
bool HoldsValue(const Variant& slot) {
  return !slot.IsEmpty() && !(slot.IsString() && slot.AsString().empty());
}

// With copies "2" in the setup, a row with "" leaves "2" and a row with "3" gives "3". Empty texts
// are never copied, so a setup built by overlaying keeps its default or Empty there.
void OverlayFilledSlots(PrintSetup& setup, const PrintSetup& row) {
  for (std::size_t slot = 0; slot < kPrintSlotCount; ++slot) {
    if (HoldsValue(row[slot])) setup[slot] = row[slot];
  }
}

PrintRows ReadPrintRows(std::int32_t docType, const std::string& iniFile) {
  PrintRows rows;
  rows.general = DefaultPrintSetup();
  std::int32_t action = DefsActionPrint;
  std::int32_t type = DefsTypeSetup;
  std::int32_t objectType = DefsObjEngDoc;
  // Defs gets a copy, so the caller's file name cannot change through the call.
  std::string tempFile = iniFile;
  bool reload = false;
  const Variant read = Existing(ThisApp).Defs(docType, action, type, objectType, tempFile, reload);
  // Without a grid the defaults alone come back, with no paper-size rows.
  if (!read.IsArray()) return rows;
  const auto& grid = read.AsArray();
  for (std::size_t row = 0; row < kPrintRowCount; ++row) {
    const std::int32_t index = grid.LBound() + static_cast<std::int32_t>(row);
    if (index > grid.UBound()) break;
    const PrintSetup setup = SetupOfRow(grid.At(index));
    // The general row is laid over the defaults, so a blank copies slot still means 1. The other
    // rows are stored as read and are laid over the general row only when a job is formed.
    if (row == 0) {
      OverlayFilledSlots(rows.general, setup);
    } else if (HoldsAnyValue(setup)) {
      rows.paperRows[row] = setup;
    }
  }
  return rows;
}

// SW_PrintDocument takes its arguments by reference, so each value gets a local variable here.
// What it writes back ends in these copies, and the document and setup stay unchanged for the next
// job.
bool PrintBySetup(const ObjectRef& doc, const std::string& docFullName, const PrintSetup& setup,
                  const std::string& callerPrintToFile) {
  RunSetupMacro(setup);
  ObjectRef document = doc;
  std::string fullName = docFullName;
  std::string printer = CStr(setup[kSlotPrinter]);
  std::string toFile =
      callerPrintToFile.empty() ? CStr(setup[kSlotPrintToFile]) : callerPrintToFile;
  // Both page limits are the same for every setup; the pages a setup chooses travel in the ranges
  // argument.
  std::int32_t fromPage = -1;
  std::int32_t toPage = -1;
  std::int32_t copies = CLng(setup[kSlotCopies]);
  bool collate = CBool(setup[kSlotCollate]);
  std::int32_t pageSetupToUse = CLng(setup[kSlotPageSetupToUse]);
  std::int32_t orientation = CLng(setup[kSlotOrientation]);
  bool scaleToFit = CBool(setup[kSlotScaleToFit]);
  double scale = CDbl(setup[kSlotScale]);
  std::int32_t paperSource = CLng(setup[kSlotPaperSource]);
  // Stays unconverted because it may be a paper number or a form name; SW_PrintDocument tells them
  // apart.
  Variant paperSize = setup[kSlotPaperSize];
  std::int32_t paperLength = CLng(setup[kSlotPaperLength]);
  std::int32_t paperWidth = CLng(setup[kSlotPaperWidth]);
  std::string leftHeader = CStr(setup[kSlotLeftHeader]);
  std::string centerHeader = CStr(setup[kSlotCenterHeader]);
  std::string rightHeader = CStr(setup[kSlotRightHeader]);
  std::string leftFooter = CStr(setup[kSlotLeftFooter]);
  std::string centerFooter = CStr(setup[kSlotCenterFooter]);
  std::string rightFooter = CStr(setup[kSlotRightFooter]);
  bool fullHeader = CBool(setup[kSlotSetFullHeader]);
  bool fullFooter = CBool(setup[kSlotSetFullFooter]);
  std::int32_t resolution = CLng(setup[kSlotPageSetupResolution]);
  Variant ranges = setup[kSlotPagesArray];
  return SW_PrintDocument(document, fullName, printer, toFile, fromPage, toPage, copies, collate,
                          pageSetupToUse, orientation, scaleToFit, scale, paperSource, paperSize,
                          paperLength, paperWidth, leftHeader, centerHeader, rightHeader,
                          leftFooter, centerFooter, rightFooter, fullHeader, fullFooter, resolution,
                          ranges);
}

}  // namespace nrvsw::detail
