// Activating and saving a document: the CAD system's error and warning values reach the document
// error handlers; a document that needs a rebuild is rebuilt on activation when asked.
#include <gtest/gtest.h>

#include "docops/cad_documents_fixture.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;

constexpr const char* kPart = "C:\\Work\\Welle.sldprt";
constexpr const char* kDrawing = "C:\\Work\\Welle.slddrw";

using ActivateTest = CadDocumentsTest;

// Three calls on one document show the whole course: reported only, reported and rebuilt, then
// activated without error.
TEST_F(ActivateTest, ADocumentThatNeedsARebuildIsReturnedAndRebuiltWhenAsked) {
  auto doc = Open(kPart, Model(DocType::Part));
  doc->Rebuilds().needsRebuild = true;
  // A value other than 0, so that a change made by the call can be seen.
  std::int32_t options = 7;
  // Without the request to rebuild, the document is still returned and the options keep their 7.
  // The box appears although the call is silent.
  EXPECT_EQ(SW_ActivateDoc(kPart, true, false, options), ObjectRef(doc));
  EXPECT_TRUE(doc->Rebuilds().calls.empty());
  EXPECT_EQ(options, 7);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], "16 SW_ActivateDoc: Text_245 C:\\Work\\Welle.sldprt:\r\n\r\nText_247");

  // The 7 is not handed on: the rebuild runs with 0 and 0 is written back, which the third entry
  // message then shows.
  EXPECT_EQ(SW_ActivateDoc(kPart, true, true, options), ObjectRef(doc));
  EXPECT_EQ(doc->Rebuilds().calls, std::vector<std::string>{"Rebuild(0)"});
  EXPECT_EQ(options, 0);

  // Rebuilt, it activates without error.
  EXPECT_EQ(SW_ActivateDoc(kPart, true, true, options), ObjectRef(doc));
  EXPECT_EQ(
      Entries("SW_ActivateDoc"),
      (std::vector<std::string>({"swDocFullName=\"C:\\Work\\Welle.sldprt\"\r\nSilent=True\r\n"
                                 "EditRebuildOnDocNeedsRebuildWarning=False\r\nRebuildOptions=7",
                                 "swDocFullName=\"C:\\Work\\Welle.sldprt\"\r\nSilent=True\r\n"
                                 "EditRebuildOnDocNeedsRebuildWarning=True\r\nRebuildOptions=7",
                                 "swDocFullName=\"C:\\Work\\Welle.sldprt\"\r\nSilent=True\r\n"
                                 "EditRebuildOnDocNeedsRebuildWarning=True\r\nRebuildOptions=0"})));
  // The second call logs no success although it rebuilt and returned the document, because the
  // exit message keeps the result of the activation itself. Only the third call, on a rebuilt
  // document, succeeds.
  EXPECT_EQ(Exits("SW_ActivateDoc"),
            (std::vector<std::string>({"Success=False\r\nFileActivateErrors=2",
                                       "Success=False\r\nFileActivateErrors=2",
                                       "Success=True\r\nFileActivateErrors=0"})));
}

TEST_F(ActivateTest, WithoutANameOrSessionNothingIsCalled) {
  // Makes an activation fail if it is attempted, so the absence of logged errors proves that
  // neither call got that far.
  FailOnCall("ActivateDoc2");
  std::int32_t options = 0;
  EXPECT_EQ(SW_ActivateDoc("", false, true, options), nullptr);
  // The name is valid from here on; now it is the missing session that stops the call.
  SessionCadApp() = nullptr;
  EXPECT_EQ(SW_ActivateDoc(kPart, false, true, options), nullptr);
  EXPECT_EQ(Errors("mdlswDocMainFuncs.SW_ActivateDoc"), 0u);
  EXPECT_EQ(Exits("SW_ActivateDoc").back(), "Success=False\r\nFileActivateErrors=0");
}

// A document that is not loaded leaves the error value at 0, which is why no box appears. One
// loaded without a window gives 1 and is reported.
TEST_F(ActivateTest, ADocumentNotLoadedIsNotFoundWithoutABox) {
  std::int32_t options = 0;
  EXPECT_EQ(SW_ActivateDoc("C:\\Work\\Fehlt.sldprt", false, true, options), nullptr);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Exits("SW_ActivateDoc").back(), "Success=False\r\nFileActivateErrors=0");
}

