// Replacing the components selected in an assembly: the checks of the selection, the sources of
// the replacement, the configuration it takes, the reports of what failed, the rebuild and save,
// and the hand-over to the other library.
#include <gtest/gtest.h>

#include "components/replace_fixture.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/ui/FormUser.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_rows.h"
#include "support/app_session_double.h"

namespace nrvtest {
namespace {

using platform::automation::CStr;
using platform::sldworks::InjectFailure;

// The arguments of one replacement; those passed by reference come back here.
struct Args {
  // Passed by reference, like superDocName and templateTypes, so a test reads the field again
  // after Run to see what the procedure left in it.
  bool configSelect = false;
  bool newest = false;
  bool copy = false;
  bool newVersion = false;
  // Missing is a third state beside true and false: it leaves the choice to Norvane's
  // ReplaceAllComponentInstances setting, while a given value overrides that setting. reAttach
  // likewise falls back to ReAttachMatesOnComponentReplace.
  platform::automation::Variant all = platform::automation::Variant::Missing();
  platform::automation::Variant reAttach = platform::automation::Variant::Missing();
  // 0 means not given; for a part component the run puts 2 here. Handed to the other library, the
  // value stays as it is.
  std::int32_t templateTypes = 0;
  // Left empty, it is filled with the assembly's path; a name that was given is kept.
  std::string superDocName;
};

// Runs the replacement of the selected components with default or given arguments. What happened
// is read from three places: the connection double's journal, the `calls` of the fixture's
// doubles, and the assembly's own records of replacements and rebuilds. The order is therefore
// only checked within one of these lists.
class ReplaceSelectedTest : public ReplaceTest {
 protected:
  ReplaceSelectedTest() {
    // An empty value or 0 would bring up the rebuild dialog, which tests without a form script do
    // not answer.
    Connection().config["SLDASM|RebuildOption_OnComponentReplace"] = Variant("9");  // no rebuild
  }
  void Run(const ModelDocPtr& frame, Args& a) {
    ObjectRef doc(frame);
    nrvsw::SW_ReplaceSelectedComponent(doc, a.superDocName, a.configSelect, a.newest, a.copy,
                                       a.newVersion, a.all, a.reAttach, a.templateTypes);
  }
  void Run(const ModelDocPtr& frame) {
    Args a;
    Run(frame, a);
  }
  // Keys have the form "type or record|option". Setting the same key again replaces the earlier
  // value, so one test can run through several configurations.
  void Setting(const std::string& key, const char* value) {
    Connection().config[key] = Variant(value);
  }
  Lines Selections() const { return JournalOf("SelectDocument"); }
};

TEST_F(ReplaceSelectedTest, NothingOrNoComponentSelectedIsToldAndNothingElseHappens) {
  ModelDocPtr frame = OpenFrameWith({});
  Run(frame);
  EXPECT_EQ(Boxes(), Lines{"Text_539: Frame.sldasm\r\n\r\nText_111"});
  // The mask keeps only the icon bits of the message box style; 48 is the exclamation mark.
  EXPECT_EQ(user_.Shown().back().style & 0xF0, 48);

  platform::ui::ClearShownMessageBoxes();
  // Each selected item that is no component is told by itself: two faces give two equal boxes.
  platform::sldworks::Select(*frame, {platform::sldworks::sel_type::kFaces, {0, 0, 0}, ""});
  platform::sldworks::Select(*frame, {platform::sldworks::sel_type::kFaces, {0, 1, 0}, ""});
  Run(frame);
  EXPECT_EQ(Boxes(), Lines(2, "Text_539:  in Frame.sldasm\r\n\r\nText_413"));
  EXPECT_TRUE(Selections().empty());
  EXPECT_TRUE(ReplaceCalls(frame).empty());
  EXPECT_TRUE(calls.empty());
}

// The ordinary case: Norvane's modal selection with the caption as title and the part flag,
// the newer call on the component selected by its id, the configured rebuild and save, and the
// replacement opened here closed again.
TEST_F(ReplaceSelectedTest, TheUsersChoiceInNorvaneReplacesTheComponent) {
  Connection().selectAnswer = kFlange;
  Connection().selectedConfigAnswer = "Template";
  // Becomes the last argument of ReplaceComponents. The setting is read under the type of the
  // part, not under that of the assembly.
  Setting("SLDPRT|ReAttachMatesOnComponentReplace", "1");
  Setting("SLDASM|RebuildOption_OnComponentReplace", "2");
  Setting("SLDASM|SaveOnChangesInDocStructure", "1");
  const ModelDocPtr frame = OpenFrameWith({"Bracket-2"});
  Args a;
  a.configSelect = true;
  Run(frame, a);
  // Both went in unset, as an empty name and 0, and come back filled.
  EXPECT_EQ(a.superDocName, kFrame);
  EXPECT_EQ(a.templateTypes, 2);
  EXPECT_FALSE(a.configSelect);  // the chosen configuration exists
  ASSERT_EQ(Selections().size(), 1u);
  // rfind from position 0 compares only the beginning, so the rest of the journal line is left
  // open.
  EXPECT_EQ(Selections()[0].rfind("SelectDocument 1 [SLDPRT|SLDPRTFAM|SLDPRTCONFIG|STDSLDPRT|"
                                  "STDSLDPRTFAM|STDSLDPRTCONFIG] 3 Text_539: Frame.sldasm ",
                                  0),
            0u)
      << Selections()[0];
  // The arguments are file, configuration, all instances and reattached mates. Replace-all is
  // neither given nor configured here, hence False, and Bracket-1 keeps its file although it
  // shares it with Bracket-2.
  EXPECT_EQ(ReplaceCalls(frame),
            Lines{"ReplaceComponents(C:\\Work\\Flange.sldprt, Template, False, True)"});
  EXPECT_EQ(FileOf(frame, "Bracket-2"), kFlange);
  EXPECT_EQ(FileOf(frame, "Bracket-1"), kBracket);
  EXPECT_EQ(frame->Rebuilds().calls, Lines{"ForceRebuild3(True)"});
  // The replacement is closed before the assembly is saved. The rebuild is recorded apart, so its
  // place in this sequence is not checked here.
  EXPECT_EQ(calls, (Lines{"GetConfigurationCount True", "CloseDoc C:\\Work\\Flange.sldprt",
                          "SaveDoc C:\\Work\\Frame.sldasm 0"}));
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(ReplaceSelectedTest, TwoInstancesOfOneFileGoTogetherOnlyWithReplaceAll) {
  Connection().selectAnswer = kFlange;
  Connection().selectedConfigAnswer = "Long";
  {
    const ModelDocPtr frame = OpenFrameWith({"Bracket-1", "Bracket-2"});
    Args a;
    // The first call already takes Bracket-2 along, so the second selected component causes
    // neither another question to the user nor another CAD call.
    a.all = Variant(true);
    Run(frame, a);
    EXPECT_EQ(Selections().size(), 1u);
    EXPECT_EQ(ReplaceCalls(frame),
              Lines{"ReplaceComponents(C:\\Work\\Flange.sldprt, Long, True, False)"});
    EXPECT_EQ(FileOf(frame, "Bracket-2"), kFlange);
    // The second half needs both components back on Bracket.sldprt. The assembly was not saved, so
    // opening it again brings them back.
    app->CloseDoc(kFrame);
  }
  // Selections() counts the whole journal; with the entry of the first half it would find 3
  // instead of 2.
  journal->clear();
  const ModelDocPtr frame = OpenFrameWith({"Bracket-1", "Bracket-2"});
  Setting("SLDPRT|ReplaceAllComponentInstances", "1");  // the argument decides
  Args a;
  a.all = Variant(false);
  Run(frame, a);
  // Without replace-all each selected component is handled by itself, with its own question to
  // Norvane and its own call.
  EXPECT_EQ(Selections().size(), 2u);
  EXPECT_EQ(ReplaceCalls(frame),
            Lines(2, "ReplaceComponents(C:\\Work\\Flange.sldprt, Long, False, False)"));
}

// With replace-all from Norvane's configuration and no configuration chosen, the user is asked
// for it; a cancel leaves the component as it was, without a line or message.
TEST_F(ReplaceSelectedTest, TheConfigurationOfTheReplacementIsTakenOrAsked) {
  Setting("SLDPRT|ReplaceAllComponentInstances", "1");
  Connection().selectAnswer = kPlate;  // one configuration only: taken without asking
  // The three runs share this assembly and build on each other: Bracket-1 goes from Bracket to
  // Plate, then to Flange with Long-Light, and the last run starts from there.
  const ModelDocPtr frame = OpenFrameWith({"Bracket-1"});
  Run(frame);
  EXPECT_EQ(ReplaceCalls(frame).back(),
            "ReplaceComponents(C:\\Work\\Plate.sldprt, Default, True, False)");
  EXPECT_TRUE(CallsOf("SelectConfiguration").empty());

  Connection().selectAnswer = kFlange;
  // A derived configuration is accepted as the choice and reaches the CAD call unchanged.
  configChoice = Variant("Long-Light");
  Run(frame);
  EXPECT_EQ(CallsOf("SelectConfiguration"), Lines{"SelectConfiguration C:\\Work\\Flange.sldprt"});
  EXPECT_EQ(ReplaceCalls(frame).back(),
            "ReplaceComponents(C:\\Work\\Flange.sldprt, Long-Light, True, False)");

  // The newest version keeps the referenced configuration, which the new file lacks.
  Connection().newestVersions[kFlange] = kPlate;
  // Null stands for a cancel. The question comes although Plate has a single configuration,
  // because the component's Long-Light is wanted and not found there.
  configChoice = Variant::Null();
  Args a;
  a.newest = true;
  Run(frame, a);
  EXPECT_EQ(JournalOf("NewestVersion"), Lines{"NewestVersion C:\\Work\\Flange.sldprt Long-Light"});
  // Counts include the run before: the second question was asked, but no third replacement
  // followed the two earlier ones.
  EXPECT_EQ(CallsOf("SelectConfiguration").size(), 2u);
  EXPECT_EQ(ReplaceCalls(frame).size(), 2u);
  EXPECT_EQ(FileOf(frame, "Bracket-1"), kFlange);
  // Plate was opened to look at its configurations, so it is closed even though the user
  // cancelled.
  EXPECT_EQ(CallsOf("CloseDoc").back(), "CloseDoc C:\\Work\\Plate.sldprt");
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(ReplaceSelectedTest, TheCurrentFileAsReplacementChangesNothing) {
  // With saving switched on, a replacement would leave a SaveDoc line; the empty `calls` below
  // shows that no save followed.
  Setting("SLDASM|SaveOnChangesInDocStructure", "1");
  const ModelDocPtr frame = OpenFrameWith({"Bracket-2"});
  Args a;
  a.newest = true;  // Norvane's newest version is the file itself
  Run(frame, a);
  Connection().selectAnswer = "";  // a cancelled selection
  // Runs with fresh arguments, so newest is off again and the file comes from the user's
  // selection.
  Run(frame);
  EXPECT_TRUE(ReplaceCalls(frame).empty());
  EXPECT_TRUE(frame->Rebuilds().calls.empty());
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(ReplaceSelectedTest, TheOlderNorvaneTakesOneComponentInItsOwnWindow) {
  // The fixture starts with 560; the lower version leads to the older selection, which gets the
  // component's data as an array.
  Connection().xVersion = 500;
  const ModelDocPtr frame = OpenFrameWith({"Bracket-2"});
  Args a;
  a.configSelect = true;
  Run(frame, a);
  ASSERT_EQ(Selections().size(), 1u);
  EXPECT_EQ(Selections()[0].rfind("SelectDocument 0 [SLDPRT] 0  swSWREPLACECOMPONENT ", 0), 0u)
      << Selections()[0];
  const auto& args = Connection().lastSelectArgs.AsArray();
  // Bounds start at 0, so 3 means four values. The assertion stops the test before At(3) could
  // reach past a shorter array.
  ASSERT_EQ(args.UBound(1), 3);
  EXPECT_EQ(CStr(args.At(0)), "sldprt");
  EXPECT_EQ(CStr(args.At(1)), kBracket);
  EXPECT_EQ(CStr(args.At(2)), kFrame);
  EXPECT_EQ(CStr(args.At(3)), "1");
  EXPECT_TRUE(ReplaceCalls(frame).empty());

  // Two components, or a copy, are not for this generation.
  platform::sldworks::Select(*frame, {20, {}, "Bracket-1"});
  Run(frame);
  EXPECT_EQ(Boxes(), Lines{"Text_539: Frame.sldasm\r\n\r\nText_414"});
  // Keeps only Bracket-2, the first item, so the copy is turned down for its own sake and not for
  // the number of components.
  frame->UserState().selection.items.resize(1);
  a.copy = true;
  Run(frame, a);
  // Both counts are still those of the earlier runs: the copy ends without a selection and without
  // a message.
  EXPECT_EQ(Selections().size(), 1u);
  EXPECT_EQ(user_.Shown().size(), 1u);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ReplaceSelectedTest, TheCopyRouteRefusesLibraryPartsAndLockedReferences) {
  const ModelDocPtr frame = OpenFrameWith({"Bracket-1"});
  // The message joins the first text with one of the other two and drops the ampersands: 203 and
  // 213 give "Komponente ersetzen durch Kopie", 203 and 214 the wording for a new version.
  nrvsw::ThisApp->SetText(203, "Komponente &ersetzen");
  nrvsw::ThisApp->SetText(213, "durch &Kopie");
  nrvsw::ThisApp->SetText(214, "durch neue &Version");
  KnowBracket();
  for (const bool newVersion : {false, true}) {
    Args a;
    a.copy = true;
    a.newVersion = newVersion;
    Run(frame, a);  // "Change_Reference" not set for the record
  }
  // Norvane is asked afresh, and the library-part folders are read again.
  lists.lists.clear();
  nrvsw::detail::AppMainFuncs() = nrvsw::detail::AppMainFuncsState();
  Setting("NumStdPartDefs", "1");
  Setting("StdPartDef(1)", "C:\\Work");
  // The part counts as a library part by its folder in the settings and by this record; the setup
  // provides both.
  Connection().knownLibraryParts[kBracket] = "L1";
  for (const bool newVersion : {false, true}) {
    Args a;
    a.copy = true;
    a.newVersion = newVersion;
    Run(frame, a);
  }
  // Change_Reference is still not set in the second loop, yet its texts are those for library
  // parts: that check comes before the one on the reference.
  EXPECT_EQ(Boxes(),
            (Lines{"\"Komponente ersetzen durch Kopie\" Text_496",
                   "\"Komponente ersetzen durch neue Version\" Text_496", "Text_495", "Text_494"}));
  EXPECT_TRUE(CallsOf("SaveAsSingleDocument").empty());
  EXPECT_TRUE(ReplaceCalls(frame).empty());
}

TEST_F(ReplaceSelectedTest, TheCopySavedIntoNorvaneReplacesTheComponent) {
  KnowBracket();
  // The permission is looked up under the record of the component's configuration, BC1, not under
  // B1 of the document.
  Setting("BC1|Change_Reference", "1");
  const ModelDocPtr frame = OpenFrameWith({"Bracket-1"});
  Args a;
  a.copy = true;
  a.newVersion = true;
  Run(frame, a);
  EXPECT_EQ(CallsOf("SaveAsSingleDocument"),
            Lines{"SaveAsSingleDocument C:\\Work\\Bracket.sldprt C:\\Work\\Bracket.sldprt Bracket "
                  "[] open copy return version []"});
  // The copy has the component's configuration, so the component keeps it.
  EXPECT_EQ(ReplaceCalls(frame),
            Lines{"ReplaceComponents(C:\\Work\\Bracket-Copy.sldprt, , False, False)"});
  EXPECT_EQ(FileOf(frame, "Bracket-1"), kCopy);
  // The save reports that the copy was not open before, which makes this run responsible for
  // closing it.
  EXPECT_EQ(CallsOf("CloseDoc"), Lines{"CloseDoc C:\\Work\\Bracket-Copy.sldprt"});
  EXPECT_TRUE(Selections().empty());
}

// A component that its id does not select is replaced with the older call when it lies on the
// first level, and reported by the two configuration values.
TEST_F(ReplaceSelectedTest, ComponentsNotSelectedByIdAreReported) {
  // Applies to both runs below: neither can select a component by its id, so the older call is the
  // only way left.
  InjectFailure({nullptr, "", "SelectByID2", 5, -1});
  Connection().selectAnswer = kFlange;
  Connection().selectedConfigAnswer = "Long";
  Setting("SLDASM|ShowComponentReplaceFailedNewAPI_Dialog", "1");
  // The second component lies inside SubFrame-1, below the first level, where the older call is
  // not used. That gives one success and one failure in a single run.
  const ModelDocPtr frame = OpenFrameWith({"Bracket-1", "SubFrame-1/Bracket-1"});
  Run(frame);
  EXPECT_EQ(ReplaceCalls(frame), Lines{"ReplaceComponent(Bracket-1, C:\\Work\\Flange.sldprt)"});
  const std::string heading = "Text_539\r\n\r\n";
  // The failures come first, then what the older call managed. Names are shown in selection form,
  // each step with its parent: SubFrame-1/Bracket-1 becomes SubFrame-1@Frame/Bracket-1@SubFrame.
  EXPECT_EQ(
      Boxes(),
      (Lines{heading + "Folgende Komponenten konnten mit der neuen SW-API-Methode nicht ersetzt "
                       "werden,\r\nda sie nicht erfolgreich markiert werden konnten\r\n"
                       "und die alte SW-API-Methode entweder nicht eingesetzt werden konnte "
                       "oder aber mißlang:"
                       "\r\n\r\n\"SubFrame-1@Frame/Bracket-1@SubFrame\" (\"Bracket.sldprt\")\r\n",
             heading + "Folgende Komponenten konnten zwar mit der neuen SW-API-Methode nicht "
                       "ersetzt werden,\r\nda sie nicht erfolgreich markiert werden konnten,\r\n"
                       "jedoch gelang dies mit der alten SW-API-Methode:\r\n\r\n\r\n"
                       "\"Bracket-1@Frame\" (\"Bracket.sldprt\")\r\n\r\n\r\n"
                       "Die NORVANE-Konfigurationsattribute \r\n\t\"ReplaceAllComponentInstances\" "
                       "und \r\n\t\"ReAttachMatesOnComponentReplace\" \r\nhatten hierbei jedoch "
                       "keine Auswirkung."}));

  // The short report, and the older call's own refusal for the component it failed on.
  platform::ui::ClearShownMessageBoxes();
  Setting("SLDASM|ShowComponentReplaceFailedNewAPI_Dialog", "0");
  Setting("SLDASM|ShowComponentReplaceFailed_Dialog", "1");
  // Answer 4 makes the older call refuse with Text_400. That box appears while the component is
  // handled; the summary follows at the end of the run.
  frame->UserState().replaceComponentAnswer = 4;
  frame->UserState().selection.items = {{20, {}, "Bracket-2"}};
  Run(frame);
  ASSERT_EQ(Boxes().size(), 2u);
  // The old file appears with its full path because Norvane has no record of it here; for a known
  // document the name alone is shown.
  EXPECT_EQ(Boxes()[0],
            "SW_ReplaceComponent: Text_396 C:\\Work\\Bracket.sldprt -> Flange.sldprt:\r\n\r\n"
            "Text_400");
  EXPECT_EQ(Boxes()[1], heading +
                            "Folgende Komponenten konnten nicht ersetzt werden:\r\n\r\n"
                            "\"Bracket-2@Frame\" (\"Bracket.sldprt\")\r\n");
  EXPECT_EQ(FileOf(frame, "Bracket-2"), kBracket);
}

TEST_F(ReplaceSelectedTest, TheRebuildFollowsTheConfigurationOrTheUsersChoice) {
  Setting("SLDASM|SaveOnChangesInDocStructure", "1");
  // Both Plate and Flange have a configuration Default, so no run stops to ask for one.
  Connection().selectedConfigAnswer = "Default";
  const ModelDocPtr frame = OpenFrameWith({"Bracket-1"});
  // 1 to 3 choose a rebuild directly, and an unknown value such as x means none. Empty and 0 leave
  // it to the dialog, where a cancel also means no rebuild.
  const struct {
    const char* option;
    std::vector<std::string> dialog;
    Lines rebuilds;
  } cases[] = {
      {"1", {}, {"EditRebuild3"}},
      {"2", {}, {"ForceRebuild3(True)"}},
      {"3", {}, {"ForceRebuild3(False)"}},
      {"x", {}, {}},
      {"", {"click OptRebuild(3)", "click CmdOK"}, {"ForceRebuild3(False)"}},
      {"0", {"click CmdCancel"}, {}},
  };
  // Replacing a component by its current file changes nothing and would skip rebuild and save.
  // Alternating gives each case a real change: Plate, Flange, Plate and so on.
  bool toPlate = true;
  for (const auto& c : cases) {
    Setting("SLDASM|RebuildOption_OnComponentReplace", c.option);
    platform::ui::FormScript user("frmRebuildOptionsDialog", c.dialog);
    frame->Rebuilds().calls.clear();
    calls.clear();
    Connection().selectAnswer = toPlate ? kPlate : kFlange;
    toPlate = !toPlate;
    Run(frame);
    EXPECT_EQ(frame->Rebuilds().calls, c.rebuilds) << c.option;
    EXPECT_EQ(user.Shown().size(), c.dialog.empty() ? 0u : 1u) << c.option;
    // The save does not depend on the rebuild: it also follows when there was none or the dialog
    // was cancelled.
    EXPECT_EQ(CallsOf("SaveDoc"), Lines{"SaveDoc C:\\Work\\Frame.sldasm 0"}) << c.option;
  }
}

// After an error the run ends with the central report; what it opened for the component is
// closed again, and nothing is rebuilt or saved.
TEST_F(ReplaceSelectedTest, AnErrorClosesTheDocumentsThisRunOpened) {
  // Rebuild and save are both switched on, so their absence at the end comes from the error and
  // not from the settings.
  Setting("SLDASM|RebuildOption_OnComponentReplace", "1");
  Setting("SLDASM|SaveOnChangesInDocStructure", "1");
  Connection().selectAnswer = kFlange;
  // The error is raised in the configuration choice, when Flange is already open for the run.
  failConfigChoice = true;
  const ModelDocPtr frame = OpenFrameWith({"Bracket-1"});
  Args a;
  a.configSelect = true;
  Run(frame, a);
  EXPECT_EQ(Errors("mdlswCompFuncs.SW_ReplaceSelectedComponent"), 1u);
  EXPECT_EQ(CallsOf("CloseDoc"), Lines{"CloseDoc C:\\Work\\Flange.sldprt"});
  // The double for closing passes the call on to the application, so this checks the real state
  // and not just the noted call.
  EXPECT_FALSE(IsOpen(kFlange));
  EXPECT_TRUE(CallsOf("SaveDoc").empty());
  EXPECT_TRUE(frame->Rebuilds().calls.empty());
}

TEST_F(ReplaceSelectedTest, TheOtherLibraryGetsTheArgumentsThatWereGiven) {
  auto other = std::make_shared<AppSessionDouble>(journal);
  other->addInSession = true;  // and the function does not belong here
  nrvsw::gSldWorks4EDM = other;
  const ModelDocPtr frame = OpenFrameWith({"Bracket-1"});
  // Reads the arguments of the latest hand-over each time it is called, so the same helper serves
  // both runs.
  const auto texts = [&other] {
    Lines values;
    for (const Variant& v : other->lastFuncArgs.AsArray().Elements()) values.push_back(CStr(v));
    return values;
  };
  Args a;
  a.configSelect = true;
  a.all = Variant(true);
  a.templateTypes = 4;
  Run(frame, a);
  EXPECT_EQ(JournalOf("CallFunc"), Lines{"CallFunc ReplaceSelectedComponent 5 False   0"});
  // The eight texts are assembly, configSelect, newest, copy, newVersion, all, reAttach and
  // templateTypes. An argument that was not given travels as an empty text, which the receiver can
  // tell from "0" for an explicit no.
  EXPECT_EQ(texts(), (Lines{kFrame, "1", "0", "0", "0", "1", "", "4"}));

  Args b;
  b.copy = b.newVersion = true;
  b.reAttach = Variant(std::int32_t{0});
  b.superDocName = "C:\\Work\\Other.sldasm";
  Run(frame, b);
  // The given name goes first, not the path of the document. reAttach was set to 0 and arrives as
  // "0", while all is now the empty one.
  EXPECT_EQ(texts(), (Lines{"C:\\Work\\Other.sldasm", "0", "0", "1", "1", "", "0"}));

  Args none;
  Run(nullptr, none);  // no name to hand over
  // Still the two hand-overs from above; the run without document and name added none.
  EXPECT_EQ(JournalOf("CallFunc").size(), 2u);
  EXPECT_TRUE(ReplaceCalls(frame).empty());
}

// The session member runs the procedure; it reaches Norvane's selection as the caller would.
TEST_F(ReplaceSelectedTest, TheSessionMemberRunsTheReplacement) {
  nrvsw::InstallCompFuncs();
  Connection().selectAnswer = kPlate;
  const ModelDocPtr frame = OpenFrameWith({"Bracket-2"});
  nrvsw::gSldWorks4EDM->ReplaceSelectedComponent(ObjectRef(frame), "", true);
  EXPECT_EQ(FileOf(frame, "Bracket-2"), kPlate);
}

// Norvane's component-replace event and the menus reach the replacement through the door.
TEST_F(ReplaceSelectedTest, TheDoorReplacesTheComponentsSelectedInTheOpenAssembly) {
  nrvsw::InstallCompFuncs();
  nrvsw::InstallDocFuncRows();
  Connection().selectAnswer = kPlate;
  const ModelDocPtr frame = OpenFrameWith({"Bracket-2"});
  // The same eight texts in the same order as in the hand-over to the other library. The sixth
  // asks for all instances; the empty seventh leaves the mates to the configuration, which has no
  // entry, hence the final False.
  Variant args(platform::automation::SafeArray::Of({Variant(kFrame), Variant("0"), Variant("0"),
                                                    Variant("0"), Variant("0"), Variant("1"),
                                                    Variant(""), Variant("2")}));
  // Goes in empty, so the open assembly has to be found without it; the first text carries its
  // path.
  ObjectRef doc;
  nrvsw::SW_CallFuncByStringArgs("REPLACESELECTEDCOMPONENT", args, doc);
  EXPECT_EQ(ReplaceCalls(frame),
            Lines{"ReplaceComponents(C:\\Work\\Plate.sldprt, Default, True, False)"});
  // Bracket-1 was not selected; it changes because all instances of the file were asked for.
  EXPECT_EQ(FileOf(frame, "Bracket-1"), kPlate);
}

}  // namespace
}  // namespace nrvtest
