// Unique values by appended number against the records of the simulated Norvane: the questions
// about the field, the lookups, cutting, numbering, shortening and the failures.
#include "callstring/callstring_norvane_fixture.h"
#include "callstring/mdlswDocInfos_callstrings.h"

namespace cstest {
namespace {

using nrvsw::GetUniqueValueByAddNumber;

// Runs GetUniqueValueByAddNumber against a simulated Norvane whose records decide which texts are
// already taken. A test first seeds the records through StartWith, then asks for a value and
// compares the result. Preps() gives the texts Norvane was asked to resolve, so tests can also
// check which questions and lookups were sent and in which order. The field lengths in the seed
// matter as much as the records, because the expected cuts and shortenings follow from them.
constexpr const char* kFolder = "Folder_EngineeringDocument";

class UniqueValueTest : public NorvaneCallStringTest {
 protected:
  // Norvane with one record of the engineering documents per "FIELD=value" (keys from 1 on) and
  // one standard part; both folders have the declared fields.
  void StartWith(const std::vector<std::string>& records) {
    std::string seed;
    for (const char* folder : {"Folder_EngineeringDocument", "Folder_StandardPart"})
      seed += std::string("[Folder ") + folder +
              "]\nFields=PARTNO:C:10, SHORTNO:C:8, TINY:C:1, LONGNO:C:20, CODE:N:6, DUE:D\n";
    // The standard part lies in the other folder, apart from the records under test. Record 901
    // sets no field; when the list is empty it is the only record in the folder that the field
    // questions name.
    seed += "[Record 900]\nFolder=Folder_StandardPart\nPARTNO=S1\n";
    seed += "[Record 901]\nFolder=Folder_EngineeringDocument\n";
    // Keys count up from 1, so a list must stay below 900 records to keep clear of the two fixed
    // keys.
    int key = 1;
    for (const std::string& record : records)
      seed += "[Record " + std::to_string(key++) + "]\nFolder=Folder_EngineeringDocument\n" +
              record + "\n";
    StartNorvane(seed);
  }
  // "PARTNO=v" for each value.
  static std::vector<std::string> Holding(const std::string& field,
                                          const std::vector<std::string>& values) {
    std::vector<std::string> records;
    for (const std::string& value : values) records.push_back(field + "=" + value);
    return records;
  }
  std::size_t Lookups() const {
    std::size_t count = 0;
    // Only lookups end in #ORXKEY); the field questions contain ORXKEY>0 without the # and are not
    // counted.
    for (const std::string& text : Preps())
      count += text.find("#ORXKEY)") != std::string::npos ? 1 : 0;
    return count;
  }
};

TEST_F(UniqueValueTest, AFreeTextAsksThreeQuestionsAndLooksItUpOnce) {
  StartWith(Holding("PARTNO", {"ABD"}));
  EXPECT_EQ(GetUniqueValueByAddNumber("ABC", 0, kFolder, "PARTNO"), "ABC");
  const std::string context = "#(where db=Folder_EngineeringDocument \"ORXKEY>0\" ";
  // The order is existence, type, length, then the lookup, which makes the first lookup entry 3 of
  // Preps().
  EXPECT_EQ(Preps(),
            (Lines{context + "#(=fieldexist(\"PARTNO\")))", context + "#(=fieldtype(\"PARTNO\")))",
                   context + "#(=fieldlen(\"PARTNO\")))",
                   "#(where \"db=Folder_EngineeringDocument\" \"PARTNO=N'ABC'\" #ORXKEY)"}));
  EXPECT_EQ(Reports(), 0);
  EXPECT_TRUE(layerErrors.empty());
}

TEST_F(UniqueValueTest, AFieldTheFolderLacksGivesEmptyWithoutReport) {
  StartWith({});
  EXPECT_EQ(GetUniqueValueByAddNumber("ABC", 0, kFolder, "NOSUCHFIELD"), "");
  // A missing field ends the request after the existence question; type and length are not asked.
  EXPECT_EQ(Preps().size(), 1u);
  EXPECT_EQ(Reports(), 0);
}

struct Numbering {
  const char* what;
  std::vector<std::string> taken;
  const char* value;
  // 0 tries numbers from 0 up, a negative value goes on from the number the text ends in, and a
  // positive one is itself the first number tried.
  std::int32_t start;
  const char* result;
};

// PARTNO holds 10 characters. "DRAWING PART 12" is too long, its first 10 are "DRAWING PA", and
// the cut falls back to the blank, leaving "DRAWING". In "AB CDEFGHIJKL" the blank is at position
// 3, too early to use, so the first 10 characters stay. "KLMNOPQRST" is full and taken; without
// its last character it is taken too, but now has room for a 0.
TEST_F(UniqueValueTest, TakenTextsAreNumbered) {
  // Each case has a stem of its own, so that one set of records serves them all.
  const std::vector<Numbering> cases{
      {"0, 1, 2 appended", {"AA", "AA0"}, "AA", 0, "AA1"},
      {"the own number first, then from 0", {"BB5"}, "BB5", 0, "BB0"},
      {"the own number skipped", {"CC5", "CC0", "CC1", "CC2", "CC3", "CC4"}, "CC5", 0, "CC6"},
      {"negative: on from the own number", {"DD5"}, "DD5", -1, "DD6"},
      {"negative without a number: from 0", {"EE", "EE0"}, "EE", -3, "EE1"},
      {"leading zeros carry no weight", {"FF007"}, "FF007", -1, "FF8"},
      {"positive: the first number tried", {"GG"}, "GG", 3, "GG3"},
      {"positive equal to the own number", {"HH3"}, "HH3", 3, "HH4"},
      {"cut at the blank before the field length", {}, "DRAWING PART 12", 0, "DRAWING"},
      {"a blank before position 4 cuts hard", {}, "AB CDEFGHIJKL", 0, "AB CDEFGHI"},
      {"cut at an underscore", {}, "PART_NUMBER_X", 0, "PART"},
      {"a taken text of full length loses its last character",
       {"ABCDEFGHIJ"},
       "ABCDEFGHIJ",
       0,
       "ABCDEFGHI"},
      {"then it is numbered", {"KLMNOPQRST", "KLMNOPQRS"}, "KLMNOPQRST", 0, "KLMNOPQRS0"},
      {"a taken text of full length loses its last word", {"DRAWN PART"}, "DRAWN PART", 0, "DRAWN"},
      {"quotes doubled in the lookup", {"O'Brien"}, "O'Brien", 0, "O'Brien0"},
  };
  std::vector<std::string> taken;
  for (const Numbering& c : cases) taken.insert(taken.end(), c.taken.begin(), c.taken.end());
  StartWith(Holding("PARTNO", taken));
  for (const Numbering& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GetUniqueValueByAddNumber(c.value, c.start, kFolder, "PARTNO"), c.result);
  }
  EXPECT_EQ(Reports(), 0);
  EXPECT_TRUE(layerErrors.empty());
}

// SHORTNO holds 8 characters, so "ABCDEFG" has room for one digit. With 0 to 9 taken, "ABCDEFG10"
// would need 9, and the text gives up its last letter instead. The shorter "ABCDEF" is looked up
// on its own first and numbered only if taken.
TEST_F(UniqueValueTest, ANumberThatNoLongerFitsShortensTheText) {
  std::vector<std::string> taken{"ABCDEFG"};
  for (int i = 0; i <= 9; ++i) taken.push_back("ABCDEFG" + std::to_string(i));
  StartWith(Holding("SHORTNO", taken));
  EXPECT_EQ(GetUniqueValueByAddNumber("ABCDEFG", 0, kFolder, "SHORTNO"), "ABCDEF");
  // A new seed needs a new Norvane, so the running one is taken down before StartWith is called
  // again.
  TearDownNorvane();
  taken.push_back("ABCDEF");
  StartWith(Holding("SHORTNO", taken));
  EXPECT_EQ(GetUniqueValueByAddNumber("ABCDEFG", 0, kFolder, "SHORTNO"), "ABCDEF0");
}

// TINY holds one character: "A" is taken and cannot carry a digit, and shortening it leaves the
// empty text, which is taken as well. Ten single digits later nothing is left to try.
TEST_F(UniqueValueTest, ATextThatRunsOutGivesEmptyWithoutReport) {
  // Every record holds the empty text in TINY; "A" and every digit are taken as well.
  std::vector<std::string> taken{"A"};
  for (int i = 0; i <= 9; ++i) taken.push_back(std::to_string(i));
  StartWith(Holding("TINY", taken));
  EXPECT_EQ(GetUniqueValueByAddNumber("A", 0, kFolder, "TINY"), "");
  EXPECT_EQ(Reports(), 0);
}

TEST_F(UniqueValueTest, NumberFieldsAreLookedUpOnlyForPlainNumbers) {
  StartWith(Holding("CODE", {"12", "-1.5"}));
  EXPECT_EQ(GetUniqueValueByAddNumber("12", -1, kFolder, "CODE"), "13");
  // In a number field the value stands in the lookup without the N'...' quoting of texts.
  EXPECT_EQ(Preps()[3], "#(where \"db=Folder_EngineeringDocument\" \"CODE=12\" #ORXKEY)");
  // Signs and decimal points are numbers too: +12 is the taken 12.
  EXPECT_EQ(GetUniqueValueByAddNumber("+12", -1, kFolder, "CODE"), "+13");
  // Only the digits at the end are the number: "-1." stays as the stem and the start value 3
  // replaces the 5.
  EXPECT_EQ(GetUniqueValueByAddNumber("-1.5", 3, kFolder, "CODE"), "-1.3");
  // Forgets the lookups of the requests above, so that the count below belongs to "12A" alone.
  norvane->ClearHeard();
  EXPECT_EQ(GetUniqueValueByAddNumber("12A", 0, kFolder, "CODE"), "12A");
  EXPECT_EQ(Lookups(), 0u);
  EXPECT_TRUE(layerErrors.empty());
}

TEST_F(UniqueValueTest, DoubleQuotesAndOtherTypesAreNotLookedUp) {
  StartWith(Holding("PARTNO", {"A\"B"}));
  // A record holds this very text, yet it comes back unchanged because no lookup is made. Cutting
  // to the field length still applies, as the next call shows.
  EXPECT_EQ(GetUniqueValueByAddNumber("A\"B", 0, kFolder, "PARTNO"), "A\"B");
  EXPECT_EQ(GetUniqueValueByAddNumber("AB\"CDEFGHIJKL", 0, kFolder, "PARTNO"), "AB\"CDEFGHI");
  norvane->Interpreter().DefineExpressionFunction(
      "fieldtype",
      [](const std::vector<std::string>&, const std::string&) { return std::string("c"); });
  EXPECT_EQ(GetUniqueValueByAddNumber("DRAWING PART 12", 0, kFolder, "PARTNO"), "DRAWING");
  EXPECT_EQ(Lookups(), 0u);
  EXPECT_EQ(Reports(), 0);
}

TEST_F(UniqueValueTest, ExistenceAnswersAreReadAsBooleansOrNumbers) {
  StartWith({});
  std::string answer;
  // The function captures answer by reference, so each assignment below changes the next reply
  // without defining it again.
  norvane->Interpreter().DefineExpressionFunction(
      "fieldexist",
      [&answer](const std::vector<std::string>&, const std::string&) { return answer; });
  for (const char* yes : {"True", "1", "-1"}) {
    answer = yes;
    EXPECT_EQ(GetUniqueValueByAddNumber("ABC", 0, kFolder, "PARTNO"), "ABC") << yes;
  }
  answer = "0";
  EXPECT_EQ(GetUniqueValueByAddNumber("ABC", 0, kFolder, "PARTNO"), "");
  EXPECT_EQ(Reports(), 0);
  // Neither a boolean nor a number: the result is empty as for "0", but this time with a report.
  answer = "vielleicht";
  EXPECT_EQ(GetUniqueValueByAddNumber("ABC", 0, kFolder, "PARTNO"), "");
  EXPECT_EQ(Reports(), 1);
  EXPECT_EQ(Log().back(), "0|mdlswDocInfos.GetUniqueValueByAddNumber|");
}

TEST_F(UniqueValueTest, NumbersBeyondTheIntegerRangeAreReportedAndGiveEmpty) {
  // The first number is already too large to read as a 32-bit integer. The second is the largest
  // that fits, and fails only when counting on from it.
  StartWith(Holding("LONGNO", {"ABC99999999999", "X2147483647"}));
  EXPECT_EQ(GetUniqueValueByAddNumber("ABC99999999999", 0, kFolder, "LONGNO"), "");
  EXPECT_EQ(Reports(), 1);
  EXPECT_EQ(GetUniqueValueByAddNumber("X2147483647", -1, kFolder, "LONGNO"), "");
  EXPECT_EQ(Reports(), 2);
}

TEST_F(UniqueValueTest, WithoutConnectionObjectTheRequestFails) {
  StartWith({});
  // Reset after StartWith, so that the simulated Norvane is there and only the connection object
  // is gone.
  nrvsw::gNRV4CAD3D.reset();
  EXPECT_EQ(GetUniqueValueByAddNumber("ABC", 0, kFolder, "PARTNO"), "");
  EXPECT_EQ(Reports(), 1);
}

}  // namespace
}  // namespace cstest
