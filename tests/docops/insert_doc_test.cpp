// Inserting documents: into a part as its base part, into an assembly at the insertion points,
// into a drawing as a named view or the standard views; the document by name, handed in, chosen
// in Norvane's selection or created new; the checks and their messages, the configuration, the
// component names, the save that Norvane asks for, the exit step, the forward and the door.
#include <gtest/gtest.h>

#include "docops/insert_fixture.h"
#include "platform/sldworks/DrawingViewCreation.h"
#include "platform/sldworks/InContextEditing.h"
#include "platform/ui/FormUser.h"
#include "docops/SingleDocumentSave.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_rows.h"
#include "support/app_session_double.h"
#include "support/single_save_double.h"

namespace nrvtest {
namespace {

using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace sw = platform::sldworks;

// Adds readers that turn the recorded state into short strings, so that a test can compare a whole
// list of messages, rebuilds or views at once and a failure prints what was there instead.
class SwInsertDocTest : public InsertDocTest {
 protected:
  // Goes through the late-bound object calls, as a caller outside would. The array's upper bound
  // serves as the index of the last component, so the assembly must hold at least one.
  static Variant GetReferencedConfigurationOfLast(const std::shared_ptr<ModelDoc2>& box) {
    const Variant all = platform::automation::CallMethod(box, "GetComponents", true);
    const auto& list = all.AsArray();
    return platform::automation::GetProperty(list.At(list.UBound(1)).AsObject(),
                                             "ReferencedConfiguration");
  }
  // One test puts a lambda into these seams that captures its own local variables by reference.
  // The seams therefore have to be put back when the test ends, or later calls would reach
  // variables that are gone.
  SwInsertDocTest() { restore_.Keep(nrvsw::TheDocOpsSeams()); }

