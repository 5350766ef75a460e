// A document record's short description, ident and file name by main version, and the part
// record linked to a document, against a scripted Norvane.
#include <gmock/gmock.h>

#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/records_fixture.h"
#include "nrvrecords/traced_lines.h"

namespace nrvrecordstest {
namespace {

using namespace nrvsw;
using platform::automation::SafeArray;
using ::testing::ElementsAre;

using Accessors = RecordsTest;

// The key wins over the path here: no file path shows up in any text sent. Reads go as a where
// expression and writes as ___ForRela with ___ChangeField, both selecting ORXKEY=1003 in
// Folder_All_Document.
TEST_F(Accessors, MainVersion5AddressesTheRecordByKey) {
  norvane->AnswerPrep("#(where db=Folder_All_Document \"ORXKEY=1003\" #SHORT_DESC)", "Halter");
  EXPECT_EQ(NrvGetShortDescription(false, "C:\\Work\\Bracket.sldprt", "1003"), "Halter");
  NrvSetShortDescription("Halter neu", false, "C:\\ignored.sldprt", "1003");
  NrvSetDocIdent("4711-002", false, "", "1003");
  // In context and without a key the bare field expression #FILE_NAME is sent, with no where
  // clause around it. Only the text matters here, so the result is dropped.
  NrvGetFileName(true, "");
  // Without key and out of context the file name is neither read nor written.
  EXPECT_EQ(NrvGetFileName(false, ""), "");
  // Must stay silent, like the read before it. With neither key nor context there is no record to
  // address.
  NrvSetFileName("x", false, "");
  NrvSetFileName("Bracket2", false, "1003");
  // ElementsAre fixes number and order, so it also proves the two silent calls: seven accessor
  // calls, five texts heard.
  EXPECT_THAT(Heard(),
              ElementsAre("Prep #(where db=Folder_All_Document \"ORXKEY=1003\" #SHORT_DESC)",
                          "Call ___ForRela|db=Folder_All_Document \"ORXKEY=1003\" ___ChangeField "
                          "SHORT_DESC=Halter neu",
                          "Call ___ForRela|db=Folder_All_Document \"ORXKEY=1003\" ___ChangeField "
                          "IDENT=4711-002",
                          "Prep #FILE_NAME",
                          "Call ___ForRela|db=Folder_All_Document \"ORXKEY=1003\" ___ChangeField "
                          "FILE_NAME=Bracket2"));
  EXPECT_THAT(errors, testing::IsEmpty());
}

class Accessors4 : public RecordsTest {
 protected:
  // The main version is a constructor argument of the fixture, so version 4 needs a fixture class
  // of its own.
  Accessors4() : RecordsTest(4) {}
};

TEST_F(Accessors4, MainVersion4AddressesTheRecordByFileOrContext) {
  // The key 1003 is passed along but not used: under main version 4 the context flag alone yields
  // a bare #SH_DESC. The field names differ from version 5 as well, SH_DESC for SHORT_DESC and
  // DOCID for IDENT.
  NrvGetShortDescription(true, "", "1003");
  NrvSetDocIdent("17", true, "", "1003");
  // The file name only in context, with neither file nor key.
  NrvSetFileName("01.02.2026", false, "1003");
  // Differs from the call before it only in the context flag, and is the one write that is heard.
  // The file name goes into the field DATEIN in this version.
  NrvSetFileName("01.02.2026", true, "1003");
  EXPECT_EQ(NrvGetFileName(false, "1003"), "");
  EXPECT_THAT(Heard(), ElementsAre("Prep #SH_DESC", "Call ___ChangeField|DOCID=17",
                                   "Call ___ChangeField|DATEIN=01.02.2026"));
}

TEST_F(Accessors, AnotherMainVersionReadsAndWritesNothing) {
  // Neither 4 nor 5. The calls below get context, path and key together, so nothing but the
  // version can hold them back.
  State().globals.NrvMainVersion = 0;
  EXPECT_EQ(NrvGetDocIdent(true, "C:\\x.sldprt", "1"), "");
  NrvSetShortDescription("x", true, "C:\\x.sldprt", "1");
  NrvSetFileName("x", true, "1");
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

using LinkedPart = RecordsTest;

const std::string kIdentQuestion =
    "#(where db=Folder_EngineeringDocument \"ORXKEY=1003\" @(=GetPartIdent():r))";
const std::string kRevisionQuestion =
    "#(where db=Folder_EngineeringDocument \"ORXKEY=1003\" @(=GetPartRevision():r))";

// The tracer lines of a procedure, as "marked procedure: message".
std::vector<std::string> TraceOf(const std::string& procName) {
  // Line breaks inside a message stay as \r\n, so one traced call can give a text of several
  // lines.
  std::vector<std::string> lines;
  for (const TracedLine& line : TracedLines(procName)) {
    lines.push_back(line.markedProc + ": " + line.message);
  }
  return lines;
}

TEST_F(LinkedPart, ThePartNumberAndRevisionOfTheLinkedPart) {
  norvane->AnswerPrep(kIdentQuestion, "4711-001");
  norvane->AnswerPrep(kRevisionQuestion, "A");
  // A value other than the answer, to show that the out parameter is overwritten with A.
  std::string revision = "old";
  EXPECT_EQ(NrvGetLinkedPartNumber("1003", NrvFolderEngDoc, &revision), "4711-001");
  EXPECT_EQ(revision, "A");
  // No linked part: the revision keeps its value and is not asked.
  norvane->AnswerPrep(kIdentQuestion, "");
  // An empty ident means no linked part. The function then stops before the revision question,
  // which is why Heard() below has three texts for two calls and not four.
  revision = "kept";
  EXPECT_EQ(NrvGetLinkedPartNumber("1003", NrvFolderEngDoc, &revision), "");
  EXPECT_EQ(revision, "kept");
  EXPECT_THAT(Heard(), ElementsAre("Prep " + kIdentQuestion, "Prep " + kRevisionQuestion,
                                   "Prep " + kIdentQuestion));
  // Each call leaves a begin and a done line, also the one that finds no part. Its done line then
  // shows the caller's own revision, kept.
  EXPECT_THAT(
      TraceOf("NrvGetLinkedPartNumber"),
      ElementsAre("NrvGetLinkedPartNumber[begin ->]: DocConfigORXKEY=1003\r\nNrvDocFolder=2",
                  "NrvGetLinkedPartNumber[done <--]: PartNumber=4711-001\r\nPartRevision=A",
                  "NrvGetLinkedPartNumber[begin ->]: DocConfigORXKEY=1003\r\nNrvDocFolder=2",
                  "NrvGetLinkedPartNumber[done <--]: PartNumber=\r\nPartRevision=kept"));
}

TEST_F(LinkedPart, FieldsGoToThePartRecordThatIdentAndRevisionSelect) {
  // A list of name and value pairs. The second pair has an empty name and is skipped, so each
  // write below carries MATERIAL=S355 alone.
  const Variant fields(
      SafeArray::Of({Variant(SafeArray::Of({Variant("MATERIAL"), Variant("S355")})),
                     Variant(SafeArray::Of({Variant(""), Variant("skipped")}))}));
  // An ident with an apostrophe, without a revision.
  norvane->AnswerPrep(kIdentQuestion, "O'Brien");
  // No revision is scripted at this point, so the where clause selects by IDENT only. The
  // apostrophe is doubled inside the quoted value: O'Brien becomes 'O''Brien'.
  NrvSetLinkedPartFields(fields, "1003", NrvFolderEngDoc);
  norvane->AnswerPrep(kIdentQuestion, "4711-001");
  norvane->AnswerPrep(kRevisionQuestion, "B'");
  NrvSetLinkedPartFields(fields, "1003", NrvFolderEngDoc);
  EXPECT_THAT(Heard(),
              ElementsAre("Prep " + kIdentQuestion, "Prep " + kRevisionQuestion,
                          "Call ___ForRela|db=Folder_Part \"IDENT='O''Brien'\" ___ChangeField "
                          "\"MATERIAL=S355\"",
                          "Prep " + kIdentQuestion, "Prep " + kRevisionQuestion,
                          "Call ___ForRela|db=Folder_Part \"IDENT='4711-001' AND "
                          "REVISION='B'''\" ___ChangeField \"MATERIAL=S355\""));
  // The tracer shows the revision as answered, B', while the where clause carries the doubled form
  // 'B'''.
  EXPECT_EQ(TraceOf("NrvSetLinkedPartFields").back(),
            "NrvSetLinkedPartFields[done <--]: PartNo=4711-001\r\nPartRev=B'");

  // No list asks nothing; no linked part writes nothing.
  norvane->ClearCalls();
  // A plain text instead of an array ends the call before the linked part is looked up.
  NrvSetLinkedPartFields(Variant("MATERIAL"), "1003", NrvFolderEngDoc);
  EXPECT_THAT(Heard(), testing::IsEmpty());
  norvane->AnswerPrep(kIdentQuestion, "");
  // The empty ident ends the call after the first question: no revision is asked and no field is
  // changed.
  NrvSetLinkedPartFields(fields, "1003", NrvFolderEngDoc);
  EXPECT_THAT(Heard(), ElementsAre("Prep " + kIdentQuestion));
  EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace nrvrecordstest
