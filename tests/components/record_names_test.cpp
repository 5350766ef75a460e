// Component names from records: one component renamed (what counts as renamed, the failure
// report, the settings put back), an assembly's components by a walk, and the components of one
// file in the named and in every open assembly.
#include <gtest/gtest.h>

#include "platform/sldworks/Configuration.h"
#include "platform/sldworks/SwConstants.h"
#include "structure/mdlswCompFuncs_recordnames.h"
#include "structure/mdlswCompFuncs_recordnames_detail.h"
#include "structure/traversal_fixture.h"
#include "support/forwarding_session_double.h"
#include "support/named_args_double.h"
#include "support/property_and_component_args.h"

namespace nrvtest {
namespace {

namespace model = platform::sldworks::model;
using platform::automation::Variant;

// Opens Frame for each test and installs the real procedures, except that the walks still call the
// double that records in `renamed`. Rename calls the real procedure for a single component
// directly, past that slot.
class RecordNamesTest : public TraversalTest {
 protected:
  RecordNamesTest() {
    restore_.Keep(nrvsw::ThePropertyAndComponentSeams());
    // The walks hand each component to the recording double.
    const auto recording = nrvsw::ThePropertyAndComponentSeams().SW_UpDateSingleCompName;
    // The double is copied before the installation and put back after it; otherwise the walks
    // would rename for real and `renamed` would stay empty.
    nrvsw::InstallCompRecordNames();
    nrvsw::ThePropertyAndComponentSeams().SW_UpDateSingleCompName = recording;
  }
  // The session outlives the test, so a document left here would still be the active one for the
  // next test.
  ~RecordNamesTest() override { nrvsw::detail::Session().ActiveDoc = nullptr; }

  // Renames Frame's Bracket-1 (a part known as KB) with the name given.
  bool Rename(std::string name, std::int32_t docType = 1, const ObjectRef& top = nullptr,
              const std::string& topConfig = "") {
    // The name is kept in a member because the procedure may write to it: an empty name comes back
    // filled, and the tests read it from there.
    newName = std::move(name);
    return nrvsw::SW_UpDateSingleCompName(ComponentOf(frame, "Bracket-1"), docType, newName,
                                          kBracket, "Default", "KB", Variant::Missing(),
                                          Variant::Missing(), top, topConfig);
  }
  // The component of Frame's configuration by name, as the model keeps it.
  model::Component& InFrame(const std::string& config, const std::string& name) {
    // Returns a reference into the open document's model, so a test can set a state before the
    // renaming and read it afterwards. The configuration must exist; a component that is not found
    // throws.
    for (auto& c : model::FindConfiguration(frame->Model(), config)->components)
      if (c.name == name) return c;
    throw std::runtime_error("no component " + name);
  }
  std::string ExitLine() const {
    // The exit line is logged under a source name of its own, apart from the failure report. The
    // last one counts, and without any the result is empty.
    const auto lines = Logged("mdlswCompFuncs.SW_UpDateSingleCompName[done <--]");
    return lines.empty() ? "" : lines.back();
  }
  // Called before the renaming by the tests that check the referenced configuration and the BOM
  // settings in the exit line.
  void InfosOn() {
    PutSessionDefinitions(
        "CheckCompConfigPropertiesOnCompReName = 1\r\n"
        "CheckReferencedConfigurationOnCompReName = 1\r\n");
  }

