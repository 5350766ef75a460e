// Drawing paper constants as Windows paper numbers, and the orientation of a drawing sheet.
#include <gtest/gtest.h>

#include "print/mdlswDocMainFuncs_print.h"
#include "print_fixture.h"

namespace {

using namespace nrvsw;
using nrvtest::PrintTest;
using platform::automation::SafeArray;
using platform::automation::Variant;

// A sheet's properties as the CAD system gives them: paper constant, template, scale (two),
// first angle, width, height.
Variant Sheet(int paperSize, double width, double height) {
  // The constant goes in as a double at index 0, so the code under test has to convert it. Width
  // and height sit at indices 5 and 6, and the template and scale between them stay the same in
  // every case.
  return Variant(
      SafeArray::Of({Variant(static_cast<double>(paperSize)), Variant(12.0), Variant(1.0),
                     Variant(1.0), Variant(1.0), Variant(width), Variant(height)}));
}

using PaperConstantsTest = PrintTest;

// Constants 0 and 1 share number 2, and 6 and 7 share 9, so the mapping cannot be reversed. The
// user-defined constant 12 gives 256, while 10 and 11 give 0, the same answer as the unknown
// values -1 and 13.
TEST_F(PaperConstantsTest, DrawingPapersBecomeWindowsPaperNumbers) {
  const std::pair<int, int> table[] = {{0, 2},  {1, 2},  {2, 3},    {3, 24}, {4, 25},
                                       {5, 26}, {6, 9},  {7, 9},    {8, 8},  {9, 66},
                                       {10, 0}, {11, 0}, {12, 256}, {-1, 0}, {13, 0}};
  for (auto [constant, number] : table) EXPECT_EQ(GetWinStdPaperSize(constant), number) << constant;
}

TEST_F(PaperConstantsTest, OrientationComesFromTheConstantOrTheSidesOfAUserDefinedSheet) {
  // The sides count only for constant 12: 0.21 x 0.297 gives 1 and a square sheet gives 2. With
  // constant 6 the same upright sides still give 2. An unknown constant gives 0, but a value that
  // is no array gives 2.
  struct Case {
    Variant properties;
    int orientation;
  } cases[] = {
      {Sheet(12, 0.3, 0.3), 2},
      {Sheet(12, 0.21, 0.297), 1},
      {Sheet(12, 0.297, 0.21), 2},
      {Sheet(6, 0.21, 0.297), 2},
      {Sheet(7, 0.297, 0.21), 1},
      {Sheet(1, 0.28, 0.22), 1},
      {Sheet(0, 0, 0), 2},
      {Sheet(11, 1.189, 0.841), 2},
      {Sheet(13, 0.2, 0.3), 0},
      {Sheet(-1, 0.2, 0.3), 0},
      {Variant(), 2},
      {Variant("A4"), 2},
  };
  for (const auto& c : cases) EXPECT_EQ(GetPaperOrientation(c.properties), c.orientation);
  // The expected log line writes the sides with a decimal comma.
  EXPECT_TRUE(Logged(Line("[016]", "GetPaperOrientation",
                          {"DwgSheetPaperSize=12", "DwgSheetPaperWidth=0,21",
                           "DwgSheetPaperHeight=0,297", "PaperOrientation=1"})))
      << Log();
}

TEST_F(PaperConstantsTest, ASheetArrayTooShortIsReportedAndGivesNoOrientation) {
  // The single element holds a constant but no sides.
  EXPECT_EQ(GetPaperOrientation(Variant(SafeArray::Of({Variant(1)}))), 0);
  EXPECT_TRUE(ErrorLogged("GetPaperOrientation"));
  // The result line must be missing, because the error comes before it is written.
  EXPECT_FALSE(Logged(Line("[016]", "GetPaperOrientation", {"DwgSheetPaperSize=1"})));
}

}  // namespace
