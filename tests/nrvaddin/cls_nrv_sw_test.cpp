// Norvane's call class: built-in names, functions raised as events of its connection object, the
// result handed back as OxaCallReturn, and the add-in's life across instances and unloads.
#include <gtest/gtest.h>

#include "nrvaddin/cls_nrv_sw_fixture.h"

namespace nrvaddintest {
namespace {

using nrvsw::gNrvSwAddIn;
using nrvsw::gNrvSwConnection;

// Calls the class as Norvane does and follows a function from its argument array to the result. A
// built-in name is handled by the class itself; another name is raised as an event on a connection
// object, where the listener writes its result into the last event argument. That result is
// returned and also written to Norvane's variable OxaCallReturn. The add-in, the connection and
// the application object are held in globals that instances share, so several tests check which of
// them survive a release, a destroy or an unload.
Variant Empty() { return Variant(); }

TEST_F(ClsNrvSWTest, ACustomFunctionRunsAsEventAndItsResultGoesBackTwice) {
  // The 7 is what the double's listener writes back; it must arrive as a Long, not as a text or an
  // Integer.
  const Variant result = Call({Variant("  MyFunc "), Variant(1), Variant("")});
  EXPECT_EQ(result.Type(), platform::automation::VarType::Long);
  EXPECT_EQ(platform::automation::CLng(result), 7);
  // Connected on the first call; the blanks trimmed, the empty last argument dropped.
  EXPECT_EQ(addIn.lines, (std::vector<std::string>{"ConnectToNRV", "event 8 \"MyFunc\" (1)"}));
  EXPECT_EQ(OxaCallReturn(), "7");
  // The run counter is balanced again once the call has returned, while the instance itself stays
  // counted below.
  EXPECT_EQ(nrvsw::gOxaRunCount, 0);
  EXPECT_EQ(nrvsw::OXA_InitCounter, 1);

  // A later call refreshes the connection and connects the add-in no more.
  Call({Variant("Other")});
  EXPECT_EQ(Count("ConnectToNRV"), 1);
}

// The add-in manager loaded the add-in and handed it its own connection object: a function the
// add-in sends to the call class (SETNRVCALLBACK) reaches the listener of that object.
TEST_F(ClsNrvSWTest, AFunctionReachesTheAddInTheManagerConnected) {
  // Connects the double to the class's own connection object, so that its listener is in place
  // before the global is exchanged.
  Call({Variant("First")});
  auto managers = nrvsw::NRV4CAD3D::New();
  // Puts a second connection object where the manager would have left its own, so gNRV4CAD3D and
  // gNrvSwConnection now differ.
  nrvsw::gNRV4CAD3D = managers;
  std::vector<std::string> heard;
  managers->Events().Connect(nrvsw::kIID_NRV4CAD3DEvents, [&](std::int32_t dispId, Args& args) {
    if (dispId == nrvsw::kDispId_OxaCustomCall)
      heard.push_back(platform::automation::CStr(args[0]));
    return Variant();
  });
  Call({Variant("SETNRVCALLBACK")});
  EXPECT_EQ(heard, (std::vector<std::string>{"SETNRVCALLBACK"}));
  // The double still listens on the class's own connection and would have recorded the event, so a
  // count of 0 shows it was raised on the manager's object alone.
  EXPECT_EQ(Count("event 8 \"SETNRVCALLBACK\" Empty"), 0);
  managers->Finish();
}

// The names below map one to one to events 1 to 7, which carry only the arguments. Whatever else
// is called becomes event 8, with the name as given in front of them.
TEST_F(ClsNrvSWTest, NamesMapToTheirEventsExactly) {
  const struct {
    const char* name;
    const char* event;
  } cases[] = {
      {"ORXDNEW", "event 1 (\"a\")"},
      {"ORXDOPEN", "event 2 (\"a\")"},
      {"ORXDINSERT", "event 3 (\"a\")"},
      {"ORXDPRINT", "event 4 (\"a\")"},
      {"ORXDREPLACECOMPONENT", "event 5 (\"a\")"},
      {"ORXDCHANGEREFERENCE", "event 6 (\"a\")"},
      {"ORXDFOLDERMODIFYFINISH", "event 7 (\"a\")"},
      // Document events compare exactly; a ProgID in the name is no ProgID to this class.
      {"orxdnew", "event 8 \"orxdnew\" (\"a\")"},
      {"NrvSldWorksDLL.clsX.Fn", "event 8 \"NrvSldWorksDLL.clsX.Fn\" (\"a\")"},
  };
  for (const auto& c : cases) {
    // The cases share one instance, and the first call also records the connect. Emptying the
    // journal makes sure that its last line belongs to this case.
    addIn.lines.clear();
    EXPECT_EQ(platform::automation::CLng(Call({Variant(c.name), Variant("a")})), 7) << c.name;
    ASSERT_FALSE(addIn.lines.empty()) << c.name;
    EXPECT_EQ(addIn.lines.back(), c.event);
  }
}

TEST_F(ClsNrvSWTest, UnusableArgumentsAnswerMinusOneAndLogText594) {
  // An array with an empty name, Empty, Null and an array without elements. RunOn passes them
  // unchanged, where Call would wrap them in an array.
  const std::vector<Variant> unusable = {Variant(SafeArray::Of({Variant("")})), Empty(),
                                         Variant::Null(),
                                         Variant(SafeArray::Of(std::vector<Variant>{}))};
  NewCallClass();
  for (const auto& args : unusable) {
    EXPECT_EQ(platform::automation::CLng(RunOn(calls.front(), args)), -1);
    EXPECT_EQ(OxaCallReturn(), "-1");
  }
  // A name of blanks only is no function either.
  EXPECT_EQ(platform::automation::CLng(Call({Variant("   "), Variant(1)})), -1);
  EXPECT_EQ(OxaCallReturn(), "-1");
  // Not even a connect is recorded: arguments are judged before the add-in is connected.
  EXPECT_TRUE(addIn.lines.empty());
  const std::string log = AppLog();
  std::size_t found = 0;
  for (std::size_t at = log.find("Text_594"); at != std::string::npos;
       at = log.find("Text_594", at + 1)) {
    ++found;
  }
  EXPECT_EQ(found, unusable.size());
}

TEST_F(ClsNrvSWTest, TheCallIsLoggedWithItsArguments) {
  Call({Variant("MyFunc"), Variant(1), Variant("x y")});
  // The log writes each line of a message as one field of the line.
  const std::string log = AppLog();
  // Each search starts at the previous hit, so the name must follow the function entry and the
  // arguments must follow the name. Numbering starts after the name: Arg(0) is the 1, logged as
  // text in quotes.
  const auto function = log.find("ClsNrvSW.IOXA_Call_Run");
  const auto name = log.find("Function = \"MyFunc\"", function);
  const auto first = log.find("Arg(0) = \"1\"", name);
  EXPECT_LT(function, name);
  EXPECT_LT(name, first);
  EXPECT_LT(first, log.find("Arg(1) = \"x y\"", first));
}

TEST_F(ClsNrvSWTest, LoadAndDestroyAreBuiltInInAnyLetterCase) {
  // Connects the add-in and raises no event, although the name is in lower case.
  EXPECT_EQ(platform::automation::CLng(Call({Variant("loadoxaaddin")})), 0);
  EXPECT_EQ(addIn.lines, std::vector<std::string>{"ConnectToNRV"});
  EXPECT_EQ(OxaCallReturn(), "0");

  // The built-in answer is an Integer 0, while a function raised as an event answers a Long.
  const Variant destroyed = Call({Variant("ORXDESTROY")});
  EXPECT_EQ(destroyed.Type(), platform::automation::VarType::Integer);
  EXPECT_EQ(destroyed.AsInteger(), 0);
  EXPECT_EQ(addIn.lines,
            (std::vector<std::string>{"ConnectToNRV", "DisconnectFromNRV", "add-in ended"}));
  // Clearing the global drops the last reference to the double, which then records "add-in ended".
  // The order above matters: the add-in is disconnected while it still exists.
  EXPECT_EQ(gNrvSwAddIn, nullptr);
  // The double created the application object and therefore clears it in its destructor.
  EXPECT_EQ(nrvsw::ThisApp, nullptr);
  EXPECT_NE(gNrvSwConnection, nullptr);  // kept for the next instance
}

TEST_F(ClsNrvSWTest, CbPrepPreparesIntoAVariableAndCbExtPrepStoresTheValue) {
  norvane->AnswerPrep("$A", "alpha");
  norvane->AnswerPrep("", "nothing");
  // The expression is trimmed before it is prepared, and the value goes three ways: to the caller,
  // to RESULT and to OxaCallReturn.
  EXPECT_EQ(Call({Variant("CBPREP"), Variant(" $A "), Variant("RESULT")}).AsString(), "alpha");
  const auto heard = Heard();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "Call ___Environment|RESULT=alpha"), heard.end());
  EXPECT_EQ(OxaCallReturn(), "alpha");
  // Three arguments prepare the empty expression.
  EXPECT_EQ(Call({Variant("cbprep"), Variant("$A"), Variant("X"), Variant("Y")}).AsString(),
            "nothing");

