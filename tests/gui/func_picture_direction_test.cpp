// The function's picture, its direction and the delay before its call, for every key the tables
// list and for keys they do not list.
#include <gtest/gtest.h>

#include "gui/func_presentation_fixture.h"
#include "platform/automation/Convert.h"

namespace nrvtest {
namespace {

using nrvsw::GetFuncArrowIndex;
using nrvsw::GetFuncImgIndex;
using nrvsw::GetTriggerDelay;
using platform::automation::Variant;

// Rows are filled by position, and the order differs from GetFuncImgIndex, which takes two of the
// flags before the document types. Target and select type share one integer type, so swapping
// these members would compile and silently change what the rows mean.
struct PictureCase {
  FuncId func;
  std::int32_t picture;
  std::int32_t targetDocType = 0;
  std::int32_t selectDocType = 0;
  bool insertNewDoc = false;
  bool namedView = false;
  bool asByCopy = false;
};

// Maps the members to the lookup's argument order. A row with a number passes an empty name, a row
// with a name passes number 0.
void ExpectPictures(std::initializer_list<PictureCase> cases) {
  for (const PictureCase& c : cases) {
    EXPECT_EQ(GetFuncImgIndex(c.func.number, c.func.name, c.insertNewDoc, c.namedView,
                              c.targetDocType, c.selectDocType, c.asByCopy),
              c.picture)
        << c.func.Shown() << " target " << c.targetDocType << " select " << c.selectDocType
        << " new " << c.insertNewDoc << " view " << c.namedView;
  }
}

class FuncPictureTest : public FuncPresentationTest {};

// The third value is the target type: {5, 7, 3} is number 5 with target 3, expecting picture 7.
// Numbers 5, 6, 15 and 16 depend on it and fall back to 1 for a target without a picture. The
// number already implies the named view: 5 gives 7 and 15 gives 8 for target 3, with the namedView
// flag false in both.
TEST_F(FuncPictureTest, ByGuiNumber) {
  ExpectPictures({
      {2, 2},    {3, 3},    {4, 4},     {5, 5, 1},  {5, 5, 2},  {5, 7, 3},   {5, 1, 0}, {6, 1, 1},
      {6, 6, 2}, {6, 9, 3}, {15, 1, 2}, {15, 8, 3}, {16, 1, 1}, {16, 10, 3}, {7, 15},   {8, 15},
      {45, 15},  {46, 15},  {9, 19},    {39, 19},   {49, 19},   {50, 19},    {51, 19},  {10, 22},
      {11, 23},  {12, 11},  {13, 12},   {14, 13},   {17, 18},   {18, 18},    {19, 18},  {40, 18},
      {20, 16},  {21, 17},  {22, 17},   {23, 26},   {24, 27},   {27, 20},    {28, 20},  {52, 20},
      {30, 24},  {31, 25},  {32, 1},    {47, 21},   {48, 21},   {53, 21},    {0, 1},    {1, 1},
      {25, 1},   {26, 1},   {29, 1},    {33, 1},    {96, 1},    {97, 1},
  });
}

// For NEWDOC and OPENDOC the fourth value, the select type, picks the picture: OPENDOC gives 27,
// 11, 12 and 13 for types 0 to 3, and 1 for type 4. REPLACESELECTEDCOMPONENT goes from 24 to 25
// when asByCopy is set.
TEST_F(FuncPictureTest, ByName) {
  ExpectPictures({
      {"NEWDOC", 26, 0, 0},
      {"NEWDOC", 2, 0, 1},
      {"NEWDOC", 3, 0, 2},
      {"NEWDOC", 4, 0, 3},
      {"NEWDOC", 1, 0, 4},
      {"OPENDOC", 27, 0, 0},
      {"OPENDOC", 11, 0, 1},
      {"OPENDOC", 12, 0, 2},
      {"OPENDOC", 13, 0, 3},
      {"OPENDOC", 1, 0, 4},
      {"REPLACESELECTEDCOMPONENT", 24},
      {"REPLACESELECTEDCOMPONENT", 25, 0, 0, false, false, true},
      {"PRINTDOC", 14},
      {"SAVEASTONORVANE", 15},
      {"SETNOTIFYSAVEASNAME", 15},
      {"CLEANREFSAFTERSAVEAS", 16},
      {"PRINTSAVEASREPORT", 17},
      {"DOCSTRUCTURETONORVANE", 18},
      {"DOAFTERSAVEASCLEANREFS", 18},
      {"BOMTONORVANE", 18},
      {"ORXDBOM", 18},
      {"DOCCONFIGSALLNEWTONORVANE", 18},
      {"DOCCONFIGSINGLECHANGETONORVANE", 18},
      {"UPDATEPROPS", 19},
      {"UPDATEDOCINFOS", 19},
      {"UPDATESELECTEDCOMPONENT", 19},
      {"UPDATEDOCUMENT", 19},
      {"EXPORTDOCINFOSTONORVANE", 19},
      {"EDITSELECTEDRECORD", 20},
      {"EDITSELECTEDLINK", 21},
      {"HELP", 22},
      {"INFO", 23},
      {"SAVEASANY", 1},
      // Names are compared in upper case.
      {"openDoc", 12, 0, 2},
      {"help", 22},
  });
}

// The picture depends on the pair of types and, for target 3, on the named view: {7, 3, 1, false,
// true} after the name means picture 7 for a part into a drawing with a view. Without the view it
// is 8, and with insertNewDoc set it is 1. An assembly into a part also gets 1.
TEST_F(FuncPictureTest, InsertDocByFileTypeTargetTypeAndFlags) {
  ExpectPictures({
      // A part (select 1) or an assembly (2) into a part, assembly or drawing (with a named view
      // or without).
      {"INSERTDOC", 5, 1, 1},
      {"INSERTDOC", 5, 2, 1},
      {"INSERTDOC", 7, 3, 1, false, true},
      {"INSERTDOC", 8, 3, 1, false, false},
      {"INSERTDOC", 1, 0, 1},
      {"INSERTDOC", 1, 1, 2},
      {"INSERTDOC", 6, 2, 2},
      {"INSERTDOC", 9, 3, 2, false, true},
      {"INSERTDOC", 10, 3, 2, false, false},
      {"INSERTDOC", 1, 2, 0},
      {"INSERTDOC", 1, 3, 3, false, true},
      // A new document has no picture of its own.
      {"INSERTDOC", 1, 3, 1, true, true},
      {"INSERTDOC", 1, 2, 2, true},
      {"insertDoc", 7, 3, 1, false, true},
  });
}

// The key is one Variant here, so its type counts as well as its value, and the answer is 1 for
// listed keys and 0 for the others.
TEST_F(FuncPictureTest, DirectionFromNorvaneForWhatItBringsIntoTheCadSystem) {
  for (const std::int32_t number :
       {2,  3,  4,  5,  6,  9,  12, 13, 14, 15, 16, 23, 24, 25, 26, 30, 31, 32,
        39, 42, 43, 44, 49, 51, 54, 55, 56, 57, 58, 59, 66, 67, 68, 71, 96}) {
    EXPECT_EQ(GetFuncArrowIndex(Variant(number)), 1) << number;
  }
  for (const char* name : {"NEWDOC", "INSERTDOC", "OPENDOC", "UPDATEPROPS", "UPDATEDOCINFOS",
                           "UPDATESELECTEDCOMPONENT", "UPDATEDOCUMENT", "REPLACESELECTEDCOMPONENT",
                           "NEWDRAWINGFROMMODEL", "NEWDRAWINGFROMSELECTEDCOMPONENT",
                           "OPENDRAWINGFROMMODEL", "OPENDRAWINGFROMSELECTEDCOMPONENT"}) {
    EXPECT_EQ(GetFuncArrowIndex(Variant(name)), 1) << name;
  }
  // "opendoc" and the text "96" give 0 although "OPENDOC" and the number 96 give 1: this lookup
  // neither changes case nor converts text to a number. Number 50 gives 0 between 49 and 51, which
  // give 1, just as EXPORTDOCINFOSTONORVANE does.
  for (const Variant& func :
       {Variant(0), Variant(1), Variant(7), Variant(8), Variant(10), Variant(20), Variant(27),
        Variant(33), Variant(50), Variant(97), Variant("SAVEASTONORVANE"), Variant("PRINTDOC"),
        Variant("HELP"), Variant("EXPORTDOCINFOSTONORVANE"), Variant("SAVEASANY"),
        Variant("opendoc"), Variant("96")}) {
    EXPECT_EQ(GetFuncArrowIndex(func), 0) << platform::automation::CStr(func);
  }
}

TEST_F(FuncPictureTest, OnlyTheOxaCallStartsWithTheShortDelay) {
  // Two pairs of delays prove that the third argument itself is returned, not a constant: 10 and 1
  // give 1, 100 and 20 give 20.
  EXPECT_EQ(GetTriggerDelay(Variant(96), 10, 1), 1);
  EXPECT_EQ(GetTriggerDelay(Variant(96), 100, 20), 20);
  // The other keys get the second argument. The text "96" is among them, because only the number
  // selects the short delay.
  for (const Variant& func : {Variant(0), Variant(5), Variant(97), Variant("NEWDOC"),
                              Variant("SAVEASANY"), Variant("96")}) {
    EXPECT_EQ(GetTriggerDelay(func, 100, 20), 100) << platform::automation::CStr(func);
  }
}

TEST_F(FuncPictureTest, LogLines) {
  // Target 3, select 1 and a named view give 7, as in the table above, so the exit line can be
  // checked against a known picture.
  GetFuncImgIndex(0, "insertDoc", false, true, 3, 1, false);
  GetFuncArrowIndex(Variant("INSERTDOC"));
  GetTriggerDelay(Variant(96), 10, 1);
  EXPECT_EQ(EntryLines("GetFuncImgIndex"),
            Lines{"FuncNumber=0\r\nFuncName=\"insertDoc\"\r\nInsertNewDoc=False\r\n"
                  "NamedView=True\r\nTargetDocType=3\r\nSelectDocType=1\r\nAsByCopy=False"});
  EXPECT_EQ(ExitLines("GetFuncImgIndex"), Lines{"FuncImgIndex=7"});
  EXPECT_EQ(EntryLines("GetFuncArrowIndex"), Lines{"Func=\"INSERTDOC\""});
  EXPECT_EQ(ExitLines("GetFuncArrowIndex"), Lines{"FuncArrowIndex=1"});
  // The entry line names only the key. The two delays passed in are not logged; the chosen one
  // appears in the exit line.
  EXPECT_EQ(EntryLines("GetTriggerDelay"), Lines{"Func=96"});
  EXPECT_EQ(ExitLines("GetTriggerDelay"), Lines{"Delay=1"});
}

}  // namespace
}  // namespace nrvtest
