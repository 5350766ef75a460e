// The (target, value) pairs that the transfer definitions ask of a file: several targets per
// entry, custom properties over summary fields over call strings, unique values per target line,
// start pairs replaced in place, what the file lacks, malformed entries, and the failures.
#include "definitions/defs_fixture.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppDefs_state.h"
#include "docmgrfuncs/docinfos_fixture.h"

namespace dmtest {
namespace {

using nrvtest::List;
using platform::automation::SafeArray;
using platform::automation::VarType;

// Places transfer definitions straight into the definitions store, lets the module collect values
// from the fixture documents and compares the resulting (target, value) pairs. Values found by
// call string are taken first, then summary fields, then custom properties, and a later value
// replaces an earlier one for the same target without moving it. The store is shared state, so
// each test starts and ends with an empty one, and the entries must be placed before the
// collection runs. Log lines and error reports are checked as well, to tell values passed over
// quietly from real failures.
constexpr std::int32_t kImportProperties = nrvsw::DefsActionImportProperties;
constexpr std::int32_t kEngDoc = 0;
// Option types double as the target kinds of the definition lines: 0 selects "EnvVar" lines and 1
// selects "Field" lines.
constexpr std::int32_t kEnvVar = 0;
constexpr std::int32_t kField = 1;

// An entry: its head (info type name, source) and its target lines (kind, target name).
Variant Entry(const char* infoType, const char* source,
              std::initializer_list<std::pair<Variant, Variant>> targets) {
  // The head comes first and the target lines follow. Kind and name are Variants so that a test
  // can also put a list where a text is expected.
  std::vector<Variant> parts{List({Variant(infoType), Variant(source)})};
  for (const auto& [kind, name] : targets) parts.push_back(List({kind, name}));
  return Variant(SafeArray::Of(std::move(parts)));
}

// The pairs as "target=value; ...", "<Empty>" for no list.
std::string Pairs(const Variant& pairs) {
  if (pairs.IsEmpty()) return "<Empty>";
  std::string text;
  // Every element must itself be an array of at least two values. A list holding anything else,
  // such as the start element "no pair", has to be shown with nrvtest::Show instead.
  for (const Variant& pair : pairs.AsArray().Elements())
    text += (text.empty() ? "" : "; ") + platform::automation::CStr(pair.AsArray().At(0)) + "=" +
            platform::automation::CStr(pair.AsArray().At(1));
  return text;
}

// Resets the definitions on both sides of a test, since entries left in the shared store would be
// read by whichever test runs next.
class CollectionTest : public DocInfosTest {
 protected:
  CollectionTest() { ResetDefinitions(); }
  ~CollectionTest() override { ResetDefinitions(); }

  static void ResetDefinitions() { nrvsw::detail::DefsStore() = nrvsw::detail::DefsStoreState(); }

  // What clsApp.Defs gives for a document type (1 part, 2 assembly), the action ImportProperties,
  // an info type and the engineering documents: these entries, as if read from the definitions.
  static void PutEntries(std::int32_t docType, std::int32_t infoType,
                         std::initializer_list<Variant> entries) {
    auto& store = nrvsw::detail::DefsStore();
    // These flags and the non-empty AllIniDefs mark the definitions as read and extracted, so the
    // entries placed here are used as they stand.
    store.blnInit = store.IniDefsFileReaded = store.SpecificIniDefsExtracted =
        store.JoinedSimpleDefs = true;
    store.AllIniDefs = List({Variant("read")});
    // Document type and info type count from 1 and are shifted to array positions, so an assembly
    // (2) uses row 1; the action is used as its own index.
    Variant& byObjectType =
        store.SpecificIniDefs[static_cast<std::size_t>(docType - 1)][kImportProperties]
                             [static_cast<std::size_t>(infoType - 1)];
    // The array over the object types is created once per slot. A second call for the same slot
    // replaces the list of entries and does not add to it.
    if (!byObjectType.IsArray()) byObjectType = Variant(SafeArray(VarType::Variant, {{0, 4}}));
    byObjectType.AsArray().Set(kEngDoc, Variant(SafeArray::Of(std::vector<Variant>(entries))));
  }

