// Calls kept while Norvane's DDE connection is blocked and their replay.
#include <gtest/gtest.h>

#include "session/func_calls_fixture.h"

namespace nrvtest {
namespace {

Variant Args(std::initializer_list<Variant> values) { return List(values); }

class StoredCallsTest : public FuncCallsTest {
 protected:
  // The calls are kept and replayed from inside the add-in session here, and the handler double
  // records how the dialogs are switched.
  StoredCallsTest() {
    session_->addInSession = true;
    session_->messageHandler = handler_;
  }
  // Joins name and arguments of what reached Norvane, in order of arrival, so one comparison
  // covers order, content and number.
  std::vector<std::string> Forwarded() const {
    std::vector<std::string> names;
    for (const auto& call : door_->oxaCalls) names.push_back(call.function + Show(call.args));
    return names;
  }
  // A reference to the module's own store, not a copy, so a test can also plant entries in it.
  Variant& Store() { return nrvsw::detail::FuncCalls().StoredFnCalls; }
  std::shared_ptr<OleHandlerDouble> handler_ = std::make_shared<OleHandlerDouble>();
};

// Four calls leave three entries. The second differs from the first in letter case alone and is
// dropped as a duplicate; the third has no document and therefore counts as a different call,
// although the replay passes no document for either.
TEST_F(StoredCallsTest, BlockedCallsAreKeptOnceAndReplayedInOrderWithoutTheirDocument) {
  door_->blocked = true;
  EXPECT_EQ(nrvsw::SW_CallFunc("OPENDOC", Args({"a"}), session_->cadApp, 3, true, "F", "K", 1), 0);
  EXPECT_EQ(nrvsw::SW_CallFunc("opendoc", Args({"A"}), session_->cadApp, 3, true, "f", "k", 1), 0);
  EXPECT_EQ(nrvsw::SW_CallFunc("OPENDOC", Args({"a"}), nullptr, 3, true, "F", "K", 1), 0);
  EXPECT_EQ(nrvsw::SW_CallFunc("NEWDOC", Args({"b"})), 0);
  EXPECT_TRUE(door_->oxaCalls.empty());
  EXPECT_NE(Log().find(Fields({"The DDE-Connection to NORVANE is blocked for DdeExecute calls!",
                               "FnName=\"OPENDOC\""})),
            std::string::npos);
  // The dialogs were switched off and on again around each call.
  EXPECT_EQ(handler_->calls.size(), 16u);
  EXPECT_TRUE(handler_->serverBusy);

  door_->blocked = false;
  nrvsw::SW_ExecStoredFuncs();
  EXPECT_EQ(Forwarded(),
            (std::vector<std::string>{"OPENDOC(\"a\")", "OPENDOC(\"a\")", "NEWDOC(\"b\")"}));
  EXPECT_EQ((*journal)[0], "CallFunc OPENDOC doc=no 3 True F K 1");
  // NEWDOC was called with its defaults: context 5, False, two empty texts, which leave the gap of
  // three blanks, and 0.
  EXPECT_EQ((*journal)[2], "CallFunc NEWDOC doc=no 5 False   0");
  EXPECT_TRUE(Store().IsEmpty());
  EXPECT_NE(Log().find(Fields({"EntryLevel=1", "ProcessedFnCalls=3"})), std::string::npos);

  nrvsw::SW_ExecStoredFuncs();  // nothing kept: nothing replayed
  EXPECT_EQ(door_->oxaCalls.size(), 3u);
  EXPECT_NE(Log().find(Fields({"EntryLevel=1", "ProcessedFnCalls=0"})), std::string::npos);
}

TEST_F(StoredCallsTest, CallsKeptDuringTheReplayWaitForTheNextOneAndANestedReplayChangesNothing) {
  door_->blocked = true;
  nrvsw::SW_CallFunc("OPENDOC", Args({"a"}));
  nrvsw::SW_CallFunc("NEWDOC", Args({"b"}));
  door_->blocked = false;
  // The hook acts on OPENDOC alone, in the middle of its replay. Blocking the connection there
  // sends OPENDOC back to the store, and NEWDOC follows it, so the order is kept. The running
  // replay does not pick them up again, which would otherwise go on without end.
  session_->onCallFunc = [&](const std::string& name) {
    if (name != "OPENDOC") return;
    nrvsw::SW_ExecStoredFuncs();  // nested: replays nothing, empties nothing
    door_->blocked = true;        // the replayed call finds the connection blocked again
  };
  nrvsw::SW_ExecStoredFuncs();
  EXPECT_TRUE(door_->oxaCalls.empty());
  ASSERT_TRUE(Store().IsArray());
  std::vector<std::string> kept;
  for (const auto& call : Store().AsArray().Elements())
    kept.push_back(call.AsArray().At(0).AsString());
  EXPECT_EQ(kept, (std::vector<std::string>{"OPENDOC", "NEWDOC"}));

  // The hook has to go first, as it would block the connection again at OPENDOC.
  session_->onCallFunc = nullptr;
  door_->blocked = false;
  nrvsw::SW_ExecStoredFuncs();
  EXPECT_EQ(Forwarded(), (std::vector<std::string>{"OPENDOC(\"a\")", "NEWDOC(\"b\")"}));
}

TEST_F(StoredCallsTest, AfterAnErrorTheCallsNotYetRunGoBackInFrontAndNoneRunsTwice) {
  // Builds an entry in the layout of the store, which follows the parameters of SW_CallFunc: name,
  // arguments, document, context, switch, two texts and a number.
  const auto call = [](const std::string& name, const Variant& context) {
    return Variant(platform::automation::SafeArray::Of({Variant(name), Args({"x"}),
                                                        Variant::Nothing(), context, Variant(false),
                                                        Variant(""), Variant(""), Variant(0)}));
  };
  // OPENDOC runs, the plain text is passed over, and NEWDOC fails because "bad" is no number for
  // the context. INSERTDOC has not run yet and returns to the store; the failed NEWDOC does not.
  Store() = Args({call("OPENDOC", Variant(5)), Variant("no call"), call("NEWDOC", Variant("bad")),
                  call("INSERTDOC", Variant(5))});
  door_->blocked = false;
  nrvsw::SW_ExecStoredFuncs();
  EXPECT_EQ(Forwarded(), std::vector<std::string>{"OPENDOC(\"x\")"});
  EXPECT_NE(Log().find("SW_ExecStoredFuncs"), std::string::npos);
  // The second replay adds INSERTDOC and nothing else, which shows that OPENDOC was not kept after
  // it had run.
  nrvsw::SW_ExecStoredFuncs();
  EXPECT_EQ(Forwarded(), (std::vector<std::string>{"OPENDOC(\"x\")", "INSERTDOC(\"x\")"}));
  EXPECT_TRUE(Store().IsEmpty());
}

}  // namespace
}  // namespace nrvtest
