// Norvane's context syntax: every context by main version and way, request characters and
// expression texts, derived contexts and record conditions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nrv/NrvEnums.h"
#include "nrv/NrvContextSyntax.h"

namespace {

using namespace nrvsw;
using namespace nrvsw::nrvsyntax;

// Q in the expected texts stands for one double quote.
std::string Q(std::string text) {
  // Every capital Q is replaced, so an expected text that needs a real Q cannot go through this
  // function. For example, QORXKEY>0Q becomes ORXKEY>0 between double quotes.
  for (auto& c : text) {
    if (c == 'Q') c = '"';
  }
  return text;
}

// One row of the table: the inputs of a rewrite and what it must leave behind. The text members
// are plain pointers that own nothing, so whatever they point to must live as long as the table.
struct Case {
  const char* name;
  TextKind kind;
  Way way;
  std::int32_t context;
  const char* key;
  // Rows with a context other than NrvRecord carry 1 here as a filler.
  std::int32_t recordFolder;
  const char* where;
  // The folder's name for NrvFolder rows. It is empty in the other rows, including the record row
  // that selects its folder by name, where the db= part then drops out.
  const char* folder;
  // Expected: function name, argument string, text (expression or result variable), context.
  const char* function;
  const char* arguments;
  const char* text;
  // Equal to context except in the row "call dde record *", where a rewritten NrvRecord call ends
  // as NrvGlobal.
  std::int32_t contextAfter;
};

constexpr const char* kFunc = "UpdateUserDateAndName";
constexpr const char* kArgs = "Part1.sldprt";
constexpr const char* kNoWhere = "";
constexpr const char* kNoFolder = "";
constexpr const char* kPrepFunc = "GetConfigORXKEY";
constexpr const char* kPrepArgs = "#(ORXKEY) 'Default'";
// The shape of a prepared call: function name, argument string and result variable, each in double
// quotes, with the variable name ConfigORXKEY wrapped as $(ConfigORXKEY). The Q marks are still in
// it, so it must pass through Q() once before it is compared.
constexpr const char* kPrepCall =
    "@(=calldbpproc(QGetConfigORXKEYQ, Q#(ORXKEY) 'Default'Q, Q$(ConfigORXKEY)Q))";

// The kind decides which fields carry input. An expression travels in text alone and a function
// call in name and arguments. A prepared function uses all three, with text holding the bare name
// of the result variable on the way in and the finished expression on the way out.
CallTexts InputsOf(const Case& c) {
  if (c.kind == TextKind::Expression) return {{}, {}, "#SHORT_DESC"};
  if (c.kind == TextKind::PreparedFunction) return {kPrepFunc, kPrepArgs, "ConfigORXKEY"};
  return {kFunc, kArgs, {}};
}

// The where part comes in with its Q marks, and Q() runs once over the joined text, so the
// condition and the call inside it are both converted here.
std::string Prepared(const std::string& where) {
  return Q("#(where " + where + " " + kPrepCall + ")");
}

const std::vector<Case>& Cases() {
  // Built once, on the first call, and then shared by the tests that walk the table.
  static const std::vector<Case> cases = [] {
    const auto F = TextKind::FunctionCall;
    const auto E = TextKind::Expression;
    const auto P = TextKind::PreparedFunction;
    const auto Cb = Way::Callback;
    const auto Dde = Way::Dde;
    // These strings are static because the rows keep their c_str() pointers. As ordinary locals
    // they would be destroyed when the lambda returns, and the table would point to freed memory.
    // The two const char* variables further down may stay local, since they point to string
    // literals.
    static const std::string prepCall = Q(kPrepCall);
    static const std::string prepFolderAllPart = Prepared("db=Folder_All_Part QORXKEY>0Q");
    static const std::string prepRecord = Prepared("db=Folder_All_Document QORXKEY=815Q");
    static const std::string prepAllDoc = Prepared("db=Folder_All_Document QORXKEY>0Q");
    static const std::string prepEngDoc = Prepared("db=Folder_EngineeringDocument QORXKEY>0Q");
    static const std::string prepStdPart = Prepared("db=Folder_StandardPart QORXKEY>0Q");
    static const std::string prepPart = Prepared("db=Folder_Part QORXKEY>0Q");
    // Over DDE a prepared function becomes an assignment: ___Environment receives
    // ConfigORXKEY=#(where ...) as its argument, and the expression to read afterwards is just
    // $(ConfigORXKEY). The global row and the all-documents row share this text, so a global call
    // is also bound to Folder_All_Document.
    static const std::string ddeArgsGlobal =
        Q("ConfigORXKEY=#(where db=Folder_All_Document QORXKEY>0Q " + std::string(kPrepCall) + ")");
    static const std::string ddeArgsFolder =
        Q("ConfigORXKEY=#(where db=Folder_All_Part QORXKEY>0Q " + std::string(kPrepCall) + ")");
    // Over DDE the record condition stands without a db= part, although the row selects
    // NrvFolderAllDoc. The callback form of the same row, prepRecord, does name the folder.
    static const std::string ddeArgsRecord =
        Q("ConfigORXKEY=#(where QORXKEY=815Q " + std::string(kPrepCall) + ")");
    // Over DDE the engineering documents get an extra ENTITY_TYPE condition inside the same pair
    // of double quotes. The callback form, prepEngDoc, has ORXKEY>0 alone.
    static const std::string ddeArgsEngDoc =
        Q("ConfigORXKEY=#(where db=Folder_EngineeringDocument QORXKEY>0 AND "
          "ENTITY_TYPE='ORX.DOC.ENG'Q " +
          std::string(kPrepCall) + ")");
    static const std::string ddeArgsPart =
        Q("ConfigORXKEY=#(where db=Folder_Part QORXKEY>0Q " + std::string(kPrepCall) + ")");
    // An unknown context still gets the where wrapper over DDE, with an empty condition between
    // the quotes, whereas on a callback connection the bare call is expected.
    static const std::string ddeArgsUnknown =
        Q("ConfigORXKEY=#(where QQ " + std::string(kPrepCall) + ")");
    static const std::string callRecordEng =
        Q("db=Folder_EngineeringDocument QORXKEY=815Q UpdateUserDateAndName Part1.sldprt");
    // Key and where clause together: key 815 gives ORXKEY=815, and both conditions are put in
    // parentheses and joined with AND. The folder is chosen by name but the name is empty, so the
    // text starts directly with the quoted condition.
    static const std::string callRecordWhere =
        Q("Q(ORXKEY=815) AND (FILE_TYPE LIKE 'STD%')Q UpdateUserDateAndName Part1.sldprt");
    // The key * stands for any record, so the condition becomes ORXKEY>0 instead of a comparison
    // with one key.
    static const std::string callRecordAll =
        Q("db=Folder_All_Document QORXKEY>0Q UpdateUserDateAndName Part1.sldprt");
    static const std::string exprFolder = Q("#(where db=Folder_All_Part QORXKEY>0Q #SHORT_DESC)");
    static const std::string exprRecord =
        Q("#(where db=Folder_EngineeringDocument QORXKEY=815Q #SHORT_DESC)");
    static const std::string exprPart = Q("#(where db=Folder_Part QORXKEY>0Q #SHORT_DESC)");
    const char* where = "FILE_TYPE LIKE 'STD%'";
    const char* named = "Folder_All_Part";
    // A wrapped function call moves the old function name to the front of its arguments. In the
    // standard part row, UpdateUserDateAndName with Part1.sldprt becomes ___ForTable with
    // "db=Folder_StandardPart UpdateUserDateAndName Part1.sldprt"; records use ___ForRela and put
    // the quoted condition in between. The two ways differ: all documents and engineering
    // documents pass unchanged on a callback connection but are wrapped over DDE, while a record
    // call with key 815 or ? is wrapped on a callback connection or left alone over DDE
    // respectively.
    return std::vector<Case>{
        // Function calls on a callback connection.
        {"call cb global", F, Cb, NrvGlobal, "", 1, kNoWhere, kNoFolder, kFunc, kArgs, "",
         NrvGlobal},
        {"call cb folder", F, Cb, NrvFolder, "", 1, kNoWhere, named, "___ForTable",
         "db=Folder_All_Part UpdateUserDateAndName Part1.sldprt", "", NrvFolder},
        {"call cb record", F, Cb, NrvRecord, "815", NrvFolderEngDoc, kNoWhere, kNoFolder,
         "___ForRela", callRecordEng.c_str(), "", NrvRecord},
        {"call cb record where, folder by empty name", F, Cb, NrvRecord, "815", NrvFolderByName,
         where, kNoFolder, "___ForRela", callRecordWhere.c_str(), "", NrvRecord},
        {"call cb all docs", F, Cb, NrvAllDoc, "", 1, kNoWhere, kNoFolder, kFunc, kArgs, "",
         NrvAllDoc},
        {"call cb eng docs", F, Cb, NrvEngDoc, "", 1, kNoWhere, kNoFolder, kFunc, kArgs, "",
         NrvEngDoc},
        {"call cb std parts", F, Cb, NrvStdPart, "", 1, kNoWhere, kNoFolder, "___ForTable",
         "db=Folder_StandardPart UpdateUserDateAndName Part1.sldprt", "", NrvStdPart},
        {"call cb unknown", F, Cb, NrvUnknown, "", 1, kNoWhere, kNoFolder, kFunc, kArgs, "",
         NrvUnknown},
        // Function calls over DDE.
        {"call dde global", F, Dde, NrvGlobal, "", 1, kNoWhere, kNoFolder, kFunc, kArgs, "",
         NrvGlobal},
        {"call dde folder", F, Dde, NrvFolder, "", 1, kNoWhere, named, "___ForTable",
         "db=Folder_All_Part UpdateUserDateAndName Part1.sldprt", "", NrvFolder},
        {"call dde record *", F, Dde, NrvRecord, "*", NrvFolderAllDoc, kNoWhere, kNoFolder,
         "___ForRela", callRecordAll.c_str(), "", NrvGlobal},
        {"call dde record ?", F, Dde, NrvRecord, "?", NrvFolderAllDoc, kNoWhere, kNoFolder, kFunc,
         kArgs, "", NrvRecord},
        {"call dde record key", F, Dde, NrvRecord, "815", NrvFolderAllDoc, kNoWhere, kNoFolder,
         kFunc, kArgs, "", NrvRecord},
        {"call dde all docs", F, Dde, NrvAllDoc, "", 1, kNoWhere, kNoFolder, "___ForTable",
         "db=Folder_All_Document UpdateUserDateAndName Part1.sldprt", "", NrvAllDoc},
        {"call dde eng docs", F, Dde, NrvEngDoc, "", 1, kNoWhere, kNoFolder, "___ForTable",
         "db=Folder_EngineeringDocument UpdateUserDateAndName Part1.sldprt", "", NrvEngDoc},
        {"call dde part", F, Dde, NrvPart, "", 1, kNoWhere, kNoFolder, "___ForTable",
         "db=Folder_Part UpdateUserDateAndName Part1.sldprt", "", NrvPart},
        // Expressions on a callback connection (over DDE see the sequence test).
        {"expr cb global", E, Cb, NrvGlobal, "", 1, kNoWhere, kNoFolder, "", "", "#SHORT_DESC",
         NrvGlobal},
        {"expr cb folder", E, Cb, NrvFolder, "", 1, kNoWhere, named, "", "", exprFolder.c_str(),
         NrvFolder},
        {"expr cb record", E, Cb, NrvRecord, "815", NrvFolderEngDoc, kNoWhere, kNoFolder, "", "",
         exprRecord.c_str(), NrvRecord},
        {"expr cb all docs", E, Cb, NrvAllDoc, "", 1, kNoWhere, kNoFolder, "", "", "#SHORT_DESC",
         NrvAllDoc},
        {"expr cb eng docs", E, Cb, NrvEngDoc, "", 1, kNoWhere, kNoFolder, "", "", "#SHORT_DESC",
         NrvEngDoc},
        {"expr cb part", E, Cb, NrvPart, "", 1, kNoWhere, kNoFolder, "", "", exprPart.c_str(),
         NrvPart},
        {"expr dde global", E, Dde, NrvGlobal, "", 1, kNoWhere, kNoFolder, "", "", "#SHORT_DESC",
         NrvGlobal},
        {"expr dde record", E, Dde, NrvRecord, "815", 1, kNoWhere, kNoFolder, "", "", "#SHORT_DESC",
         NrvRecord},
        // Prepared functions on a callback connection: wrapped in every folder context, also in
        // the two contexts where calls and expressions pass unchanged.
        {"prep cb global", P, Cb, NrvGlobal, "", 1, kNoWhere, kNoFolder, kPrepFunc, kPrepArgs,
         prepCall.c_str(), NrvGlobal},
        {"prep cb folder", P, Cb, NrvFolder, "", 1, kNoWhere, named, kPrepFunc, kPrepArgs,
         prepFolderAllPart.c_str(), NrvFolder},
        {"prep cb record", P, Cb, NrvRecord, "815", NrvFolderAllDoc, kNoWhere, kNoFolder, kPrepFunc,
         kPrepArgs, prepRecord.c_str(), NrvRecord},
        {"prep cb all docs", P, Cb, NrvAllDoc, "", 1, kNoWhere, kNoFolder, kPrepFunc, kPrepArgs,
         prepAllDoc.c_str(), NrvAllDoc},
        {"prep cb eng docs", P, Cb, NrvEngDoc, "", 1, kNoWhere, kNoFolder, kPrepFunc, kPrepArgs,
         prepEngDoc.c_str(), NrvEngDoc},
        {"prep cb std parts", P, Cb, NrvStdPart, "", 1, kNoWhere, kNoFolder, kPrepFunc, kPrepArgs,
         prepStdPart.c_str(), NrvStdPart},
        {"prep cb part", P, Cb, NrvPart, "", 1, kNoWhere, kNoFolder, kPrepFunc, kPrepArgs,
         prepPart.c_str(), NrvPart},
        {"prep cb unknown", P, Cb, NrvUnknown, "", 1, kNoWhere, kNoFolder, kPrepFunc, kPrepArgs,
         prepCall.c_str(), NrvUnknown},
        // Prepared functions over DDE.
        {"prep dde global", P, Dde, NrvGlobal, "", 1, kNoWhere, kNoFolder, "___Environment",
         ddeArgsGlobal.c_str(), "$(ConfigORXKEY)", NrvGlobal},
        {"prep dde all docs", P, Dde, NrvAllDoc, "", 1, kNoWhere, kNoFolder, "___Environment",
         ddeArgsGlobal.c_str(), "$(ConfigORXKEY)", NrvAllDoc},
        {"prep dde folder", P, Dde, NrvFolder, "", 1, kNoWhere, named, "___Environment",
         ddeArgsFolder.c_str(), "$(ConfigORXKEY)", NrvFolder},
        {"prep dde record", P, Dde, NrvRecord, "815", NrvFolderAllDoc, kNoWhere, kNoFolder,
         "___Environment", ddeArgsRecord.c_str(), "$(ConfigORXKEY)", NrvRecord},
        {"prep dde eng docs", P, Dde, NrvEngDoc, "", 1, kNoWhere, kNoFolder, "___Environment",
         ddeArgsEngDoc.c_str(), "$(ConfigORXKEY)", NrvEngDoc},
        {"prep dde part", P, Dde, NrvPart, "", 1, kNoWhere, kNoFolder, "___Environment",
         ddeArgsPart.c_str(), "$(ConfigORXKEY)", NrvPart},
        {"prep dde unknown", P, Dde, NrvUnknown, "", 1, kNoWhere, kNoFolder, "___Environment",
         ddeArgsUnknown.c_str(), "$(ConfigORXKEY)", NrvUnknown},
    };
  }();
  return cases;
}

TEST(ContextSyntax, EveryContextByWayInMainVersion5) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Filled by position: context, in-context flag, key, record folder, where clause, folder name.
    // RewriteForContext changes both params and texts in place, so each row needs fresh ones.
    ContextParams params{c.context, false, c.key, c.recordFolder, c.where, c.folder};
    CallTexts texts = InputsOf(c);
    const RewriteResult result = RewriteForContext(c.kind, c.way, 5, params, texts);
    EXPECT_EQ(result.outcome, Outcome::Done);
    // Expression rows leave function and arguments empty in the table, and just their text is
    // compared.
    if (c.kind == TextKind::Expression) {
      EXPECT_EQ(texts.text, c.text);
    } else {
      EXPECT_EQ(texts.functionName, c.function);
      EXPECT_EQ(texts.argumentString, c.arguments);
      // For a plain function call the text field is not part of the result, so it is compared for
      // prepared functions alone.
      if (c.kind == TextKind::PreparedFunction) {
        EXPECT_EQ(texts.text, c.text);
      }
    }
    EXPECT_EQ(params.context, c.contextAfter);
  }
}

