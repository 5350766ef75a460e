// The parent parts behind a derived part's stock features: the reference lists filtered by status,
// resolution by the names of referenced files, the save-as lists of the run, Norvane's earlier
// file names, the components of referenced assemblies and the second pass for copied features.
#include <gtest/gtest.h>

#include "session/mdlswEnums.h"
#include "structure/doc_structure_fixture.h"

namespace nrvtest {
namespace {

using nrvsw::FilterReferencesByStatus;
using nrvsw::GetPartNamesFromFeatureNames;
using nrvsw::SW_GetPartDependencies;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

// Checks how the names of stock features are resolved to parent files, giving rows of feature
// name, parent path and parent name. Some tests go through a whole part with
// SW_GetPartDependencies; others pass names and references straight to
// GetPartNamesFromFeatureNames to isolate one source. The save-as lists and the earlier names are
// state outside the call and must be filled in before resolving.
constexpr const char* k4711 = "C:\\Work\\4711.sldprt";

// Lets a list start at an index other than 0. With lower 1, four values occupy 1 to 4, the same
// count as a list at 0 to 3 but with different bounds.
Variant BoundedList(std::int32_t lower, std::vector<Variant> values) {
  SafeArray array(VarType::Variant, {{lower, static_cast<std::int32_t>(values.size())}});
  for (std::size_t i = 0; i < values.size(); ++i)
    array.Set(lower + static_cast<std::int32_t>(i), values[i]);
  return Variant(std::move(array));
}

// A save-as record: element 2 the original file, 5 the file it was saved as.
Variant SaveAsRecord(const std::string& original, const std::string& savedAs) {
  return Variant(
      SafeArray::Of({"R0", "R1", original, "R3", Variant(SafeArray::Of({"", Variant::Null()})),
                     savedAs, "R6", "R7", "R8"}));
}

class PartDependencies : public DocStructureTest {
 protected:
  // Skips opening a part, so features, references and the external reference can be combined
  // freely.
  Rows Resolve(const std::vector<std::string>& features, const std::vector<std::string>& references,
               const std::string& externalReference = "") {
    return RowsOf(
        GetPartNamesFromFeatureNames(FeatureInfos(features), Texts(references), externalReference));
  }
};

// Entries are paired by index and kept when the status is not the given one. Statuses 0 2 0 1
// against 0 keep b and d. Lists that cannot be paired, by length, bounds or type, give Empty
// instead of a partial result.
TEST_F(PartDependencies, FilterKeepsTheReferencesWhoseStatusDiffers) {
  const Variant refs = Texts({"a", "b", "c", "d"});
  struct Case {
    const char* what;
    Variant references, statuses;
    Rows kept;
  } cases[] = {
      {"statuses 0 2 0 1", refs, List({0, 2, 0, 1}), {{"b", "d"}}},
      {"a Null status counts as equal", refs, List({Variant::Null(), 2, 0, 0}), {{"b"}}},
      {"all excluded", refs, List({0, 0, 0, 0}), {{"<Empty>"}}},
      {"different lengths", refs, List({1, 1, 1}), {{"<Empty>"}}},
      {"different bounds", refs, BoundedList(1, {1, 1, 1, 1}), {{"<Empty>"}}},
      {"statuses no array", refs, Variant(1), {{"<Empty>"}}},
      {"references no array", Variant("a"), List({1}), {{"<Empty>"}}},
  };
  for (const Case& c : cases) {
    const Variant kept = FilterReferencesByStatus(c.references, c.statuses, 0);
    Rows texts{{}};
    // When nothing is kept the answer is Empty and not an array without elements, so callers must
    // test for Empty before reading elements.
    if (kept.IsEmpty())
      texts = {{"<Empty>"}};
    else
      for (const Variant& v : kept.AsArray().Elements())
        texts[0].push_back(platform::automation::CStr(v));
    EXPECT_EQ(texts, c.kept) << c.what;
  }
}

TEST_F(PartDependencies, DerivedAndMirroredStockFeaturesNameTheirParent) {
  const ModelDocPtr part = Open("C:\\Work\\BracketDerived.sldprt", 1);
  // The mirrored sub-feature resolves in the second pass, from the row of "Bracket".
  EXPECT_EQ(RowsOf(SW_GetPartDependencies(ObjectRef(part))),
            (Rows{{"Bracket", kBracket, "Bracket"}, {"Bracket-", kBracket, "Bracket"}}));
  EXPECT_EQ(RowsOf(SW_GetPartDependencies(nullptr)), Rows{{"<Empty>"}});
}

TEST_F(PartDependencies, AReferenceOfStatusZeroIsDropped) {
  // The bracket's reference stays in both rounds; only the flange's status changes, so its row
  // alone appears or disappears.
  for (const int status : {0, 2}) {
    const ModelDocPtr part = DerivedPart(
        {Stock("Bracket", kBracket), Stock("Flange", "C:\\Work\\Flange.sldprt", status)},
        "C:\\Work\\Derived" + std::to_string(status) + ".sldprt");
    Rows expected{{"Bracket", kBracket, "Bracket"}};
    if (status != 0) expected.push_back({"Flange", "C:\\Work\\Flange.sldprt", "Flange"});
    EXPECT_EQ(RowsOf(SW_GetPartDependencies(ObjectRef(part))), expected) << status;
  }
}

TEST_F(PartDependencies, APartWithoutStockFeaturesAnswersEmpty) {
  const ModelDocPtr part = DerivedPart({Stock("Bracket", kBracket, 1, "Extrusion")});
  // Makes sure the part does have a reference, so the Empty answer below can only come from the
  // feature's type.
  ASSERT_EQ(part->ListExternalFileReferencesCount(), 1);
  EXPECT_EQ(RowsOf(SW_GetPartDependencies(ObjectRef(part))), Rows{{"<Empty>"}});
}

TEST_F(PartDependencies, AFeatureNamedLikeAReferencedFileResolvesToIt) {
  // Base name, file name and full path all match. The first column keeps the spelling of the
  // feature, the last one is always the base name of the file.
  for (const std::string name : {"Bracket", "Bracket.sldprt", kBracket})
    EXPECT_EQ(Resolve({name}, {kBracket}), (Rows{{name, kBracket, "Bracket"}})) << name;
}

TEST_F(PartDependencies, TheSaveAsListOfTheRunGivesTheSavedFile) {
  nrvsw::AddToEnum("SavedAsFiles", 1, SaveAsRecord(kBracket, k4711), false, 0);
  // The feature is still called Bracket while its parent is now stored as 4711, so the row pairs
  // the old feature name with the new file.
  EXPECT_EQ(Resolve({"Bracket"}, {kBracket}), (Rows{{"Bracket", k4711, "4711"}}));
  // The file has its earlier name now, so Norvane is not asked for one.
  EXPECT_TRUE(norvane->asked.empty());
}

TEST_F(PartDependencies, TheCopyListKeepsTheOriginalFile) {
  nrvsw::AddToEnum("SavedAsFiles", 1, SaveAsRecord(kBracket, k4711), false, 0);
  // The same record is in both lists, and the copy list decides: the original was not replaced, so
  // even a feature named 4711 leads back to the bracket.
  nrvsw::AddToEnum("SavedAsCopyFiles", 1, SaveAsRecord(kBracket, k4711), false, 0);
  EXPECT_EQ(Resolve({"Bracket", "4711"}, {kBracket}),
            (Rows{{"Bracket", kBracket, "Bracket"}, {"4711", kBracket, "Bracket"}}));
}

TEST_F(PartDependencies, NorvanesOriginalNameWithoutItsDateIsAnEarlierName) {
  struct Case {
    const char* origName;
    Rows rows;
  } cases[] = {
      {"Bracket.SLDPRT_20240101", {{"Bracket", k4711, "4711"}}},
      {"Bracket.SLDPRT", {{"Bracket", k4711, "4711"}}},
      {"Bracket_20240101", {{"Bracket", k4711, "4711"}}},
      {"", {{"<Empty>"}}},
  };
  for (const Case& c : cases) {
    // The reference is 4711, so only the earlier name can match the feature.
    // Bracket.SLDPRT_20240101 loses its date and extension and becomes Bracket; an empty earlier
    // name gives no match.
    norvane->origNames[k4711] = c.origName;
    EXPECT_EQ(Resolve({"Bracket"}, {k4711}), c.rows) << c.origName;
  }
  EXPECT_EQ(norvane->asked.back(), "FILE_ORIG_NAME|#|3|0|C:\\Work\\4711.sldprt||1||");
  // A value too short to end in an extension is cut as well.
  norvane->origNames[k4711] = "Br_1";
  // Br_1 is cut at the underscore to Br, which matches the feature.
  EXPECT_EQ(Resolve({"Br"}, {k4711}), (Rows{{"Br", k4711, "4711"}}));
}

TEST_F(PartDependencies, AComponentOfAReferencedAssemblyBearsInstanceAndAssembly) {
  // The parts are written first so that the parents named by the assembly exist as files.
  WritePart(kBolt);
  WritePart("C:\\Asm\\Washer.sldprt");
  // "Bolt<1>@Frame" through the component Bolt-1; "Washer" through the assembly's dependencies.
  EXPECT_EQ(Resolve({"Bolt<1>@Frame", "Washer"}, {}, kAsmFrame),
            (Rows{{"Bolt<1>@Frame", kBolt, "Bolt M8<1>@Frame"},
                  {"Washer", "C:\\Asm\\Washer.sldprt", "Washer@Frame"}}));
  // The assembly is needed only for the lookup and must not stay open afterwards.
  EXPECT_FALSE(IsOpen(kAsmFrame));
}

TEST_F(PartDependencies, ACopiedFeatureResolvesInTheSecondPassWithDash) {
  // The trailing dash and both mirror suffixes are reduced to Bracket, which matches the
  // reference. The row then bears Bracket- and not the feature's own name.
  for (const std::string name : {"Bracket-", "Bracket_Gespiegelt", "Bracket_Mirrored"})
    EXPECT_EQ(Resolve({name}, {kBracket}), (Rows{{"Bracket-", kBracket, "Bracket"}})) << name;
}

TEST_F(PartDependencies, AParentThatIsNoPartIsNotReturned) {
  // The name does match the referenced file, so the Empty answer shows that the kind of file is
  // checked as well.
  EXPECT_EQ(Resolve({"Frame"}, {kFrame}), Rows{{"<Empty>"}});
}

TEST_F(PartDependencies, AnErrorDiscardsTheRowsFound) {
  nrvsw::gNRV4CAD3D.reset();  // Norvane cannot be asked for earlier names
  // The same input gives a row when Norvane can be asked, so Empty here means that an error drops
  // the whole result.
  EXPECT_EQ(Resolve({"Bracket"}, {kBracket}), Rows{{"<Empty>"}});
  EXPECT_EQ(Errors("mdlswDocStructure.GetPartNamesFromFeatureNames"), 1u);
}

}  // namespace
}  // namespace nrvtest
