// Function calls, expressions, prepared functions and OXA calls over the callback object and DDE,
// with their results by return mode, against a scripted Norvane that answers exact texts.
#include <gtest/gtest.h>

#include "nrv/NrvCallTexts.h"
#include "nrv/call_layer_fixture.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "platform/automation/Variant.h"

namespace nrvcallstest {
namespace {

using namespace nrvsw;
using platform::automation::SafeArray;
using platform::automation::Variant;
using Lines = std::vector<std::string>;

// Q in a text stands for one double quote.
std::string Q(std::string text) {
  // The parameter is a copy, so the caller's text stays as it was. Each capital Q is replaced, so
  // a text that must keep a real Q cannot pass through here: "QPart 1.sldprtQ QQ" becomes "Part
  // 1.sldprt" followed by an empty pair of quotes.
  for (auto& c : text) {
    if (c == 'Q') c = '"';
  }
  return text;
}

// Wraps the values in one array Variant. The calls treat an array differently from a single value:
// its elements are enclosed one by one where needed.
Variant Args(std::initializer_list<Variant> values) { return Variant(SafeArray::Of(values)); }

// The two values cover both reasons for enclosing: one holds a blank, and the other is empty and
// would otherwise vanish from the argument list.
const Variant kPartArgs = Args({Variant("Part 1.sldprt"), Variant("")});

class Calls : public CallLayerTest {};

// By default the result is the call's own return value. With NrvStrVarReturn it is the text of a
// Norvane variable read after the call, converted to a number.
TEST_F(Calls, FunctionCallOnCallbackByReturnMode) {
  UseCallback();
  const std::string args = Q("QPart 1.sldprtQ QQ");
  norvane->AnswerCall("UpdateUserDateAndName", args, 7);
  EXPECT_EQ(NrvCallFunc("UpdateUserDateAndName", kPartArgs), 7);
  EXPECT_EQ(Heard(), Lines{"Call UpdateUserDateAndName|" + args});

  norvane->ClearCalls();
  norvane->AnswerPrep("$CbReturn", "42");
  EXPECT_EQ(NrvCallFunc("UpdateUserDateAndName", kPartArgs, NrvGlobal, false, {}, nullptr,
                        NrvStrVarReturn),
            42);
  // The order matters: CbReturn is emptied before the call, so a value left by an earlier call
  // cannot pass for this one's result.
  EXPECT_EQ(Heard(), (Lines{"Call ___Environment|CbReturn=", "Call UpdateUserDateAndName|" + args,
                            "Prep $CbReturn"}));

  // An answer that is no number cannot be converted: a run-time error, reported.
  norvane->AnswerPrep("$CbReturn", "");
  EXPECT_EQ(NrvCallFunc("X", Variant::Missing(), NrvGlobal, false, {}, nullptr, NrvStrVarReturn),
            NrvRunTimeError);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].proc, "NrvCallFunc");

  // Mode 4: the Norvane-side host hands the result over while the call runs; the saved text
  // comes back afterwards.
  State().locals.OXA_NoneCbPrepVar = "saved";
  // The hook runs inside the call, after the saved text has been put aside. It reacts to "Y" only,
  // so other requests leave the variable alone.
  norvane->whileCalling = [this](const NorvaneCall& call) {
    if (call.text == "Y") State().locals.OXA_NoneCbPrepVar = "17";
  };
  EXPECT_EQ(
      NrvCallFunc("Y", Variant::Missing(), NrvGlobal, false, {}, nullptr, NrvNoneCbPrepReturn), 17);
  EXPECT_EQ(State().locals.OXA_NoneCbPrepVar, "saved");
}

// A call Norvane does not carry out (here: Norvane has ended) is reported and answers "not
// accepted", so a caller that checks for 0 does not take it for done.
TEST_F(Calls, ACallNorvaneDidNotCarryOutAnswersNotAccepted) {
  UseCallback();
  norvane->End();
  EXPECT_EQ(NrvCallFunc("UpdateUserDateAndName", kPartArgs), -1);
  ASSERT_EQ(errors.size(), 1u);
  // The failure is reported under CbCall, the sending step, and ends as -1. A result that cannot
  // be converted is reported under NrvCallFunc and ends as NrvRunTimeError instead.
  EXPECT_EQ(errors[0].proc, "CbCall");
}