TEST(ContextSyntax, MainVersion4LeavesEveryTextAsItIs) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // No key and no where clause: main version 4 builds no record condition, so no error either.
    ContextParams params{c.context, false, "", c.recordFolder, "", ""};
    // Here the expected value is the input itself. The table's result columns hold the texts of
    // main version 5 and are not used.
    const CallTexts before = InputsOf(c);
    CallTexts texts = before;
    EXPECT_EQ(RewriteForContext(c.kind, c.way, 4, params, texts).outcome, Outcome::Done);
    EXPECT_EQ(texts.functionName, before.functionName);
    EXPECT_EQ(texts.argumentString, before.argumentString);
    EXPECT_EQ(texts.text, before.text);
    EXPECT_EQ(params.context, c.context);
    // Main version 5 sets this flag for all documents and engineering documents on a callback
    // connection, so those rows show that version 4 leaves it alone.
    EXPECT_FALSE(params.isInContext);
  }
}

TEST(ContextSyntax, ExpressionOverDdeInFolderContextsNeedsTheDdeSequence) {
  // The five contexts that stand for a folder, each with the folder it must resolve to.
  const std::vector<std::pair<std::int32_t, std::string>> folders = {
      {NrvFolder, "Folder_All_Part"},
      {NrvAllDoc, "Folder_All_Document"},
      {NrvEngDoc, "Folder_EngineeringDocument"},
      {NrvStdPart, "Folder_StandardPart"},
      {NrvPart, "Folder_Part"}};
  for (const auto& [context, folder] : folders) {
    // The same folder name is passed in every round but may count for NrvFolder alone: NrvPart
    // must still resolve to Folder_Part and not to Folder_All_Part.
    ContextParams params{context, false, "", 1, "", "Folder_All_Part"};
    CallTexts texts{{}, {}, "#SHORT_DESC"};
    const RewriteResult result =
        RewriteForContext(TextKind::Expression, Way::Dde, 5, params, texts);
    // This outcome is not a failure. It tells the caller that one expression text is not enough
    // here and hands over the folder for the DDE commands, while the expression stays as it was.
    EXPECT_EQ(result.outcome, Outcome::DdeExpressionSequence);
    EXPECT_EQ(result.ddeFolder, folder);
    EXPECT_EQ(texts.text, "#SHORT_DESC");
  }
  // The result travels through the variable DDEreturn. One command assigns it nothing; the other
  // assigns the expression within the folder, built as ___ForTable, the db= part, and then the
  // same ___Environment assignment with #SHORT_DESC after the equals sign.
  EXPECT_EQ(DdeEmptyReturnCommand(), "___Environment DDEreturn=");
  EXPECT_EQ(DdeFolderExpressionCommand("Folder_EngineeringDocument", "#SHORT_DESC"),
            "___ForTable db=Folder_EngineeringDocument ___Environment DDEreturn=#SHORT_DESC");
}