  // Collects from an already open Bracket.sldprt. Name and configuration are locals, so whatever
  // the call writes back to them is dropped; tests that need those values call the function
  // directly.
  Variant Collect(std::int32_t option, const Variant& defaults = Variant::Missing(),
                  std::string config = "") {
    nrvsw::DmDocumentRef doc = Document("Bracket.sldprt");
    std::string name = "C:\\Work\\Bracket.sldprt";
    return nrvsw::SW_DocMgr_GetImportDocInfosBySetKeys(doc, name, config, kImportProperties,
                                                       kEngDoc, option, defaults, true);
  }
};

TEST_F(CollectionTest, EntriesFeedTheirTargetsOfTheWantedKindAndTheLastReadWins) {
  PutEntries(
      1, nrvsw::DefsTypeValueByName,
      {Entry("ValueByName", "FullName|GetShortName", {{"Field", "NAME"}, {"EnvVar", "NAMEVAR"}})});
  PutEntries(1, nrvsw::DefsTypeSummaryInfo,
             {Entry("summaryinfo", "author", {{"Field", "AUTOR"}, {"Field", "NAME"}})});
  // The kind may also be a list, whose first element then counts, and names match in any letter
  // case: "field" works like "Field" and partno finds PARTNO.
  PutEntries(1, nrvsw::DefsTypeCustomInfo,
             {Entry("CustomInfo", "partno",
                    {{"Field", "TEILNR"}, {List({"field"}), "TEILNR2"}, {"Field", "AUTOR"}})});
  // Custom properties over summary fields over call strings, each at the place of the first.
  EXPECT_EQ(Pairs(Collect(kField)),
            "NAME=Weber; AUTOR=4711-001; TEILNR=4711-001; TEILNR2=4711-001");
  EXPECT_EQ(Pairs(Collect(kEnvVar)), "NAMEVAR=Bracket");
  // No target line asks for kind 2, and without start pairs the result is Empty, not a list
  // without elements.
  EXPECT_EQ(Pairs(Collect(2)), "<Empty>");
  EXPECT_EQ(Reports(), Lines{});
}

TEST_F(CollectionTest, AUniqueValueIsEvaluatedForEachTargetLineAndOthersOncePerEntry) {
  PutEntries(
      1, nrvsw::DefsTypeValueByName,
      {Entry("ValueByName", "Title|GetUniqueValueByAddNumber", {{"Field", "A"}, {"Field", "B"}}),
       Entry("ValueByName", "Title", {{"Field", "C"}, {"Field", "D"}})});
  // Without Norvane every unique value fails and is empty.
  EXPECT_EQ(Pairs(Collect(kField)), "A=; B=; C=Bracket; D=Bracket");
  // Counts the outermost evaluations by their entry lines. The unique value is evaluated for A and
  // again for B, the plain title once for C and D together, which makes 3. Sharing one unique
  // value between A and B would give both targets the same supposedly unique text.
  std::size_t evaluations = 0;
  for (const std::string& line : LinesOf("SW_DocMgr_GetObjectValueByCallString"))
    evaluations += line.starts_with("8|Level=0\n") ? 1 : 0;
  EXPECT_EQ(evaluations, 3u);
  // One report for each of the two target lines of the unique value; the failures do not stop the
  // second entry.
  EXPECT_EQ(Reports(), (Lines{"mdlswDocMgrDocInfos.GetUniqueValueByAddNumber",
                              "mdlswDocMgrDocInfos.GetUniqueValueByAddNumber"}));
}

TEST_F(CollectionTest, StartPairsAreReplacedInPlaceAndKeptForWhatTheFileLacks) {
  PutEntries(1, nrvsw::DefsTypeCustomInfo,
             {Entry("CustomInfo", "Weight", {{"Field", "foo"}}),
              Entry("CustomInfo", "Nope", {{"Field", "MISSING"}}),
              Entry("CustomInfo", "", {{"Field", "NOSOURCE"}})});
  // Start pairs cover four situations: a target no entry names, an element that is no pair, a
  // target in another letter case, and one whose property the file lacks.
  const Variant defaults =
      List({List({"Vorher", "1"}), Variant("no pair"), List({"FOO", "x"}), List({"MISSING", "m"})});
  // foo takes the place of FOO along with the spelling from the definitions. MISSING keeps m
  // because no property Nope was found, and NOSOURCE does not appear since its entry names no
  // source.
  EXPECT_EQ(nrvtest::Show(Collect(kField, defaults)),
            "((\"Vorher\", \"1\"), \"no pair\", (\"foo\", \"12\"), (\"MISSING\", \"m\"))");
}

TEST_F(CollectionTest, AConfigurationTheFileLacksGivesNoCustomPropertiesButTheOtherValues) {
  PutEntries(1, nrvsw::DefsTypeValueByName, {Entry("ValueByName", "Title", {{"Field", "NAME"}})});
  PutEntries(1, nrvsw::DefsTypeSummaryInfo,
             {Entry("SummaryInfo", "Subject", {{"Field", "THEMA"}})});
  PutEntries(1, nrvsw::DefsTypeCustomInfo, {Entry("CustomInfo", "PART_NO", {{"Field", "TEILNR"}})});
  EXPECT_EQ(Pairs(Collect(kField, Variant::Missing(), "Long")),
            "NAME=Bracket; THEMA=Frame parts; TEILNR=4711-001-B");
  // There is no fallback to the document's own properties for an unknown configuration. Title and
  // subject belong to the document, so they are still collected.
  EXPECT_EQ(Pairs(Collect(kField, Variant::Missing(), "Nope")), "NAME=Bracket; THEMA=Frame parts");
}

TEST_F(CollectionTest, MalformedEntriesAndTargetLinesArePassedOver) {
  // Each malformed piece costs only itself. In the last entry the line without a target name is
  // skipped and the next one still gives W=12; in the entry before it, OK survives behind three
  // unusable lines.
  PutEntries(1, nrvsw::DefsTypeCustomInfo,
             {Variant("CustomInfo"), List({List({"CustomInfo", "PARTNO"})}),  // no target line
              List({Variant("CustomInfo"), List({"Field", "HEAD"})}),  // a head that is no list
              List({List({"CustomInfo"}), List({"Field", "SHORT"})}),  // a head without source
              List({List({List({"x"}), "PARTNO"}),
                    List({"Field", "TYPE"})}),  // an info type name that is no text
              Entry("SummaryInfo", "Title", {{"Field", "OTHERTYPE"}}),  // another info type's entry
              Entry("CustomInfo", "PARTNO",
                    {{"Field", ""}, {"Field", List({"X"})}, {List({}), "NOKIND"}, {"Field", "OK"}}),
              List({List({"CustomInfo", "Weight"}), List({"Field"}), List({"Field", "W"})})});
  EXPECT_EQ(Pairs(Collect(kField)), "OK=4711-001; W=12");
  // Without any report it is clear that the bad shapes are recognised and skipped, and not caught
  // as run-time errors, which would have ended the collection early.
  EXPECT_EQ(Reports(), Lines{});
}

TEST_F(CollectionTest, TheNameOfAGivenDocumentChoosesTheDefinitions) {
  // Both document types get an entry for the same source but with different targets, so the target
  // name in the result shows which definitions were chosen.
  PutEntries(1, nrvsw::DefsTypeSummaryInfo, {Entry("SummaryInfo", "Title", {{"Field", "PART"}})});
  PutEntries(2, nrvsw::DefsTypeSummaryInfo,
             {Entry("SummaryInfo", "Title", {{"Field", "ASSEMBLY"}})});
  nrvsw::DmDocumentRef doc = Document("Frame.sldasm");
  std::string name;
  std::string config;
  EXPECT_EQ(Pairs(nrvsw::SW_DocMgr_GetImportDocInfosBySetKeys(doc, name, config, kImportProperties,
                                                              kEngDoc, kField)),
            "ASSEMBLY=Frame");
  // The empty name was filled from the open document, and its assembly path is what selected the
  // second set.
  EXPECT_EQ(name, "C:\\Work\\Frame.sldasm");
}

TEST_F(CollectionTest, WithoutADocumentTheFileIsOpenedAndHandedBack) {
  PutEntries(1, nrvsw::DefsTypeCustomInfo, {Entry("CustomInfo", "PARTNO", {{"Field", "TEILNR"}})});
  nrvsw::DmDocumentRef doc;
  std::string name = "C:\\Work\\Bracket.sldprt";
  std::string config;
  EXPECT_EQ(Pairs(nrvsw::SW_DocMgr_GetImportDocInfosBySetKeys(
                doc, name, config, kImportProperties, kEngDoc, kField, Variant::Missing(), true)),
            "TEILNR=4711-001");
  // The caller's empty reference now holds the document that was opened, so later calls can use it
  // again.
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->FullName(), "C:\\Work\\Bracket.sldprt");

