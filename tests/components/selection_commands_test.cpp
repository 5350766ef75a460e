/*
 * Checks the commands that work on the selected components or configurations: making, opening and
 * saving documents, and editing records and links. The tests select items through the fixture, run
 * a command and compare the recorded calls, the message boxes and the log. They cover the walk
 * over several items, the document standing in for a missing selection, refused items, the
 * hand-over to the other library and the follow-up after an editor.
 */
#include <gtest/gtest.h>

#include "components/selection_commands_fixture.h"

namespace nrvtest {
namespace {

using nrvsw::SW_EditSelCompEDMLink;
using nrvsw::SW_EditSelCompEDMRecord;
using nrvsw::SW_NewDrawingFromSelectedComponent;
using nrvsw::SW_OpenDrawingFromSelectedComponent;
using nrvsw::SW_SaveSelectedComponentAsNrvDocSec;

constexpr const char* kDrawing = "C:\\Work\\Frame.slddrw";
constexpr const char* kNewDrawingProc = "SW_NewDrawingFromSelectedComponent";

TEST_F(SelectionCommandsTest, EachSelectedInstanceGetsItsDrawingAndTheLastOneComesBack) {
  const ModelDocPtr frame = Open(kFrame);
  SelectComponents(frame, {"Bracket-1", "Bracket-2"});
  const ObjectRef drawing = SW_NewDrawingFromSelectedComponent(ObjectRef(frame), kFrame, 20, true);
  // Both instances come from the same file but use different configurations, so each gets its own
  // call with its own key: 2011 for Default and 2012 for Long.
  EXPECT_EQ(
      CallsOf("NewDrawingFromModel"),
      (Lines{"NewDrawingFromModel Bracket.sldprt|C:\\Work\\Bracket.sldprt|Default|2011|False|True",
             "NewDrawingFromModel Bracket.sldprt|C:\\Work\\Bracket.sldprt|Long|2012|False|True"}));
  ASSERT_EQ(session->drawings.size(), 2u);
  // One object is returned though two were made, and it is the one made last.
  EXPECT_EQ(drawing, session->drawings.back());
  EXPECT_EQ(Entries(kNewDrawingProc),
            Lines{"NewDrawingFromSelectedComponent\r\nSuperDocName=\"C:\\Work\\Frame.sldasm\"\r\n"
                  "SelType=20\r\nSilent=True"});
  // The index ends one past the count, at 3 for two items, because it is the loop counter after
  // the walk.
  EXPECT_EQ(Exits(kNewDrawingProc),
            Lines{"NewDrawingFromSelectedComponent\r\nSuperDocName=\"C:\\Work\\Frame.sldasm\"\r\n"
                  "SelType=20\r\nSelCount=2\r\nSelIndex=3\r\nSilent=True"});
  EXPECT_TRUE(user_.Shown().empty());
}

// Without a suitable selection the document itself is worked on by its file name; a selection of
// configurations never falls back.
TEST_F(SelectionCommandsTest, TheDocumentItselfStandsInForAnEmptyOrUnsuitableSelection) {
  // The drawing must exist as a file to be opened, and must be known by a number to be accepted.
  workspace_.WriteFile(kDrawing, ReadSldWorksFixture("Frame.slddrw"));
  Connection().knownDocuments[kDrawing] = "1002";
  struct Case {
    const char* file;
    int type;
    int selType;
    Lines opened;
  };
  // Type 20 falls back for the part and the assembly, and 0 works on the drawing. With 47 the
  // expected calls are empty. The model reads "Nothing", as the document goes by its file name
  // alone, and the drawing keeps an empty configuration and its document key 1002.
  const Case cases[] = {
      {kBracket,
       1,
       20,
       {"OpenDrawingFromModel Nothing|C:\\Work\\Bracket.sldprt|Default|2011|False|False"}},
      {kFrame,
       2,
       20,
       {"OpenDrawingFromModel Nothing|C:\\Work\\Frame.sldasm|Default|1011|False|False"}},
      {kDrawing, 3, 0, {"OpenDrawingFromModel Nothing|C:\\Work\\Frame.slddrw||1002|False|False"}},
      {kDrawing, 3, 47, {}},
      {kFrame, 2, 47, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.selType));
    // The document is cleared of selected items and the notes of earlier calls in each round, so
    // that the counts below belong to one case.
    calls.clear();
    const ModelDocPtr doc = Open(c.file, c.type);
    doc->UserState().selection.items.clear();
    const ObjectRef opened =
        SW_OpenDrawingFromSelectedComponent(ObjectRef(doc), c.file, c.selType, false);
    EXPECT_EQ(opened != nullptr, !c.opened.empty());
    EXPECT_EQ(CallsOf("OpenDrawingFromModel"), c.opened);
    // A drawing has no configuration to read.
    EXPECT_EQ(CallsOf("ActiveConfigurationName").size(), c.type != 3 && c.selType != 47 ? 1u : 0u);
  }
  EXPECT_TRUE(user_.Shown().empty());
}

TEST_F(SelectionCommandsTest, SelectedConfigurationsNameTheirModelOrTheDocumentItself) {
  const ModelDocPtr frame = Open(kFrame);
  SelectConfigurations(frame, {{"Bracket-2", "Long"}, {"", "Default"}});
  SW_SaveSelectedComponentAsNrvDocSec(ObjectRef(frame), kFrame, 47, false, true);
  // The first entry takes file and key from the owning component's model, the second, without an
  // owner, from the frame itself. The trailing False and True are the last two arguments in the
  // order they were given.
  EXPECT_EQ(CallsOf("SaveAsNrvDocSec"),
            (Lines{"SaveAsNrvDocSec Bracket.sldprt|C:\\Work\\Bracket.sldprt|Long|2012|False|True",
                   "SaveAsNrvDocSec Frame.sldasm|C:\\Work\\Frame.sldasm|Default|1011|False|True"}));
}

// Refused entries are told and the walk goes on with the next one.
TEST_F(SelectionCommandsTest, UnknownDocumentsAndConfigurationsAreToldWhileTheOthersGoOn) {
  // Two different gaps: SubFrame is unknown as a document, while the bracket is known but its Long
  // configuration is not. Only Bracket-1, with Default, can pass.
  Connection().knownDocuments.erase(kSubFrame);
  Connection().knownConfigs.erase("2001|Long");
  const ModelDocPtr frame = Open(kFrame);
  SelectComponents(frame, {"SubFrame-1", "Bracket-2", "Bracket-1"});
  SW_NewDrawingFromSelectedComponent(ObjectRef(frame), kFrame, 20, false);
  EXPECT_EQ(CallsOf("NewDrawingFromModel").size(), 1u);
  EXPECT_EQ(Boxes(),
            (Lines{"NewDrawingFromSelectedComponent:\r\n\r\nText_497 \"C:\\Work\\SubFrame.sldasm\" "
                   "Text_499!",
                   "NewDrawingFromSelectedComponent:\r\n\r\nText_498 \"Long\" Text_499!"}));
  for (const auto& box : user_.Shown()) EXPECT_EQ(box.style & 0xF0, 48);

  // Type 5 is neither components nor configurations. It is refused as a whole with one message
  // that names the document, and the number of drawings stays at one.
  SW_NewDrawingFromSelectedComponent(ObjectRef(frame), kFrame, 5, false);
  EXPECT_EQ(Boxes().back(),
            "NewDrawingFromSelectedComponent (\"C:\\Work\\Frame.sldasm\"):\r\n\r\nText_413");
  EXPECT_EQ(CallsOf("NewDrawingFromModel").size(), 1u);
  EXPECT_EQ(Errors(std::string("mdlswCompFuncs.") + kNewDrawingProc), 0u);
}

TEST_F(SelectionCommandsTest, TheOtherLibraryGetsTheCommandWithItsArgumentsAsTexts) {
  session->forward = true;
  const ModelDocPtr frame = Open(kFrame);
  SelectComponents(frame, {"Bracket-1"});
  // Nothing comes back from a forwarded command, as CallFunc answers with a number and not with a
  // drawing.
  EXPECT_EQ(SW_NewDrawingFromSelectedComponent(ObjectRef(frame), kFrame, 20, true), nullptr);
  EXPECT_EQ(CallsOf("CallFunc"), Lines{"CallFunc NewDrawingFromSelectedComponent|5|False|||0|doc"});
  // The document is not among these texts; it goes separately, as the "doc" at the end of the
  // call. Numbers and flags arrive as text.
  EXPECT_EQ(SentArgs(), (Lines{kFrame, "20", "True"}));

  SW_SaveSelectedComponentAsNrvDocSec(ObjectRef(frame), kFrame, 47, false, true);
  EXPECT_EQ(SentArgs(), (Lines{kFrame, "47", "False", "True"}));

  // The editors name the document by its path when the caller gave no name.
  std::string name;
  SW_EditSelCompEDMLink(ObjectRef(frame), name, 0);
  // The name is passed by reference and is filled in for the caller as well as for the forwarded
  // call.
  EXPECT_EQ(name, kFrame);
  EXPECT_EQ(CallsOf("CallFunc").back(), "CallFunc EditSelectedLink|5|False|||0|doc");
  EXPECT_EQ(SentArgs(), (Lines{kFrame, "0"}));

  // Without a name there is nothing to hand over.
  calls.clear();
  SW_OpenDrawingFromSelectedComponent(ObjectRef(frame), "", 20, false);
  // The name still holds the path from the call above, so it is emptied in the argument itself.
  // The document is null too, because otherwise its path would stand in for the name.
  SW_EditSelCompEDMRecord(nullptr, name = "", 20);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(CallsOf("NewDrawingFromModel").empty());
}

// Modeless editors carry out the change themselves; after each modal one the follow-up runs, and
// SolidWorks comes to the front at the end.
TEST_F(SelectionCommandsTest, ModalEditorsAreFollowedUpAndModelessOnesAreNot) {
  PutSessionDefinitions("OnEDMRecordChangeDelay = 250\r\n");
  const ModelDocPtr frame = Open(kFrame);
  SelectComponents(frame, {"Bracket-1", "Bracket-2"});
  std::string name = kFrame;

  // At 521 the editor gets style 0 and there is neither a follow-up nor a switch to the front;
  // from the next value tested, 522, it gets style 1 and both happen.
  Connection().xVersion = 521;
  SW_EditSelCompEDMRecord(ObjectRef(frame), name, 20);
  EXPECT_EQ(calls,
            (Lines{"EditDocInfo 0|C:\\Work\\Bracket.sldprt|2011|C:\\Work\\Frame.sldasm|False",
                   "EditDocInfo 0|C:\\Work\\Bracket.sldprt|2012|C:\\Work\\Frame.sldasm|False"}));

  calls.clear();
  Connection().xVersion = 522;
  SW_EditSelCompEDMRecord(ObjectRef(frame), name, 20);
  // Each follow-up comes right after its own editor and before the next one opens, with the delay
  // of 250 from the definitions. Front comes once, after the last item.
  EXPECT_EQ(calls,
            (Lines{"EditDocInfo 1|C:\\Work\\Bracket.sldprt|2011|C:\\Work\\Frame.sldasm|False",
                   "OnEDMRecordChange C:\\Work\\Bracket.sldprt|C:\\Work\\Frame.sldasm|2011|250",
                   "EditDocInfo 1|C:\\Work\\Bracket.sldprt|2012|C:\\Work\\Frame.sldasm|False",
                   "OnEDMRecordChange C:\\Work\\Bracket.sldprt|C:\\Work\\Frame.sldasm|2012|250",
                   "Front"}));
  EXPECT_EQ(Exits("SW_EditSelCompEDMRecord").back(),
            "Text_480\r\nSuperDocName=\"C:\\Work\\Frame.sldasm\"\r\nSelType=20\r\nSelCount=2\r\n"
            "SelIndex=3");

  // The link editor does not wait; its follow-up takes the configuration's key.
  calls.clear();
  // Type 0 takes the document itself although both brackets are still selected, so the
  // configuration is read and its key 1011 is used. The delay is 0 here in spite of the 250
  // defined above.
  SW_EditSelCompEDMLink(ObjectRef(frame), name, 0);
  EXPECT_EQ(calls, (Lines{"ActiveConfigurationName",
                          "EditLinkInfo 1|C:\\Work\\Frame.sldasm|1011|C:\\Work\\Frame.sldasm|False",
                          "OnEDMRecordChange C:\\Work\\Frame.sldasm|C:\\Work\\Frame.sldasm|1011|0",
                          "Front"}));
}

}  // namespace
}  // namespace nrvtest
