/*
 * Runs SW_UpDateSelectedComponent on selected components, on configurations and on the document
 * itself, and checks the calls it makes for names, properties and closing. The session's hook and
 * preset answers steer each case: whether a property update opens its file, whether an update
 * succeeds, and whether the work is forwarded. Calls are mostly compared as one ordered list, so
 * their sequence is part of what is pinned.
 */
#include <gtest/gtest.h>

#include "components/selection_commands_fixture.h"

namespace nrvtest {
namespace {

using nrvsw::SW_UpDateSelectedComponent;

constexpr const char* kRack = "C:\\Work\\Rack.sldasm";
constexpr const char* kProc = "SW_UpDateSelectedComponent";

// Rack holds Bracket-1 and a suppressed SubFrame-1, whose document is not loaded with it.
class UpdateSelectedTest : public SelectionCommandsTest {
 protected:
  UpdateSelectedTest() {
    WriteAssembly(kRack,
                  {{"Bracket-1", kBracket},
                   {"SubFrame-1", kSubFrame, platform::sldworks::model::suppression::kSuppressed}});
    Connection().knownDocuments[kRack] = "4001";
    // The property update opens the file it was given, as it may when the file is closed.
    session->whileUpDateDocInfos = [this](const std::string& file) {
      // A file already open is left alone, so only files opened during the update can become
      // candidates for closing.
      if (!IsOpen(file)) Open(file, nrvsw::GetDocTypeByFileName(file));
    };
  }
  // The name is taken by value, so anything the call does to it stays in this copy and is not seen
  // by the tests.
  bool Update(const ModelDocPtr& doc, std::string name, int selType, bool names, bool props,
              bool allOpenDocs) {
    return SW_UpDateSelectedComponent(ObjectRef(doc), name, selType, names, props, allOpenDocs);
  }
};

TEST_F(UpdateSelectedTest, SelectedComponentsGetNamesAndPropertiesAndOpenedFilesCloseAgain) {
  const ModelDocPtr rack = Open(kRack);
  // The closing check depends on this: SubFrame has to be closed beforehand, or the CloseDoc
  // expected below would not show that the update closes what it caused to open.
  ASSERT_FALSE(IsOpen(kSubFrame));
  SelectComponents(rack, {"Bracket-1", "SubFrame-1"});
  EXPECT_TRUE(Update(rack, kRack, 20, true, true, true));
  // Each component gets its name update first, then its properties, and is finished before the
  // next one starts. SubFrame is closed at the end of its turn; Bracket, loaded along with Rack,
  // is not.
  EXPECT_EQ(calls,
            (Lines{"UpDateCompName C:\\Work\\Bracket.sldprt|C:\\Work\\Rack.sldasm|True",
                   "UpDateDocInfos Bracket.sldprt|C:\\Work\\Bracket.sldprt|Default|2011|False|True|"
                   "False|True|0|False",
                   "UpDateCompName C:\\Work\\SubFrame.sldasm|C:\\Work\\Rack.sldasm|True",
                   // No model, so no referenced configuration: the document's record.
                   "UpDateDocInfos Nothing|C:\\Work\\SubFrame.sldasm|||False|False|False|True|0|"
                   "False",
                   "CloseDoc C:\\Work\\SubFrame.sldasm|Nothing"}));
  EXPECT_TRUE(IsOpen(kRack));
  EXPECT_EQ(Entries(kProc),
            Lines{"Text_7\r\nSuperDocName=\"C:\\Work\\Rack.sldasm\"\r\nSelType=20\r\n"
                  "UpDateInAllOpenDocs=True"});
  // The exit entry repeats the entry values and adds the counters. SelIndex ends one past
  // SelCount, 3 for two components, as a loop index does after its last pass.
  EXPECT_EQ(Exits(kProc), Lines{"Text_7\r\nSuperDocName=\"C:\\Work\\Rack.sldasm\"\r\nSelType=20\r\n"
                                "UpDateInAllOpenDocs=True\r\nSelCount=2\r\nSelIndex=3"});
}

TEST_F(UpdateSelectedTest, TheDocumentItselfAndItsOwnConfigurationsStayOpen) {
  const ModelDocPtr frame = Open(kFrame);
  // SelType 0: the name is sought in the document itself; its name comes from the document.
  EXPECT_TRUE(Update(frame, "", 0, true, false, false));
  EXPECT_EQ(calls, (Lines{"ActiveConfigurationName",
                          "UpDateCompName C:\\Work\\Frame.sldasm|C:\\Work\\Frame.sldasm|False"}));

  // Dropping the earlier calls lets the next comparison cover the second update alone.
  calls.clear();
  SelectConfigurations(frame, {{"", "Default"}, {"", "Light"}});
  // Names are switched off here, so one property call for Default is the whole list; a CloseDoc
  // for Frame would fail the comparison.
  EXPECT_TRUE(Update(frame, kFrame, 47, false, true, false));
  // Light has no record of its own: no properties for it.
  EXPECT_EQ(calls, Lines{"UpDateDocInfos Frame.sldasm|C:\\Work\\Frame.sldasm|Default|1011|False|"
                         "True|False|True|0|False"});
  EXPECT_TRUE(IsOpen(kFrame));
}

TEST_F(UpdateSelectedTest, TheResultSaysWhetherEveryUpdateSucceeded) {
  const ModelDocPtr frame = Open(kFrame);
  session->compNameAnswer = false;
  // A failed name update makes the overall answer false without stopping the property update.
  EXPECT_FALSE(Update(frame, kFrame, 20, true, true, false));
  EXPECT_EQ(CallsOf("UpDateDocInfos").size(), 1u);  // the other updates still ran
  session->compNameAnswer = true;
  session->docInfosAnswer = false;
  // The reverse case: names succeed and properties fail, and the answer is false again.
  EXPECT_FALSE(Update(frame, kFrame, 20, true, true, false));

  EXPECT_FALSE(Update(nullptr, kFrame, 20, true, true, false));
  // The answer is not checked for this selection type, only the message that ends up as the last
  // box.
  Update(frame, kFrame, 3, true, true, false);
  EXPECT_EQ(Boxes().back(), "Text_7 (\"C:\\Work\\Frame.sldasm\"):\r\n\r\nText_413");
}

TEST_F(UpdateSelectedTest, TheOtherLibraryGetsTheUpdateAndItsAnswerCounts) {
  session->forward = true;
  const ModelDocPtr frame = Open(kFrame);
  EXPECT_TRUE(Update(frame, kFrame, 20, true, false, true));
  // When forwarding, a single CallFunc takes the place of the local name and property calls.
  EXPECT_EQ(calls, Lines{"CallFunc UpDateSelectedComponent|5|False|||0|doc"});
  EXPECT_EQ(SentArgs(), (Lines{kFrame, "20", "True", "False", "True"}));
  // The other library's -1 comes back to the caller as false.
  session->callFuncAnswer = -1;
  EXPECT_FALSE(Update(frame, kFrame, 20, true, false, true));
}

}  // namespace
}  // namespace nrvtest