  // A file that does not open: Empty, whatever the start pairs, and no exit line.
  nrvsw::DmDocumentRef none;
  name = "C:\\Work\\Missing.sldprt";
  // The first run logged its own entry and exit lines, which would otherwise be counted below.
  ClearLog();
  EXPECT_TRUE(nrvsw::SW_DocMgr_GetImportDocInfosBySetKeys(none, name, config, kImportProperties,
                                                          kEngDoc, kField, List({List({"A", "1"})}),
                                                          true)
                  .IsEmpty());
  const Lines lines = LinesOf("SW_DocMgr_GetImportDocInfosBySetKeys");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("8|"));
}

TEST_F(CollectionTest, TheEntryAndExitLines) {
  PutEntries(1, nrvsw::DefsTypeCustomInfo, {Entry("CustomInfo", "PARTNO", {{"Field", "TEILNR"}})});
  Collect(kField, Variant::Missing(), "");
  // InfoCount is not the number of pairs returned: one pair is collected here, while the document
  // has three custom properties of its own.
  EXPECT_EQ(
      LinesOf("SW_DocMgr_GetImportDocInfosBySetKeys"),
      (Lines{
          "8|DocFullName=\"C:\\Work\\Bracket.sldprt\"\nConfig=\"\"\nSilent=True\nDocIsNothing="
          "False\n"
          "ImportActionType=1\nImportObjectType=0\nImportOptionType=1\nImportOptionName=\"Field\"",
          "16|DocFullName=\"C:\\Work\\Bracket.sldprt\"\nConfig=\"\"\nSilent=True\nInfoCount=3\n"
          "DocIsNothing=False"}));
}