// A single value is trimmed and sent without quotes, even with a blank inside: "  a b  " goes out
// as a b. In an array, a nested array is skipped, so x, {nested}, 3 gives x 3. An empty array
// gives an empty argument string.
TEST_F(Calls, ArgumentStringsFromValuesAndArrays) {
  UseCallback();
  NrvCallFunc("F", Variant("  a b  "));
  NrvCallFunc("F", Args({Variant("x"), Args({Variant("nested")}), Variant(3)}));
  NrvCallFunc("F", Variant(SafeArray::Of(std::vector<Variant>{})));
  EXPECT_EQ(Heard(), (Lines{"Call F|a b", "Call F|x 3", "Call F|"}));
}

// DDE has no return value to hand over, so the result takes three steps on the System topic: empty
// the variable, execute the command, request the variable. Function name and arguments travel as
// one command text.
TEST_F(Calls, FunctionCallOverDdeByReturnMode) {
  UseDde();
  const std::string command = Q("UpdateUserDateAndName QPart 1.sldprtQ QQ");
  norvane->AnswerPrep("$NrvErrorlevelReturn", "3");
  EXPECT_EQ(NrvCallFunc("UpdateUserDateAndName", kPartArgs, NrvGlobal, false, {}, nullptr,
                        NrvErrorlevelReturn),
            3);
  EXPECT_EQ(Heard(), (Lines{"Execute System|___Environment Errorlevel=",
                            "Execute System|" + command, "Request System|$NrvErrorlevelReturn"}));

  // One row is one call of F: whether Norvane refuses its execution, the text both result
  // variables hold, and the number the caller must get.
  struct Row {
    std::int32_t mode;
    bool refused;
    const char* answer;
    std::int32_t expected;
  };
  // A refused execution gives -105 in errorlevel mode although "3" stands ready, so an old value
  // is not taken for a result. An empty answer also gives -105, and "abc" gives -106. The two
  // NrvNone modes give 0 here, one despite the refusal and the other despite the waiting "9".
  const Row rows[] = {
      {NrvCbCallReturn, false, "", 0},           {NrvCbCallReturn, true, "", -1},
      {NrvErrorlevelReturn, true, "3", -105},    {NrvErrorlevelReturn, false, "", -105},
      {NrvErrorlevelReturn, false, "abc", -106}, {NrvStrVarReturn, false, "12", 12},
      {NrvNoneCbCallReturn, true, "", 0},        {NrvNoneCbPrepReturn, false, "9", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mode);
    // Each row gets a new Norvane and cleared DDE state. Without this, a refusal or an open
    // conversation from the row before would decide the next result. The old DDE object and
    // listener are detached before UseDde sets up the connection again.
    norvane = platform::norvane::ScriptedNorvane::New();
    platform::ddeml::ResetDdeml();
    nrvsw::detail::ResetDdeState();
    connection->SetDDEObject(nullptr);
    connection->SetDDEEventListener(nullptr);
    UseDde();
    if (r.refused) norvane->RefuseExecute("F");
    // Both variables get the row's answer because the modes read different ones: errorlevel mode
    // reads $NrvErrorlevelReturn, string mode reads $DDEreturn.
    norvane->AnswerPrep("$NrvErrorlevelReturn", r.answer);
    norvane->AnswerPrep("$DDEreturn", r.answer);
    EXPECT_EQ(NrvCallFunc("F", Variant::Missing(), NrvGlobal, false, {}, nullptr, r.mode),
              r.expected);
  }
}

// The record key serves as the DDE topic, so only F itself runs on 815. Emptying and requesting
// DDEreturn stay on System, and the two must use the same topic to reach the same variable.
TEST_F(Calls, RecordCallsOverDdeUseTheRecordConversationAndSystemForTheResult) {
  UseDde();
  std::string key = "815";
  norvane->AnswerPrep("$DDEreturn", "1");
  EXPECT_EQ(NrvCallFunc("F", Variant("a"), NrvRecord, false, {}, &key, NrvStrVarReturn), 1);
  EXPECT_EQ(Heard(), (Lines{"Execute System|___Environment DDEreturn=", "Execute 815|F a",
                            "Request System|$DDEreturn"}));
}