  ModelDocPtr frame = Open(kFrame);
  std::string newName;
};

TEST_F(RecordNamesTest, TheObjectTypeOfTheNaming) {
  const Variant missing = Variant::Missing();
  struct Case {
    Variant isNrvConfig, isLibraryPart;
    std::int32_t type;
  };
  // If either flag is missing the type is -1. Otherwise the configuration flag adds 1 and the
  // library flag adds 2, so both together give 3. Null is not the same as missing: it counts as
  // false, so Null with true gives 2.
  const Case cases[] = {{missing, missing, -1},
                        {Variant(true), missing, -1},
                        {missing, Variant(false), -1},
                        {Variant(false), Variant(false), 0},
                        {Variant(true), Variant(false), 1},
                        {Variant(false), Variant(true), 2},
                        {Variant(true), Variant(true), 3},
                        {Variant::Null(), Variant(true), 2}};
  for (const Case& c : cases)
    EXPECT_EQ(nrvsw::detail::NamingObjectType(c.isNrvConfig, c.isLibraryPart), c.type);
}

TEST_F(RecordNamesTest, ANameEqualToTheShortNameIsLeftAloneOneDifferingInCaseIsGiven) {
  // The comparison leaves out the instance number: "Bracket-1" has the short name "Bracket", so
  // there is nothing to do, and that counts as success.
  EXPECT_TRUE(Rename("Bracket"));
  EXPECT_EQ(NameOf(Variant(ComponentOf(frame, "Bracket-1"))), "Bracket-1");
  EXPECT_TRUE(SelectedNames(frame).empty()) << "nothing was touched";

  // The check for an unchanged name is case-sensitive, so this one is given to the component.
  EXPECT_TRUE(Rename("BRACKET"));
  EXPECT_TRUE(ComponentOf(frame, "BRACKET"));
}

TEST_F(RecordNamesTest, AnEmptyNameIsMadeFromTheRecordForPartsAndAssembliesOnly) {
  // With type 3 no name is made from the record, and an empty name ends the call without a change.
  EXPECT_FALSE(Rename("", 3));
  EXPECT_EQ(newName, "");
  EXPECT_TRUE(ComponentOf(frame, "Bracket-1"));

  // The type is now the default 1, a part, for which the name is made from the record.
  EXPECT_TRUE(Rename(""));
  EXPECT_EQ(newName, "Nrv:C:\\Work\\Bracket.sldprt") << "the name made is handed back";
  EXPECT_TRUE(ComponentOf(frame, newName));
}

TEST_F(RecordNamesTest, ANameGivenIsAppliedWhateverTheType) {
  // The same type 3 that fails with an empty name succeeds here, because the type matters only
  // when a name has to be made.
  EXPECT_TRUE(Rename("Winkel", 3));
  EXPECT_TRUE(ComponentOf(frame, "Winkel"));
}

TEST_F(RecordNamesTest, ANameReadBackInAnotherCaseCountsAsGiven) {
  app->SetRenamesComponentsInUpperCase(true);
  EXPECT_TRUE(Rename("Winkel"));
  EXPECT_TRUE(ComponentOf(frame, "WINKEL"));
  EXPECT_TRUE(Logged("mdlswCompFuncs.SW_UpDateSingleCompName").empty()) << "no failure report";
}

TEST_F(RecordNamesTest, ANameThatDoesNotTakeIsReported) {
  // The instance tail is cut from the name read back: "Bolt-7" reads back as "Bolt".
  EXPECT_FALSE(Rename("Bolt-7"));
  // A single entry is expected, since the exit line has a different source name and is not counted
  // here.
  const auto reports = Logged("mdlswCompFuncs.SW_UpDateSingleCompName");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0],
            "Text_26 \"Bracket\" Text_409\"\r\n"
            "Text_410 \"Bolt-7\"!\r\n"
            "Text_149 [" +
                nrvsw::ThisApp->Text(84) +
                "; Text_412\"]\r\n"
                " \"C:\\Work\\Bracket.sldprt\"; \"KB\"!");
  // The exit line is written after a failure too, with the old short name, the name asked for and
  // the result.
  EXPECT_NE(
      ExitLine().find("OldCompName=\"Bracket\"\r\nNewCompName=\"Bolt-7\"\r\nRenameSuccess=False"),
      std::string::npos)
      << ExitLine();
}