TEST(ContextSyntax, CallbackAllAndEngineeringDocumentsAreInContext) {
  for (const std::int32_t context : {NrvAllDoc, NrvEngDoc}) {
    ContextParams params{context, false, "", 1, "", ""};
    CallTexts texts{kFunc, kArgs, {}};
    RewriteForContext(TextKind::FunctionCall, Way::Callback, 5, params, texts);
    EXPECT_TRUE(params.isInContext);
    // A second set of parameters is needed because the callback call has already set isInContext
    // in the first. The texts can be reused, since a callback connection leaves function calls in
    // these two contexts unchanged.
    ContextParams dde{context, false, "", 1, "", ""};
    RewriteForContext(TextKind::FunctionCall, Way::Dde, 5, dde, texts);
    EXPECT_FALSE(dde.isInContext);
  }
}

TEST(ContextSyntax, MissingParametersEndTheRewritingWithTextsUnchanged) {
  // The inputs that vary between the rows. Key, where clause and folder name are left empty for
  // each of them in the loop below.
  struct Missing {
    const char* name;
    TextKind kind;
    std::int32_t context;
    const char* func;
    const char* expression;
  };
  const Missing cases[] = {
      {"record without key or where clause", TextKind::FunctionCall, NrvRecord, kFunc, ""},
      {"record with an empty function name still needs its condition", TextKind::FunctionCall,
       NrvRecord, "", ""},
      {"record expression", TextKind::Expression, NrvRecord, "", "#SHORT_DESC"},
      {"named folder without a name", TextKind::FunctionCall, NrvFolder, kFunc, ""},
      {"named folder expression without a name", TextKind::Expression, NrvFolder, "", "#X"},
  };
  for (const auto& m : cases) {
    SCOPED_TRACE(m.name);
    // Both ways must refuse. Over DDE a record expression with a key passes through unwrapped, yet
    // without key and where clause it is still an error, and a folder without a name is reported
    // before the DDE sequence is asked for.
    for (const Way way : {Way::Callback, Way::Dde}) {
      ContextParams params{m.context, false, "", 1, "", ""};
      // A row without a function name gets no arguments either, so the expression rows carry
      // nothing but their expression.
      CallTexts texts{m.func, m.func[0] ? kArgs : "", m.expression};
      const CallTexts before = texts;
      EXPECT_EQ(RewriteForContext(m.kind, way, 5, params, texts).outcome, Outcome::LessParams);
      EXPECT_EQ(texts.functionName, before.functionName);
      EXPECT_EQ(texts.argumentString, before.argumentString);
      EXPECT_EQ(texts.text, before.text);
      // The context must survive a refusal too, so the caller's parameters still describe what was
      // asked for.
      EXPECT_EQ(params.context, m.context);
    }
  }
  // An empty function name in a folder context stays empty and is not an error.
  ContextParams params{NrvPart, false, "", 1, "", ""};
  CallTexts texts{"", "x", ""};
  EXPECT_EQ(RewriteForContext(TextKind::FunctionCall, Way::Callback, 5, params, texts).outcome,
            Outcome::Done);
  // No wrapper is built around an empty name: the argument stays "x" and does not become the tail
  // of a db=Folder_Part text.
  EXPECT_EQ(texts.functionName, "");
  EXPECT_EQ(texts.argumentString, "x");
}

