// Norvane file types and the user's choice of a document: what is sent and how the answer is
// read.
#include <gmock/gmock.h>

#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/records_fixture.h"

namespace nrvrecordstest {
namespace {

using namespace nrvsw;
using ::testing::ElementsAre;

// Derives Norvane's file type names from CAD extensions and flags, then checks how a document
// choice is sent to a scripted Norvane and how its answer is split into file name and
// configuration. The selection tests prepare answers, call NrvSelectDocument and compare the
// recorded messages in order. Window style, Norvane version and an optional custom function decide
// which messages go out, if any. The version numbers are shared state that a test changes before
// the call.
TEST(FileTypes, FromExtensionAndFlags) {
  const struct {
    const char* extension;
    bool family, configuration, libraryPart;
    const char* type;
  } cases[] = {
      {"sldprt", false, false, false, "SLDPRT"},        {"SldAsm", true, false, false, "SLDASMFAM"},
      {"sldasm", false, true, true, "STDSLDASMCONFIG"}, {"sldasm", true, true, false, "SLDASMFAM"},
      {"SLDDRW", true, true, true, "STDSLDDRWFAM"},
  };
  // The extension is matched in any case. Family outranks configuration, so sldasm with both flags
  // gives SLDASMFAM, and a library part puts STD in front of whatever results.
  for (const auto& c : cases) {
    EXPECT_EQ(NrvGetFileTypeByExtension(c.extension, c.family, c.configuration, c.libraryPart),
              c.type)
        << c.extension;
  }
}

using Selection = RecordsTest;

TEST_F(Selection, AnUnknownExtensionGivesNoTypeAndAnErrorLine) {
  // The extension must come without its dot: .SLDPRT is as unknown as DXF or an empty one.
  for (const char* extension : {".SLDPRT", "DXF", ""}) {
    EXPECT_EQ(NrvGetFileTypeByExtension(extension, false, false, false), "") << extension;
  }
  std::vector<std::string> lines;
  for (std::int32_t i = 0; i < NrvLogBufferCount(); ++i) {
    const Variant line = NrvLogBufferLine(i);
    // A buffered line is an array with the text at 1, the module at 2 and the procedure at 3. The
    // suffix on the procedure name marks the error lines, so other traces are skipped.
    if (CStr(line.AsArray().At(3)) == "NrvGetFileTypeByExtension[Error -X-]") {
      EXPECT_EQ(CStr(line.AsArray().At(2)), "mdlNrvDocFuncs");
      lines.push_back(CStr(line.AsArray().At(1)));
    }
  }
  EXPECT_THAT(lines, ElementsAre("Text_183: .SLDPRT", "Text_183: DXF", "Text_183: "));
}

TEST_F(Selection, TheRecordWindowIsFilteredByFileType) {
  NrvSelectDocument(NrvModeless, "SLDPRT| STDSLDPRT", NrvOpenWnd, "", "", Variant::Missing(),
                    NrvEngDoc, "Folder_All_Document", "View1");
  // The apostrophe is doubled in the filter, since it would otherwise end the quoted SQL text
  // early. The empty view name leaves nothing after __CURRENT__.
  NrvSelectDocument(NrvModeless, "SLD'PRT", NrvOpenWnd, "", "", Variant::Missing(), NrvEngDoc,
                    "Folder_Part", "");
  // The type list is split at the bar and trimmed: "SLDPRT| STDSLDPRT" gives two conditions joined
  // by OR, without the blank before STDSLDPRT.
  EXPECT_THAT(Heard(),
              ElementsAre("Call ___ForRela|\"db=Folder_All_Document\" \"ELEMENT_TEXT "
                          "like'%SLDPRT' OR ELEMENT_TEXT like'%STDSLDPRT'\" ___RecordBuffer edit "
                          "__CURRENT__ View1",
                          "Call ___ForRela|\"db=Folder_Part\" \"ELEMENT_TEXT like'%SLD''PRT'\" "
                          "___RecordBuffer edit __CURRENT__"));

  // Main version 4 only brings Norvane to the front, which asks nothing of it.
  norvane->ClearCalls();
  State().globals.NrvMainVersion = 4;
  EXPECT_EQ(NrvSelectDocument(NrvModeless, "SLDPRT", NrvOpenWnd, "", "", Variant::Missing(),
                              NrvEngDoc, "Folder_Part", ""),
            "");
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST_F(Selection, TheModalDialogIsTitledByItsType) {
  const std::string answerFor = "$choosenDocument";
  // The dialog leaves its choice in a Norvane variable that is read back afterwards. The variable
  // is emptied before the dialog opens, so an earlier choice cannot be taken for the new one.
  norvane->AnswerPrep(answerFor, "\"C:\\A B\\x.sldprt\" \"Default\"");
  std::string config = "old";
  EXPECT_EQ(NrvSelectDocument(NrvModal, "SLDPRT|SLDPRTCONFIG", NrvPrintWnd, "", "",
                              Variant::Missing(), NrvEngDoc, "", "", &config),
            "C:\\A B\\x.sldprt");
  EXPECT_EQ(config, "Default");
  EXPECT_THAT(Heard(), ElementsAre("Call ___Environment|choosenDocument=",
                                   "Call ___ForRela|db=Folder_All_Document \"ORXKEY>0\" "
                                   "SelectDocument \"T38\" SLDPRT SLDPRTCONFIG",
                                   "Prep $choosenDocument"));

  norvane->ClearCalls();
  // A title given by the caller replaces the one that belongs to the window type, which was T38
  // for the same type above.
  NrvSelectDocument(NrvModal, "SLDASM", NrvPrintWnd, "Pick one", "", Variant::Missing(), NrvEngDoc,
                    "", "", &config);
  // The custom window type has no title of its own, so without one from the caller an empty quoted
  // title is sent and the file types keep their place.
  NrvSelectDocument(NrvModal, "SLDASM", NrvCustomWnd, "", "", Variant::Missing(), NrvEngDoc, "", "",
                    &config);
  EXPECT_EQ(Heard()[1],
            "Call ___ForRela|db=Folder_All_Document \"ORXKEY>0\" SelectDocument "
            "\"Pick one\" SLDASM");
  // Each modal choice sends three messages: clear, dialog, read. The second choice starts at index
  // 3, so its dialog call is at 4.
  EXPECT_EQ(Heard()[4],
            "Call ___ForRela|db=Folder_All_Document \"ORXKEY>0\" SelectDocument "
            "\"\" SLDASM");
}

TEST_F(Selection, TheModalAnswerIsSplitAtBlanksOutsideQuotes) {
  const struct {
    const char* answer;
    const char* fullName;
    const char* config;
  } answers[] = {
      {"\"C:\\A B\\x.sldprt\" \"Default\"", "C:\\A B\\x.sldprt", "Default"},
      {"C:\\A B\\x.sldprt", "C:\\A B\\x.sldprt", ""},
      {"C:\\A B\\x.sldprt \"Default\"", "C:\\A", "B\\x.sldprt"},
      {"", "", ""},
  };
  // An answer without quotes is taken whole, blanks included. Once there is a quoted part, blanks
  // outside the quotes split: the third answer gives C:\A, B\x.sldprt and Default, of which the
  // first two are used and the last is dropped.
  for (const auto& a : answers) {
    norvane->AnswerPrep("$choosenDocument", a.answer);
    // The old value shows that the configuration is overwritten even when the answer holds none.
    std::string config = "old";
    EXPECT_EQ(NrvSelectDocument(NrvModal, "SLDPRT", NrvOpenWnd, "", "", Variant::Missing(),
                                NrvEngDoc, "", "", &config),
              a.fullName)
        << a.answer;
    EXPECT_EQ(config, a.config) << a.answer;
  }
}

TEST_F(Selection, OlderNorvaneOrOtherStylesOpenNothing) {
  State().globals.NrvXVersion = 521;
  EXPECT_EQ(NrvSelectDocument(NrvModal, "SLDPRT"), "");
  // With the higher version set, it is the dialog style alone that stops the call.
  State().globals.NrvXVersion = 560;
  EXPECT_EQ(NrvSelectDocument(NrvNoDialog, "SLDPRT"), "");
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST_F(Selection, ACustomFunctionRunsInsteadOfTheDialog) {
  // Lower bound 0 and two elements, not an upper bound of 2.
  platform::automation::SafeArray args(platform::automation::VarType::Variant,
                                       {platform::automation::ArrayBound{0, 2}});
  args.Set(0, Variant("a b"));
  args.Set(1, Variant("c"));
  std::string config = "old";
  EXPECT_EQ(NrvSelectDocument(NrvModal, "SLDPRT", NrvOpenWnd, "", " MyPick ", Variant(args),
                              NrvGlobal, "Folder_Part", "View1", &config),
            "");
  EXPECT_EQ(config, "");
  // Only the argument with a blank is quoted. The function name is sent with its surrounding
  // blanks, folder and view are left out, and no answer is read back, so both results are empty.
  EXPECT_THAT(Heard(), ElementsAre("Call  MyPick |\"a b\" c"));
}

}  // namespace
}  // namespace nrvrecordstest
