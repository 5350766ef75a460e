// What an installed printer offers, asked through DeviceCapabilitiesA: papers with their extents
// and form names, paper sources (bins) and the extent limits of a user-defined paper.
#include <vector>

#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/win/Printers.h"
#include "platform/win/WinError.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print/mdlswDocMainFuncs_detail.h"

namespace nrvsw {

using detail::kDocMainFuncsModule;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;
using platform::win::DeviceCapabilitiesA;
using platform::win::InstalledPrinter;

namespace {

// Windows returns form names in fields of this fixed length, one after the other; the area for the
// names is sized by it.
constexpr std::int32_t kFormNameLength = 64;
// The areas that the queries fill hold Windows' own layouts.
static_assert(sizeof(POINTAPI) == 8 && sizeof(POINTS) == 4);

// The first installed printer of that device name (any case); false when there is none.
bool FindPrinter(const std::string& deviceName, InstalledPrinter& printer) {
  // When no printer matches, the caller's printer stays as it was passed in.
  for (const auto& installed : platform::win::InstalledPrinters()) {
    if (platform::automation::UCase(installed.deviceName) ==
        platform::automation::UCase(deviceName)) {
      printer = installed;
      return true;
    }
  }
  return false;
}

// With a null output the call only reports how many entries there are; otherwise the area must
// already be large enough for all of them. Device name and port are converted because the A form
// of the function takes ANSI text.
std::int32_t Query(const InstalledPrinter& printer, std::int16_t capability, void* output) {
  return DeviceCapabilitiesA(platform::automation::ToWindows1252(printer.deviceName),
                             platform::automation::ToWindows1252(printer.port), capability,
                             static_cast<char*>(output), nullptr);
}

// The number of entries to size an area by; an answer of 0 or less cannot size one (error 9, as
// dimensioning an array from 0 to -1).
std::size_t Sized(std::int32_t answer) {
  // The test must come before the cast, since -1 as an unsigned size would ask for an enormous
  // area.
  if (answer <= 0) platform::automation::Raise(9);
  return static_cast<std::size_t>(answer);
}

// A 16-bit list as the runtime's Integer array (first index 0).
SafeArray IntegerArray(const std::vector<std::int16_t>& values) {
  SafeArray array(VarType::Integer, {{0, static_cast<std::int32_t>(values.size())}});
  for (std::size_t i = 0; i < values.size(); ++i) {
    array.Set(static_cast<std::int32_t>(i), Variant::Integer(values[i]));
  }
  return array;
}

// A 16-bit capability list: asked for its count, then read into an area of that size.
std::vector<std::int16_t> QueryNumbers(const InstalledPrinter& printer, std::int16_t capability,
                                       std::int32_t& count) {
  // The first call gets the count alone, the second fills the area. The count is overwritten by
  // the second answer, and that is the one the caller sees.
  count = Query(printer, capability, nullptr);
  // A printer that reports no entries, or a failed query, raises error 9 here and ends up in the
  // catch block of the public function.
  std::vector<std::int16_t> numbers(Sized(count));
  count = Query(printer, capability, numbers.data());
  return numbers;
}

// A text longer than the width is kept whole, so a column may shift but no digit is lost; "7" at
// width 3 gets two blanks before it.
std::string RightAligned(const std::string& text, std::int32_t width) {
  std::int32_t length = platform::automation::Len(text);
  return length >= width ? text : platform::automation::Space(width - length) + text;
}

std::string Padded(const std::string& text, std::int32_t width) {
  std::int32_t length = platform::automation::Len(text);
  return length >= width ? text : text + platform::automation::Space(width - length);
}

std::string Number(std::int32_t value) { return std::to_string(value); }

// "Supported paper sizes (n):" and a line per paper: position, number, name, width X length.
std::string PaperTable(const std::vector<std::int16_t>& sizes, const PaperExtentList& extents,
                       const Variant& names, std::int32_t count) {
  std::string table = "Supported paper sizes (" + Number(count) + "):";
  // The count drives the loop and not the length of the lists, which may differ from it. A missing
  // number or extent is shown as 0 and a missing name as blanks, so nothing is read past an end.
  for (std::int32_t i = 0; i < count; ++i) {
    auto index = static_cast<std::size_t>(i);
    std::string name;
    if (names.IsArray() && i <= platform::automation::UBound(names)) {
      name = platform::automation::CStr(names.AsArray().At(i));
    }
    POINTAPI extent = index < extents.size() ? extents[index] : POINTAPI{};
    table += "\r\n[" + RightAligned(Number(i + 1), 3) + "]   " +
             RightAligned(Number(index < sizes.size() ? sizes[index] : 0), 6) + "  " +
             Padded(name, 65) + RightAligned(Number(extent.x), 6) + " X" +
             RightAligned(Number(extent.y), 6);
  }
  return table;
}

// Holds what differs between the smallest and the largest extent, so that one function can serve
// both queries, with its own log texts and procedure name for each.
struct ExtentLimit {
  const char* procName;
  std::int16_t capability;
  const char* capabilityName;
  const char* varName;     // "PaperMinExtent"
  const char* widthText;   // "PaperMinWidth = "
  const char* lengthText;  // "  PaperMinLength = "
};

constexpr ExtentLimit kMinExtent{
    "GetSupportedPaperMinExtent", platform::win::DC_MINEXTENT, "DC_MINEXTENT", "PaperMinExtent",
    "PaperMinWidth = ",           "  PaperMinLength = "};
constexpr ExtentLimit kMaxExtent{
    "GetSupportedPaperMaxExtent", platform::win::DC_MAXEXTENT, "DC_MAXEXTENT", "PaperMaxExtent",
    "PaperMaxWidth = ",           "  PaperMaxLength = "};

// The limit from the query's answer: the width in the low, the length in the high word, as
// Windows documents it. A failed query (-1) leaves 0, 0.
POINTS GetSupportedPaperExtent(const std::string& PrinterDeviceName, const ExtentLimit& limit) {
  ProcScope scope(kDocMainFuncsModule, limit.procName, {{"PrinterDeviceName", PrinterDeviceName}});
  POINTS extent;
  InstalledPrinter printer;
  std::int32_t answer = 0;
  try {
    // An unknown printer is no error: the extent stays 0, 0 and no text is logged.
    if (FindPrinter(PrinterDeviceName, printer)) {
      POINTS area;
      // The limit arrives packed in the return value; the area passed along is not read
      // afterwards.
      answer = Query(printer, limit.capability, &area);
      std::string text;
      if (answer == -1) {
        text = std::string("WinAPI function \"DeviceCapabilities\" failed on ") +
               limit.capabilityName + " of \"" + printer.deviceName +
               "\". LastDllError = " + Number(platform::win::GetLastError());
      } else {
        // The answer is made unsigned so that the shift brings in no sign bits. 0x0B9A0834 splits
        // into 0x0834, a width of 2100, and 0x0B9A, a length of 2970.
        auto packed = static_cast<std::uint32_t>(answer);
        extent.x = static_cast<std::int16_t>(packed & 0xFFFFu);
        extent.y = static_cast<std::int16_t>(packed >> 16);
        text = limit.widthText + Number(extent.x) + limit.lengthText + Number(extent.y);
      }
      detail::LogHidden(text, limit.procName);
    }
  } catch (...) {
    scope.ReportError();
    scope.SkipExitLine();
    return extent;
  }
  scope.Var(std::string(limit.varName) + ".x", Variant::Integer(extent.x));
  scope.Var(std::string(limit.varName) + ".y", Variant::Integer(extent.y));
  scope.Var("PrinterDeviceName", printer.deviceName);
  scope.Var("PrinterPort", printer.port);
  scope.Var("WinAPIReturn", answer);
  return extent;
}

}  // namespace

// The returned numbers, PaperExtents and PaperNames belong together by index: entry i of each
// describes the same paper.
Variant GetSupportedPaperSizes(const std::string& PrinterDeviceName, PaperExtentList& PaperExtents,
                               Variant& PaperNames) {
  ProcScope scope(kDocMainFuncsModule, "GetSupportedPaperSizes",
                  {{"PrinterDeviceName", PrinterDeviceName}});
  SafeArray sizes(VarType::Integer);
  // Both output arguments are emptied first, so that an unknown printer or an early error leaves
  // no values of an earlier call in them.
  PaperExtents.clear();
  PaperNames = Variant();
  InstalledPrinter printer;
  std::int32_t count = 0;
  try {
    if (FindPrinter(PrinterDeviceName, printer)) {
      std::vector<std::int16_t> numbers = QueryNumbers(printer, platform::win::DC_PAPERS, count);
      sizes = IntegerArray(numbers);

      // Every query overwrites the count, and the next area is sized by the latest answer. If a
      // query fails, the following Sized call raises error 9 instead of going on with a wrong
      // size.
      PaperExtentList extents(Sized(count));
      count = Query(printer, platform::win::DC_PAPERSIZE, extents.data());
      // Handed over before the names are asked for, so the extents reach the caller even if the
      // names cannot be read.
      PaperExtents = extents;

      // A name shorter than its 64 characters ends with a NUL; the blanks after it stay.
      std::string area(Sized(count) * kFormNameLength, ' ');
      count = Query(printer, platform::win::DC_PAPERNAMES, area.data());
      // The whole area is converted at once and then split at the NUL characters; three papers
      // make a text of 192 characters.
      std::string text = platform::automation::FromWindows1252(area);
      PaperNames = GetEnumFromString(text, std::string(1, '\0'), false, "", "", 8, 8, false);

      // The table is built only when the hidden log is wanted, which saves the work for printers
      // with many papers.
      if (detail::NeedHiddenLog()) {
        detail::LogHidden(PaperTable(numbers, PaperExtents, PaperNames, count),
                          "GetSupportedPaperSizes");
      }
    }
  } catch (...) {
    // There is no return here: the exit values are still recorded, and the caller gets whatever
    // was read before the error.
    scope.ReportError();
  }
  scope.Var("PaperSizesCount", count);
  scope.Var("PrinterDeviceName", printer.deviceName);
  scope.Var("PrinterPort", printer.port);
  return Variant(std::move(sizes));
}

Variant GetSupportedPaperSources(const std::string& PrinterDeviceName) {
  ProcScope scope(kDocMainFuncsModule, "GetSupportedPaperSources",
                  {{"PrinterDeviceName", PrinterDeviceName}});
  SafeArray bins(VarType::Integer);
  InstalledPrinter printer;
  std::int32_t count = 0;
  try {
    if (FindPrinter(PrinterDeviceName, printer)) {
      // The count is filled by QueryNumbers and used only for the exit values. For an unknown
      // printer the array stays without dimensions.
      bins = IntegerArray(QueryNumbers(printer, platform::win::DC_BINS, count));
    }
  } catch (...) {
    scope.ReportError();
    scope.SkipExitLine();
    return Variant(std::move(bins));
  }
  scope.Var("PaperSourcesCount", count);
  scope.Var("PrinterDeviceName", printer.deviceName);
  scope.Var("PrinterPort", printer.port);
  return Variant(std::move(bins));
}

bool CheckPaperSourceSupported(const std::string& PrinterDeviceName,
                               std::int32_t CheckPaperSource) {
  ProcScope scope(
      kDocMainFuncsModule, "CheckPaperSourceSupported",
      {{"PrinterDeviceName", PrinterDeviceName}, {"CheckPaperSource", CheckPaperSource}});
  bool supported = false;
  try {
    Variant bins = GetSupportedPaperSources(PrinterDeviceName);
    // Covers an unknown printer and a failed query alike: both give an array without dimensions,
    // which must not be walked through, and the source then counts as not supported.
    if (!IsEmptyOrUnDim(bins)) {
      for (const Variant& bin : bins.AsArray().Elements()) {
        if (platform::automation::CLng(bin) == CheckPaperSource) {
          supported = true;
          break;
        }
      }
    }
  } catch (...) {
    scope.ReportError();
    scope.SkipExitLine();
    // An error gives the same answer as a missing source, so ChangePageSetup leaves the paper
    // source alone in both cases.
    return false;
  }
  scope.Var("Supported", supported);
  return supported;
}

// A result of 0, 0 means that the limit could not be found out, be it for an unknown printer or a
// failed query, and not that the printer takes paper of any size.
POINTS GetSupportedPaperMinExtent(const std::string& PrinterDeviceName) {
  return GetSupportedPaperExtent(PrinterDeviceName, kMinExtent);
}

POINTS GetSupportedPaperMaxExtent(const std::string& PrinterDeviceName) {
  return GetSupportedPaperExtent(PrinterDeviceName, kMaxExtent);
}

}  // namespace nrvsw
