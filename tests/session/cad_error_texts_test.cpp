// The texts of the CAD system's suppression, replacement, activation, open and save results:
// heading, message, bit order, box or log line, and the rebuilds that an activation and a silent
// open ask for.
#include <gtest/gtest.h>

#include "platform/sldworks/DocumentCodec.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SldWorks.h"
#include "session/mdlswDocErrors.h"
#include "session/session_lists_fixture.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
namespace sw = platform::sldworks;

// Calls the result handlers directly with result codes and compares the boxes shown and the lines
// logged. Texts appear as Text_ and their number, so an expected string shows which texts are
// joined and in what order. Boxes add up within a test, so an index into Shown counts the calls
// before it that showed one. For open and save results the options value 1 means silent: the text
// goes to the log and no box appears. Handlers given a document may also rebuild it, which its
// rebuild counters show.
constexpr const char* kPart = "C:\\Work\\Welle.sldprt";
constexpr std::int32_t kBoxForeground = vbMsgBoxSetForeground;  // every standard box
const std::string kCrLf = "\r\n";

class CadErrorTextsTest : public ::testing::Test, protected nrvtest::world::StartedWorld {
 protected:
  // The part must be on the disk before OpenPart can load it; the handlers themselves only get its
  // path as text.
  CadErrorTextsTest() {
    sw::model::Document part;
    part.type = sw::model::DocType::Part;
    workspace_.WriteFile(kPart, sw::model::WriteDocument(part));
  }
  // The error and warning values are dropped, so callers check the pointer before they use it.
  std::shared_ptr<sw::ModelDoc2> OpenPart() {
    int errors = 0, warnings = 0;
    return cad->OpenDoc6(kPart, 1, 0, "", errors, warnings);
  }
  // The box text: heading, ":", an empty line, message.
  static std::string Box(const std::string& heading, const std::string& msg) {
    return heading + ":" + kCrLf + kCrLf + msg;
  }
  std::shared_ptr<sw::SldWorks> cad = sw::SldWorks::Create();
};

TEST_F(CadErrorTextsTest, SuppressionResults) {
  // 2 is the result for success and shows nothing.
  SuppressionErrorHandler(2, "Welle-1", kPart, "SetComponentSuppression");
  EXPECT_TRUE(user_.Shown().empty());
  SuppressionErrorHandler(0, "Welle-1", kPart, "SetComponentSuppression");
  // A code without a text of its own still gives a box, with the heading and an empty message.
  SuppressionErrorHandler(9, "Welle-1", kPart, "SetComponentSuppression");
  // Known to Norvane: shown by its name alone.
  Connection().knownDocuments[kPart] = "K1";
  SuppressionErrorHandler(3, "Welle-1", kPart, "SetComponentSuppression");
  // Four calls, three boxes: only the success stayed silent.
  ASSERT_EQ(user_.Shown().size(), 3u);
  const std::string heading = "SetComponentSuppression: Text_403 Welle-1 [C:\\Work\\Welle.sldprt]";
  EXPECT_EQ(user_.Shown()[0].text, Box(heading, "Text_404"));
  EXPECT_EQ(user_.Shown()[0].style, vbCritical + kBoxForeground);
  EXPECT_EQ(user_.Shown()[1].text, Box(heading, ""));
  EXPECT_EQ(user_.Shown()[2].text,
            Box("SetComponentSuppression: Text_403 Welle-1 [Welle.sldprt]", "Text_406"));
}