TEST_F(Calls, ExpressionsOnBothWays) {
  // A literal is its own answer, with no connection at all.
  EXPECT_EQ(NrvPrep("plain text", "?"), "plain text");
  // Without a connection a variable name gives an empty text, not the name itself. Once connected,
  // the same call sends $WSPATH, as "$" is the default request character.
  EXPECT_EQ(NrvPrep("WSPATH"), "");
  EXPECT_TRUE(norvane->Calls().empty());

  UseCallback();
  norvane->AnswerPrep("$WSPATH", "C:\\Work\\");
  EXPECT_EQ(NrvPrep("WSPATH"), "C:\\Work\\");
  EXPECT_EQ(Heard(), Lines{"Prep $WSPATH"});
}

// An expression in a folder context cannot be requested directly here. It is assigned to DDEreturn
// by an execute that names the folder, then requested. The variable is emptied before and after,
// so the text does not linger for a later reader.
TEST_F(Calls, ExpressionOverDdeInAFolderContextRunsTheDdeSequence) {
  UseDde();
  norvane->AnswerPrep("$DDEreturn", "Welle");
  EXPECT_EQ(NrvPrep("SHORT_DESC", "#", NrvEngDoc), "Welle");
  EXPECT_EQ(Heard(),
            (Lines{"Execute System|___Environment DDEreturn=",
                   "Execute System|___ForTable db=Folder_EngineeringDocument ___Environment "
                   "DDEreturn=#SHORT_DESC",
                   "Request System|$DDEreturn", "Execute System|___Environment DDEreturn="}));
}

TEST_F(Calls, RecordContextLooksTheKeyUpByFileNameAndHandsItBack) {
  UseCallback();
  TheNrvRecordFuncs().NrvGetORXKEY = [](std::string& file, bool inContext) {
    return file == "C:\\Work\\Part1.sldprt" && !inContext ? std::string("815") : std::string();
  };
  std::string key;
  NrvPrep("SHORT_DESC", "#", NrvRecord, false, "C:\\Work\\Part1.sldprt", &key, NrvFolderEngDoc);
  EXPECT_EQ(key, "815");
  EXPECT_EQ(Heard(),
            Lines{Q("Prep #(where db=Folder_EngineeringDocument QORXKEY=815Q #SHORT_DESC)")});
}

// The key goes unquoted into the where clause. "1 OR ORXKEY>0" would turn ORXKEY=815 into a
// condition that also matches other records, so it is refused with error 5 before sending. NrvPrep
// then answers an empty text, NrvCallFunc answers NrvRunTimeError.
TEST_F(Calls, ARecordKeyThatIsNoRecordNumberIsRefusedAndNothingIsSent) {
  UseCallback();
  std::string key = "1 OR ORXKEY>0";
  EXPECT_EQ(NrvPrep("SHORT_DESC", "#", NrvRecord, false, {}, &key, NrvFolderEngDoc), "");
  EXPECT_EQ(NrvCallFunc("F", Variant("a"), NrvRecord, false, {}, &key), NrvRunTimeError);
  EXPECT_TRUE(norvane->Calls().empty());
  ASSERT_EQ(errors.size(), 2u);
  for (const auto& error : errors) EXPECT_EQ(error.number, 5);
  // The keys that name any record still pass.
  key = "*";
  NrvPrep("SHORT_DESC", "#", NrvRecord, false, {}, &key, NrvFolderEngDoc);
  EXPECT_FALSE(norvane->Calls().empty());
}

