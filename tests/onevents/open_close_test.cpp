// The handlers of a document's opening and closing, of the change of the active document and of
// SolidWorks' end.
#include <gtest/gtest.h>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "dialogs/mdlDialogs.h"
#include "gui/frmSwFuncBusy.h"
#include "onevents/on_events_fixture.h"
#include "platform/automation/Error.h"
#include "foundation/mdlAppLogHandler.h"
#include "session/mdlswSession.h"

namespace nrvtest {
namespace {

using Names = std::vector<std::string>;

// ---------------------------------------------------------------- opening

class FileOpenTest : public OnEventsTest {
 protected:
  // OpenDoc then answers with the part, so by default the handler finds an open document and can
  // take its type. Tests of the other case set openResult to null.
  FileOpenTest() { session->openResult = part; }
  // The busy window and its SuppressForm switch are shared and outlive the test, so they are put
  // back here even when a test fails halfway.
  ~FileOpenTest() override {
    nrvsw::UnloadDialog("frmSwFuncBusy");
    nrvsw::FuncBusyWindow().SuppressForm = false;
  }

  // The slot writes the type back through docType, which is why the variable is returned after the
  // call. The default -1 comes back unchanged when the handler sets nothing, as with an empty file
  // name.
  std::int32_t OnFileOpen(std::string file, std::int32_t docType = -1) {
    ObjectRef model;
    nrvsw::TheSessionFunctionSeams().SW_OnFileOpen(file, model, docType);
    return docType;
  }
  // Each definition line must bring its own line break, and the definitions have to be in place
  // before the handler runs.
  void Infos(const std::string& lines) { PutSessionDefinitions("[Part]\r\n" + lines); }
  Names Opened() const { return Calls({"OpenDoc"}); }