TEST_F(RecordNamesTest, TheComponentsSettingsAreAppliedInTheNamedConfigurationAfterTheRenaming) {
  InfosOn();
  // Bracket-1 as the active configuration holds it, and a different state in "Light".
  InFrame("Default", "Bracket-1").solving = 1;
  // Frame's active configuration is "Default", so its solving and visibility are the values
  // expected in "Light" after the renaming.
  InFrame("Default", "Bracket-1").visible = false;
  // This value is set only to see it replaced; it is not carried over from "Default".
  InFrame("Light", "Bracket-1").excludeFromBom = true;

  EXPECT_TRUE(Rename("Winkel", 1, frame, "Light"));
  const model::Component& light = InFrame("Light", "Winkel");
  // Both values come from "Default"; in "Light" only the BOM flag was set before the renaming.
  EXPECT_EQ(light.solving, 1);
  EXPECT_FALSE(light.visible);
  EXPECT_FALSE(light.excludeFromBom) << "the configuration shows the children in the BOM";
  EXPECT_NE(
      ExitLine().find("OldRefdConfig=\"Default\"\r\nNewRefdConfig=\"Default\"\r\n"
                      "OldShowChildComponentsInBOM=True\r\nNewShowChildComponentsInBOM=True\r\n"
                      "ExcludeFromBOM=False"),
      std::string::npos)
      << ExitLine();
}

TEST_F(RecordNamesTest, AConfigurationThatDoesNotExistExcludesFromTheBOM) {
  InfosOn();
  // The renaming itself succeeds although the configuration is not found. Its children then count
  // as not shown in the BOM, and the exclusion is the opposite of that: shown False gives excluded
  // True.
  EXPECT_TRUE(Rename("Winkel", 1, frame, "Missing"));
  EXPECT_NE(ExitLine().find("OldShowChildComponentsInBOM=False"), std::string::npos);
  EXPECT_NE(ExitLine().find("ExcludeFromBOM=True"), std::string::npos) << ExitLine();
}

TEST_F(RecordNamesTest, BeforeRevision13NothingIsPutBack) {
  InfosOn();
  // The fixture sets revision 14; here it is lowered so that the step which puts the settings back
  // is skipped.
  SetRevision("12.0.0");
  InFrame("Light", "Bracket-1").excludeFromBom = true;
  EXPECT_TRUE(Rename("Winkel", 1, frame, "Light"));
  // The flag keeps the value set above, while under revision 14 the same call turns it to false.
  EXPECT_TRUE(InFrame("Light", "Winkel").excludeFromBom);
  // The referenced configuration is not read either, so it is logged as empty although the
  // definitions are on.
  EXPECT_NE(ExitLine().find("OldRefdConfig=\"\""), std::string::npos) << ExitLine();
}

// ---------------------------------------------------------------- an assembly by a walk

TEST_F(RecordNamesTest, OnlyAnAssemblyIsWalked) {
  ObjectRef part = ObjectRef(Open(kBracket, 1));
  // A part is refused without a message, in contrast to the missing document in the next test.
  EXPECT_FALSE(nrvsw::SW_UpDateCompNames(part, ""));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(renamed.empty());
}

TEST_F(RecordNamesTest, WithoutADocumentTheUserIsTold) {
  // The fixture opened Frame, so it is closed first; with an empty reference passed as well, there
  // is no document to work on.
  app->CloseDoc(kFrame);
  ObjectRef none;
  EXPECT_FALSE(nrvsw::SW_UpDateCompNames(none, ""));
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].text, "Text_407\r\nText_275\tText_415");
}

TEST_F(RecordNamesTest, TheComponentsOfOneFileAreRenamedByTheWalk) {
  // With an empty reference the procedure takes the session's active document and hands it back
  // through the parameter.
  nrvsw::detail::Session().ActiveDoc = frame;
  ObjectRef document;  // the active one
  EXPECT_TRUE(nrvsw::SW_UpDateCompNames(document, kBracket));
  EXPECT_EQ(document, ObjectRef(frame));
  // Without this check the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(renamed.empty());
  for (const auto& line : renamed)
    EXPECT_NE(line.find("|C:\\Work\\Bracket.sldprt|"), std::string::npos) << line;
  EXPECT_TRUE(frame->UserState().selection.items.empty()) << "the selection is cleared";
}

