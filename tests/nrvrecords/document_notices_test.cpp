// The notices of created, opened, saved and closed documents and new library parts, and the
// question whether a document must open visible, against a scripted Norvane.
#include <gmock/gmock.h>

#include "nrvrecords/mdlNrvUseFuncs.h"
#include "nrvrecords/records_fixture.h"

namespace nrvrecordstest {
namespace {

using namespace nrvsw;
using ::testing::ElementsAre;

// Sends document notices to a scripted Norvane and checks which record they address, which command
// they carry and how the answer becomes true or false. A notice first needs a record key: the
// caller's own, or one looked up by path or library name and written back into the caller's
// string. The command then goes to that record, over the callback or over DDE. The scripted
// answers are matched by the text that is sent, so the expected strings here serve both as script
// and as check.
const std::string kPart = "C:\\Work\\Bracket.sldprt";
// The lookup expression for the part's path; tests script its answer to decide whether a record
// exists.
const std::string kPartKey = "#(ORXKEYfromPATH \"C:\\Work\\Bracket.sldprt\")";

// The command text as addressed to one record. Notices without arguments end in a blank, which
// callers of this helper must include for the text to match.
std::string InRecord(const std::string& key, const std::string& command) {
  return "db=Folder_All_Document \"ORXKEY=" + key + "\" " + command;
}

using DocumentNotices = RecordsTest;

TEST_F(DocumentNotices, OverTheCallbackNorvanesAnswerCountsUnlessItIsZeroOrTheLayersFailure) {
  using Notice =
      bool (*)(std::string&, const std::string&, const std::string&, bool, const std::string&);
  const std::pair<const char*, Notice> notices[] = {
      {"UpdateUserDateAndName", NrvUpdateUserDateAndName},
      {"OnAppSaveFile", NrvOnAppSaveFile},
      {"OnAppCloseFile", NrvOnAppCloseFile}};
  for (const auto& [function, notice] : notices) {
    // Any nonzero answer counts as taken, so -1 is as good as 1. NrvRunTimeError is nonzero too
    // but reports that the call itself failed, and so has to be singled out.
    for (const auto& [answer, taken] :
         {std::pair{1, true}, {-1, true}, {0, false}, {NrvRunTimeError, false}}) {
      SCOPED_TRACE(std::string(function) + " " + std::to_string(answer));
      norvane->ClearCalls();
      norvane->AnswerCall("___ForRela", InRecord("815", std::string(function) + " "), answer);
      std::string key = "815";
      EXPECT_EQ(notice(key, kPart, "", false, ""), taken);
      EXPECT_THAT(Heard(),
                  ElementsAre("Call ___ForRela|" + InRecord("815", std::string(function) + " ")));
    }
  }
}

class DocumentNoticesByDde : public RecordsTest {
 protected:
  // The 815 in the list is the record key used by the test below.
  DocumentNoticesByDde() { UseDde(5, {"System", "815"}); }
};

TEST_F(DocumentNoticesByDde, AnExecutedCommandCountsAndARefusedOneDoesNot) {
  std::string key = "815";
  EXPECT_TRUE(NrvOnAppSaveFile(key, kPart, "", false, ""));
  const std::vector<std::string> heard = Heard();
  ASSERT_FALSE(heard.empty());
  // The command is the last thing sent. Taking its text from the recording lets the test refuse
  // exactly that command without spelling it out.
  const std::string command = norvane->Calls().back().text;
  norvane->RefuseExecute(command);
  EXPECT_FALSE(NrvOnAppSaveFile(key, kPart, "", false, "")) << command;
}

TEST_F(DocumentNotices, TheKeyIsFoundOnlyWhenTheCallerGaveNoneAndIsWrittenBack) {
  // Blanks only count as no key; a lookup answering FALSE is no record: no call, false.
  for (const char* none : {"FALSE", "false"}) {
    norvane->ClearCalls();
    norvane->AnswerPrep(kPartKey, none);
    // Begins as blanks and must come back empty, which shows that a failed lookup clears the
    // caller's string as well.
    std::string key = "  ";
    EXPECT_FALSE(NrvOnAppSaveFile(key, kPart, "", false, ""));
    EXPECT_EQ(key, "");
    EXPECT_THAT(Heard(), ElementsAre("Prep " + kPartKey));
  }
  norvane->ClearCalls();
  norvane->AnswerPrep(kPartKey, "1003");
  norvane->AnswerCall("___ForRela", InRecord("1003", "OnAppCloseFile "), 1);
  std::string key;
  EXPECT_TRUE(NrvOnAppCloseFile(key, kPart, "", false, ""));
  EXPECT_EQ(key, "1003");

  // A library part goes by its definition-based name; its configuration is not used.
  norvane->ClearCalls();
  // The name is compared in upper case, so Clamp.sldprt is looked up as CLAMP.SLDPRT.
  // Configuration records are excluded, and neither the path nor the configuration passed below
  // appears in the expression.
  const std::string libraryPart =
      "#(where \"db=Folder_All_Document\" \"UPPER(FILE_LINKNAME)=N'CLAMP.SLDPRT' AND "
      "FILE_TYPE LIKE 'STD%' AND FILE_TYPE NOT LIKE '%CONFIG'\" #ORXKEY)";
  norvane->AnswerPrep(libraryPart, "1101");
  key.clear();
  // The result is not checked because no answer is scripted for the call; only the key and the
  // messages matter here.
  NrvUpdateUserDateAndName(key, "C:\\Norm\\Other.sldprt", "Long", true, "Clamp.sldprt");
  EXPECT_EQ(key, "1101");
  EXPECT_THAT(Heard(),
              ElementsAre("Prep " + libraryPart,
                          "Call ___ForRela|" + InRecord("1101", "UpdateUserDateAndName ")));
}

TEST_F(DocumentNotices, OnNewStdPartRunsTheConfiguredProcedureWithItsSplitArguments) {
  const std::string value = "#(DTYID:SolidWorks:OnNewStdPart)";
  norvane->AnswerPrep(value, "  RegisterStdPart \"C:\\Norm\\Neue Teile\" DIN912 ");
  // The configured value is trimmed at both ends, and the quoted path with its blank stays one
  // argument, so the quotes have to appear again in the call.
  norvane->AnswerCall("___ForRela",
                      InRecord("1101", "RegisterStdPart \"C:\\Norm\\Neue Teile\" DIN912"), 1);
  std::string key = "1101";
  EXPECT_TRUE(NrvOnNewStdPart(key, "", "", true, ""));
  EXPECT_THAT(Heard(),
              ElementsAre("Prep " + value,
                          "Call ___ForRela|" +
                              InRecord("1101", "RegisterStdPart \"C:\\Norm\\Neue Teile\" DIN912")));

  // An empty value calls nothing, also with a record.
  norvane->ClearCalls();
  norvane->AnswerPrep(value, " ");
  EXPECT_FALSE(NrvOnNewStdPart(key, "", "", true, ""));
  EXPECT_THAT(Heard(), ElementsAre("Prep " + value));
}

TEST_F(DocumentNotices, VisibilityComesFromTheRecordOrWithoutOneFromTheFileType) {
  // With a record, the setting is read in that record's context, which takes two questions: the
  // key, then the value.
  norvane->AnswerPrep(kPartKey, "1003");
  norvane->AnswerPrep(
      "#(where db=Folder_All_Document \"ORXKEY=1003\" #(DTY:ShowVisibleDocOnOpening))", "True");
  std::string key;
  EXPECT_TRUE(NrvForceVisibleDocOnOpening(kPart, key));
  EXPECT_EQ(key, "1003");

  norvane->ClearCalls();
  // The path lookup has no scripted answer, so there is no record and the setting is asked by the
  // extension's file type. The value 1 is accepted as true just like the word True above.
  norvane->AnswerPrep("#(DTYID:SLDDRW:ShowVisibleDocOnOpening)", "1");
  key.clear();
  EXPECT_TRUE(NrvForceVisibleDocOnOpening("C:\\Work\\New.slddrw", key));
  EXPECT_EQ(key, "");

  // No record and no CAD extension: nothing is read.
  norvane->ClearCalls();
  EXPECT_FALSE(NrvForceVisibleDocOnOpening("C:\\Work\\notes.txt", key));
  EXPECT_THAT(Heard(), ElementsAre("Prep #(ORXKEYfromPATH \"C:\\Work\\notes.txt\")"));

  // A value that is no Boolean is an error: reported, false.
  norvane->AnswerPrep("#(DTYID:SLDDRW:ShowVisibleDocOnOpening)", "sometimes");
  EXPECT_FALSE(NrvForceVisibleDocOnOpening("C:\\Work\\New.slddrw", key));
  // One error in the whole test also proves that the earlier calls, including the one for the
  // unknown extension, raised none.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].proc, "NrvForceVisibleDocOnOpening");
}

}  // namespace
}  // namespace nrvrecordstest