  Call({Variant("LOADOXAADDIN")});
  // Answers a status only; the value "alpha" is to be read from the connection and appears in the
  // log.
  EXPECT_EQ(platform::automation::CLng(Call({Variant("CBEXTPREP"), Variant("$A")})), 0);
  EXPECT_EQ(gNrvSwConnection->NoneCbPrepVar(), "alpha");
  EXPECT_NE(AppLog().find("CBEXTPREP(\"$A\") = \"alpha\""), std::string::npos);
  // Without an expression there is nothing to prepare, so the status is -1.
  EXPECT_EQ(platform::automation::CLng(Call({Variant("CBEXTPREP")})), -1);
}

TEST_F(ClsNrvSWTest, ASecondInstanceUsesTheOpenAddIn) {
  NewCallClass();
  NewCallClass();
  // The second instance finds the add-in in the global and makes no other; the log notes this as
  // AppUseOpen.
  EXPECT_EQ(addIn.made, 1);
  EXPECT_EQ(nrvsw::OXA_InitCounter, 2);
  EXPECT_NE(AppLog().find("AppUseOpen"), std::string::npos);
  // The add-in is held by the global and not by the instance, so only the counter changes, from 2
  // to 1.
  calls.pop_back();  // releasing an instance ends nothing
  EXPECT_NE(gNrvSwAddIn, nullptr);
  EXPECT_EQ(nrvsw::OXA_InitCounter, 1);
}

