/*
 * Answers printer queries from the settings of the current workspace, which are looked up afresh
 * on each call, so nothing is cached here. Lookups go through one case-insensitive search by
 * device name. DeviceCapabilitiesA then picks the capability and hands the output area to a helper
 * that fills it when it is given and returns the answer either way, so a caller can ask for the
 * count first and pass a large enough area second.
 */
#include "platform/win/Printers.h"

#include <algorithm>
#include <cstring>

#include "platform/automation/Unicode.h"
#include "platform/win/WinError.h"
#include "platform/win/Workspace.h"

namespace platform::win {

namespace {

// Gives an empty list without a workspace, so callers can loop without a test of their own. The
// reference points into the workspace's settings and is used only within a call.
const std::vector<PrinterSetting>& Printers() {
  static const std::vector<PrinterSetting> none;
  return HasWorkspace() ? CurrentWorkspace().Settings().printers : none;
}

// With duplicate names the first section wins.
const PrinterSetting* FindPrinter(std::string_view device) {
  for (const auto& printer : Printers()) {
    if (automation::EqualsNoCase(printer.deviceName, device)) return &printer;
  }
  return nullptr;
}

std::int32_t Failed() {
  SetLastError(winerr::kInvalidPrinterName);
  return -1;
}

// Writes the entries one after another into the area; returns their number.
template <typename T, typename Entry>
std::int32_t Fill(char* output, const std::vector<Entry>& entries, T (*convert)(const Entry&)) {
  if (output) {
    for (const Entry& entry : entries) {
      T value = convert(entry);
      // Copied bytewise because the caller's char area need not be aligned for T.
      std::memcpy(output, &value, sizeof value);
      output += sizeof value;
    }
  }
  return static_cast<std::int32_t>(entries.size());
}

// Copied out as raw bytes, so field order and width are the layout the caller reads: 8 bytes per
// paper, the second paper at offset 8.
struct PaperSize {
  std::int32_t x;
  std::int32_t y;
};

// Each name in a slot of 64 bytes; a shorter name ends with a NUL and the rest of its slot is left
// as the caller had it.
std::int32_t FillNames(char* output, const std::vector<PrinterPaper>& papers) {
  if (output) {
    for (const auto& paper : papers) {
      std::string ansi = automation::ToWindows1252(paper.formName);
      // The slot is measured in converted bytes: "A4" is copied as 3 bytes with its NUL, while a
      // name of 64 bytes fills the slot and gets none.
      if (ansi.size() < kFormNameLength) ansi.push_back('\0');
      std::memcpy(output, ansi.data(), std::min(ansi.size(), kFormNameLength));
      output += kFormNameLength;
    }
  }
  return static_cast<std::int32_t>(papers.size());
}

std::int32_t Extent(char* output, std::int16_t width, std::int16_t length) {
  if (output) {
    POINTS limit{width, length};
    std::memcpy(output, &limit, sizeof limit);
  }
  // Both halves pass through uint16_t so that a negative width cannot spread its sign into the
  // length. 900 by 1270 gives 0x04F60384.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(length))
                                       << 16 |
                                   static_cast<std::uint16_t>(width));
}

}  // namespace

std::vector<InstalledPrinter> InstalledPrinters() {
  std::vector<InstalledPrinter> printers;
  for (const auto& printer : Printers()) printers.push_back({printer.deviceName, printer.port});
  return printers;
}

std::string DefaultPrinter() {
  return HasWorkspace() ? CurrentWorkspace().Settings().defaultPrinter : std::string();
}

std::string PrinterFormName(std::string_view device, std::int16_t paperNumber) {
  if (const PrinterSetting* printer = FindPrinter(device)) {
    for (const auto& paper : printer->papers) {
      if (paper.number == paperNumber) return paper.formName;
    }
  }
  return {};
}

std::int32_t DeviceCapabilitiesA(std::string_view device, std::string_view /*port*/,
                                 std::int16_t capability, char* output, const void* /*devMode*/) {
  const PrinterSetting* printer = FindPrinter(automation::FromWindows1252(device));
  if (!printer) return Failed();
  switch (capability) {
    case DC_PAPERS:
      // The template arguments are spelled out because a lambda converts to the function pointer
      // only once T and Entry are known.
      return Fill<std::int16_t, PrinterPaper>(output, printer->papers,
                                              [](const PrinterPaper& p) { return p.number; });
    case DC_PAPERSIZE:
      return Fill<PaperSize, PrinterPaper>(output, printer->papers, [](const PrinterPaper& p) {
        return PaperSize{p.width, p.length};
      });
    case DC_PAPERNAMES: return FillNames(output, printer->papers);
    case DC_BINS:
      return Fill<std::int16_t, std::int16_t>(output, printer->bins,
                                              [](const std::int16_t& bin) { return bin; });
    case DC_MINEXTENT: return Extent(output, printer->minWidth, printer->minLength);
    case DC_MAXEXTENT: return Extent(output, printer->maxWidth, printer->maxLength);
    default: return Failed();
  }
}

}  // namespace platform::win
