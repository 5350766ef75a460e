// The frame of the function-name table and the rows of the session, add-in and
// application names.
#include <gtest/gtest.h>

#include "session/func_calls_fixture.h"
#include "support/error_of.h"

namespace nrvtest {
namespace {

using nrvsw::FuncCall;

Variant Args(std::initializer_list<Variant> values) { return List(values); }

class FuncTableTest : public FuncCallsTest {
 protected:
  // The table takes the document by reference and changes it, so a named variable is needed even
  // when there is none to pass.
  std::int32_t Run(const std::string& name, Variant args = Variant()) {
    ObjectRef doc;
    return nrvsw::SW_CallFuncByStringArgs(name, args, doc);
  }
};

// The log keeps the spelling of the name and the blanks in " b ", although the rows themselves
// trim their texts.
TEST_F(FuncTableTest, LogLinesKeepTheCallersNameAndAnUnknownNameFails) {
  EXPECT_EQ(Run("NoSuchFunction", Args({"a", " b "})), -1);
  EXPECT_NE(Log().find(Fields({"FuncName=\"NoSuchFunction\"", "FuncArgs=(\"a\"", "\" b \")\r"})),
            std::string::npos);
  EXPECT_NE(Log().find(Fields(
                {"FuncName=\"NoSuchFunction\"", "Success=\"False\"", "FuncReturn=\"-1\"\r"})),
            std::string::npos);
}

// The value for "did not run" depends on the group: events answer 0, the add-in names -2 and the
// others -1. When the add-in names are carried out, the session's own answer is passed through
// unchanged, including -1 and 2.
TEST_F(FuncTableTest, ResultGroups) {
  struct Case {
    std::string name;
    Variant args;
    std::int32_t addInAnswer;
    std::int32_t result;
  };
  const std::vector<Case> cases = {
      {"onanyevent", Variant(), 0, 0},
      {"ONCOMPONENTADD", Variant(), 0, 0},
      {"LOADSWADDIN", Args({"X"}), 1, 1},
      {"LoadSwAddIn", Args({"X"}), -1, -1},
      {"UNLOADSWADDIN", Args({"X"}), 2, 2},
      // Never asked: "SolidWorks not asked", not "loaded".
      {"LOADSWADDIN", Variant(), 0, -2},
      {"UNLOADSWADDIN", Args({}), 0, -2},
      // Needs arguments: nothing runs.
      {"RUNMACRO", Variant(""), 0, -1},
      {"RUNMACRO", Variant::Null(), 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session_->addInAnswer = c.addInAnswer;
    ClearJournal();
    EXPECT_EQ(Run(c.name, c.args), c.result);
    // An answer of 0 marks the rows in which the session must not be called. Had LOADSWADDIN asked
    // it, the result would be 0 instead of -2.
    if (c.addInAnswer == 0) {
      for (const auto& entry : *journal) EXPECT_EQ(entry, "Front");
    }
  }
}

TEST_F(FuncTableTest, TheDocumentIsEmptyAfterTheCallAndTheSessionFillsSwApp) {
  ObjectRef doc = std::make_shared<platform::automation::Dispatch>();
  Variant noArgs;
  EXPECT_EQ(nrvsw::SW_CallFuncByStringArgs("ONFILENEW", noArgs, doc), 0);
  EXPECT_FALSE(doc);
  EXPECT_EQ(nrvsw::gSwApp, session_->cadApp);
  EXPECT_EQ(*journal, (std::vector<std::string>{"Front"}));  // after an event

  // No CAD session: the function does not run.
  nrvsw::gSwApp = nullptr;
  session_->cadApp = nullptr;
  ClearJournal();
  EXPECT_EQ(Run("RUNMACRO", Args({"m.swp", "Mod", "Main"})), -1);
  EXPECT_EQ(*journal, (std::vector<std::string>{"Front"}));  // only the step after
}

// The results still follow the groups, -1, 0 and -2, so a caller gets a usable value even with the
// application object gone.
TEST_F(FuncTableTest, WithoutTheApplicationObjectNothingRunsAndNothingIsLogged) {
  const auto logged = Log().size();
  nrvsw::ThisApp.reset();
  EXPECT_EQ(Run("RUNMACRO", Args({"m.swp", "Mod", "Main"})), -1);
  EXPECT_EQ(Run("ONANYEVENT"), 0);
  EXPECT_EQ(Run("ONCOMPONENTRENAME"), 0);
  EXPECT_EQ(Run("LOADSWADDIN", Args({"X"})), -2);
  EXPECT_TRUE(journal->empty());
  EXPECT_EQ(Log().size(), logged);
}

// IfNumeric falls back to the default for text that is no number, as with "abc" giving 7. IfGiven
// falls back for an empty element. Without either, an element that exists must convert, or error
// 13 is raised.
TEST_F(FuncTableTest, ElementConversions) {
  Variant args = Args({" 12 ", "", "abc", " True ", "", Variant(3.5)});
  ObjectRef doc;
  FuncCall call("X", args, doc, 0);
  EXPECT_EQ(call.Text(0), "12");
  EXPECT_EQ(call.Text(0, "", false), " 12 ");
  // Index 9 lies beyond the six elements, so the default is returned without an error.
  EXPECT_EQ(call.Text(9, "default"), "default");
  EXPECT_EQ(call.Int32(0, 7, nrvsw::ArgWhen::IfNumeric), 12);
  EXPECT_EQ(call.Int32(2, 7, nrvsw::ArgWhen::IfNumeric), 7);
  EXPECT_EQ(call.Int32(1, 7, nrvsw::ArgWhen::IfGiven), 7);
  EXPECT_EQ(call.Int16(0, 7, nrvsw::ArgWhen::IfGiven), 12);
  EXPECT_EQ(call.Double(5, 0), 3.5);
  EXPECT_TRUE(call.Bool(3, false));
  EXPECT_TRUE(call.Bool(4, true, nrvsw::ArgWhen::IfGiven));
  EXPECT_EQ(ErrorOf([&] { call.Bool(4, false); }),
            13);  // an empty text is no Boolean
  EXPECT_EQ(ErrorOf([&] { call.Int32(2, 0); }), 13);
  EXPECT_EQ(call.Int32(6, 4), 4);  // not read
  const Variant scalar("12");
  FuncCall single("X", scalar, doc, 0);
  // A single value that is not an array has no elements, not even a first one.
  EXPECT_FALSE(single.Has(0));
}

// The same kind of failure gives two results: RELOADINIDEFS answers -1, while the event
// ONEDMRECORDCHANGE keeps its 0 though "soon" is no number.
TEST_F(FuncTableTest, AnElementThatDoesNotConvertEndsTheCallThroughTheCentralHandler) {
  EXPECT_EQ(Run("RELOADINIDEFS", Args({""})), -1);
  EXPECT_NE(Log().find("SW_CallFuncByStringArgs(RELOADINIDEFS)"), std::string::npos);
  EXPECT_EQ(Run("ONEDMRECORDCHANGE", Args({"a", "b", "c", "soon"})),
            0);  // event group 1
}

TEST_F(FuncTableTest, SessionAddInAndApplicationRows) {
  std::vector<std::string> testFields;
  // Collects the file names outside the journal, because SETCOPYTESTFIELDS works through this slot
  // and not through the session.
  nrvsw::TheNrvRecordFuncs().NrvSetSysCopyTestFields = [&](const std::string& file) {
    testFields.push_back(file);
  };
  struct Case {
    std::string name;
    Variant args;
    std::int32_t result;
    std::string call;  // the session's journal entry, "" for none
  };
  // Elements left out become empty texts or 0, as the short ONEDMRECORDCHANGE row shows.
  // SETCOPYTESTFIELDS answers -1 although its slot is called, so its result says nothing about the
  // work done.
  const std::vector<Case> cases = {
      {"LOADSWADDIN", Args({" Toolbox "}), 0, "LoadAddIn Toolbox"},
      {"UNLOADSWADDIN", Args({"Toolbox"}), 0, "UnLoadAddIn Toolbox"},
      {"WAKEUPSWADDIN", Variant(), 0, "WakeUpAddIn _Norvane SW-AddIn"},
      {"RUNMACRO", Args({"C:\\m.swp", "Mod", "Main"}), 0, "RunMacro C:\\m.swp|Mod|Main"},
      {"ONEDMRECORDCHANGE", Args({"a.sldprt", "b.sldasm", "K1", "250"}), 0,
       "OnEDMRecordChange a.sldprt|b.sldasm|K1|250"},
      {"ONEDMRECORDCHANGE", Args({"a.sldprt"}), 0, "OnEDMRecordChange a.sldprt|||0"},
      {"SETCOPYTESTFIELDS", Args({"C:\\a.sldprt"}), -1, ""},
      {"ONCOMPONENTRENAME", Args({"x"}), 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearJournal();
    EXPECT_EQ(Run(c.name, c.args), c.result);
    std::vector<std::string> calls;
    for (const auto& entry : *journal) {
      if (entry != "Front") calls.push_back(entry);
    }
    EXPECT_EQ(calls,
              c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
  }
  // One entry for the whole table: none of the other rows touches the slot.
  EXPECT_EQ(testFields, std::vector<std::string>{"C:\\a.sldprt"});
  session_->macroAnswer = false;
  EXPECT_EQ(Run("RUNMACRO", Args({"C:\\m.swp", "Mod", "Main"})), -1);
  // Without the connection object Norvane's callback cannot be sent.
  nrvsw::gNRV4CAD3D.reset();
  EXPECT_EQ(Run("SETNRVCALLBACK"), -1);
}

}  // namespace
}  // namespace nrvtest
