// New records, copies, data sheets and versions against a scripted Norvane: what is sent to the
// record buffer in which order and quoting, how the new record is found and read back, and what
// a cancel leaves.
#include <gmock/gmock.h>

#include <algorithm>

#include "app/AppSeams.h"
#include "app/mdlAppMainFuncs_state.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvDocFuncs_newmodal.h"
#include "nrvrecords/records_fixture.h"
#include "nrvrecords/traced_lines.h"
#include "platform/automation/Error.h"
#include "platform/norvane/NorvaneInterpreter.h"
#include "session/SessionAppSeams.h"
#include "support/restore_on_exit.h"

namespace nrvrecordstest {
namespace {

using namespace nrvsw;
using platform::automation::SafeArray;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

Variant Pair(const char* name, const char* value) {
  return Variant(SafeArray::Of({Variant(name), Variant(value)}));
}

// The record context of a new record: how a field of it is asked.
std::string FieldOf(const std::string& key, const std::string& field) {
  return "Prep #(where db=Folder_All_Document \"ORXKEY=" + key + "\" #" + field + ")";
}

const std::string kLongConfigQuestion =
    "#(where db=Folder_All_Document \"ORXKEY=1003\" @(=calldbpproc(\"GetConfigORXKEY\", "
    "\"1003 'Long'\", \"$(ConfigORXKEY)\")))";

using NewRecords = RecordsTest;

TEST_F(NewRecords, ANewDocumentSendsPairsFirstThenTheStandardFieldsAndReadsTheRecordBack) {
  norvane->AnswerPrep("#SYSDATE", "05.01.2026");
  norvane->AnswerPrep("$USERID", "mueller");
  Saves("C:\\Norvane\\doc\\1201.slddrw", "1201");
  for (const char* field : {"FILE_TYPE", "SHORT_DESC", "LONG_DESC", "IDENT", "MATERIAL"}) {
    norvane->AnswerPrep(FieldOf("1201", field).substr(5), std::string("new ") + field);
  }
  Variant custom(SafeArray::Of(
      {Pair("MATERIAL", "S235"), Pair("SHORT_DESC", "set"),
       Variant(SafeArray::Of({Variant("A"), Variant("1"), Variant("2")})),  // three elements
       Pair("Short_Desc", ""), Pair("file_type", "x"),
       Variant(SafeArray::Of({Variant("B"), Variant(SafeArray::Of({Variant("1")}))}))}));
  std::string shortDesc = "Rahmen", longDesc, ident = "4711", key = "kept";
  const std::string name = NrvNewDocument(NrvModal, "C:\\Work\\O'Brien.sldprt", "SLDDRW|STDSLDDRW",
                                          "", shortDesc, longDesc, ident, key, custom);

  EXPECT_EQ(name, "C:\\Norvane\\doc\\1201.slddrw");
  EXPECT_EQ(key, "1201");
  EXPECT_EQ(shortDesc, "new SHORT_DESC");
  EXPECT_EQ(longDesc, "new LONG_DESC");
  EXPECT_EQ(ident, "new IDENT");
  // The first empty SHORT_DESC pair, found without regard to case, got the short description;
  // the caller's other pairs are not refreshed.
  EXPECT_EQ(CStr(custom.AsArray().At(3).AsArray().At(1)), "Rahmen");
  EXPECT_EQ(CStr(custom.AsArray().At(0).AsArray().At(1)), "S235");
  EXPECT_THAT(
      Heard(),
      ElementsAreArray(std::vector<std::string>{
          "Prep #SYSDATE", "Prep $USERID",
          "Call ___Environment|NewDocFullName=", "Call StartNewModal|SLDDRW STDSLDDRW",
          "Call SetNewModal|'MATERIAL=S235'", "Call SetNewModal|'SHORT_DESC=set'",
          "Call SetNewModal|'Short_Desc=Rahmen'", "Call SetNewModal|'file_type=x'",
          "Call SetNewModal|'FILE_ORIG_NAME=C:\\Work\\O'Brien.sldprt'",
          "Call SetNewModal|'IMPORT_DATE=05.01.2026'", "Call SetNewModal|'IMPORT_USER=mueller'",
          // SHORT_DESC came as a pair; file_type suppresses nothing; LONG_DESC is empty.
          "Call SetNewModal|\"FILE_TYPE=SLDDRW\"", "Call SetNewModal|\"IDENT=4711\"",
          "Call ConfirmNewModal|NewDocFullName", "Prep $NewDocFullName",
          "Prep #(ORXKEYfromPATH \"C:\\Norvane\\doc\\1201.slddrw\")", FieldOf("1201", "FILE_TYPE"),
          FieldOf("1201", "SHORT_DESC"), FieldOf("1201", "LONG_DESC"), FieldOf("1201", "IDENT"),
          FieldOf("1201", "MATERIAL"), FieldOf("1201", "Short_Desc"), FieldOf("1201", "file_type"),
          FieldOf("1201", "FILE_ORIG_NAME"), FieldOf("1201", "IMPORT_DATE"),
          FieldOf("1201", "IMPORT_USER")}));
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(NewRecords, ACancelledDialogReturnsNothingAndTracesTheSixLineMessage) {
  std::string shortDesc = "Rahmen", longDesc, ident, key = "kept";
  Variant custom;
  EXPECT_EQ(NrvNewDocument(NrvNoDialog, "C:\\Work\\x.sldprt", "SLDPRT|STDSLDPRT", "STDSLDPRT",
                           shortDesc, longDesc, ident, key, custom),
            "");
  EXPECT_EQ(key, "kept");
  EXPECT_EQ(Heard()[3], "Call StartNewModal|SLDPRT STDSLDPRT");
  EXPECT_EQ(Heard()[7], "Call SetNewModal|\"FILE_TYPE=STDSLDPRT\"");
  EXPECT_EQ(Heard().back(), "Prep $NewDocFullName");
  EXPECT_THAT(Heard(), ::testing::Contains("Call SaveNewModalNoDialog|NewDocFullName"));
  EXPECT_EQ(CLng(TracedLines("NrvNewDocument").back().args), 48);
  EXPECT_THAT(HiddenMessages("NrvNewDocument"),
              ElementsAre("T13\r\nT35\r\nT14 = $NewDocFullName\r\nT15 : T44\r\nT17 = "
                          "STDSLDPRT\r\nT42 = \"Rahmen\"\r\n"));
}

// Norvane refusing the buffer, an item or the silent save: no record with fields missing is
// saved and the refusal is counted, so that the save can tell it from the user's cancel, which
// is not counted.
TEST_F(NewRecords, ARefusedCreationSavesNoPartialRecordAndIsCountedUnlikeACancel) {
  struct Case {
    const char* refused;
    const char* argument;
    std::int32_t style;
    bool userSent;  // the items after the refused one
    bool finished;  // the buffer is finished after all
    bool counted;
  };
  const Case cases[] = {
      {"StartNewModal", "SLDPRT", NrvNoDialog, false, false, true},
      {"SetNewModal", "'IMPORT_DATE=05.01.2026'", NrvNoDialog, false, false, true},
      {"SaveNewModalNoDialog", "NewDocFullName", NrvNoDialog, true, true, true},
      {"ConfirmNewModal", "NewDocFullName", NrvModal, true, true, false},  // the user cancels
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    norvane->ClearCalls();
    norvane->AnswerPrep("#SYSDATE", "05.01.2026");
    norvane->AnswerCall(c.refused, c.argument, 1);
    const std::uint32_t before = detail::CreationsRefusedByNorvane();
    std::string shortDesc = "Rahmen", longDesc, ident, key;
    Variant custom;
    EXPECT_EQ(NrvNewDocument(c.style, "C:\\Work\\x.sldprt", "SLDPRT", "", shortDesc, longDesc,
                             ident, key, custom),
              "");
    EXPECT_EQ(detail::CreationsRefusedByNorvane() - before, c.counted ? 1u : 0u);
    const std::string finish =
        std::string(c.style == NrvModal ? "Call ConfirmNewModal" : "Call SaveNewModalNoDialog") +
        "|NewDocFullName";
    const std::vector<std::string> heard = Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), finish), c.finished ? 1 : 0);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Call SetNewModal|'IMPORT_USER='"),
              c.userSent ? 1 : 0);
    norvane->AnswerCall(c.refused, c.argument, 0);
  }
}

