#pragma once
// The installed printers of the simulated machine, as machine.ini lists them:
//
//   [Printers]
//   Default=Buero A4
//   [Printer Buero A4]
//   Port=LPT1:
//   Paper1=9, A4, 2100, 2970         paper number, form name, width, length (tenths of a mm)
//   Paper2=256, Benutzerdefiniert, 0, 0
//   Bins=1, 7, 15                    paper sources
//   MinExtent=900, 1270              width, length of the smallest user-defined paper
//   MaxExtent=3300, 4800             and of the largest
//
// Printers keep the order of their sections, papers the order of their numbers.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::win {

class IniDocument;

struct PrinterPaper {
  std::int16_t number = 0;  // Windows paper number (DEVMODE dmPaperSize); 256 is user-defined
  std::string formName;     // at most 64 characters
  std::int32_t width = 0;   // tenths of a millimetre
  std::int32_t length = 0;
};

struct PrinterSetting {
  std::string deviceName;
  std::string port;
  std::vector<PrinterPaper> papers;
  std::vector<std::int16_t> bins;
  std::int16_t minWidth = 0, minLength = 0;
  std::int16_t maxWidth = 0, maxLength = 0;
};

inline constexpr std::size_t kFormNameLength = 64;

class IniLines;
// The printers of the ini text; `defaultPrinter` receives [Printers] Default. Throws
// std::invalid_argument naming the section and entry of a setting it cannot use, and its line
// when `lines` is given.
std::vector<PrinterSetting> ReadPrinterSettings(const IniDocument& ini, std::string& defaultPrinter,
                                                const IniLines* lines = nullptr);
void WritePrinterSettings(IniDocument& ini, const std::vector<PrinterSetting>& printers,
                          const std::string& defaultPrinter);

}  // namespace platform::win