TEST_F(CadErrorTextsTest, ReplacementResultsAndTheirLogLineWhenBoxesAreNotLogged) {
  ReplaceComponentErrorHandler(1, kPart, "C:\\Neu\\Achse.sldprt", "SW_ReplaceComponent");
  EXPECT_TRUE(user_.Shown().empty());
  const std::string heading =
      "SW_ReplaceComponent: Text_396 C:\\Work\\Welle.sldprt -> Achse.sldprt";
  ReplaceComponentErrorHandler(7, kPart, "C:\\Neu\\Achse.sldprt", "SW_ReplaceComponent");
  // While boxes are logged anyway, the handler adds no line of its own.
  EXPECT_TRUE(Logged("mdlswDocErrors.ReplaceComponentErrorHandler[Error -X-]").empty());
  // 126 is 2 + 4 + 8 + 16 + 32 + 64, so only the bit of value 1 is missing from the lower seven.
  ThisApp->SetLogMode(126);  // messages to the user are not logged
  ReplaceComponentErrorHandler(9, kPart, "C:\\Neu\\Achse.sldprt", "SW_ReplaceComponent");
  ASSERT_EQ(user_.Shown().size(), 2u);
  EXPECT_EQ(user_.Shown()[0].text, Box(heading, "Text_403"));
  EXPECT_EQ(user_.Shown()[1].text, Box(heading, ""));
  // The code 9 has no message, so the line ends after the heading.
  EXPECT_EQ(Logged("mdlswDocErrors.ReplaceComponentErrorHandler[Error -X-]"),
            (std::vector<std::string>{heading + kCrLf}));
}

TEST_F(CadErrorTextsTest, ActivationNeedingARebuildRebuildsAfterTheBox) {
  auto doc = OpenPart();
  ASSERT_TRUE(doc);
  // Start values that differ from the expected 1 and 0, so that a write by the handler can be
  // seen.
  std::int32_t docType = -1, options = 7;
  FileActivateErrorHandler(2, doc, kPart, docType, false, options, "SW_ActivateDoc");
  FileActivateErrorHandler(1, doc, kPart, docType, true, options, "SW_ActivateDoc");
  // The first call has the right code but no leave to rebuild, the second has leave but another
  // code. Both show their box and touch neither the document nor the two by-reference values.
  EXPECT_EQ(doc->Rebuilds().rebuilds, 0);
  EXPECT_EQ(options, 7);
  EXPECT_EQ(docType, -1);
  FileActivateErrorHandler(2, doc, kPart, docType, true, options, "SW_ActivateDoc");
  EXPECT_EQ(doc->Rebuilds().rebuilds, 1);
  EXPECT_EQ(doc->Rebuilds().lastOptions, 0);
  // Only the call that rebuilds sets the options to 0 and fills in the document type.
  EXPECT_EQ(options, 0);
  EXPECT_EQ(docType, 1);
  ASSERT_EQ(user_.Shown().size(), 3u);
  const std::string heading = "SW_ActivateDoc: Text_245 C:\\Work\\Welle.sldprt";
  EXPECT_EQ(user_.Shown()[1].text, Box(heading, "Text_246"));
  EXPECT_EQ(user_.Shown()[2].text, Box(heading, "Text_247"));
  // Without a document there is nothing to rebuild.
  FileActivateErrorHandler(2, nullptr, kPart, docType, true, options, "SW_ActivateDoc");
  // The box comes all the same.
  EXPECT_EQ(user_.Shown().size(), 4u);
}

