#pragma once
// What the steps of SW_PrintDocByIniDefs share: the print setup of 29 slots as the print
// definitions give it and the rows of one document type.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr auto kPrintByIniProc = "SW_PrintDocByIniDefs";

// The slots of a print setup, in the order of the definitions' slot keys.
enum PrintSlot : std::size_t {
  kSlotPrinter,
  kSlotPrintToFile,
  kSlotPagesArray,
  kSlotCopies,
  kSlotCollate,
  kSlotPageSetupToUse,
  kSlotOrientation,
  kSlotScaleToFit,
  kSlotScale,
  kSlotPaperSource,
  kSlotPaperSize,
  kSlotPaperLength,
  kSlotPaperWidth,
  kSlotLeftHeader,
  kSlotCenterHeader,
  kSlotRightHeader,
  kSlotLeftFooter,
  kSlotCenterFooter,
  kSlotRightFooter,
  kSlotSetFullHeader,
  kSlotSetFullFooter,
  kSlotPageSetupResolution,
  kSlotViewDisplayMode,  // drawings, general row only
  kSlotMacroFile,
  kSlotMacroModule,
  kSlotMacroProcedure,
  kSlotPages,             // drawings, general row only
  kSlotSheetNameInclude,  // drawings, general row only
  kSlotSheetNameExclude,  // drawings, general row only
  kPrintSlotCount
};

// Row 0 is the general row; row n (1 to 13) belongs to the drawing paper constant n - 1.
inline constexpr std::size_t kPrintRowCount = 14;

// Each slot the value text as read, or Empty.
using PrintSetup = std::array<platform::automation::Variant, kPrintSlotCount>;

struct PrintRows {
  PrintSetup general;  // the defaults with the general row's values over them
  // Only the paper-size rows of which a slot holds a value.
  std::array<std::optional<PrintSetup>, kPrintRowCount> paperRows;
};

// Whether the definitions gave the slot a value.
bool HoldsValue(const platform::automation::Variant& slot);
// Every slot of the row that holds a value replaces the setup's.
void OverlayFilledSlots(PrintSetup& setup, const PrintSetup& row);
// The print rows of the document type, from the file or, without one, from the definitions held.
PrintRows ReadPrintRows(std::int32_t docType, const std::string& iniFile);

// Runs the setup's macro when all three of its slots hold values, then prints the document with
// the setup's values converted; its slot 2 gives the page ranges. The caller's print-to-file name,
// when not empty, wins over the setup's. A value that does not convert raises the runtime's error.
bool PrintBySetup(const platform::automation::ObjectRef& doc, const std::string& docFullName,
                  const PrintSetup& setup, const std::string& callerPrintToFile);

// A drawing's chosen sheets printed job by job: one job per paper-size row that has sheets, the
// other sheets in the general job. A failed job does not stop the later ones; true when at least
// one job printed and every job printed reports success.
bool PrintDrawingJobs(const platform::automation::ObjectRef& drawing,
                      const std::string& drawingFullName, PrintRows& rows,
                      const std::string& callerPrintToFile);

}  // namespace nrvsw::detail