  // The text that EventSession::OpenDoc records. Its two bool reference parameters, between the
  // seventh and eighth values shown, are not logged, so the list is shorter than the parameter
  // list.
  static constexpr const char* kOpenOfPart =
      "OpenDoc(\"C:\\Work\\Welle.sldprt\", \"\", 0, True, True, False, False, True, False, True, "
      "True, False, False, -, -, False, False, False, False, True)";
};

TEST_F(FileOpenTest, TheOpenDocumentIsUpdatedAndGivesItsType) {
  part->type = 2;  // the document's own type wins over the extension's
  EXPECT_EQ(OnFileOpen(kPart), 2);
  EXPECT_EQ(Opened(), Names{kOpenOfPart});
  EXPECT_EQ(Entries("SW_OnFileOpen"), Names{"FileName = \"C:\\Work\\Welle.sldprt\""});
  EXPECT_EQ(Exits("SW_OnFileOpen"), Names{"FileName = \"C:\\Work\\Welle.sldprt\"\r\nDocType = 2\r\n"
                                          "SuppressOpenDocUpDatesOnFileOpenEvent = False\r\n"
                                          "SuppressFuncInfoDialogOnFileOpenEvent = False"});
}

// Upper case makes no difference, and an unknown or absent extension gives 0. An empty name is
// different: the type stays at the -1 passed in. None of these files leads to an OpenDoc call.
TEST_F(FileOpenTest, OtherFilesOnlyTakeTheTypeOfTheirExtension) {
  const struct {
    const char* file;
    std::int32_t docType;
  } cases[] = {{"C:\\Work\\Welle.step", 0}, {"C:\\Work\\Welle.SDM", 4}, {"C:\\Work\\Welle", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(OnFileOpen(c.file), c.docType);
  }
  EXPECT_EQ(OnFileOpen(""), -1);
  EXPECT_TRUE(Opened().empty());
}

// The part's own type is 1, so the 2 can only come from the .SLDASM extension. The single OpenDoc
// entry shows that the open document was looked for first.
TEST_F(FileOpenTest, NoOpenDocumentFoundLeavesTheTypeOfTheFileName) {
  session->openResult = nullptr;
  EXPECT_EQ(OnFileOpen("C:\\Work\\Rahmen.SLDASM"), 2);
  EXPECT_EQ(Opened().size(), 1u);
}

// The type is still set from the extension when the update is off; only the OpenDoc call is
// dropped.
TEST_F(FileOpenTest, TheDefinitionsCanSwitchTheUpdateOff) {
  Infos(
      "SuppressOpenDocUpDatesOnFileOpenEvent = 1\r\nSuppressFuncInfoDialogOnFileOpenEvent = 1\r\n");
  EXPECT_EQ(OnFileOpen(kPart), 1);
  EXPECT_TRUE(Opened().empty());
  // The second switch was not read.
  EXPECT_EQ(Exits("SW_OnFileOpen").back(),
            "FileName = \"C:\\Work\\Welle.sldprt\"\r\nDocType = 1\r\n"
            "SuppressOpenDocUpDatesOnFileOpenEvent = True\r\n"
            "SuppressFuncInfoDialogOnFileOpenEvent = False");
}

TEST_F(FileOpenTest, TheUpdateCanRunWithoutTheProgressWindow) {
  Infos("SuppressFuncInfoDialogOnFileOpenEvent = 1\r\n");
  // Loaded beforehand so that the later check for an unloaded form shows the handler's doing and
  // not merely a form that was never there.
  nrvsw::FuncBusyForm().Load();
  std::vector<bool> suppressedDuringOpen;
  // Runs inside OpenDoc, the only moment at which the switch can be seen set. The single true
  // collected means one update with the window suppressed; after the handler returns, the switch
  // is False again.
  session->whileMember = [&] {
    suppressedDuringOpen.push_back(nrvsw::FuncBusyWindow().SuppressForm);
  };
  EXPECT_EQ(OnFileOpen(kPart), 1);
  EXPECT_FALSE(nrvsw::FuncBusyForm().Loaded());
  EXPECT_EQ(suppressedDuringOpen, std::vector<bool>{true});
  EXPECT_FALSE(nrvsw::FuncBusyWindow().SuppressForm);
  EXPECT_EQ(Exits("SW_OnFileOpen").back(),
            "FileName = \"C:\\Work\\Welle.sldprt\"\r\nDocType = 1\r\n"
            "SuppressOpenDocUpDatesOnFileOpenEvent = False\r\n"
            "SuppressFuncInfoDialogOnFileOpenEvent = True");
}

// A failed update must not leave later functions without their window.
TEST_F(FileOpenTest, AFailedUpdateIsReportedAndTheWindowIsAllowedAgain) {
  Infos("SuppressFuncInfoDialogOnFileOpenEvent = 1\r\n");
  // The error leaves OpenDoc while SuppressForm is set, so the handler has to reset the switch on
  // its error path as well. The type found from the extension survives the failure.
  session->whileMember = [] { platform::automation::Raise(5); };
  EXPECT_EQ(OnFileOpen(kPart), 1);
  EXPECT_EQ(Errors("mdlswOnEvents.SW_OnFileOpen"), 1u);
  EXPECT_FALSE(nrvsw::FuncBusyWindow().SuppressForm);
  EXPECT_EQ(Exits("SW_OnFileOpen").size(), 1u);
}

// ---------------------------------------------------------------- closing

class DocDestroyTest : public OnEventsTest {
 protected:
  static constexpr const char* kStructure =
      "DocStructureToNorvane(doc, \"C:\\Work\\Welle.sldprt\", False)";
  static constexpr const char* kExport =
      "ExportDocInfosToNORVANE(doc, \"C:\\Work\\Welle.sldprt\", \"\", 1, -1, -1, -, False, False, "
      "False)";
  // The definition-based name is the one the record search gave back.
  static constexpr const char* kNotice =
      "OnAppCloseFile K1|C:\\Work\\Welle.sldprt||False|C:\\Work\\Welle.sldprt";

  // Sets up everything the close needs: a record for the path, a sink that reports the document as
  // saved, and both settings at "2", which leaves their work for the close. The part is dirty by
  // default. Tests take away one condition at a time.
  DocDestroyTest() {
    session->addInFuncs.insert("EDMOnAppCloseFile");
    Known(kPart, "K1");
    Setting("AutomaticStructureTransfer", "2");
    Setting("AutomaticPropertyImport", "2");
    sink->saved = {true};
  }

  void OnDocDestroy(bool withDoc = true, bool withSink = true, std::int32_t docType = 1) {
    ObjectRef document = withSink ? ObjectRef(sink) : nullptr;
    ObjectRef model = withDoc ? ObjectRef(part) : nullptr;
    nrvsw::TheSessionFunctionSeams().SW_OnDocDestroy(document, model, docType);
  }
  // The notice is logged without parentheses, so Calls would pass over it unless named; the
  // transfers are found as ordinary member calls.
  Names Work() const { return Calls({"OnAppCloseFile"}); }
  std::vector<std::string> Questions() const {
    std::vector<std::string> texts;
    for (const auto& shown : user_.Shown()) texts.push_back(shown.text);
    return texts;
  }
};

// The notice does not depend on the answer; No drops only the two transfers. DocORXKEY appears
// only in the exit line, because the record is looked up after the entry line is written.
TEST_F(DocDestroyTest, UnsavedChangesAskOnceForBothWorksAndNoSkipsThem) {
  user_.Answer(nrvsw::vbNo);
  OnDocDestroy();
  EXPECT_EQ(Work(), Names{kNotice});
  EXPECT_EQ(Questions(), Names{"Text_638 \"C:\\Work\\Welle.sldprt\" Text_639\r\nText_640\r\n"
                               "Text_641 Text_642 /  Text_643 Text_644"});
  EXPECT_EQ(Entries("SW_OnDocDestroy"),
            Names{"FileName=\"C:\\Work\\Welle.sldprt\"\r\nDocTitle=\"Welle.sldprt\"\r\n"
                  "DocType=1\r\nFileDirtyFlag=True\r\nDocSaved=True"});
  EXPECT_EQ(Exits("SW_OnDocDestroy"),
            Names{"FileName=\"C:\\Work\\Welle.sldprt\"\r\nDocTitle=\"Welle.sldprt\"\r\n"
                  "DocType=1\r\nDocORXKEY=\"K1\"\r\nFileDirtyFlag=True\r\nDocSaved=True"});
}

TEST_F(DocDestroyTest, YesRunsTheStructureTransferBeforeTheExport) {
  user_.Answer(nrvsw::vbYes);
  OnDocDestroy();
  EXPECT_EQ(Work(), (Names{kNotice, kStructure, kExport}));
  EXPECT_EQ(Questions().size(), 1u);
}

TEST_F(DocDestroyTest, WithoutUnsavedChangesBothRunUnasked) {
  part->dirty = false;
  OnDocDestroy();
  EXPECT_EQ(Work(), (Names{kNotice, kStructure, kExport}));
  EXPECT_TRUE(Questions().empty());
}

// The rows tie each text to its work: Text_642 appears when only the export is due, Text_643 when
// only the structure transfer is. The value "2,0" still leaves the structure transfer for the
// close, while an empty property setting means no export.
TEST_F(DocDestroyTest, TheQuestionNamesOnlyTheWorkItsSettingsKeepForTheClose) {
  const struct {
    const char* structure;
    const char* properties;
    const char* lastLine;
    Names work;
  } cases[] = {
      {"1", "2", "Text_641 Text_642 Text_644", {kNotice, kExport}},
      {"2,0", "", "Text_641 Text_643 Text_644", {kNotice, kStructure}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastLine);
    Setting("AutomaticStructureTransfer", c.structure);
    Setting("AutomaticPropertyImport", c.properties);
    user_.Answer(nrvsw::vbYes);
    // Work reads the whole journal, so the previous row's calls must go. The questions shown are
    // not cleared, which is why the last one is picked below.
    journal->clear();
    OnDocDestroy();
    EXPECT_EQ(Work(), c.work);
    // Must stop the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(Questions().empty());
    const std::string question = Questions().back();
    // Keeps what follows the last line break; adding 2 skips the "\r\n" itself. Only this line of
    // the question varies with the settings.
    EXPECT_EQ(question.substr(question.rfind("\r\n") + 2), c.lastLine);
  }
}

// The part is still dirty here, so unsaved changes alone do not bring up the question; there must
// also be work that depends on the answer.
TEST_F(DocDestroyTest, NoWorkAtCloseMeansNoQuestion) {
  Setting("AutomaticStructureTransfer", "1");
  Setting("AutomaticPropertyImport", "1");
  OnDocDestroy();
  EXPECT_EQ(Work(), Names{kNotice});
  EXPECT_TRUE(Questions().empty());
}

// The settings are not even read in this case. Calls also returns every member call, so the empty
// result rules out the transfers as well.
TEST_F(DocDestroyTest, WithCustomEventsOffOnlyTheNoticeIsSent) {
  session->customEventHandling = false;
  OnDocDestroy();
  EXPECT_EQ(Work(), Names{kNotice});
  EXPECT_TRUE(
      Calls({"ConfigValue AutomaticStructureTransfer", "ConfigValue AutomaticPropertyImport"})
          .empty());
  EXPECT_TRUE(Questions().empty());
}

TEST_F(DocDestroyTest, ADocumentNotSavedInTheSessionOrWithoutRecordIsLeftAlone) {
  sink->saved = {false};
  OnDocDestroy();
  OnDocDestroy(true, false);  // no sink
  // Back to saved, so that the next call can be turned away only by its document type 0, and the
  // one after it only by a path without a record.
  sink->saved = {true};
  OnDocDestroy(true, true, 0);
  part->path = "C:\\Work\\Neu.sldprt";
  OnDocDestroy();
  EXPECT_TRUE(Work().empty());
  EXPECT_TRUE(Questions().empty());
  // Index 1 is the call without a sink: it counts as not saved, and the key stays empty although
  // the path has a record.
  EXPECT_EQ(Exits("SW_OnDocDestroy")[1],
            "FileName=\"C:\\Work\\Welle.sldprt\"\r\nDocTitle=\"Welle.sldprt\"\r\nDocType=1\r\n"
            "DocORXKEY=\"\"\r\nFileDirtyFlag=True\r\nDocSaved=False");
}

// Only the entry line carries the ModelDoc=[NOTHING] mark. DocType is still 1 in both lines
// because it comes from the argument and not from the document.
TEST_F(DocDestroyTest, WithoutModelDocOnlyTheLinesAreWritten) {
  OnDocDestroy(false);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Entries("SW_OnDocDestroy"),
            Names{"FileName=\"\"\r\nDocTitle=\"\"\r\nDocType=1\r\nModelDoc=[NOTHING]"});
  EXPECT_EQ(Exits("SW_OnDocDestroy"),
            Names{"FileName=\"\"\r\nDocTitle=\"\"\r\nDocType=1\r\nDocORXKEY=\"\"\r\n"
                  "FileDirtyFlag=False\r\nDocSaved=False"});
}

// "ja" cannot be read as a number. The structure transfer is skipped too, although its own setting
// is valid, so both settings are evaluated before either transfer starts. The notice has already
// gone out by then.
TEST_F(DocDestroyTest, AFailedStepIsReportedAndTheRestSkipped) {
  Setting("AutomaticPropertyImport", "ja");
  part->dirty = false;
  OnDocDestroy();
  EXPECT_EQ(Work(), Names{kNotice});
  EXPECT_EQ(Errors("mdlswOnEvents.SW_OnDocDestroy"), 1u);
  EXPECT_EQ(Exits("SW_OnDocDestroy").size(), 1u);
}

// ---------------------------------------------------------------- SolidWorks itself

class AppEventsTest : public OnEventsTest {
 protected:
  // The ShutDown value lives in the session and would otherwise still be set for the tests that
  // follow.
  ~AppEventsTest() override { nrvsw::SW_SetSessionValue("ShutDown", Variant(false)); }
};

TEST_F(AppEventsTest, TheEndOfSolidWorksClosesTheSessionEvenWhileNorvaneIsBlocked) {
  Connection().blocked = true;
  // Gives the global a real object first; without it the later check for null would hold even if
  // the handler released nothing.
  nrvsw::gSwApp = std::make_shared<platform::automation::Dispatch>();
  nrvsw::TheSessionFunctionSeams().SW_OnAppDestroy();
  EXPECT_TRUE(platform::automation::CBool(nrvsw::SW_GetSessionValue("ShutDown")));
  EXPECT_TRUE(nrvsw::ThisApp->CAD_ShutDown());
  EXPECT_EQ(nrvsw::gSwApp, nullptr);
  EXPECT_EQ(Calls({"SetSession"}), Names{"SetSession(Nothing)"});
  EXPECT_EQ(Entries("SW_OnAppDestroy"), Names{""});
  EXPECT_EQ(Exits("SW_OnAppDestroy"), Names{""});
}

TEST_F(AppEventsTest, AnotherActiveDocumentRebuildsTheGui) {
  nrvsw::TheSessionFunctionSeams().SW_OnActiveModelDocChange();
  // RefreshGUI is logged without parentheses and must be named to be found. As the result also
  // holds every member call, the single entry shows that nothing else was called.
  EXPECT_EQ(Calls({"RefreshGUI"}), Names{"RefreshGUI"});
  EXPECT_EQ(Entries("SW_OnActiveModelDocChange"), Names{""});
  EXPECT_EQ(Exits("SW_OnActiveModelDocChange"), Names{""});
}

}  // namespace
}  // namespace nrvtest