TEST_F(CadErrorTextsTest, OpenErrorsReportTheLastBitOfTheirOrder) {
  const std::string advice = "Text_249 Text_250" + kCrLf;
  // 0x3 holds the bits 0x1 and 0x2. The text for 0x1 is Text_186, as the silent call below shows,
  // but the box has Text_187: a later match replaces the earlier one and texts are not joined.
  FileOpenErrorHandler(0x3, 0, nullptr, kPart, "SW_OpenDoc");
  FileOpenErrorHandler(0x4, 0, nullptr, kPart, "SW_OpenDoc");
  // 0x10401 is 0x10000, 0x400 and 0x1 together. Again the text of 0x1 does not appear, because a
  // match further on replaces it.
  FileOpenErrorHandler(0x10401, 0, nullptr, kPart, "SW_OpenDoc");
  ASSERT_EQ(user_.Shown().size(), 3u);
  const std::string heading = "Text_185 C:\\Work\\Welle.sldprt";
  EXPECT_EQ(user_.Shown()[0].text, Box(heading, "Text_187 [\"C:\\Work\\Welle.sldprt\"]." + advice));
  EXPECT_EQ(user_.Shown()[0].style, vbCritical + kBoxForeground);
  // 0x4 has no text here, so the message is empty and the advice is left out too.
  EXPECT_EQ(user_.Shown()[1].text, Box(heading, ""));
  EXPECT_EQ(user_.Shown()[2].text, Box(heading, "Text_190" + advice));
  // Silent: one log line, no box.
  FileOpenErrorHandler(0x1, 1, nullptr, kPart, "SW_LoadFile4");
  EXPECT_EQ(user_.Shown().size(), 3u);
  EXPECT_EQ(Logged("mdlswDocErrors.FileOpenErrorHandler (SW_LoadFile4-->)[Error -X-]"),
            (std::vector<std::string>{heading + kCrLf + "Text_186" + kCrLf}));
}

TEST_F(CadErrorTextsTest, OpenWarningsAppendInBitOrder) {
  Connection().knownDocuments[kPart] = "K1";
  // Unlike the errors, each of the three bits adds its own text, one after the other. Each ends in
  // a line break, which alone separates them.
  FileOpenWarningHandler(0x1 | 0x2 | 0x2000, 0, nullptr, kPart, "SW_OpenDoc");
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(
      user_.Shown()[0].text,
      Box("Text_248 Welle.sldprt", "Text_251 [\"Welle.sldprt\"]Text_252Text_249 Text_253" + kCrLf +
                                       "Text_254Text_249 Text_255" + kCrLf + "Text_199" + kCrLf));
  EXPECT_EQ(user_.Shown()[0].style, vbExclamation + kBoxForeground);
}

TEST_F(CadErrorTextsTest, ASilentOpenNeedingRegenerationIsForceRebuilt) {
  auto doc = OpenPart();
  ASSERT_TRUE(doc);
  const std::string field = "mdlswDocErrors.FileOpenWarningHandler (SW_OpenDoc-->)[Error -X-]";
  const std::string lines =
      "Text_248 C:\\Work\\Welle.sldprt" + kCrLf + "Text_261Text_249 Text_262" + kCrLf;
  FileOpenWarningHandler(0x20, 1, doc, kPart, "SW_OpenDoc");
  // Makes the second rebuild report errors, which changes only the result line added to the log.
  doc->Rebuilds().rebuildErrors = true;
  FileOpenWarningHandler(0x20, 1, doc, kPart, "SW_OpenDoc");
  EXPECT_EQ(doc->Rebuilds().forcedRebuilds, 2);
  // The rebuild is not limited to the top level.
  EXPECT_FALSE(doc->Rebuilds().lastTopOnly);
  EXPECT_TRUE(user_.Shown().empty());
  EXPECT_EQ(Logged(field),
            (std::vector<std::string>{lines + "Force Rebuild successful" + kCrLf,
                                      lines + "Force Rebuild returned rebuild errors" + kCrLf}));
  // Shown instead: no rebuild and no result line.
  FileOpenWarningHandler(0x20, 0, doc, kPart, "SW_OpenDoc");
  // The count stays at the two silent calls.
  EXPECT_EQ(doc->Rebuilds().forcedRebuilds, 2);
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].text,
            Box("Text_248 C:\\Work\\Welle.sldprt", "Text_261Text_249 Text_262" + kCrLf));
}