// On the callback one Prep evaluates the function and returns its value. Over DDE an execute
// assigns the result to the named variable and a request fetches it, both on the record's topic
// 815. Blanks around the variable name are trimmed.
TEST_F(Calls, PreparedFunctionOnBothWays) {
  const std::string call =
      Q("@(=calldbpproc(QGetConfigORXKEYQ, Q#(ORXKEY) 'Default'Q, Q$(ConfigORXKEY)Q))");
  const Variant args("#(ORXKEY) 'Default'");
  {
    UseCallback();
    const std::string expression = Q("#(where db=Folder_All_Document QORXKEY=815Q ") + call + ")";
    norvane->AnswerPrep(expression, "4711");
    std::string key = "815";
    EXPECT_EQ(NrvPrepFunc("GetConfigORXKEY", args, " ConfigORXKEY ", NrvRecord, false, {}, &key),
              "4711");
    EXPECT_EQ(Heard(), (Lines{"Call ___Environment|ConfigORXKEY=", "Prep " + expression}));
  }
  norvane->ClearCalls();
  // The callback connection is taken out of the state by hand, so that the second half runs over
  // DDE alone.
  State().locals.ConnectType = NrvNoConnection;
  State().locals.Cb = nullptr;
  UseDde();
  norvane->AnswerPrep("$(ConfigORXKEY)", "4711");
  std::string key = "815";
  EXPECT_EQ(NrvPrepFunc("GetConfigORXKEY", args, "ConfigORXKEY", NrvRecord, false, {}, &key),
            "4711");
  EXPECT_EQ(Heard(),
            (Lines{"Execute System|___Environment ConfigORXKEY=",
                   Q("Execute 815|___Environment ConfigORXKEY=#(where QORXKEY=815Q ") + call + ")",
                   "Request 815|$(ConfigORXKEY)"}));
}

TEST_F(Calls, PreparedFunctionWithoutNameAsksTheUser) {
  UseCallback();
  EXPECT_EQ(NrvPrepFunc(""), "");
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].text, "PublicFunc must be specified!");
  EXPECT_TRUE(norvane->Calls().empty());
}

TEST_F(Calls, OxaCallOnCallbackAndOverDde) {
  UseCallback();
  std::string progID = " NrvSldWorksDLL.ClsNrvSW ";
  std::string function = "OPENDOC";
  norvane->AnswerCall("Oxa_Call", Q("NrvSldWorksDLL.ClsNrvSW OPENDOC QPart 1.sldprtQ"), 1);
  EXPECT_EQ(NrvOxaCall(progID, function, Args({Variant("Part 1.sldprt")}), NrvGlobal), 1);
  // The program ID is passed by reference and trimmed in place, so the caller's own string changes
  // too.
  EXPECT_EQ(progID, "NrvSldWorksDLL.ClsNrvSW");
  // The default record context without key or file name cannot be written: nothing is sent.
  norvane->ClearCalls();
  EXPECT_EQ(NrvOxaCall(progID, function, Variant("")), NrvRunTimeError);
  EXPECT_TRUE(norvane->Calls().empty());

  State().locals.Cb = nullptr;
  UseDde();
  State().globals.CAD_ID = "SW";
  norvane->ClearCalls();
  norvane->AnswerPrep("$(OxaCallReturn)", "1");
  EXPECT_EQ(NrvOxaCall(progID, function, Args({Variant("Part 1.sldprt")}), NrvEngDoc), 1);
  // The whole OXA call is itself a value in double quotes inside calldbpproc, so its inner quotes
  // become apostrophes: 'Part 1.sldprt'. Without a key, the generic document context selects by
  // ORXKEY>0 and the entity type.
  EXPECT_EQ(Heard(),
            (Lines{"Execute System|___Environment OxaCallReturn=",
                   Q("Execute System|___Environment OxaCallReturn=#(where "
                     "db=Folder_EngineeringDocument QORXKEY>0 AND ENTITY_TYPE='ORX.DOC.ENG'Q "
                     "@(=calldbpproc(QswOxaCallProcQ, QNrvSldWorksDLL.ClsNrvSW OPENDOC 'Part "
                     "1.sldprt'Q, Q$(OxaCallReturn)Q)))"),
                   "Request System|$(OxaCallReturn)"}));

  // Over DDE these contexts send nothing, but they end differently: the default context answers
  // NrvEmptyStringReturn, NrvPart answers 0 silently, and NrvGlobal answers 0 with a message box.
  norvane->ClearCalls();
  EXPECT_EQ(NrvOxaCall(progID, function, Variant::Missing()), NrvEmptyStringReturn);
  EXPECT_EQ(NrvOxaCall(progID, function, Variant::Missing(), NrvPart), 0);
  EXPECT_TRUE(norvane->Calls().empty());
  EXPECT_TRUE(user.Shown().empty());
  EXPECT_EQ(NrvOxaCall(progID, function, Variant::Missing(), NrvGlobal), 0);
  ASSERT_EQ(user.Shown().size(), 1u);
  EXPECT_EQ(user.Shown()[0].text,
            Q("For use with DDE-connection, the QOxaCallQ method needs at least a generic "
              "Engineering Document context!"));
  // Only the low 16 bits of the style are compared, so flags above them do not matter.
  EXPECT_EQ(user.Shown()[0].style & 0xFFFF, 48);
}