TEST_F(ActivateTest, ADocumentLoadedWithoutAWindowIsReportedWithoutDocument) {
  // Loaded, but with its window state switched off; the reference returned by Open is not needed
  // further.
  Open(kPart, Model(DocType::Part))->SetOpenState(false, false, false);
  std::int32_t options = 0;
  EXPECT_EQ(SW_ActivateDoc(kPart, false, true, options), nullptr);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find("Text_246"), std::string::npos);
  EXPECT_EQ(Exits("SW_ActivateDoc").back(), "Success=False\r\nFileActivateErrors=1");
}

class SaveTest : public ::testing::Test, protected nrvtest::world::CadDocumentsWorld {
 protected:
  struct Saved {
    bool success;
    // The call has to write both values: a 0 found later cannot be left over from the start.
    std::int32_t error = -1, warning = -1;
  };
  // Takes the reference itself and not a copy, because SW_SaveDoc may empty the caller's
  // reference.
  Saved Save(ObjectRef& doc, std::int32_t options) {
    Saved saved{};
    saved.success = SW_SaveDoc(doc, options, saved.error, saved.warning);
    return saved;
  }
};

TEST_F(SaveTest, AWarningIsReportedBeforeAnError) {
  // Read-only gives the error and the pending rebuild gives the warning, so one save has both to
  // report.
  auto doc = Open(kPart, Model(DocType::Part), 2);  // read-only
  doc->Rebuilds().needsRebuild = true;
  // SW_SaveDoc needs an ObjectRef it can change; doc keeps its own hold on the document.
  ObjectRef ref = doc;
  const Saved saved = Save(ref, 0);
  EXPECT_FALSE(saved.success);
  EXPECT_EQ(saved.error, 2);    // read-only
  EXPECT_EQ(saved.warning, 2);  // needs a rebuild
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  // The warning comes first with icon 48, the error second with icon 16. The order of the boxes is
  // part of the check.
  EXPECT_EQ(boxes[0].substr(0, 3), "48 ");
  EXPECT_NE(boxes[0].find("Text_290"), std::string::npos);
  EXPECT_EQ(boxes[1].substr(0, 3), "16 ");
  EXPECT_NE(boxes[1].find("Text_276"), std::string::npos);
  EXPECT_EQ(Entries("SW_SaveDoc"), std::vector<std::string>{"FileSaveOptions=0"});
  EXPECT_EQ(
      Exits("SW_SaveDoc"),
      std::vector<std::string>{"SaveSuccess=False\r\nswDocFullName=\"C:\\Work\\Welle.sldprt\""});
}

TEST_F(SaveTest, SilentOptionsOnlyLog) {
  auto doc = Open(kPart, Model(DocType::Part), 2);
  doc->Rebuilds().needsRebuild = true;
  ObjectRef ref = doc;
  // The same document state as in the test before; only the option differs. The save still fails,
  // but both texts go to the log and no box is shown.
  EXPECT_FALSE(Save(ref, 1).success);
  EXPECT_TRUE(Boxes().empty());
  const std::string log = FileText(kLog);
  EXPECT_NE(log.find("Text_290"), std::string::npos);
  EXPECT_NE(log.find("Text_276"), std::string::npos);
}

TEST_F(SaveTest, AHiddenDrawingIsShownBeforeItsSaveAndAPartIsLeftHidden) {
  auto drawing = Open(kDrawing, Model(DocType::Drawing));
  auto part = Open(kPart, Model(DocType::Part));
  // Both documents are hidden in the same way, so the different outcome depends on their type.
  drawing->SetVisible(false);
  part->SetVisible(false);
  ObjectRef ref = drawing;
  Saved saved = Save(ref, 0);
  EXPECT_TRUE(saved.success);
  EXPECT_EQ(saved.error, 0);
  EXPECT_EQ(saved.warning, 0);
  // The drawing remains visible after the save; it is not hidden again.
  EXPECT_TRUE(drawing->Visible());
  ref = part;
  EXPECT_TRUE(Save(ref, 0).success);
  EXPECT_FALSE(part->Visible());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SaveTest, WithoutSessionTheCallersReferenceIsEmptied) {
  auto doc = Open(kPart, Model(DocType::Part));
  SessionCadApp() = nullptr;
  ObjectRef ref = doc;
  // The document is open and valid, yet the failed call empties ref. Only doc still holds it here.
  EXPECT_FALSE(Save(ref, 0).success);
  EXPECT_EQ(ref, nullptr);
  ObjectRef none;
  // With the session back, the second failure is due to the empty reference alone, and the exit
  // message carries an empty name.
  SessionCadApp() = app;
  EXPECT_FALSE(Save(none, 0).success);
  EXPECT_EQ(Exits("SW_SaveDoc").back(), "SaveSuccess=False\r\nswDocFullName=\"\"");
}

}  // namespace
}  // namespace nrvtest