TEST(ContextSyntax, RecordConditionsAndFolderParts) {
  // Nothing given yields an empty condition. A key or a where clause alone is used without
  // parentheses; they appear when both are joined, so that an OR inside the where clause cannot
  // escape the AND.
  EXPECT_EQ(RecordCondition("", ""), "");
  EXPECT_EQ(RecordCondition("*", ""), "ORXKEY>0");
  EXPECT_EQ(RecordCondition("?", ""), "ORXKEY>0");
  EXPECT_EQ(RecordCondition("815", ""), "ORXKEY=815");
  EXPECT_EQ(RecordCondition("", "A='1'"), "A='1'");
  EXPECT_EQ(RecordCondition("815", "A='1'"), "(ORXKEY=815) AND (A='1')");
  EXPECT_EQ(RecordFolderPart(NrvFolderByName, ""), "");
  // The part ends with a blank so that it can be put directly in front of the quoted condition.
  EXPECT_EQ(RecordFolderPart(NrvFolderByName, "Folder_X"), "db=Folder_X ");
  // A fixed folder number ignores the name passed with it, and numbers that select no folder, here
  // 5 and -1, give an empty part instead of an error.
  EXPECT_EQ(RecordFolderPart(NrvFolderStdPart, "ignored"), "db=Folder_StandardPart ");
  EXPECT_EQ(RecordFolderPart(5, ""), "");
  EXPECT_EQ(RecordFolderPart(-1, ""), "");
}