// Enclosing a value that already holds the enclosing character would split it: a" "b in double
// quotes reads as the two values a and b. Such a value is refused with error 5.
TEST_F(Calls, AValueHoldingItsEnclosingQuoteIsRefusedAndNothingIsSent) {
  UseCallback();
  EXPECT_EQ(NrvCallFunc("F", Args({Variant("a\" \"b")})), NrvRunTimeError);
  std::string progID = "P";
  std::string function = "F";
  EXPECT_EQ(NrvOxaCall(progID, function, Variant("x\"y z"), NrvGlobal), NrvRunTimeError);
  // Main version 5 encloses prepared-function values in apostrophes.
  EXPECT_EQ(NrvPrepFunc("P", Args({Variant("it's")})), "");
  EXPECT_TRUE(norvane->Calls().empty());
  ASSERT_EQ(errors.size(), 3u);
  for (const auto& error : errors) {
    EXPECT_EQ(error.number, 5);
    EXPECT_NE(error.description.find("the call was not sent"), std::string::npos);
  }
  // An already enclosed value and apostrophes inside double quotes pass.
  NrvCallFunc("F", Args({Variant("\"a b\""), Variant("it's")}));
  EXPECT_EQ(Heard(), Lines{Q("Call F|Qa bQ it's")});

  // Over DDE the OXA call text travels with apostrophes.
  State().locals.Cb = nullptr;
  UseDde();
  norvane->ClearCalls();
  // The same value passed above on the callback. Here the apostrophe is the enclosing character,
  // so it is refused.
  EXPECT_EQ(NrvOxaCall(progID, function, Variant("it's"), NrvEngDoc), NrvRunTimeError);
  EXPECT_TRUE(norvane->Calls().empty());
}

// The add-in refuses this call itself, before Norvane is asked. That must not look like success,
// even in the NrvNone modes, which answer 0 over DDE.
TEST_F(Calls, ARefusedCallIsAFailureInEveryReturnMode) {
  UseCallback();
  for (std::int32_t mode : {NrvCbCallReturn, NrvErrorlevelReturn, NrvStrVarReturn,
                            NrvNoneCbCallReturn, NrvNoneCbPrepReturn}) {
    EXPECT_EQ(NrvCallFunc("F", Args({Variant("a\" \"b")}), NrvGlobal, false, {}, nullptr, mode),
              NrvRunTimeError)
        << mode;
  }
  EXPECT_TRUE(norvane->Calls().empty());
}

// Having no connection is a normal state: the calls answer 0 or an empty text and report no error.
// A connected Norvane that has ended gives -1 and an error instead.
TEST_F(Calls, WithoutConnectionNothingIsSent) {
  EXPECT_EQ(NrvCallFunc("F", Variant("a")), 0);
  EXPECT_EQ(NrvPrep("$X", "*"), "");
  EXPECT_EQ(NrvPrepFunc("P", Variant("a")), "");
  EXPECT_TRUE(norvane->Calls().empty());
  EXPECT_TRUE(errors.empty());
}

// Empty and non-numeric texts get separate codes, so a caller can tell a missing answer from an
// unusable one.
TEST(NumberRule, EmptyNumericAndOtherTexts) {
  EXPECT_EQ(nrvsyntax::NumberRule(""), NrvEmptyStringReturn);
  EXPECT_EQ(nrvsyntax::NumberRule("12"), 12);
  EXPECT_EQ(nrvsyntax::NumberRule("-3"), -3);
  EXPECT_EQ(nrvsyntax::NumberRule("x1"), NrvNonNumericReturn);
}

}  // namespace
}  // namespace nrvcallstest
