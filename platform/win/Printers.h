#pragma once
// The printers of the simulated machine (winspool.drv): the installed printers by device name
// and port, the default printer, and the capabilities that DeviceCapabilitiesA answers. The
// printers come from the mounted workspace's settings (PrinterSettings.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::win {

struct InstalledPrinter {
  std::string deviceName;
  std::string port;
};

// In the order of their sections; none without a workspace.
std::vector<InstalledPrinter> InstalledPrinters();
// The default printer's device name; empty when the machine has none.
std::string DefaultPrinter();
// The form name under which the installed printer lists that paper number; empty when it does not.
std::string PrinterFormName(std::string_view device, std::int16_t paperNumber);

// Capability indexes of DeviceCapabilitiesA.
inline constexpr std::int16_t DC_PAPERS = 2;     // 16-bit paper numbers
inline constexpr std::int16_t DC_PAPERSIZE = 3;  // POINT (32-bit width, length) per paper
inline constexpr std::int16_t DC_MINEXTENT =
    4;  // answer: width in the low, length in the high word
inline constexpr std::int16_t DC_MAXEXTENT = 5;
inline constexpr std::int16_t DC_BINS = 6;  // 16-bit bin numbers
inline constexpr std::int16_t DC_PAPERNAMES =
    16;  // 64 bytes per paper: Windows-1252, a NUL after a shorter name

// Windows' 16-bit extent, as DC_MINEXTENT and DC_MAXEXTENT fill it.
struct POINTS {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

// Without an output area, the number of entries of the capability; with one, writes exactly that
// many entries there and returns their number (so the area must hold them). The extent limits
// answer the packed extent and, given an area, fill one POINTS there. The device name is matched
// without regard to case; the port and device mode are not looked at. An unknown device or
// capability answers -1 with the last error 1801; a printer without bins answers 0.
std::int32_t DeviceCapabilitiesA(std::string_view device, std::string_view port,
                                 std::int16_t capability, char* output, const void* devMode);

}  // namespace platform::win