TEST_F(RecordNamesTest, AFailedWalkIsToldToTheUser) {
  // The double refuses each component, so the walk as a whole fails and the user sees one box.
  nrvsw::ThePropertyAndComponentSeams().SW_UpDateSingleCompName =
      nrvtest::NamedArgsDouble<nrvtest::SingleCompNameArgs>(
          [](nrvtest::SingleCompNameArgs&) { return false; });
  ObjectRef document = frame;
  EXPECT_FALSE(nrvsw::SW_UpDateCompNames(document, ""));
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].text, "Text_408");
}

TEST_F(RecordNamesTest, TheUserMaySwitchOffThePreferenceThatAsksAtEveryComponent) {
  app->SetUserPreferenceToggle(18, true);
  ObjectRef document = frame;
  // After No the walk does not start, the result is false and the preference keeps its value.
  user_.Answer(7);  // No
  EXPECT_FALSE(nrvsw::SW_UpDateCompNames(document, ""));
  EXPECT_TRUE(renamed.empty());
  EXPECT_TRUE(app->GetUserPreferenceToggle(18));
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].text,
            "Text_407\r\n\r\nText_275\tText_416\r\nText_95\tText_417\r\nText_96\tText_458\r\n\r\n"
            "Text_459");
  // The low byte of a message box style holds buttons and icon: 36 is 4 for Yes and No plus 32 for
  // the question mark.
  EXPECT_EQ(user_.Shown()[0].style & 0xFF, 36);

  // Yes switches the preference off before the walk; nothing turns it on again afterwards.
  user_.Answer(6);  // Yes
  EXPECT_TRUE(nrvsw::SW_UpDateCompNames(document, ""));
  EXPECT_FALSE(renamed.empty());
  EXPECT_FALSE(app->GetUserPreferenceToggle(18)) << "and it stays off";
}

// The other library works on the whole assembly, named in an array.
TEST_F(RecordNamesTest, InTheOtherLibraryTheAssemblysNameIsHandedOver) {
  // The session is a global, so it is put back right after the call and before the checks; an
  // assertion that ends the test early then cannot leave the double in place.
  const auto own = nrvsw::gSldWorks4EDM;
  const auto forwarding = std::make_shared<ForwardingSession>();
  nrvsw::gSldWorks4EDM = forwarding;
  ObjectRef document = frame;
  const bool handedOver = nrvsw::SW_UpDateCompNames(document, kBracket);
  nrvsw::gSldWorks4EDM = own;

  EXPECT_TRUE(handedOver);
  EXPECT_TRUE(renamed.empty());
  ASSERT_EQ(forwarding->calls.size(), 1u);
  EXPECT_EQ(forwarding->calls[0].name, "UpDateCompNames");
  EXPECT_EQ(forwarding->calls[0].doc, ObjectRef(frame));
  const auto& args = forwarding->calls[0].args.AsArray();
  // An upper bound of 0 means one element. It is the assembly's path; the component file given in
  // the call is not passed on.
  ASSERT_EQ(args.UBound(), 0);
  EXPECT_EQ(platform::automation::CStr(args.At(0)), kFrame);
}

TEST_F(RecordNamesTest, InTheOtherLibraryTheComponentFileIsNeeded) {
  const auto own = nrvsw::gSldWorks4EDM;
  const auto forwarding = std::make_shared<ForwardingSession>();
  nrvsw::gSldWorks4EDM = forwarding;
  const bool handedOver = nrvsw::SW_UpDateCompName(kBracket, kFrame, true);
  // Without a component file the call fails before anything is forwarded, which is why a single
  // call is recorded below.
  const bool withoutFile = nrvsw::SW_UpDateCompName("", kFrame, true);
  nrvsw::gSldWorks4EDM = own;

  EXPECT_TRUE(handedOver);
  EXPECT_FALSE(withoutFile);
  ASSERT_EQ(forwarding->calls.size(), 1u);
  EXPECT_EQ(forwarding->calls[0].name, "UpDateCompName");
  // No document goes along. The component file, the assembly and the flag travel as the three
  // array elements.
  EXPECT_EQ(forwarding->calls[0].doc, nullptr);
  const auto& args = forwarding->calls[0].args.AsArray();
  ASSERT_EQ(args.UBound(), 2);
  EXPECT_EQ(platform::automation::CStr(args.At(0)) + "|" + platform::automation::CStr(args.At(1)) +
                "|" + platform::automation::CStr(args.At(2)),
            std::string(kBracket) + "|" + kFrame + "|True");
}

