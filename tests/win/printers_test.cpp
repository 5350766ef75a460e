// The installed printers of the machine settings and what DeviceCapabilitiesA answers for them.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win/Printers.h"
#include "platform/win/WinError.h"
#include "platform/win/Workspace.h"
#include "support/temp_workspace.h"

namespace nrvtest {
namespace {

using namespace platform::win;

// Reads printers from settings text and checks what the device calls report for them. The fixture
// turns this text into the active workspace, so the listing, the default printer and the
// capability queries share one source. Queries for lists follow a fixed order: ask without an area
// to get the count, then pass an area with room for that many entries. The later tests do without
// the fixture: they parse small texts directly or run with no workspace at all.
constexpr const char* kPrintersIni =
    "[Printers]\n"
    "Default=buero a4\n"
    "[Printer Plotter]\n"
    "Port=\\\\druck\\plot\n"
    "Paper1=8, A3, 2970, 4200\n"
    "[Printer Buero A4]\n"
    "Port=LPT1:\n"
    "Paper2=256, Benutzerdefiniertes Papier, 0, 0\n"
    "Paper1=9, A4, 2100, 2970\n"
    "Paper3=8, Überformat, 2970, 4200\n"
    "Bins=1, 7, 15\n"
    "MinExtent=900, 1270\n"
    "MaxExtent=3300, 4800\n";

class PrintersTest : public ::testing::Test {
 protected:
  // Leaving out the output area asks only for the count or the packed value. The call takes a
  // plain byte pointer, so each test must cast an area of the element type that the capability
  // writes: 16-bit numbers for papers and bins, 32-bit pairs for sizes.
  std::int32_t Ask(const char* device, std::int16_t capability, char* output = nullptr) {
    return DeviceCapabilitiesA(device, "", capability, output, nullptr);
  }
  TempWorkspace workspace_{kPrintersIni};
};

TEST_F(PrintersTest, PrintersKeepTheOrderOfTheirSectionsAndTheDefault) {
  std::vector<InstalledPrinter> printers = InstalledPrinters();
  ASSERT_EQ(printers.size(), 2u);
  EXPECT_EQ(printers[0].deviceName, "Plotter");
  EXPECT_EQ(printers[0].port, "\\\\druck\\plot");
  EXPECT_EQ(printers[1].deviceName, "Buero A4");
  EXPECT_EQ(printers[1].port, "LPT1:");
  // The default comes back as spelled in its own entry, not as in the section name it refers to.
  EXPECT_EQ(DefaultPrinter(), "buero a4");

  // Written back and read again, nothing is lost; the papers are in the order of their numbers.
  const MachineSettings& settings = workspace_.Workspace().Settings();
  MachineSettings again = MachineSettings::FromIni(settings.ToIni());
  ASSERT_EQ(again.printers.size(), 2u);
  const PrinterSetting& office = again.printers[1];
  ASSERT_EQ(office.papers.size(), 3u);
  EXPECT_EQ(office.papers[0].formName, "A4");
  EXPECT_EQ(office.papers[1].number, 256);
  EXPECT_EQ(office.papers[2].formName, "Überformat");
  EXPECT_EQ(office.bins, (std::vector<std::int16_t>{1, 7, 15}));
  EXPECT_EQ(office.maxLength, 4800);
  // Comparing the two texts also covers the fields that are not checked one by one above.
  EXPECT_EQ(again.ToIni(), settings.ToIni());
}

TEST_F(PrintersTest, ListsAreCountedFirstAndThenFilledWithExactlyThatManyEntries) {
  EXPECT_EQ(Ask("BUERO A4", DC_PAPERS), 3);  // the device name in any case
  // Guard values after the area show that nothing is written beyond it.
  std::array<std::int16_t, 5> papers;
  papers.fill(-7);
  EXPECT_EQ(Ask("Buero A4", DC_PAPERS, reinterpret_cast<char*>(papers.data())), 3);
  // The settings list Paper2 before Paper1, yet 9 comes first: the digit in the key decides the
  // order, not the line's position and not the paper number 9, 256 or 8.
  EXPECT_EQ(papers, (std::array<std::int16_t, 5>{9, 256, 8, -7, -7}));

  std::array<std::int32_t, 8> sizes;
  sizes.fill(-7);
  EXPECT_EQ(Ask("Buero A4", DC_PAPERSIZE, reinterpret_cast<char*>(sizes.data())), 3);
  // Each paper takes two entries, width and then length, so three papers fill six of the eight;
  // the custom paper's 0, 0 is passed on as it is.
  EXPECT_EQ(sizes, (std::array<std::int32_t, 8>{2100, 2970, 0, 0, 2970, 4200, -7, -7}));

  std::array<std::int16_t, 4> bins;
  bins.fill(-7);
  EXPECT_EQ(Ask("Buero A4", DC_BINS), 3);
  EXPECT_EQ(Ask("Buero A4", DC_BINS, reinterpret_cast<char*>(bins.data())), 3);
  EXPECT_EQ(bins, (std::array<std::int16_t, 4>{1, 7, 15, -7}));
  // A printer without a Bins entry has an empty list, which is a valid answer of 0 and not the
  // failure value -1.
  EXPECT_EQ(Ask("Plotter", DC_BINS), 0);
  EXPECT_EQ(Ask("Plotter", DC_BINS, reinterpret_cast<char*>(bins.data())), 0);
}

TEST_F(PrintersTest, FormNamesFillSlotsOf64AnsiBytesEachEndedByANul) {
  std::string area(3 * 64 + 2, ' ');
  EXPECT_EQ(Ask("Buero A4", DC_PAPERNAMES, area.data()), 3);
  EXPECT_EQ(area.substr(0, 3), std::string("A4\0", 3));
  // The name has 26 characters, its NUL is byte 27, and the three blanks after it show that the
  // rest of the slot is left as the caller had it.
  EXPECT_EQ(area.substr(64, 30), std::string("Benutzerdefiniertes Papier\0   ", 30));
  EXPECT_EQ(area.substr(128, 11), std::string("\xDC"
                                              "berformat\0",
                                              11));  // Windows-1252
  EXPECT_EQ(area.substr(192), "  ");
}

TEST_F(PrintersTest, ExtentLimitsAnswerPackedAndFillOnePointsRecord) {
  std::array<std::int16_t, 4> area;
  area.fill(-7);
  std::int32_t answer = Ask("Buero A4", DC_MINEXTENT, reinterpret_cast<char*>(area.data()));
  // The low word holds the width and the high word the length: 1270 * 65536 + 900 = 83231620. The
  // same pair goes into the area as two 16-bit numbers.
  EXPECT_EQ(answer & 0xFFFF, 900);
  EXPECT_EQ(answer >> 16, 1270);
  EXPECT_EQ(area, (std::array<std::int16_t, 4>{900, 1270, -7, -7}));
  answer = Ask("Buero A4", DC_MAXEXTENT);
  EXPECT_EQ(answer & 0xFFFF, 3300);
  EXPECT_EQ(answer >> 16, 4800);
}

TEST_F(PrintersTest, AnUnknownDeviceOrCapabilityFailsWithInvalidPrinterName) {
  SetLastError(0);
  EXPECT_EQ(Ask("Drucker 2", DC_PAPERS), -1);
  EXPECT_EQ(GetLastError(), winerr::kInvalidPrinterName);
  // Cleared again so that the error read below must come from the second call.
  SetLastError(0);
  EXPECT_EQ(Ask("Buero A4", 99), -1);
  EXPECT_EQ(GetLastError(), 1801);
}

TEST(PrinterSettingsTest, AMalformedEntryIsRefusedNamingItsSectionAndLine) {
  struct Case {
    const char* ini;
    const char* message;
  } cases[] = {
      {"[Printer P]\nPaper1=9, A4, 2100\n", "machine.ini line 2: [Printer P] Paper1=9, A4, 2100: "},
      {"[Printer P]\nPaper1=9, , 2100, 2970\n",
       "machine.ini line 2: [Printer P] Paper1=9, , 2100, 2970: "},
      {"[Printer P]\nPaper1=x, A4, 2100, 2970\n",
       "machine.ini line 2: [Printer P] Paper1=x, A4, 2100, 2970: "},
      {"[Printer P]\nBins=1, 70000\n", "machine.ini line 2: [Printer P] Bins=1, 70000: "},
      {"[Printer P]\nMinExtent=900\n", "machine.ini line 2: [Printer P] MinExtent=900: "},
      {"[Printer P]\nPaperX=9, A4, 1, 1\n", "machine.ini line 2: [Printer P] PaperX=9, A4, 1, 1: "},
      {"[Printers]\nDefault=Q\n[Printer P]\n", "machine.ini line 2: [Printers] Default=Q: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ini);
    try {
      MachineSettings::FromIni(c.ini);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      // A search from position 0 that may only match there is a prefix test; the reason after the
      // last colon is left open.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
  // A form name has at most 64 characters.
  std::string name(64, 'N');
  EXPECT_NO_THROW(MachineSettings::FromIni("[Printer P]\nPaper1=9, " + name + ", 1, 1\n"));
  EXPECT_THROW(MachineSettings::FromIni("[Printer P]\nPaper1=9, " + name + "N, 1, 1\n"),
               std::invalid_argument);
}

// A plain TEST sets up no workspace, so this holds only while none is left active by an earlier
// test.
TEST(PrinterSettingsTest, AMachineWithoutWorkspaceHasNoPrinters) {
  EXPECT_TRUE(InstalledPrinters().empty());
  EXPECT_EQ(DefaultPrinter(), "");
  EXPECT_EQ(DeviceCapabilitiesA("Buero A4", "LPT1:", DC_PAPERS, nullptr, nullptr), -1);
}

}  // namespace
}  // namespace nrvtest