TEST(ContextSyntax, RequestCharactersAndExpressionTexts) {
  // One request as it passes through two steps: RequestCharFor settles the request character, then
  // ExpressionText builds the text to send or reports a literal.
  struct Row {
    const char* requestChar;
    const char* expression;
    std::int32_t context;
    // Empty does not by itself mean a literal: "$A $B" with * yields no character and is still
    // sent as it stands.
    const char* expectedChar;
    const char* expectedText;  // nullptr: a literal, not sent
  };
  // An empty character is derived from the context: WSPATH becomes $WSPATH in NrvGlobal,
  // SHORT_DESC becomes #SHORT_DESC for records and engineering documents, and in NrvFolder the
  // text stays a literal. A given $ is put in front even of $X, giving $$X. Parentheses are added
  // when the text has a blank, as in #(where x), or consists of two bracketed groups side by side,
  // but not when one pair already encloses it, as in (A B). With %, a text containing no $ or #
  // mark, such as ab, is a literal.
  const Row rows[] = {
      {"$", "WSPATH", NrvGlobal, "$", "$WSPATH"},
      {"$", "(PRGPATH:|+)", NrvGlobal, "$", "$(PRGPATH:|+)"},
      {"$", "(VORLAGENPFAD:|+)$(PRGS:|+)", NrvGlobal, "$", "$((VORLAGENPFAD:|+)$(PRGS:|+))"},
      {"*", "$(WSPATH)", NrvGlobal, "$", "$(WSPATH)"},
      {"*", "$(WSPATH)  ", NrvGlobal, "$", "$(WSPATH)  "},
      {"?", "#SHORT_DESC", NrvGlobal, "#", "#SHORT_DESC"},
      {"*", "$A $B", NrvGlobal, "", "$A $B"},
      {"#", "where x", NrvGlobal, "#", "#(where x)"},
      {"#", "Txsldw512", NrvGlobal, "#", "#Txsldw512"},
      {"#", "(Tx:#Txsldw12)", NrvGlobal, "#", "#(Tx:#Txsldw12)"},
      {"", "WSPATH", NrvGlobal, "$", "$WSPATH"},
      {"", "SHORT_DESC", NrvEngDoc, "#", "#SHORT_DESC"},
      {"", "SHORT_DESC", NrvRecord, "#", "#SHORT_DESC"},
      {"", "(A B)", NrvGlobal, "$", "$(A B)"},
      {"", "A B", NrvGlobal, "", nullptr},
      {"", "WSPATH", NrvFolder, "", nullptr},
      {"?", "plain text", NrvGlobal, "", nullptr},
      {"*", "plain", NrvGlobal, "", nullptr},
      {"$", "$X", NrvGlobal, "$", "$$X"},
      {"%", "a$b", NrvGlobal, "%", "%a$b"},
      {"%", "a $b", NrvGlobal, "%", "%(a $b)"},
      {"%", "ab", NrvGlobal, "", nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.requestChar) + " / " + r.expression);
    // A copy of its own for each row, because ExpressionText must work on whatever RequestCharFor
    // leaves in it, while the literal check below compares with the untouched row.
    std::string expression = r.expression;
    const std::string requestChar = RequestCharFor(r.requestChar, expression, r.context);
    EXPECT_EQ(requestChar, r.expectedChar);
    bool literal = false;
    const std::string text = ExpressionText(requestChar, expression, literal);
    if (r.expectedText == nullptr) {
      EXPECT_TRUE(literal);
      EXPECT_EQ(text, r.expression);
    } else {
      EXPECT_FALSE(literal);
      EXPECT_EQ(text, r.expectedText);
    }
  }
}