// ---------------------------------------------------------------- one file in open assemblies

class OpenAssembliesTest : public RecordNamesTest {
 protected:
  // Replaces the walk through one assembly by a recorder, so these tests see which assemblies are
  // chosen, and in what order, without renaming anything.
  OpenAssembliesTest() {
    nrvsw::ThePropertyAndComponentSeams().SW_UpDateCompNames = [this](const ObjectRef& doc,
                                                                      const std::string& file) {
      const std::string path =
          platform::automation::CStr(platform::automation::CallMethod(doc, "GetPathName"));
      worked.push_back(path + "|" + file);
      return path != failing;
    };
  }
  std::vector<std::string> worked;
  // Path of the assembly whose walk is to fail; while it is empty, none fails.
  std::string failing;
};

TEST_F(OpenAssembliesTest, EveryVisibleEditableAssemblyIsWorkedInAlsoAfterAFailure) {
  Open(kMachine);  // Frame is open too; SubFrame is loaded only as a component's model
  EXPECT_TRUE(nrvsw::SW_UpDateCompName(kBracket, "", true));
  const std::vector<std::string> both = {std::string(kFrame) + "|" + kBracket,
                                         std::string(kMachine) + "|" + kBracket};
  EXPECT_EQ(worked, both);

  worked.clear();
  failing = kFrame;
  // One failure makes the whole result false, but Machine is still worked in after Frame.
  EXPECT_FALSE(nrvsw::SW_UpDateCompName(kBracket, "", true));
  EXPECT_EQ(worked, both);

  worked.clear();
  // With the flag off and no assembly named there is nothing to work in, and that is a failure.
  EXPECT_FALSE(nrvsw::SW_UpDateCompName(kBracket, "", false));
  EXPECT_TRUE(worked.empty());
}

TEST_F(OpenAssembliesTest, AHiddenAssemblyIsLeftOut) {
  // Machine is open but hidden, so Frame is the only one left to work in.
  Open(kMachine)->SetVisible(false);
  EXPECT_TRUE(nrvsw::SW_UpDateCompName(kBracket, "", true));
  EXPECT_EQ(worked, std::vector<std::string>{std::string(kFrame) + "|" + kBracket});
}

TEST_F(OpenAssembliesTest, AViewOnlyAssemblyIsLeftOut) {
  // The fixture has opened Frame for editing, so it must be closed before it can be opened as
  // view-only.
  app->CloseDoc(kFrame);
  int errors = 0, warnings = 0;
  const auto viewOnly =
      app->OpenDoc6(kFrame, 2, platform::sldworks::open_option::kViewOnly, "", errors, warnings);
  ASSERT_TRUE(viewOnly && viewOnly->IsOpenedViewOnly());
  // With the flag on, finding no suitable assembly counts as success, unlike the call with the
  // flag off and no assembly named.
  EXPECT_TRUE(nrvsw::SW_UpDateCompName(kBracket, "", true)) << "none to work in";
  EXPECT_TRUE(worked.empty());
}

TEST_F(OpenAssembliesTest, TheNamedAssemblyFirstAndNotAgain) {
  Open(kMachine);
  // The named assembly is made to fail, which shows that the other open ones still follow and that
  // Frame is not tried a second time among them.
  failing = kFrame;
  EXPECT_FALSE(nrvsw::SW_UpDateCompName(kBracket, kFrame, true));
  EXPECT_EQ(worked, (std::vector<std::string>{std::string(kFrame) + "|" + kBracket,
                                              std::string(kMachine) + "|" + kBracket}));

  worked.clear();
  EXPECT_FALSE(nrvsw::SW_UpDateCompName(kFrame, kFrame, false))
      << "the file is no component of itself";
  EXPECT_TRUE(worked.empty());
}

}  // namespace
}  // namespace nrvtest