TEST_F(CadErrorTextsTest, SaveErrors) {
  const std::string start = "Text_271" + kCrLf + "\"C:\\Work\\Welle.sldprt\"" + kCrLf;
  // The target part appears only when a new name is passed, and then without its folder.
  const std::string target = "Text_272" + kCrLf + "\"Achse.sldprt\"" + kCrLf;
  // Each reason starts with its own two line breaks and Text_275, so several reasons can simply be
  // appended.
  const std::string reason = kCrLf + kCrLf + "Text_275 " + kCrLf;
  // Exactly 1 is only logged, even without the silent option.
  FileSaveErrorHandler(1, 0, kPart, "", "SW_SaveDoc");
  EXPECT_TRUE(user_.Shown().empty());
  EXPECT_EQ(
      Logged("mdlswDocErrors.FileSaveErrorHandler (SW_SaveDoc-->)[Error -X-]"),
      (std::vector<std::string>{"Text_270" + kCrLf + "Text_274 " + start + "Text_273" + kCrLf}));
  // 0x40 has no reason text: the box ends after Text_273, without the line break that the bit 0x1
  // adds there.
  FileSaveErrorHandler(0x40, 0, kPart, "", "SW_SaveDoc");
  // 0x3 contains the bit 0x1 and therefore starts with Text_274, but it is not exactly 1, so it is
  // shown in a box.
  FileSaveErrorHandler(0x3, 0, kPart, "D:\\Neu\\Achse.sldprt", "SaveAsSingleDocument");
  FileSaveErrorHandler(0x20 | 0x100 | 0x4, 0, kPart, "", "SW_SaveDoc");
  ASSERT_EQ(user_.Shown().size(), 3u);
  EXPECT_EQ(user_.Shown()[0].text, Box("Text_270", start + "Text_273"));
  EXPECT_EQ(user_.Shown()[1].text, Box("Text_270", "Text_274 " + start + target + "Text_273" +
                                                       kCrLf + reason + "Text_276" + kCrLf));
  // Three bits give three reasons in one box, each with its own lead.
  EXPECT_EQ(user_.Shown()[2].text,
            Box("Text_270", start + "Text_273" + reason + "Text_277" + kCrLf + reason + "Text_298" +
                                kCrLf + reason + "Text_299" + kCrLf));
  // Silent: logged.
  FileSaveErrorHandler(0x2, 1, kPart, "", "SW_NewDoc");
  EXPECT_EQ(user_.Shown().size(), 3u);
  // The silent option sends the same kind of result to the log, under the name of the calling
  // step.
  EXPECT_EQ(Logged("mdlswDocErrors.FileSaveErrorHandler (SW_NewDoc-->)[Error -X-]").size(), 1u);
}

TEST_F(CadErrorTextsTest, SaveWarnings) {
  // The lead is a fixed word and not one of the numbered texts.
  const std::string warning = kCrLf + kCrLf + "Warnung " + kCrLf;
  // The text for 0x1 comes without the lead, the one for 0x4 with it, so the lead stands only once
  // in the box.
  FileSaveWarningHandler(0x1 | 0x4, 0, kPart, "D:\\Neu\\Achse.sldprt", "SW_SaveAsAny");
  ASSERT_EQ(user_.Shown().size(), 1u);
  // The heading ends in a line break, so the box's ":" stands on a line of its own.
  EXPECT_EQ(user_.Shown()[0].text,
            Box("Text_288" + kCrLf, "\"C:\\Work\\Welle.sldprt\"Text_272" + kCrLf +
                                        "\"Achse.sldprt\":" + kCrLf + kCrLf + "Text_289" + kCrLf +
                                        warning + "Text_295" + kCrLf));
  EXPECT_EQ(user_.Shown()[0].style, vbExclamation + kBoxForeground);
  // Without a new name the target part is missing. The logged line has the same layout as the box,
  // with the colon after the quoted path.
  FileSaveWarningHandler(0x2, 1, kPart, "", "SW_SaveDoc");
  EXPECT_EQ(Logged("mdlswDocErrors.FileSaveWarningHandler (SW_SaveDoc-->)[Error -X-]"),
            (std::vector<std::string>{"Text_288" + kCrLf + kCrLf + "\"C:\\Work\\Welle.sldprt\":" +
                                      kCrLf + kCrLf + warning + "Text_290" + kCrLf}));
}

}  // namespace
}  // namespace nrvtest