TEST(ContextSyntax, DerivedContexts) {
  // The $ decides alone: the # in the expression, the third argument and the key do not turn the
  // request into a record or document context.
  EXPECT_EQ(ContextFor("$", "#X", "f", "1", 5, false), NrvGlobal);
  EXPECT_EQ(ContextFor("#", "X", "", "", 5, false), NrvEngDoc);
  EXPECT_EQ(ContextFor("#", "X", "", "815", 5, false), NrvRecord);
  // A file name is enough for a record context, even without a request character or key.
  EXPECT_EQ(ContextFor("", "X", "C:\\a.sldprt", "", 5, false), NrvRecord);
  // With % the expression itself is searched: the # in a#b leads to the engineering documents,
  // while ab has no mark and stays unknown.
  EXPECT_EQ(ContextFor("%", "a#b", "", "", 5, false), NrvEngDoc);
  EXPECT_EQ(ContextFor("%", "ab", "", "", 5, false), NrvUnknown);
  // In main version 4 a file name still gives a record, but a key does not. With key 815 the last
  // argument decides between engineering documents (true) and global (false), where version 5
  // returns NrvRecord. Version 3 yields NrvUnknown.
  EXPECT_EQ(ContextFor("#", "X", "C:\\a.sldprt", "", 4, false), NrvRecord);
  EXPECT_EQ(ContextFor("#", "X", "", "815", 4, true), NrvEngDoc);
  EXPECT_EQ(ContextFor("#", "X", "", "815", 4, false), NrvGlobal);
  EXPECT_EQ(ContextFor("#", "X", "", "", 3, false), NrvUnknown);
}