// Norvane's date or user that cannot be read (the request refused, which answers an empty text
// as Norvane's own empty answer would): no record is made without them, Norvane is not asked to
// open a buffer, and the creation counts as refused, so that the save does not take it for
// success; the failed request is counted as such.
TEST_F(NewRecords, ADateOrUserThatCannotBeReadMakesNoRecordAndCountsAsRefused) {
  for (const char* refused : {"#SYSDATE", "$USERID"}) {
    SCOPED_TRACE(refused);
    norvane->ClearCalls();
    norvane->AnswerPrep("#SYSDATE", "05.01.2026");
    norvane->AnswerPrep("$USERID", "mueller");
    Saves("C:\\Norvane\\doc\\1201.sldprt", "1201");
    norvane->whileCalling = [refused](const platform::norvane::NorvaneCall& call) {
      if (call.kind == platform::norvane::NorvaneCall::Kind::Prep && call.text == refused)
        platform::automation::Raise(platform::norvane::kNorvaneRefused, "Norvane", "refused");
    };
    const std::uint32_t refusedBefore = detail::CreationsRefusedByNorvane();
    const FailedNorvaneRequests failed;
    std::string shortDesc = "Rahmen", longDesc, ident, key;
    Variant custom;
    EXPECT_EQ(NrvNewDocument(NrvNoDialog, "C:\\Work\\x.sldprt", "SLDPRT", "", shortDesc, longDesc,
                             ident, key, custom),
              "");
    EXPECT_TRUE(failed.Any());
    EXPECT_EQ(detail::CreationsRefusedByNorvane() - refusedBefore, 1u);
    const std::vector<std::string> heard = Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Call StartNewModal|SLDPRT"), 0);
    EXPECT_TRUE(key.empty());
    norvane->whileCalling = nullptr;
  }
  // Both answered: the record is made, and no request counts as failed.
  norvane->ClearCalls();
  const FailedNorvaneRequests failed;
  std::string shortDesc = "Rahmen", longDesc, ident, key;
  Variant custom;
  EXPECT_EQ(NrvNewDocument(NrvNoDialog, "C:\\Work\\x.sldprt", "SLDPRT", "", shortDesc, longDesc,
                           ident, key, custom),
            "C:\\Norvane\\doc\\1201.sldprt");
  EXPECT_FALSE(failed.Any());
}

