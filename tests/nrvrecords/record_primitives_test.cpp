// Environment variables, record fields, expressions and administrator procedures: what reaches
// Norvane, exactly.
#include <gmock/gmock.h>

#include "nrvrecords/mdlNrvUseFuncs.h"
#include "nrvrecords/records_fixture.h"
#include "support/error_of.h"

namespace nrvrecordstest {
namespace {

using namespace nrvsw;
using platform::automation::ArrayBound;
using platform::automation::SafeArray;
using platform::automation::VarType;
using ::testing::ElementsAre;

// Builds an array with a chosen lower bound; item i is stored at lower + i. List(1, {a, b})
// therefore runs from 1 to 2, which is needed to test lists that do not start at 0.
Variant List(std::int32_t lower, std::vector<Variant> items) {
  SafeArray list(VarType::Variant, {ArrayBound{lower, static_cast<std::int32_t>(items.size())}});
  for (std::size_t i = 0; i < items.size(); ++i) {
    list.Set(lower + static_cast<std::int32_t>(i), items[i]);
  }
  return Variant(std::move(list));
}
Variant Pair(const std::string& name, const std::string& value) {
  return List(0, {Variant(name), Variant(value)});
}

using Primitives = RecordsTest;

TEST_F(Primitives, PairListsSendOnlyUsablePairs) {
  // The outer list starts at 1 and is still read in full. Its entries must be arrays of two
  // elements with bounds 0 to 1 and a name that is not empty, so of the seven only Width and Empty
  // are sent.
  const Variant pairs =
      List(1, {
                  Pair("Width", "10 mm"),                                   // value keeps its blank
                  List(1, {Variant("OneBased"), Variant("x")}),             // bounds 1 to 2
                  List(0, {Variant("Three"), Variant("x"), Variant("y")}),  // three elements
                  Variant("NoArray"),                                       // no array
                  Variant(SafeArray(VarType::Variant, {ArrayBound{0, 0}})),  // no elements
                  Pair("", "nameless"),                                      // empty name
                  Pair("Empty", ""),  // empty value still sent
              });
  NrvSetEnvVars(pairs);
  // Takes the same list, but each Name=value is sent in quotes, which keeps 10 mm together as one
  // argument. The environment variables above go without quotes.
  NrvSetRecordFields(pairs, "1003", NrvFolderEngDoc, "", "");
  EXPECT_THAT(Heard(), ElementsAre("Call ___Environment|Width=10 mm", "Call ___Environment|Empty=",
                                   "Call ___ForRela|db=Folder_EngineeringDocument \"ORXKEY=1003\" "
                                   "___ChangeField \"Width=10 mm\"",
                                   "Call ___ForRela|db=Folder_EngineeringDocument \"ORXKEY=1003\" "
                                   "___ChangeField \"Empty=\""));

  norvane->ClearCalls();
  // A text, an Empty and a list without elements are all passed over quietly, with no error
  // reported.
  NrvSetEnvVars(Variant("NoList"));
  NrvSetEnvVars(Variant());
  NrvCallProcs(Variant(SafeArray(VarType::Variant, {ArrayBound{0, 0}})), "1", NrvFolderAllDoc, "");
  EXPECT_THAT(Heard(), testing::IsEmpty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(Primitives, AFieldIsReadByFolderAndWhereClause) {
  norvane->AnswerPrep("#(where \"db=Folder_Part\" \"IDENT='4711'\" #MATERIAL)", "S235JR");
  EXPECT_EQ(CStr(NrvGetRecordField("MATERIAL", "IDENT='4711'", "Folder_Part")), "S235JR");
  // Nothing is scripted for WEIGHT, and the missing answer comes back as Empty, not as an empty
  // text.
  EXPECT_TRUE(NrvGetRecordField("WEIGHT", "IDENT='4711'", "Folder_Part").IsEmpty());
  // An empty folder name is still sent; an empty field or clause asks nothing.
  NrvGetRecordField("X", "IDENT='1'", "");
  EXPECT_TRUE(NrvGetRecordField("X", "", "Folder_Part").IsEmpty());
  EXPECT_TRUE(NrvGetRecordField("", "IDENT='1'", "Folder_Part").IsEmpty());
  // Five reads, three questions: the two with an empty clause or field are not sent.
  EXPECT_THAT(Heard(), ElementsAre("Prep #(where \"db=Folder_Part\" \"IDENT='4711'\" #MATERIAL)",
                                   "Prep #(where \"db=Folder_Part\" \"IDENT='4711'\" #WEIGHT)",
                                   "Prep #(where \"db=\" \"IDENT='1'\" #X)"));
}

TEST_F(Primitives, AQuoteInFolderOrWhereClauseIsRefusedUnsent) {
  // The clause is sent between double quotes, so a quote inside it would end it early and Norvane
  // would evaluate the rest, here #(call Drop), as an expression of its own. Error 5 is raised
  // before anything is sent. The folder name stands between quotes too and is held to the same
  // rule.
  EXPECT_EQ(nrvtest::ErrorOf(
                [] { NrvGetRecordField("ORXKEY", "IDENT='a\" #(call Drop)'", "Folder_Part"); }),
            5);
  EXPECT_EQ(nrvtest::ErrorOf([] { NrvGetRecordField("ORXKEY", "IDENT='a'", "Folder\" \"x"); }), 5);
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST_F(Primitives, ExpressionsAndTheInUseAnswer) {
  // A text without an expression in it comes back unchanged and costs no question.
  EXPECT_EQ(NrvPrepExpression("plain text"), "plain text");
  EXPECT_THAT(Heard(), testing::IsEmpty());
  norvane->AnswerPrep("$WSPATH", "C:\\Work");
  EXPECT_EQ(NrvPrepExpression("$WSPATH"), "C:\\Work");

  const std::string question = "#(=fileinuse(\"C:\\Work\\a b.sldprt\"))";
  const struct {
    const char* answer;
    // Words are read as Booleans and numbers by whether they differ from zero, so both -1 and 2
    // mean in use.
    bool inUse;
  } answers[] = {{"True", true}, {"false", false}, {"0", false}, {"-1", true}, {"2", true}};
  for (const auto& a : answers) {
    norvane->AnswerPrep(question, a.answer);
    EXPECT_EQ(NrvIsFileInUse("C:\\Work\\a b.sldprt"), a.inUse) << a.answer;
  }
  // No answer, or one that is no Boolean, reaches the caller's error handling.
  norvane->AnswerPrep(question, "");
  // An empty answer is not taken as "not in use"; it raises error 13, a type mismatch, just like
  // the unreadable word below.
  EXPECT_EQ(nrvtest::ErrorOf([] { NrvIsFileInUse("C:\\Work\\a b.sldprt"); }), 13);
  norvane->AnswerPrep(question, "busy");
  EXPECT_EQ(nrvtest::ErrorOf([] { NrvIsFileInUse("C:\\Work\\a b.sldprt"); }), 13);
}

TEST_F(Primitives, ProcedureCallsSplitAndFillTheirPlaceholders) {
  const struct {
    // The procedure name ends at the first blank or parenthesis. After a parenthesis the arguments
    // run to its matching partner, so SetMat(a (b) c) tail gives a (b) c and drops the tail;
    // without a partner they are empty.
    const char* callString;
    // Fills the two ETYPE placeholders. NrvFolderPart gives Folder_Part and Folder_All_Part,
    // NrvFolderStdPart gives Folder_StandardPart and Folder_All_Document. By name, the context
    // folder is the base folder and the identity folder is empty; for the unknown type 9 both are
    // empty.
    std::int32_t folderType;
    const char* contextFolder;
    // Shows which spellings count: $(RETURN) and the ETYPE forms are filled in other letter cases
    // too, while #(orxkey) stays as written. ORXKEY is filled with # or @, with or without
    // parentheses.
    const char* heard;
  } cases[] = {
      {"SetMat #(ORXKEY) $(Return)", NrvFolderEngDoc, "", "Call SetMat|1003 S235"},
      {"SetMat(#ORXKEY)", NrvFolderEngDoc, "", "Call SetMat|1003"},
      {"SetMat", NrvFolderEngDoc, "", "Call SetMat|"},
      {"SetMat(a (b) c) tail", NrvFolderEngDoc, "", "Call SetMat|a (b) c"},
      {"SetMat(unclosed", NrvFolderEngDoc, "", "Call SetMat|"},
      {"SetMat x(#(ORXKEY))", NrvFolderEngDoc, "", "Call SetMat|x(1003)"},
      {"SetMat $(RETURN) #(orxkey) @ORXKEY", NrvFolderEngDoc, "",
       "Call SetMat|S235 #(orxkey) 1003"},
      {"P #(ETYPE BaseFolder) @(etype identityfolder)", NrvFolderPart, "",
       "Call P|Folder_Part Folder_All_Part"},
      {"P @(ETYPE BaseFolder) #(ETYPE IdentityFolder)", NrvFolderStdPart, "",
       "Call P|Folder_StandardPart Folder_All_Document"},
      {"P #(ETYPE BaseFolder)=#(ETYPE IdentityFolder)", NrvFolderByName, "folder_part",
       "Call P|folder_part="},
      {"P #(ETYPE BaseFolder)=#(ETYPE IdentityFolder)", 9, "", "Call P|="},
  };
  for (const auto& c : cases) {
    norvane->ClearCalls();
    // S235 stands in for Return and 1003 for ORXKEY in every case.
    NrvCallProc(c.callString, "S235", "1003", c.folderType, c.contextFolder);
    EXPECT_THAT(Heard(), ElementsAre(c.heard)) << c.callString;
  }
  norvane->ClearCalls();
  // Only blanks precede the parenthesis, so no procedure name is left and the call is dropped.
  NrvCallProc("   (x)", "v", "1", NrvFolderAllDoc, "");
  EXPECT_THAT(Heard(), testing::IsEmpty());

  // Each pair gets its own value.
  NrvCallProcs(List(0, {Pair("A $(Return)", "1"), Pair("B $(Return)", "2")}), "7", NrvFolderAllDoc,
               "");
  EXPECT_THAT(Heard(), ElementsAre("Call A|1", "Call B|2"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(Primitives, AProcedureCallWithoutCallbackIsReportedAndSkipped) {
  // Takes the callback object away after the fixture has set up the connection. The call must come
  // back normally, with one error recorded by CbCall and nothing heard.
  State().locals.Cb = nullptr;
  NrvCallProc("SetMat #(ORXKEY)", "", "1003", NrvFolderEngDoc, "");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].proc, "CbCall");
  EXPECT_THAT(Heard(), testing::IsEmpty());
}

}  // namespace
}  // namespace nrvrecordstest