TEST_F(ClsNrvSWTest, AfterAnUnloadTheInstanceAnswersMinusOneAndANewOneStartsAgain) {
  // Goes further than ORXDESTROY, which keeps the connection object: here that is dropped as well.
  EXPECT_EQ(platform::automation::CLng(Call({Variant("UNLOADOXAADDIN")})), 0);
  EXPECT_EQ(gNrvSwAddIn, nullptr);
  EXPECT_EQ(gNrvSwConnection, nullptr);
  EXPECT_EQ(nrvsw::ThisApp, nullptr);

  // Call uses the first instance again, the one that was unloaded. It must not quietly load the
  // add-in once more.
  EXPECT_EQ(platform::automation::CLng(Call({Variant("MyFunc")})), -1);
  EXPECT_EQ(OxaCallReturn(), "-1");
  EXPECT_EQ(Count("event 8 \"MyFunc\" Empty"), 0);

  // Goes through RunOn, because Call would pick the old instance. The new one makes a second
  // double, hence made is 2, and the event shows Empty as there are no arguments.
  RunOn(NewCallClass(), Variant(SafeArray::Of({Variant("MyFunc")})));
  EXPECT_EQ(addIn.made, 2);
  EXPECT_EQ(addIn.lines.back(), "event 8 \"MyFunc\" Empty");
}

TEST_F(ClsNrvSWTest, NestedCallsOfAJobServerUnloadOnceAfterTheOuterCall) {
  Call({Variant("LOADOXAADDIN")});
  // The flag is set on the class's connection and must be visible through gNRV4CAD3D, as the
  // double took over that same object.
  gNrvSwConnection->SetIsJobserver(true);
  ASSERT_TRUE(nrvsw::gNRV4CAD3D->IsJobserver());
  bool loadedAfterInner = false;
  // A second listener on the same connection makes a call from inside an event. The test for
  // "Outer" is needed because the inner call raises event 8 here too and would otherwise nest
  // without end.
  gNrvSwConnection->Events().Connect(nrvsw::kIID_NRV4CAD3DEvents, [&](std::int32_t dispId,
                                                                      Args& args) {
    if (dispId == nrvsw::kDispId_OxaCustomCall && platform::automation::CStr(args[0]) == "Outer") {
      Call({Variant("Inner")});
      // Taken while the outer event is still being raised: an unload after the inner call would
      // remove the connection in the middle of its use.
      loadedAfterInner = gNrvSwAddIn != nullptr;
    }
    return Variant();
  });
  Call({Variant("Outer")});
  EXPECT_TRUE(loadedAfterInner);
  EXPECT_EQ(Count("event 8 \"Inner\" Empty"), 1);
  // Two calls but one disconnect, made when the outer call ends and without any unload having been
  // requested.
  EXPECT_EQ(Count("DisconnectFromNRV"), 1);
  EXPECT_EQ(gNrvSwAddIn, nullptr);
  EXPECT_EQ(nrvsw::ThisApp, nullptr);
}

TEST_F(ClsNrvSWTest, ACallWithoutConnectionFailsInsteadOfSucceeding) {
  NewCallClass();
  auto ioxa = platform::automation::Query<platform::norvane::IOXA_Call>(calls.front());
  // Passes a null callback directly, since RunOn always supplies one. With no Norvane to connect
  // to, the answer is -1 and the add-in hears nothing.
  EXPECT_EQ(
      platform::automation::CLng(ioxa->Run(nullptr, Variant(SafeArray::Of({Variant("MyFunc")})))),
      -1);
  EXPECT_TRUE(addIn.lines.empty());
}

}  // namespace
}  // namespace nrvaddintest
