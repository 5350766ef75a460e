// Renaming a derived part's stock features after the rows of its dependencies.
#include <gtest/gtest.h>

#include "structure/doc_structure_fixture.h"

namespace nrvtest {
namespace {

using platform::automation::Variant;

// Runs SW_UpDateFeatureNames on derived parts and reads the feature names back. R builds one row
// of three elements: old name, parent file and new name. The path is the same in each of these
// rows, so the differing results come from the names alone.
Variant R(const std::string& oldName, const std::string& newName) {
  return Variant(platform::automation::SafeArray::Of({oldName, "C:\\Work\\4711.sldprt", newName}));
}

class FeatureNames : public DocStructureTest {};

// A feature matches a row by its old or its new name. With the row Bracket- to 4711, both Bracket-
// and 4711- become 4711. For the rows A, C, B the answer is B, so a later match replaces an
// earlier one. Rows of two or four elements are ignored.
TEST_F(FeatureNames, StockFeaturesTakeTheNameOfTheLastMatchingRow) {
  struct Case {
    const char* name;
    std::vector<Variant> rows;
    const char* expected;
  } cases[] = {
      {"Bracket-", {R("Bracket-", "4711")}, "4711"},
      {"4711-", {R("Bracket-", "4711")}, "4711"},
      {"Bracket", {R("Bracket", "4711")}, "4711"},
      {"4711", {R("Bracket-", "4711")}, "4711"},
      {"Bracket_Mirrored", {R("Bracket-", "Bracket")}, "Bracket_Mirrored"},
      {"Bracket", {R("Bracket", "A"), R("Other", "C"), R("Bracket", "B")}, "B"},
      {"Bracket", {List({"Bracket", "4711"}), List({"Bracket", "x", "4711", "y"})}, "Bracket"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A stock feature, a stock sub-feature and an ordinary feature of the same name.
    const ModelDocPtr part =
        DerivedPart({Stock(c.name, kBracket),
                     Plain("Mirror1", {Stock(c.name, kBracket, 1, "MirrorStock")}), Plain(c.name)},
                    "C:\\Work\\Derived" + std::to_string(++n) + ".sldprt");
    EXPECT_TRUE(nrvsw::SW_UpDateFeatureNames(ObjectRef(part), List(c.rows))) << c.name;
    // The sub-feature is listed after its owner Mirror1. The ordinary feature in last place keeps
    // its name although it equals that of the stock features.
    EXPECT_EQ(NamesOfFeatures(part),
              (std::vector<std::string>{c.expected, "Mirror1", c.expected, c.name}))
        << c.name;
  }
}

TEST_F(FeatureNames, WithoutPartOrRows) {
  EXPECT_FALSE(nrvsw::SW_UpDateFeatureNames(nullptr, List({R("Bracket", "4711")})));
  const ModelDocPtr part = DerivedPart({Stock("Bracket", kBracket)});
  // Missing rows count as nothing to do and answer true, while a missing part answers false.
  EXPECT_TRUE(nrvsw::SW_UpDateFeatureNames(ObjectRef(part), Variant()));
  EXPECT_EQ(NamesOfFeatures(part), std::vector<std::string>{"Bracket"});
}

TEST_F(FeatureNames, AnErrorKeepsTheRenamesMadeAndAnswersFalse) {
  const ModelDocPtr part = DerivedPart({Stock("Bracket", kBracket), Stock("Bracket", kBracket)});
  // The error strikes when moving on from the first feature, after its rename, so the second one
  // is never reached.
  platform::sldworks::InjectFailure({nullptr, "Feature", "GetNextFeature", 5, 1});
  EXPECT_FALSE(nrvsw::SW_UpDateFeatureNames(ObjectRef(part), List({R("Bracket", "4711")})));
  EXPECT_EQ(NamesOfFeatures(part), (std::vector<std::string>{"4711", "Bracket"}));
  EXPECT_EQ(Errors("mdlswDocStructure.SW_UpDateFeatureNames"), 1u);
}

}  // namespace
}  // namespace nrvtest