TEST_F(NewRecords, ACopyStartsFromTheOriginKeyAndGivesTheNewKeyOnlyAfterASave) {
  norvane->AnswerPrep("#(ORXKEYfromPATH \"C:\\Work\\Bracket.sldprt\")", "1003");
  Saves("C:\\Norvane\\doc\\1202.sldprt", "1202");
  std::string origin, s = "Kopie", l, id, copyKey = "none";
  Variant custom(SafeArray::Of({Pair("FILE_TYPE", "SLDPRT")}));
  const Variant unused;
  EXPECT_EQ(NrvCopyDocument(NrvModal, "C:\\Work\\Bracket.sldprt", "", origin, false, s, l, id,
                            copyKey, unused, unused, unused, custom, unused, ""),
            "C:\\Norvane\\doc\\1202.sldprt");
  EXPECT_EQ(origin, "1003");
  EXPECT_EQ(copyKey, "1202");
  EXPECT_EQ(Heard()[2],
            "Call ___ForRela|db=Folder_All_Document \"ORXKEY=1003\" StartCopyModal 1003");
  // The pair of that exact name suppresses the standard item.
  EXPECT_EQ(Heard()[3], "Call SetNewModal|'FILE_TYPE=SLDPRT'");
  EXPECT_EQ(Heard()[4], "Call SetNewModal|\"SHORT_DESC=Kopie\"");
  EXPECT_EQ(Heard()[5], "Call ConfirmNewModal|NewDocFullName");

  // Cancelled: the key stays as it was, the message names no file type.
  norvane->ClearCalls();
  norvane->AnswerPrep("$NewDocFullName", "");
  s = "Zweite Kopie";
  EXPECT_EQ(NrvCopyDocument(NrvModal, "", "", origin, false, s, l, id, copyKey, unused, unused,
                            unused, custom, unused, ""),
            "");
  EXPECT_EQ(copyKey, "1202");
  EXPECT_THAT(HiddenMessages("NrvCopyDocument"),
              ElementsAre("T13\r\nT35\r\nT14 = $NewDocFullName\r\nT15 : T44\r\nT17 = \r\nT42 = "
                          "\"Zweite Kopie\"\r\n"));
}

