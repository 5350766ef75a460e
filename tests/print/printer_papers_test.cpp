// A printer's papers, bins and extent limits, and the paper found for a wanted number, form name
// or extent.
#include <gtest/gtest.h>

#include <vector>

#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "print/mdlswDocMainFuncs_print.h"
#include "print_fixture.h"

namespace {

using namespace nrvsw;
using nrvtest::PrintTest;
using platform::automation::Variant;

// The tests put the paper, bin and limit queries to the two printers of the fixture, and to a
// printer that does not exist, and compare returned values, by-reference arguments and log lines.
// Numbers and Texts turn a Variant array into a vector that gtest can compare and print, while
// PaperLine rebuilds a row of the logged paper table. Expected log lines are put together by the
// fixture's Line and searched in the whole log, so the order and spelling of the fields count. The
// log grows for the length of a test, which lets a check after a loop still find the line of an
// early call.
std::vector<std::int32_t> Numbers(const Variant& list) {
  std::vector<std::int32_t> numbers;
  for (const auto& element : list.AsArray().Elements())
    numbers.push_back(platform::automation::CLng(element));
  return numbers;
}

std::vector<std::string> Texts(const Variant& list) {
  std::vector<std::string> texts;
  for (const auto& element : list.AsArray().Elements()) texts.push_back(element.AsString());
  return texts;
}

// A line of the paper table.
std::string PaperLine(const std::string& position, const std::string& number,
                      const std::string& name, const std::string& size) {
  // Position and number arrive already padded by the caller; the name is filled up to 65 columns
  // so that the sizes line up. "Letter" has 6 characters and gets 59 spaces. A name longer than 65
  // characters would make the count negative.
  return "[" + position + "]   " + number + "  " + name +
         platform::automation::Space(65 - static_cast<int>(name.size())) + size;
}

using PrinterPapersTest = PrintTest;

TEST_F(PrinterPapersTest, PapersComeWithTheirExtentsNamesAndATableInTheLog) {
  PaperExtentList extents;
  Variant names;
  // The printer is asked for in lower case on purpose: it is still found, and the exit line
  // checked below carries the printer's own spelling, "Buero A4".
  Variant sizes = GetSupportedPaperSizes("buero a4", extents, names);
  EXPECT_EQ(sizes.VarTypeNumber(), 0x2000 + 2);  // an array of 16-bit integers
  EXPECT_EQ(platform::automation::LBound(sizes), 0);
  EXPECT_EQ(Numbers(sizes), (std::vector<std::int32_t>{9, 8, 1, 256}));
  // Numbers, extents and names run in parallel, in the order the printer lists its papers: index 2
  // is number 1, 2159 x 2794 and "Letter" in the three lists.
  ASSERT_EQ(extents.size(), 4u);
  EXPECT_EQ(extents[2].x, 2159);
  EXPECT_EQ(extents[2].y, 2794);
  EXPECT_EQ(Texts(names), (std::vector<std::string>{"A4", "A3", "Letter", "Benutzerdefiniert"}));

  // Rows of the table count from 1, although the array of sizes starts at 0. The user-defined
  // paper gets a row too, with the extent 0 x 0.
  EXPECT_TRUE(
      Logged(Line("[032]", "GetSupportedPaperSizes",
                  {"Supported paper sizes (4):", PaperLine("  1", "     9", "A4", "  2100 X  2970"),
                   PaperLine("  2", "     8", "A3", "  2970 X  4200"),
                   PaperLine("  3", "     1", "Letter", "  2159 X  2794"),
                   PaperLine("  4", "   256", "Benutzerdefiniert", "     0 X     0")})))
      << Log();
  EXPECT_TRUE(Logged(
      Line("[016]", "GetSupportedPaperSizes",
           {"PaperSizesCount=4", "PrinterDeviceName=\"Buero A4\"", "PrinterPort=\"LPT1:\""})));
}

TEST_F(PrinterPapersTest, ThePaperTableIsWrittenOnlyWhileHiddenMessagesAreLogged) {
  // The new mode replaces the sum set by the fixture, so leaving out NrvLogHiddenMsg switches
  // hidden messages off while entries and exits go on.
  App_SetLogMode(NrvLogProcEntry + NrvLogProcExit);
  PaperExtentList extents;
  Variant names;
  GetSupportedPaperSizes("Buero A4", extents, names);
  EXPECT_EQ(Log().find("Supported paper sizes"), std::string::npos);
}

TEST_F(PrinterPapersTest, AnUnknownPrinterHasNoPapersBinsOrLimits) {
  // Both output arguments start with old content, so the checks below prove that they are emptied
  // and not merely left alone.
  PaperExtentList extents{{1, 1}};
  Variant names("old");
  Variant sizes = GetSupportedPaperSizes("Drucker 9", extents, names);
  EXPECT_TRUE(sizes.IsArray());
  EXPECT_EQ(sizes.AsArray().ElementCount(), 0u);
  EXPECT_TRUE(extents.empty());
  EXPECT_TRUE(names.IsEmpty());
  EXPECT_FALSE(CheckPaperSourceSupported("Drucker 9", 1));
  POINTS minimum = GetSupportedPaperMinExtent("Drucker 9");
  EXPECT_EQ(minimum.x, 0);
  EXPECT_EQ(minimum.y, 0);
  // A missing printer is an ordinary empty answer for the list itself; the error arises later,
  // when a search walks that list.
  EXPECT_FALSE(ErrorLogged("GetSupportedPaperSizes"));

  // Looking for a paper number walks the empty list: reported, and no paper.
  POINTAPI extent{2100, 2970};
  std::string name;
  EXPECT_EQ(GetSupportedPaperSizeByAll("Drucker 9", 9, extent, name), 0);
  EXPECT_TRUE(ErrorLogged("GetSupportedPaperSizeByAll"));
  // The exit line is written even after the error, and it still holds the extent the caller passed
  // in. An ordinary miss differs: there the extent comes back as 0 x 0.
  EXPECT_TRUE(Logged(
      Line("[016]", "GetSupportedPaperSizeByAll",
           {"PrinterDeviceName=\"Drucker 9\"", "FoundPaperSizeConst=0", "FoundPaperSizeName=\"\"",
            "FoundPaperExtent.x=2100", "FoundPaperExtent.y=2970"})))
      << Log();
}

TEST_F(PrinterPapersTest, PaperSourcesAreTheBinsThePrinterLists) {
  EXPECT_EQ(Numbers(GetSupportedPaperSources("Buero A4")), (std::vector<std::int32_t>{1, 7, 15}));
  EXPECT_TRUE(Logged(
      Line("[016]", "GetSupportedPaperSources",
           {"PaperSourcesCount=3", "PrinterDeviceName=\"Buero A4\"", "PrinterPort=\"LPT1:\""})));
  EXPECT_TRUE(CheckPaperSourceSupported("Buero A4", 7));
  EXPECT_TRUE(Logged(Line("[008]", "CheckPaperSourceSupported",
                          {"PrinterDeviceName=\"Buero A4\"", "CheckPaperSource=7"})));
  EXPECT_TRUE(Logged(Line("[016]", "CheckPaperSourceSupported", {"Supported=True"})));
  EXPECT_FALSE(CheckPaperSourceSupported("Buero A4", 2));
  // A printer without bins answers 0, which sizes no list: reported, and no source.
  EXPECT_FALSE(CheckPaperSourceSupported("Plotter", 1));
  EXPECT_TRUE(ErrorLogged("GetSupportedPaperSources"));
}

TEST_F(PrinterPapersTest, ExtentLimitsAreReadFromTheAnswerAndLogged) {
  POINTS minimum = GetSupportedPaperMinExtent("buero a4");
  EXPECT_EQ(minimum.x, 900);
  EXPECT_EQ(minimum.y, 1270);
  POINTS maximum = GetSupportedPaperMaxExtent("Buero A4");
  EXPECT_EQ(maximum.x, 3300);
  EXPECT_EQ(maximum.y, 4800);
  EXPECT_TRUE(Logged(
      Line("[032]", "GetSupportedPaperMinExtent", {"PaperMinWidth = 900  PaperMinLength = 1270"})));
  // The answer packs both sides into one number, the width in the low 16 bits and the length in
  // the high 16 bits: 1270 * 65536 + 900 = 83231620.
  EXPECT_TRUE(Logged(
      Line("[016]", "GetSupportedPaperMinExtent",
           {"PaperMinExtent.x=900", "PaperMinExtent.y=1270", "PrinterDeviceName=\"Buero A4\"",
            "PrinterPort=\"LPT1:\"", "WinAPIReturn=" + std::to_string(1270 * 65536 + 900)})))
      << Log();
  EXPECT_TRUE(Logged(Line("[032]", "GetSupportedPaperMaxExtent",
                          {"PaperMaxWidth = 3300  PaperMaxLength = 4800"})));
}

// The wishes are tried in a fixed order, and a miss passes on to the next one. Number 66 with 2159
// x 2794 is not listed and has no name, so the extent decides and gives Letter. The limits
// themselves are allowed: 3300 x 1270 is still user-defined, while a width of 899 or a length of
// 4801 is one step outside and gives 0.
TEST_F(PrinterPapersTest, ThePaperIsFoundByNumberThenNameThenExtentThenAsUserDefined) {
  struct Case {
    const char* printer;
    std::int32_t number;
    const char* name;
    POINTAPI extent;
    std::int32_t found;
    const char* foundName;
    POINTAPI foundExtent;
  } cases[] = {
      // By number: the printer's own extent and name, whatever was asked.
      {"Buero A4", 9, "", {1000, 1000}, 9, "A4", {2100, 2970}},
      {"Plotter", 8, "x", {0, 0}, 8, "A3", {2970, 4200}},
      // By form name, case counting.
      {"Buero A4", 0, "A3", {0, 0}, 8, "A3", {2970, 4200}},
      {"Buero A4", 0, "a4", {0, 0}, 0, "a4", {0, 0}},
      // A name the printer lacks leaves the extent, found direct or turned.
      {"Buero A4", 0, "DIN A4", {2970, 2100}, 9, "A4", {2100, 2970}},
      {"Buero A4", -1, "", {2970, 4200}, 8, "A3", {2970, 4200}},
      // A number the printer lacks, and 256, go by the extent too.
      {"Buero A4", 66, "", {2159, 2794}, 1, "Letter", {2159, 2794}},
      {"Buero A4", 256, "", {4200, 2970}, 8, "A3", {2970, 4200}},
      // A user-defined paper within the limits, and outside them (the name found stays).
      {"Buero A4", 0, "", {1000, 2000}, 256, "Benutzerdefiniert", {1000, 2000}},
      {"Buero A4", 256, "", {3300, 1270}, 256, "Benutzerdefiniert", {3300, 1270}},
      {"Buero A4", 0, "", {899, 2000}, 0, "Benutzerdefiniert", {0, 0}},
      {"Buero A4", 66, "", {1000, 4801}, 0, "Benutzerdefiniert", {0, 0}},
      {"Plotter", 0, "", {1000, 1000}, 0, "", {0, 0}},
      // Nothing asked.
      {"Buero A4", 0, "", {0, 0}, 0, "", {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.printer) + " " + std::to_string(c.number) + " " + c.name + " " +
                 std::to_string(c.extent.x) + "x" + std::to_string(c.extent.y));
    // Extent and name go in as the wish and come back as the paper found, so the call works on
    // copies of the constant table row.
    POINTAPI extent = c.extent;
    std::string name = c.name;
    EXPECT_EQ(GetSupportedPaperSizeByAll(c.printer, c.number, extent, name), c.found);
    EXPECT_EQ(name, c.foundName);
    EXPECT_EQ(extent.x, c.foundExtent.x);
    EXPECT_EQ(extent.y, c.foundExtent.y);
  }
  // Finding no paper is a normal result of 0, not an error, for the rows of the table.
  EXPECT_FALSE(ErrorLogged("GetSupportedPaperSizeByAll"));
  EXPECT_TRUE(Logged(
      Line("[008]", "GetSupportedPaperSizeByAll",
           {"PrinterDeviceName=\"Buero A4\"", "CheckPaperSizeConst=9", "CheckPaperSizeName=\"\"",
            "CheckPaperExtent.x=1000", "CheckPaperExtent.y=1000"})));
  EXPECT_TRUE(Logged(
      Line("[016]", "GetSupportedPaperSizeByAll",
           {"PrinterDeviceName=\"Buero A4\"", "FoundPaperSizeConst=9", "FoundPaperSizeName=\"A4\"",
            "FoundPaperExtent.x=2100", "FoundPaperExtent.y=2970"})));
}

TEST_F(PrinterPapersTest, ByNameAndByExtentAskThePrinterThemselvesWhenGivenNoLists) {
  POINTAPI extent{5, 5};
  EXPECT_EQ(GetSupportedPaperSizeByName("Buero A4", "Letter", extent), 1);
  EXPECT_EQ(extent.x, 2159);
  EXPECT_EQ(extent.y, 2794);
  EXPECT_TRUE(Logged(Line("[016]", "GetSupportedPaperSizeByName",
                          {"PaperSize=1", "PaperExtent.x=2159", "PaperExtent.y=2794"})));
  // The answer 256 does not prove a match: "letter" differs from "Letter" in case, and the extent
  // still holds 2159 x 2794 from the call before. An empty name gives 0 instead.
  EXPECT_EQ(GetSupportedPaperSizeByName("Buero A4", "letter", extent), 256);
  EXPECT_EQ(GetSupportedPaperSizeByName("Buero A4", "", extent), 0);

  std::string name = "kept";
  // One side of zero is enough for no search to count: the result is 0 and the name stays as it
  // was, unlike the unlisted extent further down, which empties it.
  extent = {0, 2970};
  EXPECT_EQ(GetSupportedPaperSizeByExtent("Buero A4", extent, name), 0);
  EXPECT_EQ(name, "kept");
  // The turned sheet matches A4, and the extent is written back in the printer's orientation, 2100
  // x 2970.
  extent = {2970, 2100};
  EXPECT_EQ(GetSupportedPaperSizeByExtent("Buero A4", extent, name), 9);
  EXPECT_EQ(name, "A4");
  EXPECT_EQ(extent.x, 2100);
  EXPECT_TRUE(Logged(
      Line("[016]", "GetSupportedPaperSizeByExtent",
           {"PaperSize=9", "PaperSizeName=\"A4\"", "PaperExtent.x=2100", "PaperExtent.y=2970"})));
  // Without a user-defined paper, an unlisted extent finds nothing and the name is emptied.
  extent = {1000, 1000};
  EXPECT_EQ(GetSupportedPaperSizeByExtent("Plotter", extent, name), 0);
  EXPECT_EQ(name, "");
}

}  // namespace
