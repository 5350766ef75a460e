// Norvane's record and link dialogs, further and parent documents against a scripted Norvane:
// the exact texts sent, in the record's context, by dialog style and version.
#include <gmock/gmock.h>

#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/records_fixture.h"

namespace nrvrecordstest {
namespace {

using namespace nrvsw;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const std::string kFrame = "C:\\Work\\Frame.sldasm";
const std::string kTop = "C:\\Work\\Top.sldasm";
// The question sent when a call has a file name but no key. Tests script its answer under exactly
// this text.
const std::string kFrameKey = "#(ORXKEYfromPATH \"C:\\Work\\Frame.sldasm\")";
const std::string kProgID = "NrvSldWorksDLL.ClsNrvSW";

// A call as Norvane hears it in the record `key` of the folder (a function without arguments is
// followed by a blank).
std::string InRecord(const std::string& folder, const std::string& key,
                     const std::string& command) {
  // For example, folder Folder_StandardPart, key 1001 and command X give: Call
  // ___ForRela|db=Folder_StandardPart "ORXKEY=1001" X.
  return "Call ___ForRela|db=" + folder + " \"ORXKEY=" + key + "\" " + command;
}

std::string CallOnSave(const std::string& document, const std::string& superDoc) {
  // Sets CallOnSave in the record to an expression that calls the add-in by its ProgID with the
  // document and its parent. It is heard before the dialog is opened, so the callback is in place
  // when the user saves.
  return InRecord("Folder_All_Document", "1001",
                  "___Environment CallOnSave=OXA_CALL(\"" + kProgID +
                      "\" \"ORXDFOLDERMODIFYFINISH\" \"" + document + "\" \"" + superDoc + "\")");
}

std::string OpenModeless(const char* function) {
  // Two nested ___ForRela: the outer one selects the key in Folder_All_Document, the inner one the
  // same key in Folder_EngineeringDocument, where the dialog function runs.
  return InRecord(
      "Folder_All_Document", "1001",
      std::string("___ForRela \"db=Folder_EngineeringDocument\" \"ORXKEY=1001\" ") + function);
}

class RecordDialogs : public RecordsTest {
 protected:
  // The ProgID is part of the CallOnSave text, so it has to be set before any modeless dialog is
  // opened.
  RecordDialogs() { State().globals.NrvOxaAppProgID = kProgID; }
};

TEST_F(RecordDialogs, StyleVersionAndDialogChooseTheTextsSent) {
  struct Case {
    const char* what;
    std::int32_t style;
    bool link;
    std::int32_t mainVersion;
    std::int32_t xVersion;
    bool libraryPart;
    std::vector<std::string> heard;
  };
  // Modeless dialogs send two texts and need main version 5; modal ones send one, without
  // CallOnSave, and need an x version above 521, so 521 is silent and 522 is not. The library part
  // flag changes the folder only for modal dialogs: the modeless link of a library part still uses
  // Folder_EngineeringDocument. An empty list means that nothing may be sent.
  const std::vector<Case> cases = {
      {"modeless record",
       NrvModeless,
       false,
       5,
       560,
       false,
       {CallOnSave(kFrame, kTop), OpenModeless("m_Change")}},
      {"modeless link",
       NrvModeless,
       true,
       5,
       560,
       true,
       {CallOnSave(kFrame, kTop), OpenModeless("ShowElementLinkDialog")}},
      {"modeless needs main version 5", NrvModeless, false, 4, 560, false, {}},
      {"modal record",
       NrvModal,
       false,
       5,
       522,
       false,
       {InRecord("Folder_EngineeringDocument", "1001", "ChangeModal ")}},
      {"modal link of a library part",
       NrvModal,
       true,
       5,
       522,
       true,
       {InRecord("Folder_StandardPart", "1001", "ShowElementLinkDialogModal ")}},
      {"modal needs more than 521", NrvModal, false, 5, 521, false, {}},
      {"unknown style 2", 2, false, 5, 560, false, {}},
      {"unknown style -1", -1, true, 5, 560, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one Norvane, so the texts of the case before have to go first.
    norvane->ClearCalls();
    State().globals.NrvMainVersion = c.mainVersion;
    State().globals.NrvXVersion = c.xVersion;
    // Passed by reference and open to being written back, hence a fresh one for each case.
    std::string key = "1001";
    if (c.link) {
      NrvEditLinkInfo(c.style, kFrame, key, kTop, c.libraryPart);
    } else {
      NrvEditDocInfo(c.style, kFrame, key, kTop, c.libraryPart);
    }
    EXPECT_THAT(Heard(), ElementsAreArray(c.heard));
  }
  // Refused styles and versions are skipped quietly; they count as no error.
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(RecordDialogs, AMissingKeyIsFoundByTheNameAndWrittenBack) {
  norvane->AnswerPrep(kFrameKey, "1001");
  std::string key;
  // The empty key makes the function ask by path first. The answer 1001 goes both into the
  // caller's variable and into the command that follows.
  NrvEditDocInfo(NrvModal, kFrame, key, kTop, false);
  EXPECT_EQ(key, "1001");
  EXPECT_THAT(Heard(), ElementsAre("Prep " + kFrameKey,
                                   InRecord("Folder_EngineeringDocument", "1001", "ChangeModal ")));

  // A lookup that answers "no record", in any case, opens nothing.
  for (const char* none : {"FALSE", "false", ""}) {
    norvane->ClearCalls();
    norvane->AnswerPrep(kFrameKey, none);
    // Without this the key 1001 from above would be used as it stands and the lookup would not be
    // reached.
    key.clear();
    NrvEditLinkInfo(NrvModeless, kFrame, key, kTop, false);
    EXPECT_EQ(key, "") << none;
    EXPECT_THAT(Heard(), ElementsAre("Prep " + kFrameKey)) << none;
  }
}

TEST_F(RecordDialogs, WithoutAFullNameTheCallbackNamesTheRecordsDocument) {
  std::string key = "1001";
  NrvEditDocInfo(NrvModeless, "", key, "", false);
  // With no name given, the expression #(DOCNAME0:t) takes the document's place, and the empty
  // parent stays as an empty pair of quotes.
  EXPECT_THAT(Heard(), ElementsAre(CallOnSave("#(DOCNAME0:t)", ""), OpenModeless("m_Change")));

  norvane->ClearCalls();
  key.clear();
  // Neither key nor name: there is nothing to look up, and the parent's name is not used in their
  // place.
  NrvEditDocInfo(NrvModeless, "", key, kTop, false);
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST_F(RecordDialogs, FurtherDocumentsAreSavedInTheMainRecord) {
  // A given key is used as it stands, also with a configuration.
  std::string key = "1003";
  // The configuration Long triggers no question here because the key is already given. The two
  // flags choose folder and command: false and true give SaveAsDocSec, true and false further down
  // give SaveAsFileSec in Folder_StandardPart.
  NrvSaveAsDocSec("C:\\Work\\Bracket.sldprt", "Long", key, false, true, "");
  EXPECT_THAT(Heard(),
              ElementsAre(InRecord("Folder_EngineeringDocument", "1003", "SaveAsDocSec ")));

  // A library part: by its definition-based name, then its configuration's key.
  norvane->ClearCalls();
  // Built from the definition-based name O'Brien Clamp.sldprt, in capitals and with the apostrophe
  // doubled. The file name in the path, Clamp.sldprt, plays no part.
  const std::string libraryPart =
      "#(where \"db=Folder_All_Document\" \"UPPER(FILE_LINKNAME)=N'O''BRIEN CLAMP.SLDPRT' AND "
      "FILE_TYPE LIKE 'STD%' AND FILE_TYPE NOT LIKE '%CONFIG'\" #ORXKEY)";
  // Contains 1101, the answer to the question before it, so the two have to be asked in this
  // order.
  const std::string config =
      "#(where db=Folder_All_Document \"ORXKEY=1101\" @(=calldbpproc(\"GetConfigORXKEY\", "
      "\"1101 'Long'\", \"$(ConfigORXKEY)\")))";
  norvane->AnswerPrep(libraryPart, "1101");
  norvane->AnswerPrep(config, "1102");
  key.clear();
  NrvSaveAsDocSec("C:\\Norm\\Teile\\Clamp.sldprt", "Long", key, true, false,
                  "O'Brien Clamp.sldprt");
  EXPECT_EQ(key, "1102");
  // ConfigORXKEY is emptied before the question that reads it, so a value left by an earlier
  // question cannot pass for the answer.
  EXPECT_THAT(Heard(), ElementsAre("Prep " + libraryPart,
                                   "Call ___Environment|ConfigORXKEY=", "Prep " + config,
                                   InRecord("Folder_StandardPart", "1102", "SaveAsFileSec ")));
}

TEST_F(RecordDialogs, TheParentIsOpenedByItsExtensionFromVersion522On) {
  State().globals.NrvXVersion = 521;
  std::string key = "1001";
  // The key is valid, so only the x version 521 can be the reason for the silence. The same call
  // is repeated with 522.
  NrvOpenDocParent(kFrame, "", key, false, "SLDDRW", "");
  EXPECT_THAT(Heard(), testing::IsEmpty());

  State().globals.NrvXVersion = 522;
  NrvOpenDocParent(kFrame, "", key, false, "SLDDRW", "");
  EXPECT_THAT(Heard(),
              ElementsAre(InRecord("Folder_EngineeringDocument", "1001", "OpenDocParent SLDDRW")));

  // Without a record nothing is asked of Norvane but the key.
  norvane->ClearCalls();
  norvane->AnswerPrep(kFrameKey, "False");
  key.clear();
  NrvOpenDocParent(kFrame, "", key, false, "SLDDRW", "");
  EXPECT_THAT(Heard(), ElementsAre("Prep " + kFrameKey));
}

}  // namespace
}  // namespace nrvrecordstest
