// The structure export of an assembly: the configurations exported pass by pass, the document
// shown and closed as it was, the failure report; one structure list to Norvane; and the
// structure-element test of a child component.
#include <gtest/gtest.h>

#include "configs/mdlswConfigFuncs.h"
#include "platform/sldworks/DocumentCodec.h"
#include "foundation/SessionCadApp.h"
#include "session/mdlswEnums.h"
#include "structure/mdlswDocStructure_export.h"
#include "structure/traversal_fixture.h"
#include "support/forwarding_session_double.h"
#include "support/restore_on_exit.h"

namespace nrvtest {
namespace {

namespace model = platform::sldworks::model;

// Runs the real export over the traversal world. The walk's lists end in `exported`, while the
// tests of a single list and of the structure element call the real functions directly and so
// bypass the doubles. The member `restore_` hides the base's member of the same name; both do
// their work, this one first.
class StructureExportTest : public TraversalTest {
 protected:
  // Puts back the entries this fixture replaces, once its other members are gone.
  nrvtest::RestoreOnExit restore_{nrvsw::TheSessionFunctionSeams()};
  static constexpr const char* kRack = "C:\\Work\\Rack.sldasm";

  StructureExportTest() {
    nrvsw::InstallConfigFuncs();
    // The walk hands its lists to the recording double.
    const auto recording = nrvsw::TheTraversalSeams().SW_ExportSingleStructure;
    // Installing the export also touches the traversal entries, so the recording double is taken
    // out before and put back after. In the other order the lists would not reach `exported`.
    nrvsw::InstallDocStructureExport();
    nrvsw::TheTraversalSeams().SW_ExportSingleStructure = recording;
  }
  // The activation test points this global at its own CAD application. Clearing it here keeps the
  // pointer from reaching a later test, however the test ended.
  ~StructureExportTest() override { nrvsw::SessionCadApp() = nullptr; }

  // Rack: the configurations A (active), B and C, each with Bracket-1 in the state given.
  void WriteRack(int suppression = model::suppression::kFullyResolved) {
    model::Document rack;
    rack.type = model::DocType::Assembly;
    for (const char* name : {"A", "B", "C"}) {
      model::Configuration config;
      config.name = name;
      model::Component bracket;
      bracket.name = "Bracket-1";
      bracket.file = kBracket;
      bracket.configuration = "Default";
      bracket.suppression = suppression;
      config.components.push_back(bracket);
      rack.configurations.push_back(config);
    }
    rack.activeConfiguration = "A";
    workspace_.WriteFile(kRack, model::WriteDocument(rack));
    // Gives each configuration its own record, such as KR-B for B, distinct from the document's
    // key KR. Tests that need a configuration with the document's own key overwrite one of these
    // records.
    Know(kRack, "KR", {"A", "B", "C"});
  }

  void SetConfigValue(const std::string& key, Variant value) { Connection().config[key] = value; }
  // Every configuration listed, derived ones too.
  void ListAllConfigurations() { SetConfigValue("ConfigurationHandlingOptions", Variant(2)); }

  // The first level only: the walk of the parts below is not part of these tests.
  bool Export(ObjectRef document, std::string name = "") {
    // Both are handed over by reference and kept as members, so a test can check what the export
    // filled in: the name when just the document was given, or the document when just the name
    // was.
    startDocument = document;
    startName = name;
    return nrvsw::SW_DocStructureToNorvane(startDocument, startName, false);
  }

  // The configuration of each exported list of the file, in export order.
  std::vector<std::string> ExportedConfigsOf(const std::string& file) const {
    std::vector<std::string> configs;
    // The first row of a list describes the assembly itself as file, key, name and configuration.
    // For "C:\Work\Frame.sldasm|KF-Default|Frame|Default" the text after the last "|" gives
    // Default. The "|" added to the file keeps a longer file name from matching.
    for (const auto& list : exported)
      if (list[0].rfind(file + "|", 0) == 0)
        configs.push_back(list[0].substr(list[0].rfind('|') + 1));
    return configs;
  }

  std::string Failure() const {
    const auto lines = Logged("mdlswDocStructure.SW_DocStructureToNorvane");
    // Other entries may be logged under the same routine, so the report is recognised by its
    // leading text. Empty means that no failure was reported.
    for (const auto& line : lines)
      if (line.rfind("Text_150", 0) == 0) return line;
    return "";
  }