TEST_F(NewRecords, TheOriginKeyOfACopyByConfigurationOrLibraryPart) {
  const Variant unused;
  Variant custom;
  std::string s, l, id, copyKey;
  // A configuration's own record; dialog style 0 ends it after the lookups.
  norvane->AnswerPrep("#(ORXKEYfromPATH \"C:\\Work\\Bracket.sldprt\")", "1003");
  norvane->AnswerPrep(kLongConfigQuestion, "1005");
  std::string origin;
  NrvCopyDatasheet(NrvModeless, "C:\\Work\\Bracket.sldprt", "SLDDRW", "", "Long", origin, false, s,
                   l, id, copyKey, unused, unused, unused, custom, unused, "");
  EXPECT_EQ(origin, "1005");
  EXPECT_EQ(Heard().size(), 3u);
  // A library part ignores the configuration; an answer of FALSE is no key.
  const std::string libraryQuestion =
      "#(where \"db=Folder_All_Document\" \"UPPER(FILE_LINKNAME)=N'M8.SLDPRT' AND FILE_TYPE LIKE "
      "'STD%' AND FILE_TYPE NOT LIKE '%CONFIG'\" #ORXKEY)";
  norvane->AnswerPrep(libraryQuestion, "False");
  norvane->ClearCalls();
  origin.clear();
  NrvCopyDocument(NrvNoDialog, "C:\\Norm\\x.sldprt", "Long", origin, true, s, l, id, copyKey,
                  unused, unused, unused, custom, unused, "M8.sldprt");
  EXPECT_EQ(origin, "");
  EXPECT_EQ(Heard().front(), "Prep " + libraryQuestion);
  // A given key looks nothing up.
  norvane->ClearCalls();
  origin = "1005";
  NrvCopyDocument(NrvModeless, "C:\\Work\\Bracket.sldprt", "Long", origin, false, s, l, id, copyKey,
                  unused, unused, unused, custom, unused, "");
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST_F(NewRecords, ADataSheetOffersItsFileTypesAfterTheOriginKey) {
  Saves("C:\\Norvane\\doc\\1203.slddrw", "1203");
  std::string origin = "1003", s, l, id, copyKey;
  Variant custom;
  const Variant unused;
  EXPECT_EQ(NrvCopyDatasheet(NrvNoDialog, "", "SLDDRW|STDSLDDRW", "", "", origin, false, s, l, id,
                             copyKey, unused, unused, unused, custom, unused, ""),
            "C:\\Norvane\\doc\\1203.slddrw");
  EXPECT_EQ(copyKey, "1203");
  EXPECT_EQ(Heard()[1],
            "Call ___ForRela|db=Folder_All_Document \"ORXKEY=1003\" "
            "StartCopyDatasheetModal 1003 SLDDRW STDSLDDRW");
  EXPECT_EQ(Heard()[2], "Call SetNewModal|\"FILE_TYPE=SLDDRW\"");
  EXPECT_EQ(Heard()[3], "Call SaveNewModalNoDialog|NewDocFullName");
}

TEST_F(NewRecords, ANewVersionLooksUpItsOriginBeforeTheDialogStyleIsTested) {
  norvane->AnswerPrep("#(ORXKEYfromPATH \"C:\\Work\\Bracket.sldprt\")", "1003");
  std::string origin = "ignored", s, l, id, copyKey = "none";
  Variant fields;
  EXPECT_EQ(NrvNewDocumentVersion(NrvModeless, "C:\\Work\\Bracket.sldprt", origin, s, l, id,
                                  copyKey, fields),
            "");
  EXPECT_EQ(origin, "1003");
  EXPECT_EQ(Heard().size(), 1u);

  Saves("C:\\Norvane\\doc\\1204.sldprt", "1204");
  EXPECT_EQ(NrvNewDocumentVersion(NrvModal, "C:\\Work\\Bracket.sldprt", origin, s, l, id, copyKey,
                                  fields),
            "C:\\Norvane\\doc\\1204.sldprt");
  EXPECT_EQ(copyKey, "1204");
  EXPECT_THAT(Heard(), ::testing::Contains("Call ___ForRela|db=Folder_All_Document "
                                           "\"ORXKEY=1003\" StartNewVersionModal 1003"));
}

TEST_F(NewRecords, NothingIsCreatedBelowExtendedVersion522) {
  State().globals.NrvXVersion = 521;
  std::string origin, s, l, id, key;
  Variant fields;
  EXPECT_EQ(
      NrvNewDocumentVersion(NrvModal, "C:\\Work\\Bracket.sldprt", origin, s, l, id, key, fields),
      "");
  EXPECT_EQ(NrvNewDocument(NrvModal, "C:\\x.sldprt", "SLDPRT", "", s, l, id, key, fields), "");
  EXPECT_THAT(Heard(), testing::IsEmpty());
  State().globals.NrvXVersion = 522;
  EXPECT_EQ(NrvNewDocument(NrvModeless, "C:\\x.sldprt", "SLDPRT", "", s, l, id, key, fields), "");
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

// A single standard-part type: the key comes from the library-part lookup of the name that the
// application's definitions give, when the application confirms a library part.
class NewLibraryPart : public RecordsTest {
 protected:
  NewLibraryPart() {
    detail::AppMainFuncs() = detail::AppMainFuncsState();
    InstallSessionProcedures();  // document types by extension
    gNRV4CAD3D = connection;
    norvane->AnswerPrep("#(DTYID:SolidWorks:NumStdPartDefs)", "1");
    norvane->AnswerPrep("#(DTYID:SolidWorks:StdPartDef(1))", "C:\\Norm");
  }
  ~NewLibraryPart() override {
    gNRV4CAD3D.reset();
    detail::AppMainFuncs() = detail::AppMainFuncsState();
  }
  nrvtest::RestoreOnExit restore_{TheAppSeams()};
  std::string Create(const char* fileTypes) {
    std::string s, l, id, key = "before";
    Variant fields;
    NrvNewDocument(NrvNoDialog, "x.sldprt", fileTypes, "STDSLDPRT", s, l, id, key, fields);
    return key;
  }
};

TEST_F(NewLibraryPart, TheKeyComesFromTheDefinitionBasedName) {
  norvane->AnswerPrep("$NewDocFullName", "C:\\Norm\\M8.sldprt");
  const std::string question =
      "#(where \"db=Folder_All_Document\" \"UPPER(FILE_LINKNAME)=N'@(#)(DTYID:SOLIDWORKS:"
      "STDPARTDEF(1))\\M8.SLDPRT' AND FILE_TYPE LIKE 'STD%' AND FILE_TYPE NOT LIKE '%CONFIG'\" "
      "#ORXKEY)";
  norvane->AnswerPrep(question, "1301");
  EXPECT_EQ(Create("STDSLDPRT"), "1301");
  // With a second type offered the path decides.
  norvane->AnswerPrep("#(ORXKEYfromPATH \"C:\\Norm\\M8.sldprt\")", "FALSE");
  EXPECT_EQ(Create("STDSLDPRT|SLDPRT"), "");
  // No library part by the definitions: the key stays as it was.
  norvane->AnswerPrep("$NewDocFullName", "C:\\Work\\M8.sldprt");
  EXPECT_EQ(Create("STDSLDPRT"), "before");
}

TEST_F(NewRecords, TheNewestVersionFollowsNorvanesCurrentRevision) {
  std::string key = "1003", current;
  // None found, or the same: the file as given.
  EXPECT_EQ(NrvNewestVersion("C:\\Work\\Bracket.sldprt", "", key, false, current),
            "C:\\Work\\Bracket.sldprt");
  EXPECT_EQ(current, "1003");
  norvane->AnswerPrep("#(call FindCurrentRevision 1003)", "1003");
  EXPECT_EQ(NrvNewestVersion("C:\\Work\\Bracket.sldprt", "", key, false, current),
            "C:\\Work\\Bracket.sldprt");
  // A newer one: its file, by link name for a library part.
  norvane->AnswerPrep("#(call FindCurrentRevision 1003)", "1007");
  norvane->AnswerPrep(FieldOf("1007", "DOCNAME0").substr(5), "C:\\Work\\Bracket_B.sldprt");
  norvane->AnswerPrep(FieldOf("1007", "FILE_LINKNAME").substr(5), "Bracket_B.sldprt");
  EXPECT_EQ(NrvNewestVersion("", "", key, false, current), "C:\\Work\\Bracket_B.sldprt");
  EXPECT_EQ(current, "1007");
  EXPECT_EQ(NrvNewestVersion("", "", key, true, current), "Bracket_B.sldprt");
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(NewRecords, TheNewestVersionOfAConfigurationAsksItsRecord) {
  norvane->AnswerPrep("#(ORXKEYfromPATH \"C:\\Work\\Bracket.sldprt\")", "1003");
  norvane->AnswerPrep(kLongConfigQuestion, "1005");
  std::string key, current;
  EXPECT_EQ(NrvNewestVersion("C:\\Work\\Bracket.sldprt", "Long", key, false, current),
            "C:\\Work\\Bracket.sldprt");
  EXPECT_EQ(key, "1003");
  EXPECT_EQ(current, "1005");
  EXPECT_EQ(Heard().back(), "Prep #(call FindCurrentRevision 1005)");
}

}  // namespace
}  // namespace nrvrecordstest