  // The messages shown, as "title|text" (the box shows the title above the text).
  std::vector<std::string> Messages() const {
    // The mask 0xF0 keeps the icon part of the box style and drops the buttons in the low bits, so
    // 48 is the exclamation mark whatever buttons were offered.
    std::vector<std::string> out;
    for (const auto& box : user_.Shown()) {
      // Title and text are joined by a colon and two line breaks, five characters in all, hence
      // the gap + 5 below. A box reading Text_361, this separator and Text_363 comes out as "48
      // Text_361|Text_363". A box without the separator is kept whole.
      const auto gap = box.text.find(":\r\n\r\n");
      out.push_back(std::to_string(box.style & 0xF0) + " " +
                    (gap == std::string::npos
                         ? box.text
                         : box.text.substr(0, gap) + "|" + box.text.substr(gap + 5)));
    }
    return out;
  }
  // Counts over the whole test and is not reset between runs, so a test with several insertions
  // has to compare against a count taken before.
  std::size_t Activations() const { return Entries("SW_ActivateDoc").size(); }
  std::vector<std::string> Rebuilds(const std::shared_ptr<ModelDoc2>& doc) const {
    return doc->Rebuilds().calls;
  }
  // The views of the drawing's sheet as "type@x,y|configuration".
  static std::vector<std::string> Views(const ModelDoc2& drawing) {
    // Reads the first sheet without a check, so it must not be used on a drawing whose sheets were
    // cleared. Numbers are written with a decimal comma: a view of type 7 at (0.25, 0.125) in
    // "Thick" gives "7@0,25,0,125|Thick".
    std::vector<std::string> out;
    for (const auto& v : drawing.Model().sheets[0].views)
      out.push_back(std::to_string(v.type) + "@" + CStr(Variant(v.position[0])) + "," +
                    CStr(Variant(v.position[1])) + "|" + v.configuration);
    return out;
  }
  std::size_t Saves() const { return Entries("SW_SaveDoc").size(); }
  // The target's record: Norvane handles its configurations, so the key is that of its active
  // configuration "Default".
  void KnowBox() {
    nrvsw::ThisApp->SetEDM_MainVersion(5);
    Connection().config["SLDASM|ConfigurationHandlingOptions"] = Variant("0");
    // The lookup has two steps: the path leads to K9, and K9 with the configuration name leads to
    // C9. Tests that call this therefore write their settings and name-update keys against C9.
    Connection().knownDocuments[kBox] = "K9";
    Connection().knownConfigs["K9|Default"] = "C9";
  }
};

// ---------------------------------------------------------------- the target and the checks

TEST_F(SwInsertDocTest, APartGetsTheBasePartFromRevision10) {
  // The fixture's revision is 17.0.0, so the base part route is open here. The written part starts
  // without features, which makes the single feature found afterwards the inserted one.
  auto plate = OpenFile(kPlate);
  Args a = Into(plate, kBolt);
  EXPECT_TRUE(Insert(a));
  ASSERT_EQ(plate->Model().features.size(), 1u);
  EXPECT_EQ(plate->Model().features[0].parentFile, kBolt);
  EXPECT_TRUE(calls.empty()) << "a part target opens nothing";
  // Only a piece of the exit entry is searched for, because more text may stand around it. It ties
  // the result to the document name that was reported with it.
  EXPECT_NE(Exits("SW_InsertDoc")
                .back()
                .find("InsertSuccess=True\r\nInsertDocFullName=\"C:\\Work\\Bolt.sldprt\""),
            std::string::npos);
  EXPECT_EQ(Entries("SW_InsertDoc").back(), "InsertDocFullName=\"C:\\Work\\Bolt.sldprt\"");
}

TEST_F(SwInsertDocTest, BelowRevision10APartGetsNothingSilentlyAndIsActivatedAgain) {
  nrvsw::detail::Session().RevisionNumber = "9.1.0";
  // The save setting is switched on deliberately: the zero saves expected below then show that a
  // failed insertion is what holds the save back, not a missing setting.
  Connection().config["SaveOnChangesInDocStructure"] = Variant("1");
  auto plate = OpenFile(kPlate);
  Args a = Into(plate, kBolt);
  EXPECT_FALSE(Insert(a));
  EXPECT_TRUE(plate->Model().features.empty());
  EXPECT_TRUE(Messages().empty());
  // One activation at the start and one at the end. The run is not cut short although nothing was
  // inserted.
  EXPECT_EQ(Activations(), 2u);
  EXPECT_EQ(Saves(), 0u);
}

TEST_F(SwInsertDocTest, WrongTargetsAndDocumentsAreRefusedWithTheirMessage) {
  // Each row pairs a target with a document of a kind it does not take. The title is the same
  // throughout, while a part target gets another text than an assembly or a drawing.
  struct Case {
    const char* what;
    const char* target;
    const char* insert;
    const char* message;
  };
  for (const Case& c : {Case{"an assembly into a part", kPlate, kBox, "48 Text_361|Text_363"},
                        Case{"a drawing into an assembly", kBox, kDrawing, "48 Text_361|Text_362"},
                        Case{"a text file into a drawing", kDrawing, "C:\\Work\\Notes.txt",
                             "48 Text_361|Text_362"}}) {
    // Messages pile up across the rows, so each row checks that exactly one was added before it
    // compares the last.
    const std::size_t shown = Messages().size();
    Args a = Into(OpenFile(c.target), c.insert);
    EXPECT_FALSE(Insert(a)) << c.what;
    ASSERT_EQ(Messages().size(), shown + 1) << c.what;
    EXPECT_EQ(Messages().back(), c.message) << c.what;
  }
  // Nothing was recorded by the opening double, so the refusal comes before the document to insert
  // is opened.
  EXPECT_TRUE(calls.empty());
}

TEST_F(SwInsertDocTest, WithoutATargetNothingIsInserted) {
  // No document has been opened in this test, so there is no active one to fall back on either.
  Args a = Into(nullptr, kBolt);
  EXPECT_FALSE(Insert(a));
  EXPECT_EQ(Messages(), std::vector<std::string>{"48 Text_361|Text_369"});
}

TEST_F(SwInsertDocTest, TheActiveDocumentIsTheTargetWhenNoneIsGiven) {
  auto box = OpenFile(kBox);
  Args a = Into(nullptr, kBolt);
  EXPECT_TRUE(Insert(a));
  // The box already holds Bolt-1 and Bolt-2, so the new component becomes Bolt-3. With nothing
  // selected and no insertion point set it lands at the origin.
  EXPECT_EQ(Components(*box).back(), "Bolt-3@0,0,0|");
}

TEST_F(SwInsertDocTest, ATargetNeverSavedIsSavedIntoNorvaneFirst) {
  workspace_.MakeFolders("C:\\Templates");
  // The template holds the same two bolts as the box, so the component counts below start from
  // two. A document made from it has no path until it is saved.
  Write("C:\\Templates\\Assembly.asmdot", Box());
  auto unsaved = app->NewDocumentFromTemplate("C:\\Templates\\Assembly.asmdot");
  ASSERT_TRUE(unsaved);
  ASSERT_EQ(unsaved->GetPathName(), "");
  // The save into Norvane is not installed: the error is reported and nothing is inserted.
  Args a = Into(unsaved, kBolt);
  EXPECT_FALSE(Insert(a));
  EXPECT_EQ(Errors("mdlswDocMainFuncs.SW_InsertDoc"), 1u);

  std::vector<std::string> saves;
  std::string savedAs;
  // Stands in for the save into Norvane. While savedAs is empty it only records the call and
  // returns an empty name, as if nothing was saved; otherwise it really saves the document, so
  // that its path is set when the insertion goes on.
  nrvsw::TheDocOpsSeams().SaveAsSingleDocument = SingleSaveDouble([&](SingleSaveArgs& a) {
    saves.push_back(CStr(platform::automation::CallMethod(a.Document, "GetTitle")) +
                    (a.SaveAsCopy ? " copy" : "") + (a.NewVersion ? " version" : ""));
    if (!savedAs.empty()) {
      std::int32_t errors = 0, warnings = 0;
      unsaved->SaveAs4(savedAs, 0, 1, errors, warnings);
    }
    return savedAs;
  });
  Args b = Into(unsaved, kBolt);
  EXPECT_FALSE(Insert(b));
  // The bare title, without " copy" or " version", shows that the target is saved as itself, with
  // neither flag set.
  EXPECT_EQ(saves, std::vector<std::string>{unsaved->GetTitle()});
  EXPECT_EQ(Components(*unsaved).size(), 2u) << "nothing inserted when nothing was saved";
  EXPECT_TRUE(Messages().empty());

  // Now the save gives the document a path, and the same call carries on to insert the third bolt
  // into the same open object.
  savedAs = "C:\\Work\\Box2.sldasm";
  Args c = Into(unsaved, kBolt);
  EXPECT_TRUE(Insert(c));
  EXPECT_EQ(Components(*unsaved).back(), "Bolt-3@0,0,0|");
}

// ---------------------------------------------------------------- assemblies

TEST_F(SwInsertDocTest,
       OneComponentAtEachSelectedComponentOfTheDocumentOpenedInTheConfigurationAsked) {
  // The value turns up as the last field of the recorded opening, "|2".
  Connection().config["AutomaticOpenOptions"] = Variant("2");
  auto box = OpenFile(kBox);
  // The picks are made in reverse order on purpose. Plate-1 lands on Bolt-2 at (0.4, 0.5, 0.6) and
  // Plate-2 on Bolt-1 at (0.1, 0.2, 0.3), so the order of selection decides, not the order in the
  // assembly.
  PickComponent(*box, "Bolt-2");
  PickComponent(*box, "Bolt-1");
  Args a = Into(box, kPlate);
  a.ConfigName = "Thick";
  EXPECT_TRUE(Insert(a));
  // Opened in the configuration asked, the new components show it already: nothing to set.
  EXPECT_EQ(calls, std::vector<std::string>{"OpenDoc C:\\Work\\Plate.sldprt|Thick|2"});
  EXPECT_EQ(Components(*box),
            (std::vector<std::string>{"Bolt-1@0,1,0,2,0,3|", "Bolt-2@0,4,0,5,0,6|",
                                      "Plate-1@0,4,0,5,0,6|", "Plate-2@0,1,0,2,0,3|"}));
  EXPECT_TRUE(Rebuilds(box).empty());
  EXPECT_EQ(Saves(), 0u) << "SaveOnChangesInDocStructure not set";
  EXPECT_EQ(Activations(), 2u);
  // The document that the run opened is closed again; it stays loaded, hidden, for the assembly.
  const auto plate = app->GetOpenDocumentByName(kPlate);
  ASSERT_TRUE(plate);
  EXPECT_FALSE(plate->IsShown());
}

TEST_F(SwInsertDocTest, AnotherConfigurationIsSetOnTheNewComponentsAndRebuiltByRevision) {
  // The first two rows ask for a configuration the plate does not show, which needs a setting on
  // the component and a rebuild, EditRebuild3 at 17.0 and EditRebuild at 9.0. The third asks for
  // the one already shown, so neither happens.
  struct Case {
    const char* revision;
    const char* config;
    std::string component;
    std::vector<std::string> rebuilds;
  };
  for (const Case& c : {Case{"17.0", "Thick", "Plate-1@0,0,0|Thick", {"EditRebuild3"}},
                        Case{"9.0", "Thick", "Plate-1@0,0,0|Thick", {"EditRebuild"}},
                        Case{"17.0", "Default", "Plate-1@0,0,0|", {}}}) {
    // Closing everything makes each row start again from the written files; the new component is
    // then Plate-1 every time and the rebuild list begins empty.
    for (const auto& doc : app->GetDocuments()) app->CloseDoc(doc->GetPathName());
    nrvsw::detail::Session().RevisionNumber = c.revision;
    auto box = OpenFile(kBox);
    Args a = Into(box);
    a.DocToInsert = OpenFile(kPlate);  // shows "Default"
    a.ConfigName = c.config;
    EXPECT_TRUE(Insert(a));
    EXPECT_EQ(Components(*box).back(), c.component) << c.revision << c.config;
    EXPECT_EQ(Rebuilds(box), c.rebuilds) << c.revision << c.config;
  }
}

TEST_F(SwInsertDocTest, ComponentNamesAreUpdatedWhenNorvaneAsksForTheTargetsRecord) {
  KnowBox();
  // C9 is the key that KnowBox gives the target in its active configuration, so this asks for the
  // update of this assembly and not of the inserted part.
  Connection().browserNameUpdateKeys = {"C9"};
  auto box = OpenFile(kBox);
  Args a = Into(box, kPlate);
  EXPECT_TRUE(Insert(a));
  // The last call is looked at because the opening of the plate is recorded before it.
  EXPECT_EQ(calls.back(), "UpdateComponentNames Box.sldasm");
}

TEST_F(SwInsertDocTest, TheTargetIsSavedWhenNorvaneAsksAfterAnInsertion) {
  KnowBox();
  // "1" and "-1" both ask for the save, "0" does not. "ja" cannot be turned into a number, which
  // stops the run before the closing activation and leaves one instead of two.
  struct Case {
    const char* setting;
    bool saved;
    std::size_t activations;
  };
  for (const Case& c :
       {Case{"0", false, 2}, Case{"1", true, 2}, Case{"-1", true, 2}, Case{"ja", false, 1}}) {
    Connection().config["C9|SaveOnChangesInDocStructure"] = Variant(c.setting);
    auto box = OpenFile(kBox);
    // The counts run on over the four rows, so each row measures its own difference.
    const std::size_t activations = Activations(), saves = Saves();
    Args a = Into(box, kBolt);
    // True even for "ja": the component was already in the assembly when the setting was read, and
    // the later error does not take back the result.
    EXPECT_TRUE(Insert(a)) << c.setting;
    EXPECT_EQ(Saves() - saves, c.saved ? 1u : 0u) << c.setting;
    EXPECT_EQ(box->GetSaveFlag(), !c.saved) << c.setting;
    EXPECT_EQ(Activations() - activations, c.activations) << c.setting;
  }
  // A setting that is no number is a run-time error: reported, neither saved nor activated again.
  EXPECT_EQ(Errors("mdlswDocMainFuncs.SW_InsertDoc"), 1u);
}

TEST_F(SwInsertDocTest, AComponentNotAddedEndsTheRunWithItsMessage) {
  auto box = OpenFile(kBox);
  Args a = Into(box, kBox);  // an assembly cannot hold itself
  EXPECT_FALSE(Insert(a));
  EXPECT_EQ(Messages(), std::vector<std::string>{"48 Text_371|Text_373"});
  // Unlike a part target below revision 10, this failure leaves the run at once, without the
  // second activation.
  EXPECT_EQ(Activations(), 1u);
  EXPECT_TRUE(app->GetOpenDocumentByName(kBox)->IsShown())
      << "a document open before keeps its window";
}

TEST_F(SwInsertDocTest, ANewPartIsInsertedAndEditedInTheAssemblysContextWithoutItsOwnWindow) {
  auto box = OpenFile(kBox);
  Args a = Into(box, "C:\\Work\\New.sldprt");
  // The name is now that of a file to be created, so the call goes to the new-document double and
  // not to the opening one.
  a.InsertNewDoc = true;
  EXPECT_TRUE(Insert(a));
  EXPECT_EQ(calls, std::vector<std::string>{"NewDoc2 C:\\Work\\New.sldprt"});
  EXPECT_EQ(Components(*box).back(), "New-1@0,0,0|");
  // The assembly stays the document worked in, with the new part as its edited component. The
  // selection has to be empty afterwards, so that no leftover pick guides a later insertion.
  EXPECT_EQ(sw::EditedComponent(*box), "New-1");
  EXPECT_TRUE(box->UserState().selection.items.empty());
  const auto made = app->GetOpenDocumentByName("C:\\Work\\New.sldprt");
  // Both outcomes are accepted, the part no longer found among the open documents or loaded but
  // hidden; only a window of its own would fail.
  EXPECT_TRUE(!made || !made->IsShown());

  // The double now returns no object. The insertion fails without a message of its own.
  newDocMade = false;
  Args b = Into(box, "C:\\Work\\New2.sldprt");
  b.InsertNewDoc = true;
  EXPECT_FALSE(Insert(b));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SwInsertDocTest, AHandedInDocumentKeepsItsWindow) {
  auto box = OpenFile(kBox);
  auto plate = OpenFile(kPlate);
  Args a = Into(box);
  a.DocToInsert = plate;
  EXPECT_TRUE(Insert(a));
  // The caller gave no name; the call fills it in from the document handed in.
  EXPECT_EQ(a.InsertDocFullName, kPlate);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(app->GetOpenDocumentByName(kPlate)->IsShown());
}

// ---------------------------------------------------------------- Norvane's selection

TEST_F(SwInsertDocTest, APatternOpensNorvanesSelectionAndAConfigurationChosenThereIsTaken) {
  auto box = OpenFile(kBox);
  // These two answers play the user's choice in Norvane's selection: a file, and a configuration
  // along with it.
  Connection().selectAnswer = kPlate;
  Connection().selectedConfigAnswer = "Thick";
  Args a = Into(box, "C:\\Work\\*.SLDPRT");
  EXPECT_TRUE(Insert(a));
  // The pattern's ending decides what is offered: *.SLDPRT becomes the list of six part file types
  // in the brackets.
  EXPECT_EQ(JournalOf("SelectDocument").back(),
            "SelectDocument 1 "
            "[SLDPRT|SLDPRTFAM|SLDPRTCONFIG|STDSLDPRT|STDSLDPRTFAM|STDSLDPRTCONFIG] 1    5  ");
  EXPECT_EQ(a.InsertDocFullName, kPlate);
  EXPECT_EQ(a.ConfigName, "Thick");
  EXPECT_FALSE(a.SelectConfig);
  // Only the opening is recorded. As the configuration came with the selection, the user is not
  // asked for one, and the part is opened in it directly.
  EXPECT_EQ(calls, std::vector<std::string>{"OpenDoc C:\\Work\\Plate.sldprt|Thick|0"});
}

TEST_F(SwInsertDocTest, WithoutAConfigurationFromTheSelectionTheUserChoosesOne) {
  auto box = OpenFile(kBox);
  Connection().selectAnswer = kPlate;
  configAnswer = Variant("Thick");
  // With neither a name nor a document, Norvane's selection is opened just as for a pattern.
  Args a = Into(box);
  EXPECT_TRUE(Insert(a));
  // The call itself turned this flag on, since Into leaves it false. It is how the caller learns
  // that a choice was asked for.
  EXPECT_TRUE(a.SelectConfig);
  EXPECT_EQ(calls.back(), "SelectConfiguration");
  EXPECT_EQ(a.ConfigName, "Thick");
  EXPECT_EQ(CStr(GetReferencedConfigurationOfLast(box)), "Thick");

  configAnswer = Variant::Null();  // cancelled
  Args b = Into(box);
  EXPECT_FALSE(Insert(b));
  // Two bolts and the plate from the first run; the cancelled choice added nothing.
  EXPECT_EQ(Components(*box).size(), 3u);

  Connection().selectAnswer = "";
  Args c = Into(box, "*.sldprt");
  EXPECT_FALSE(Insert(c));
  EXPECT_EQ(a.InsertDocFullName, kPlate);
  EXPECT_EQ(c.InsertDocFullName, "");
}

// ---------------------------------------------------------------- drawings

TEST_F(SwInsertDocTest, ANamedViewChosenIsPlacedAtTheDrawingsInsertionPoint) {
  auto drawing = OpenFile(kDrawing);
  sw::SetInsertionPoint(*drawing,
                        Variant(SafeArray::Of({Variant(0.25), Variant(0.125), Variant(0.0)})));
  platform::ui::FormScript user("frmSwModelViews", {"select LstModelViews 1", "click CmdOK"});
  Args a = Into(drawing);
  a.DocToInsert = OpenFile(kPlate);  // shows "Default"
  a.NamedView = true;
  // The plate handed in shows "Default", so the view has to be switched to "Thick" after it is
  // placed, and that is why one rebuild follows.
  a.ConfigName = "Thick";
  EXPECT_TRUE(Insert(a));
  EXPECT_EQ(Views(*drawing), std::vector<std::string>{"7@0,25,0,125|Thick"});
  EXPECT_EQ(Rebuilds(drawing), std::vector<std::string>{"EditRebuild3"});
}

TEST_F(SwInsertDocTest, ACancelledViewChoiceInsertsNothingAndDoesNotActivateAgain) {
  auto drawing = OpenFile(kDrawing);
  platform::ui::FormScript user("frmSwModelViews", {"click CmdCancel"});
  Args a = Into(drawing, kPlate);
  a.NamedView = true;
  EXPECT_FALSE(Insert(a));
  EXPECT_TRUE(Views(*drawing).empty());
  // Cancelling leaves the run early, so the closing activation is not reached.
  EXPECT_EQ(Activations(), 1u);

  Args b = Into(drawing, kBolt);  // a model without named views
  b.NamedView = true;
  EXPECT_FALSE(Insert(b));
  // The list is compared whole, which also proves that the cancelled choice before it showed no
  // message.
  EXPECT_EQ(Messages(), std::vector<std::string>{"48 Text_361|Text_370"});
}

TEST_F(SwInsertDocTest, StandardViewsFollowTheSheetsProjection) {
  struct Case {
    bool firstAngle;
    std::vector<std::string> views;
  };
  // The view of type 6 is the anchor. In third angle it sits at (0.1, 0.1) with the second view
  // above it at (0.1, 0.2). In first angle the two trade heights, and the third view stays to the
  // right, level with the anchor.
  for (const Case& c : {Case{false, {"6@0,1,0,1|Thick", "4@0,1,0,2|Thick", "4@0,2,0,1|Thick"}},
                        Case{true, {"6@0,1,0,2|Thick", "4@0,1,0,1|Thick", "4@0,2,0,2|Thick"}}}) {
    for (const auto& doc : app->GetDocuments()) app->CloseDoc(doc->GetPathName());
    // The drawing is rewritten with the row's projection after the old one is closed, so that the
    // next opening reads the new file.
    Write(kDrawing, Drawing(c.firstAngle));
    auto drawing = OpenFile(kDrawing);
    Args a = Into(drawing);
    a.DocToInsert = OpenFile(kPlate);
    a.ConfigName = "Thick";
    EXPECT_TRUE(Insert(a));
    EXPECT_EQ(Views(*drawing), c.views);
    EXPECT_EQ(Rebuilds(drawing), std::vector<std::string>{"EditRebuild3"})
        << "one rebuild for the three views";
  }
}

TEST_F(SwInsertDocTest, StandardViewsNotCreatedAreReported) {
  auto drawing = OpenFile(kDrawing);
  drawing->Model().sheets.clear();  // nowhere to place them
  Connection().config["SaveOnChangesInDocStructure"] = Variant("1");
  Args a = Into(drawing, kPlate);
  EXPECT_FALSE(Insert(a));
  EXPECT_EQ(Messages().back(), "48 Text_371|Text_376");
  // Here a failure does not end the run, in contrast to a component that could not be added, where
  // only one activation is counted.
  EXPECT_EQ(Activations(), 2u) << "the run goes on to the end";
}

// ---------------------------------------------------------------- the other library and the door

TEST_F(SwInsertDocTest, TheOtherLibraryGetsSixSlotsAndNoDocuments) {
  auto session = std::make_shared<AppSessionDouble>(journal);
  // With this session in place the insertion is handed on as one CallFunc, whose number decides
  // the result: 0 gives true, and -1 gives false further down.
  session->addInSession = true;
  session->callFuncResult = 0;
  nrvsw::gSldWorks4EDM = session;
  Args a = Into(OpenFile(kBox), kPlate);
  a.NamedView = true;
  a.ConfigName = "Thick";
  a.UseAlwaysDefaultInsertionPoint = true;
  EXPECT_TRUE(Insert(a));
  EXPECT_EQ(JournalOf("CallFunc"), std::vector<std::string>{"CallFunc InsertDoc 5 False   0"});
  const auto& args = session->lastFuncArgs.AsArray();
  // An upper bound of 5 means six slots: the name, three flags as "0" or "1", the configuration,
  // and the insertion point flag. The target is not among them, so the receiving side cannot learn
  // it from these arguments.
  ASSERT_EQ(args.UBound(1), 5);
  EXPECT_EQ(CStr(args.At(0)), kPlate);
  EXPECT_EQ(CStr(args.At(1)), "1");
  EXPECT_EQ(CStr(args.At(2)), "0");
  EXPECT_EQ(CStr(args.At(3)), "0");
  EXPECT_EQ(CStr(args.At(4)), "Thick");
  EXPECT_TRUE(args.At(5).AsBool());

  session->callFuncResult = -1;
  EXPECT_FALSE(Insert(a));
}

TEST_F(SwInsertDocTest, InsertdocThroughTheDoorInsertsIntoTheActiveDocument) {
  // The rows have to be installed first, because the door finds the function by its name among
  // them.
  nrvsw::InstallFileFuncRows();
  auto box = OpenFile(kBox);
  // The same six slots as in the forward, all written as text here. No target can be given, so the
  // bolt goes into the active document, the box just opened.
  Variant args(SafeArray::Of(
      {Variant(kBolt), Variant("0"), Variant("0"), Variant("0"), Variant(""), Variant("0")}));
  ObjectRef doc;
  EXPECT_EQ(nrvsw::SW_CallFuncByStringArgs("INSERTDOC", args, doc), 0);
  EXPECT_EQ(Components(*box).back(), "Bolt-3@0,0,0|");
}

}  // namespace
}  // namespace nrvtest