  ObjectRef startDocument;
  std::string startName;
};

// Listing every configuration is not enough: without the all-configurations value the export makes
// one pass, for the active one.
TEST_F(StructureExportTest, TheActiveConfigurationAloneWithoutTheAllConfigurationsValue) {
  ListAllConfigurations();
  const auto frame = Open(kFrame);
  EXPECT_TRUE(Export(frame));
  ASSERT_EQ(ExportedConfigsOf(kFrame), std::vector<std::string>{"Default"});
  EXPECT_EQ(exported[0][0], std::string(kFrame) + "|KF-Default|Frame|Default");
  EXPECT_EQ(startName, kFrame);
  EXPECT_TRUE(IsOpen(kFrame));
}

// The rack holds A, B and C in this order with A active. A is held back until B and C are done,
// and the document is left showing A again.
TEST_F(StructureExportTest, EveryListedConfigurationIsExportedTheActiveOneLast) {
  WriteRack();
  ListAllConfigurations();
  SetConfigValue("TransferStructure1stLevelAllConfigs", Variant(true));
  const auto rack = Open(kRack);
  EXPECT_TRUE(Export(rack));
  EXPECT_EQ(ExportedConfigsOf(kRack), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(rack->Model().activeConfiguration, "A");
}

// Rack's B has the document's own record key.
TEST_F(StructureExportTest, AConfigurationWithTheDocumentsOwnKeyIsSkipped) {
  WriteRack();
  ListAllConfigurations();
  SetConfigValue("TransferStructure1stLevelAllConfigs", Variant(true));
  // Replaces the record KR-B with KR, the key of the rack itself.
  Connection().knownConfigs["KR|B"] = "KR";
  EXPECT_TRUE(Export(Open(kRack)));
  EXPECT_EQ(ExportedConfigsOf(kRack), (std::vector<std::string>{"C", "A"}));
}

TEST_F(StructureExportTest, AConfigurationWithTheDocumentsOwnKeyStandsForTheActiveOneWithBit16) {
  WriteRack();
  // With 2 | 16 = 18 the export still starts at B, the first one that is not active. B carries the
  // document's key, so one list goes out under the active configuration A and the passes end: C
  // gets none, and A is not exported twice.
  SetConfigValue("ConfigurationHandlingOptions", Variant(2 | 16));
  SetConfigValue("TransferStructure1stLevelAllConfigs", Variant(true));
  Connection().knownConfigs["KR|B"] = "KR";
  EXPECT_TRUE(Export(Open(kRack)));
  EXPECT_EQ(ExportedConfigsOf(kRack), std::vector<std::string>{"A"}) << "no pass after B";
}

TEST_F(StructureExportTest, AConfigurationNorvaneDoesNotKnowIsSkippedWithoutMessage) {
  WriteRack();
  ListAllConfigurations();
  SetConfigValue("TransferStructure1stLevelAllConfigs", Variant(true));
  // Only the record of C goes; the rack stays known. The missing record leaves out that pass and
  // the export still succeeds.
  Connection().knownConfigs.erase("KR|C");
  EXPECT_TRUE(Export(Open(kRack)));
  EXPECT_EQ(ExportedConfigsOf(kRack), (std::vector<std::string>{"B", "A"}));
  EXPECT_TRUE(Boxes().empty());
}

// An unknown document counts as nothing to do, not as a failure: the answer is true, with no list
// and no report.
TEST_F(StructureExportTest, ADocumentNorvaneDoesNotKnowIsNotExported) {
  Connection().knownDocuments.erase(kFrame);
  EXPECT_TRUE(Export(Open(kFrame)));
  EXPECT_TRUE(exported.empty());
  EXPECT_EQ(Failure(), "");
}

TEST_F(StructureExportTest, AFailedExportIsLoggedWithTheKindOfDocument) {
  nrvsw::TheTraversalSeams().SW_ExportSingleStructure = [](Variant&) { return false; };
  EXPECT_FALSE(Export(Open(kFrame)));
  // The kind of document, Text_146, follows Text_149 directly without a space. The report for a
  // document that is not open has no kind at that place.
  EXPECT_EQ(Failure(), "Text_150\r\nText_148\r\nText_149Text_146 \"C:\\Work\\Frame.sldasm\"\r\n");
  EXPECT_TRUE(Boxes().empty()) << "no lightweight component was met";
}

TEST_F(StructureExportTest, ALightweightComponentThatFailsTheWalkIsToldToTheUser) {
  WriteRack(model::suppression::kLightweight);
  // The recording double still accepts every list, so the failure comes from the walk meeting the
  // lightweight component.
  EXPECT_FALSE(Export(Open(kRack)));
  ASSERT_EQ(user_.Shown().size(), 1u);
  // The title leads the message.
  EXPECT_EQ(user_.Shown()[0].text, "Text_146 \"C:\\Work\\Rack.sldasm\":\r\n\r\nText_689\r\n");
}

TEST_F(StructureExportTest, ADocumentThatIsNotOpenFailsAndIsClosedByName) {
  EXPECT_FALSE(Export(nullptr, kFrame));
  EXPECT_EQ(quit, std::vector<std::string>{kFrame});
  EXPECT_EQ(Failure(), "Text_150\r\nText_148\r\nText_149 \"C:\\Work\\Frame.sldasm\"\r\n");
}

TEST_F(StructureExportTest, TheDocumentIsActivatedAfterwardsWhenNorvaneSaysSo) {
  nrvsw::SessionCadApp() = app;
  const auto frame = Open(kFrame);
  // Machine is opened after Frame, so Frame is not simply the last document opened when the export
  // has to make it the active one.
  Open(kMachine);
  SetConfigValue("TransferStructureActivateDoc", Variant(true));
  EXPECT_TRUE(Export(nullptr, kFrame));
  EXPECT_EQ(app->ActiveDoc(), frame);
  EXPECT_EQ(startDocument, ObjectRef(frame));
}

TEST_F(StructureExportTest, InTheOtherLibraryTheNameAndTheFlagAreHandedOver) {
  const auto frame = Open(kFrame);
  // The session object is global, so it is kept here and put back before the first expectation; a
  // failed ASSERT would otherwise leave the double in place.
  const auto own = nrvsw::gSldWorks4EDM;
  const auto forwarding = std::make_shared<ForwardingSession>();
  nrvsw::gSldWorks4EDM = forwarding;
  ObjectRef document = frame;
  std::string name;
  const bool handedOver = nrvsw::SW_DocStructureToNorvane(document, name, true);
  // The second call gets -1 as its answer, which the export reports as false; the first ran with
  // the double's own default.
  forwarding->answer = -1;
  const bool refused = nrvsw::SW_DocStructureToNorvane(document, name, false);
  nrvsw::gSldWorks4EDM = own;

  EXPECT_TRUE(handedOver);
  EXPECT_FALSE(refused);
  ASSERT_EQ(forwarding->calls.size(), 2u);
  const auto& call = forwarding->calls[0];
  EXPECT_EQ(call.name, "DocStructureToNorvane");
  EXPECT_EQ(call.context, 5);
  EXPECT_EQ(call.doc, ObjectRef(frame));
  const auto& args = call.args.AsArray();
  // Two arguments are handed over: the file name, taken from the document because the name came in
  // empty, and the flag, compared as text.
  ASSERT_EQ(args.UBound(), 1);
  EXPECT_EQ(platform::automation::CStr(args.At(0)), kFrame);
  EXPECT_EQ(platform::automation::CStr(args.At(1)), "True");
  EXPECT_EQ(platform::automation::CStr(forwarding->calls[1].args.AsArray().At(1)), "False");
  EXPECT_TRUE(exported.empty());
}

// ---------------------------------------------------------------- one structure list

TEST_F(StructureExportTest, AListNorvaneTookIsKeptUnderItsDocumentKey) {
  // One row of file, key, name and configuration. The key has blanks around it and is found below
  // as plain "KF", so it is trimmed before the list is kept.
  const Variant list(
      platform::automation::SafeArray::Of({Variant(platform::automation::SafeArray::Of(
          {Variant(kFrame), Variant(" KF "), Variant("Frame"), Variant("Default")}))}));
  Variant handed = list;
  EXPECT_TRUE(nrvsw::SW_ExportSingleStructure(handed));
  ASSERT_EQ(Connection().importedStructures.size(), 1u);
  EXPECT_EQ(nrvsw::EnumCount("KnownDocStructures"), 1);
  Variant found;
  EXPECT_TRUE(nrvsw::QueryEnum("KnownDocStructures", "KF", Variant::Missing(), found, 0, 5, -1, 0));

  // Under main version 4 the same list is kept under the third element, the name "Frame", instead
  // of the record key.
  nrvsw::ThisApp->SetEDM_MainVersion(4);
  EXPECT_TRUE(nrvsw::SW_ExportSingleStructure(handed));
  EXPECT_TRUE(
      nrvsw::QueryEnum("KnownDocStructures", "Frame", Variant::Missing(), found, 0, 5, -1, 0));

  Connection().importAnswer = false;
  // Emptied first, because the two lists kept above would hide whether the refused one was added.
  nrvsw::ClearEnum("KnownDocStructures", 0);
  EXPECT_FALSE(nrvsw::SW_ExportSingleStructure(handed));
  EXPECT_EQ(nrvsw::EnumCount("KnownDocStructures"), 0);
}

// ---------------------------------------------------------------- structure elements

TEST_F(StructureExportTest, TheMasksAreSetsOfAllowedStates) {
  const auto frame = Open(kFrame);
  const auto bracket =
      std::static_pointer_cast<platform::sldworks::Component2>(ComponentOf(frame, "Bracket-1"));
  struct Case {
    std::int32_t suppressionMask, visibilityMask;
    int suppression, visible;
    bool element;
  };
  // A mask of 0 switches its check off, so the first case accepts a suppressed, hidden component.
  // Suppression mask 2 admits the fully resolved state alone; 3 adds lightweight, but neither
  // fully lightweight nor suppressed. Both checks must pass: in the last case the state fits mask
  // 2, yet the hidden component fails visibility mask 1.
  const Case cases[] = {
      {0, 0, model::suppression::kSuppressed, 0, true},
      {2, 0, model::suppression::kFullyResolved, 0, true},
      {2, 0, model::suppression::kLightweight, 1, false},
      {3, 0, model::suppression::kLightweight, 1, true},
      {3, 0, model::suppression::kFullyLightweight, 1, false},
      {3, 0, model::suppression::kSuppressed, 1, false},
      {0, 1, model::suppression::kFullyResolved, 1, true},
      {0, 1, model::suppression::kFullyResolved, 0, false},
      {2, 1, model::suppression::kFullyResolved, 0, false},
  };
  for (const Case& c : cases) {
    bracket->SetSuppression2(c.suppression);
    bracket->SetVisible(c.visible);
    EXPECT_EQ(nrvsw::SW_IsStructureElement(bracket, c.suppressionMask, c.visibilityMask), c.element)
        << c.suppressionMask << "/" << c.visibilityMask << " state " << c.suppression << " visible "
        << c.visible;
  }
  // Masks of 0 accept any component, but no component at all is still refused.
  EXPECT_FALSE(nrvsw::SW_IsStructureElement(nullptr, 0, 0));
}

TEST_F(StructureExportTest, TheDecisionIsLoggedWithTheStatesRead) {
  const auto frame = Open(kFrame);
  EXPECT_TRUE(nrvsw::SW_IsStructureElement(ComponentOf(frame, "Bracket-2"), 2, 0));
  const auto entry = Logged("mdlswDocStructure.SW_IsStructureElement[begin ->]");
  const auto exit = Logged("mdlswDocStructure.SW_IsStructureElement[done <--]");
  ASSERT_EQ(entry.size(), 1u);
  ASSERT_EQ(exit.size(), 1u);
  EXPECT_EQ(entry[0].rfind("SuppressionCheckMask=2\r\nVisibilityCheckMask=0", 0), 0u) << entry[0];
  // Each check passes either because its mask is 0 (None...) or because the state fits
  // (Matched...). Here state 2 fits suppression mask 2, and visibility 0 passes only because its
  // mask is 0, so the pairs read False/True and True/False.
  EXPECT_NE(
      exit[0].find("ChildName=\"Bracket-2\"\r\nChildConfig=\"Long\"\r\nIsStructureElement=True\r\n"
                   "ChildSuppression=2\r\nChildVisibility=0\r\nSuppressionCheckMask=2\r\n"
                   "VisibilityCheckMask=0\r\nNoneSuppressionCondition=False\r\n"
                   "MatchedSuppressionCondition=True\r\nNoneVisibilityCondition=True\r\n"
                   "MatchedVisibilityCondition=False"),
      std::string::npos)
      << exit[0];
}

}  // namespace
}  // namespace nrvtest