TEST_F(CollectionTest, AnOptionTypeOutsideTheFourIsASubscriptErrorBeforeAnything) {
  PutEntries(1, nrvsw::DefsTypeSummaryInfo, {Entry("SummaryInfo", "Title", {{"Field", "NAME"}})});
  // The start pair is lost as well: the failure comes before any list is begun, so the result is
  // Empty and not the pair A=1.
  EXPECT_TRUE(Collect(4, List({List({"A", "1"})})).IsEmpty());
  EXPECT_EQ(Reports(), Lines{"mdlswDocMgrDocInfos.SW_DocMgr_GetImportDocInfosBySetKeys"});
  const Lines lines = LinesOf("SW_DocMgr_GetImportDocInfosBySetKeys");
  ASSERT_EQ(lines.size(), 2u);  // the report and the exit line, no entry line
  EXPECT_TRUE(lines[0].starts_with("0|"));
  EXPECT_TRUE(lines[1].starts_with("16|"));
}

TEST_F(CollectionTest, AValueThatIsNoTextEndsTheCollectionWithWhatWasBuilt) {
  // The second call string yields Null, which cannot be turned into text. The error stops the run
  // there, so the summary entry for AUTOR is never reached, but NAME, already collected, is still
  // returned.
  PutEntries(1, nrvsw::DefsTypeValueByName,
             {Entry("ValueByName", "Title", {{"Field", "NAME"}}),
              Entry("ValueByName", "ConfigurationManager", {{"Field", "MGR"}})});  // Null
  PutEntries(1, nrvsw::DefsTypeSummaryInfo, {Entry("SummaryInfo", "Author", {{"Field", "AUTOR"}})});
  EXPECT_EQ(Pairs(Collect(kField)), "NAME=Bracket");
  EXPECT_EQ(Reports(), Lines{"mdlswDocMgrDocInfos.SW_DocMgr_GetImportDocInfosBySetKeys"});
  // The exit line is written after the error report, so it is the last line even when the
  // collection breaks off.
  EXPECT_TRUE(LinesOf("SW_DocMgr_GetImportDocInfosBySetKeys").back().starts_with("16|"));
}

}  // namespace
}  // namespace dmtest