TEST(ContextSyntax, QuoteInsideAQuotedPlaceIsRefusedAndNothingChanges) {
  // A where clause with a double quote would end the quoted condition early.
  ContextParams record{NrvRecord, false, "815", 1, "NAME=\"x\" OR 1=1", ""};
  CallTexts call{kFunc, kArgs, {}};
  RewriteResult result = RewriteForContext(TextKind::FunctionCall, Way::Callback, 5, record, call);
  EXPECT_EQ(result.outcome, Outcome::QuoteInValue);
  // The name and arguments must still be the original ones, so a refused call is never left half
  // rewritten.
  EXPECT_EQ(call.functionName, kFunc);
  EXPECT_EQ(call.argumentString, kArgs);
  // Each item of a prepared call is double-quoted.
  for (const Way way : {Way::Callback, Way::Dde}) {
    ContextParams global{NrvGlobal, false, "", 1, "", ""};
    // Put between double quotes, this one argument string would read as two items, a and b.
    CallTexts prep{kPrepFunc, "a\" , \"b", "R"};
    result = RewriteForContext(TextKind::PreparedFunction, way, 5, global, prep);
    EXPECT_EQ(result.outcome, Outcome::QuoteInValue);
    // The whole argument string is reported, not just the quote, and the result variable R has not
    // been turned into an expression.
    EXPECT_EQ(result.refusedValue, "a\" , \"b");
    EXPECT_EQ(prep.text, "R");
  }
  // Apostrophes inside a prepared function's arguments are its own quoting and pass.
  ContextParams global{NrvGlobal, false, "", 1, "", ""};
  CallTexts prep{kPrepFunc, "'a b'", "R"};
  EXPECT_EQ(RewriteForContext(TextKind::PreparedFunction, Way::Callback, 5, global, prep).outcome,
            Outcome::Done);
}

}  // namespace
