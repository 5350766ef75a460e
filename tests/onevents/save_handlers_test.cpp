// The save handlers: the work before and after a save of a document with a Norvane record as the
// document type's settings ask, the stored calls while Norvane cannot be reached, and the save-as.
#include <gtest/gtest.h>

#include "onevents/on_events_fixture.h"

namespace nrvtest {
namespace {

using Names = std::vector<std::string>;

// These expected lines are compared whole with the journal, so a changed argument, order or
// quoting in a call fails each test that names the line, even where the step itself still runs.
constexpr const char* kConfigTransfer = "DocConfigsStoredChangesToNORVANE(doc)";
constexpr const char* kComponentCheck =
    "SaveAsToNorvane(doc, \"C:\\Work\\Welle.sldprt\", 0, False, False, True, True, False, True, "
    "True, 1)";
constexpr const char* kPropertyExport =
    "ExportDocInfosToNORVANE(doc, \"C:\\Work\\Welle.sldprt\", \"\", 1, -1, -1, -, False, False, "
    "False)";
constexpr const char* kStructureTransfer =
    "DocStructureToNorvane(doc, \"C:\\Work\\Welle.sldprt\", False)";
// The definition-based name is the one the record search gave back.
constexpr const char* kSaveNotice =
    "OnAppSaveFile K1|C:\\Work\\Welle.sldprt||False|C:\\Work\\Welle.sldprt";

class SaveHandlersTest : public OnEventsTest {
 protected:
  // Starts from a part with the record K1 and all four settings on, so a test only has to switch
  // off what it is about. The values are text in mixed forms, "1" beside "True", as the handlers
  // have to read them.
  SaveHandlersTest() {
    Known(kPart, "K1");
    Setting("AutomaticConfigUpDate", "1");
    Setting("AutomaticComponentCheck", "True");
    Setting("AutomaticPropertyImport", "1");
    Setting("AutomaticStructureTransfer", "1");
  }

  // Goes through the installed entry, not a direct call. The sink stands for the document that is
  // told whether the save succeeded, the part for the model; withDoc=false leaves only the model
  // out. The locals are fresh for each call, so an entry that reassigns its arguments cannot
  // disturb the next call.
  std::int32_t OnFileSave(std::string file = kPart, std::int32_t docType = 1, bool withDoc = true) {
    ObjectRef document = sink;
    ObjectRef model = withDoc ? ObjectRef(part) : nullptr;
    return nrvsw::TheSessionFunctionSeams().SW_OnFileSave(file, document, model, docType);
  }
  // In these tests save type 1 is a plain save and 2 a save-as. The stored flag goes in as False
  // and shows in the log as IsStoredEventExecution; its value after the call is not looked at.
  std::int32_t PostFileSave(std::int32_t saveType, std::string file = kPart,
                            std::int32_t docType = 1, bool withDoc = true) {
    ObjectRef document = sink;
    ObjectRef model = withDoc ? ObjectRef(part) : nullptr;
    bool stored = false;
    return nrvsw::TheSessionFunctionSeams().SW_PostFileSave(saveType, file, document, model,
                                                            docType, stored);
  }
  // The work the handlers did, and the notice Norvane received.
  Names Work() const { return Calls({"OnAppSaveFile"}); }
};

// ---------------------------------------------------------------- before the save

TEST_F(SaveHandlersTest, ADocumentWithARecordGetsTheThreeStepsItsSettingsAskFor) {
  EXPECT_EQ(OnFileSave(), 0);
  // The comparison fixes the order as well as the set: configurations, then components, then
  // properties. The structure setting is on too but adds no call here, because that transfer
  // belongs to the work after the save.
  EXPECT_EQ(Work(), (Names{kConfigTransfer, kComponentCheck, kPropertyExport}));
  EXPECT_EQ(sink->saved, std::vector<bool>{true});
  EXPECT_EQ(Entries("SW_OnFileSave"),
            Names{"FileName=\"C:\\Work\\Welle.sldprt\"\r\nDocType=1\r\nFileDirtyFlag=True"});
  // The record key stands only in the exit line, since the handler finds it between the two log
  // lines.
  EXPECT_EQ(Exits("SW_OnFileSave"),
            Names{"Return=0\r\nOnSaveSuccess=True\r\nFileName=\"C:\\Work\\Welle.sldprt\"\r\n"
                  "DocORXKEY=\"K1\"\r\nDocType = 1\r\nDoUpDatesNow=True\r\nFileDirtyFlag=True"});
}

TEST_F(SaveHandlersTest, EachStepFollowsItsOwnSetting) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> settings;
    bool customEvents;
    Names work;
  };
  // Each case names only what differs from all three settings on. An empty text counts as off, "2"
  // is a valid number that does not ask for the export here, and "1,0" with a decimal comma is
  // read as 1.
  const std::vector<Case> cases = {
      {"configuration changes off",
       {{"AutomaticConfigUpDate", "0"}},
       true,
       {kComponentCheck, kPropertyExport}},
      {"component check empty",
       {{"AutomaticComponentCheck", ""}},
       true,
       {kConfigTransfer, kPropertyExport}},
      {"property import at close",
       {{"AutomaticPropertyImport", "2"}},
       true,
       {kConfigTransfer, kComponentCheck}},
      {"property import as number text",
       {{"AutomaticPropertyImport", "1,0"}},
       true,
       {kConfigTransfer, kComponentCheck, kPropertyExport}},
      {"custom events off: only the configuration changes", {}, false, {kConfigTransfer}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The settings outlive a case, so they are set back first. Otherwise the "0" of the first case
    // would still suppress the configuration transfer in the second.
    Setting("AutomaticConfigUpDate", "1");
    Setting("AutomaticComponentCheck", "True");
    Setting("AutomaticPropertyImport", "1");
    for (const auto& [key, value] : c.settings) Setting(key, value);
    session->customEventHandling = c.customEvents;
    // The journal collects over calls; without clearing it, the second case would also see the
    // work of the first.
    journal->clear();
    EXPECT_EQ(OnFileSave(), 0);
    EXPECT_EQ(Work(), c.work);
  }
}

TEST_F(SaveHandlersTest, WithoutRecordDocumentOrFileNothingIsDone) {
  // Three reasons to do nothing, one per call: a file without a record, an empty file name, and
  // document type 0.
  EXPECT_EQ(OnFileSave("C:\\Work\\Neu.sldprt"), 0);
  EXPECT_EQ(OnFileSave(""), 0);
  EXPECT_EQ(OnFileSave(kPart, 0), 0);
  EXPECT_TRUE(Work().empty());
  // Without a model the entry line shows ModelDoc=[NOTHING] in place of the dirty flag. The exit
  // line has an empty key although the path belongs to K1, so the record is not looked up in this
  // case.
  EXPECT_EQ(OnFileSave(kPart, 1, false), 0);
  EXPECT_TRUE(Work().empty());
  EXPECT_EQ(Entries("SW_OnFileSave").back(),
            "FileName=\"C:\\Work\\Welle.sldprt\"\r\nDocType=1\r\nModelDoc=[NOTHING]");
  EXPECT_EQ(Exits("SW_OnFileSave").back(),
            "Return=0\r\nOnSaveSuccess=True\r\nFileName=\"C:\\Work\\Welle.sldprt\"\r\n"
            "DocORXKEY=\"\"\r\nDocType = 1\r\nDoUpDatesNow=False\r\nFileDirtyFlag=False");
  // Having nothing to do is no failure: each of the four calls told the sink True.
  EXPECT_EQ(sink->saved, std::vector<bool>(4, true));
}

TEST_F(SaveHandlersTest, AFailedConfigurationTransferFailsTheSave) {
  // The failure decides the result but does not cut the work short: the component check and the
  // property export still run, and only then do -1 and False come back.
  session->storedChangesResult = false;
  EXPECT_EQ(OnFileSave(), -1);
  EXPECT_EQ(sink->saved, std::vector<bool>{false});
  // The failed check and export of other steps change nothing.
  EXPECT_EQ(Work(), (Names{kConfigTransfer, kComponentCheck, kPropertyExport}));
}

TEST_F(SaveHandlersTest, ASettingThatIsNoNumberIsAnErrorAndFailsTheSave) {
  // "ja" cannot be converted to a number. The error is logged once and the handler still leaves by
  // its normal end, with one exit line and a False for the sink, so the failure is reported and
  // not lost.
  Setting("AutomaticPropertyImport", "ja");
  EXPECT_EQ(OnFileSave(), -1);
  EXPECT_EQ(Errors("mdlswOnEvents.SW_OnFileSave"), 1u);
  EXPECT_EQ(sink->saved, std::vector<bool>{false});
  EXPECT_EQ(Exits("SW_OnFileSave").size(), 1u);
}

TEST_F(SaveHandlersTest, WhileNorvaneCannotBeReachedTheSaveIsStoredEvenWithCustomEventsOff) {
  // One expected call serves three different causes below: a blocked connection, a busy callback
  // and an unreachable Norvane. Custom events stay off for the whole test, so storing does not
  // depend on them here.
  const Names stored = {
      "StoreFunc(\"OnFileSave\", [\"C:\\Work\\Welle.sldprt\", 6019, 1], doc, 5, False, \"\", "
      "\"\", 0)"};
  session->customEventHandling = false;
  Connection().blocked = true;
  EXPECT_EQ(OnFileSave(), 0);
  EXPECT_EQ(Work(), stored);

  journal->clear();
  // The connection is free again, so the busy callback alone must lead to the stored call.
  Connection().blocked = false;
  session->guiCallbackBusy = true;
  EXPECT_EQ(OnFileSave(), 0);
  EXPECT_EQ(Work(), stored);

  journal->clear();
  session->guiCallbackBusy = false;
  Unreachable();
  // When storing fails, the save fails with it: the call was attempted, -1 is returned, and the
  // third sink value is False after two True ones.
  session->storeResult = -1;
  EXPECT_EQ(OnFileSave(), -1);
  EXPECT_EQ(Work(), stored);
  EXPECT_EQ(sink->saved, (std::vector<bool>{true, true, false}));
}

// ---------------------------------------------------------------- after the save

TEST_F(SaveHandlersTest, APlainSaveTransfersTheStructureAndTellsNorvane) {
  EXPECT_EQ(PostFileSave(1), 0);
  // The structure goes before the notice.
  EXPECT_EQ(Work(), (Names{kStructureTransfer, kSaveNotice}));
  EXPECT_EQ(sink->saved, std::vector<bool>{true});
  EXPECT_EQ(Entries("SW_PostFileSave"),
            Names{"FileName=\"C:\\Work\\Welle.sldprt\"\r\nsaveType=1\r\nDocType=1\r\n"
                  "FileDirtyFlag=True\r\nIsStoredEventExecution=False"});
  EXPECT_EQ(Exits("SW_PostFileSave"),
            Names{"Return=0\r\nOnSaveSuccess=True\r\nFileName=\"C:\\Work\\Welle.sldprt\"\r\n"
                  "saveType=1\r\nDocORXKEY=\"K1\"\r\nDocType = 1\r\nDoUpDatesNow=True\r\n"
                  "FileDirtyFlag=True\r\nIsStoredEventExecution=False"});
}

TEST_F(SaveHandlersTest, TheStructureFollowsItsSettingAndTheNoticeOnlyTheRecord) {
  // "2" switches the structure transfer off, while the notice has no setting of its own here and
  // still goes out.
  Setting("AutomaticStructureTransfer", "2");
  EXPECT_EQ(PostFileSave(1), 0);
  EXPECT_EQ(Work(), Names{kSaveNotice});
  journal->clear();
  // The structure setting is still "2", so what this call shows is that the notice needs a record.
  EXPECT_EQ(PostFileSave(1, "C:\\Work\\Neu.sldprt"), 0);
  EXPECT_TRUE(Work().empty());
}

TEST_F(SaveHandlersTest, WithCustomEventsOffNothingIsStoredButNorvaneStillHearsOfTheSave) {
  session->customEventHandling = false;
  EXPECT_EQ(PostFileSave(1), 0);
  EXPECT_EQ(Work(), Names{kSaveNotice});
  journal->clear();
  // Differs from the work before the save, which is stored with custom events off as well. Here
  // they must be on for a blocked post-save to be kept.
  Connection().blocked = true;
  EXPECT_EQ(PostFileSave(1), 0);
  EXPECT_TRUE(Calls({"StoreFunc"}).empty());
}

TEST_F(SaveHandlersTest, WhileBlockedThePostSaveIsStored) {
  Connection().blocked = true;
  EXPECT_EQ(PostFileSave(1), 0);
  EXPECT_EQ(Calls({"StoreFunc"}),
            Names{"StoreFunc(\"PostFileSave\", [\"C:\\Work\\Welle.sldprt\", 6019, 1, 1, False], "
                  "doc, 5, False, \"\", \"\", 0)"});
  // A save-as is stored like a plain save while the connection is blocked, and a store that fails
  // turns into -1 and a False for the sink.
  session->storeResult = -1;
  EXPECT_EQ(PostFileSave(2), -1);
  EXPECT_EQ(sink->saved, (std::vector<bool>{true, false}));
}

TEST_F(SaveHandlersTest, ASaveAsThatKeepsTheDocumentUnderTheNewNameNeedsNothing) {
  session->currentSaveAsFile = "C:\\Work\\Welle2.sldprt";
  // The lookup under the save-as name gives back the very object being saved, so the handler stops
  // after that one call.
  session->openResult = part;
  EXPECT_EQ(PostFileSave(2), 0);
  EXPECT_EQ(Work(), (Names{"OpenDoc(\"C:\\Work\\Welle2.sldprt\", \"\", 6019, False, False, False, "
                           "False, False, False, False, False, True, False, -, -, False, False, "
                           "False, False, True)"}));
  // Another document under that name: the structure goes, but no save notice (no plain save).
  journal->clear();
  // The double has the new path but is another object. Identity decides, so the handler goes on to
  // the structure transfer.
  session->openResult = std::make_shared<ModelDocDouble>("C:\\Work\\Welle2.sldprt");
  EXPECT_EQ(PostFileSave(2), 0);
  ASSERT_EQ(Work().size(), 2u);
  EXPECT_EQ(Work().back(), kStructureTransfer);
  // No save-as name: nothing is looked up.
  journal->clear();
  // With an empty save-as name the OpenDoc call disappears and the transfer is the only work left.
  session->currentSaveAsFile.clear();
  EXPECT_EQ(PostFileSave(2), 0);
  EXPECT_EQ(Work(), Names{kStructureTransfer});
}

TEST_F(SaveHandlersTest, OtherSaveTypesAndMissingDocumentsOnlyLog) {
  // Types 3 and 0 are neither plain save nor save-as. The next two calls have a valid type but
  // lack the model or the file name.
  EXPECT_EQ(PostFileSave(3), 0);
  EXPECT_EQ(PostFileSave(0), 0);
  EXPECT_EQ(PostFileSave(1, kPart, 1, false), 0);
  EXPECT_EQ(PostFileSave(1, "", 1), 0);
  EXPECT_TRUE(Work().empty());
  // These cases end before the connection is even asked about, yet the sink still hears True each
  // time.
  EXPECT_TRUE(Calls({"IsConnected"}).empty());
  EXPECT_EQ(Entries("SW_PostFileSave")[2],
            "FileName=\"C:\\Work\\Welle.sldprt\"\r\nsaveType=1\r\nDocType=1\r\n"
            "ModelDoc=[NOTHING]\r\nIsStoredEventExecution=False");
  EXPECT_EQ(sink->saved, std::vector<bool>(4, true));
}

// ---------------------------------------------------------------- save-as

TEST_F(SaveHandlersTest, ASaveAsTakenOverBySessionAnswersMinusOne) {
  std::string name = "C:\\Work\\Welle2.sldprt";
  ObjectRef model = part;
  std::int32_t docType = 1;
  auto& saveAs = nrvsw::TheSessionFunctionSeams().SW_OnFileSaveAs;
  session->saveAsHandled = true;
  // Here -1 means that the session took the save-as over, not that something failed. The session
  // gets the same call both times, and only its answer changes the result.
  EXPECT_EQ(saveAs(name, model, docType), -1);
  session->saveAsHandled = false;
  EXPECT_EQ(saveAs(name, model, docType), 0);
  EXPECT_EQ(Work(), Names(2, "SetNotifySaveAsName(\"C:\\Work\\Welle2.sldprt\", doc, 1)"));
  EXPECT_EQ(Entries("SW_OnFileSaveAs")[0],
            "NotifyFileName=\"C:\\Work\\Welle2.sldprt\"\r\nDocType=1");
  EXPECT_EQ(Exits("SW_OnFileSaveAs")[0],
            "Return=-1\r\nSaveAsHandled=True\r\nNotifyFileName=\"C:\\Work\\Welle2.sldprt\"\r\n"
            "DocType=1");

  journal->clear();
  std::string empty;
  // An empty name or document type 0 gives 0 without asking the session, so the handled answer
  // cannot arise.
  EXPECT_EQ(saveAs(empty, model, docType), 0);
  docType = 0;
  EXPECT_EQ(saveAs(name, model, docType), 0);
  EXPECT_TRUE(Work().empty());
}

}  // namespace
}  // namespace nrvtest
