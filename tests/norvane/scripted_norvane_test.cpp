// The scripted Norvane: exact-text answers, the call record, a call back into the caller while a
// call runs, and its end.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/norvane/ScriptedNorvane.h"
#include "support/error_of.h"

namespace {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::norvane::NorvaneCall;
using platform::norvane::ScriptedNorvane;

TEST(ScriptedNorvaneTest, AnswersByExactTextAndRecordsEveryCallInOrder) {
  auto norvane = ScriptedNorvane::New();
  norvane->AnswerPrep("$_NRVHVER", "5");
  norvane->AnswerCall("___ChangeField", "\"SHORT_DESC=x\"", 1);
  ObjectRef cb = norvane->NewCallback();
  EXPECT_EQ(CStr(CallMethod(cb, "Prep", "$_NRVHVER")), "5");
  EXPECT_EQ(CStr(CallMethod(cb, "prep", "$_nrvhver")), "");  // the text, not its case
  EXPECT_EQ(CLng(CallMethod(cb, "Call", "___ChangeField", "\"SHORT_DESC=x\"", "")), 1);
  EXPECT_EQ(CLng(CallMethod(cb, "Call", "___ChangeField", "other", "")), 0);
  ASSERT_EQ(norvane->Calls().size(), 4u);
  EXPECT_EQ(norvane->Calls()[2].kind, NorvaneCall::Kind::Call);
  EXPECT_EQ(norvane->Calls()[2].text, "___ChangeField");
  EXPECT_EQ(norvane->Calls()[2].arg1, "\"SHORT_DESC=x\"");
  EXPECT_EQ(norvane->Calls()[1].text, "$_nrvhver");
  auto typed = platform::automation::Query<platform::norvane::OxaCallback>(cb);
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->Prep("$_NRVHVER"), "5");
}

// A text sent again from the record itself (a host repeating what Norvane heard) is recorded as
// it was, also where recording it makes the record grow.
TEST(ScriptedNorvaneTest, RecordsATextTakenFromItsOwnRecord) {
  auto norvane = ScriptedNorvane::New();
  const std::string item = "$(DOCNAME0) of the record the conversation is about";
  norvane->RunRequest("815", item);
  for (int i = 0; i < 40; ++i) {
    const NorvaneCall& last = norvane->Calls().back();
    norvane->RunRequest(last.topic, last.text);
  }
  norvane->RunCall(norvane->Calls().back().text, norvane->Calls().back().topic);
  ASSERT_EQ(norvane->Calls().size(), 42u);
  for (std::size_t i = 0; i < 41; ++i) {
    EXPECT_EQ(norvane->Calls()[i].kind, NorvaneCall::Kind::Request);
    EXPECT_EQ(norvane->Calls()[i].text, item);
    EXPECT_EQ(norvane->Calls()[i].arg1, "");
    EXPECT_EQ(norvane->Calls()[i].topic, "815");
  }
  EXPECT_EQ(norvane->Calls()[41].kind, NorvaneCall::Kind::Call);
  EXPECT_EQ(norvane->Calls()[41].text, item);
  EXPECT_EQ(norvane->Calls()[41].arg1, "815");
  EXPECT_EQ(norvane->Calls()[41].topic, "");
}

TEST(ScriptedNorvaneTest, CallsBackWhileACallRunsAndRaisesOnceEnded) {
  auto norvane = ScriptedNorvane::New();
  ObjectRef cb = norvane->NewCallback();
  std::vector<std::string> nested;
  norvane->whileCalling = [&](const NorvaneCall& call) {
    // Norvane hands its callback object over in the middle of the add-in call, and the library
    // uses it at once.
    if (call.text == "Oxa_Call") nested.push_back(CStr(CallMethod(cb, "Prep", "$_NRVHVER")));
  };
  CallMethod(cb, "Call", "Oxa_Call", "SETNRVCALLBACK", "");
  EXPECT_EQ(nested.size(), 1u);
  ASSERT_EQ(norvane->Calls().size(), 2u);
  EXPECT_EQ(norvane->Calls()[1].kind, NorvaneCall::Kind::Prep);

  norvane->End();
  EXPECT_EQ(nrvtest::ErrorOf([&] { CallMethod(cb, "Prep", "$_NRVHVER"); }),
            platform::norvane::kErrNorvaneEnded);
  EXPECT_EQ(nrvtest::ErrorOf([&] { CallMethod(cb, "Call", "X", "", ""); }),
            platform::norvane::kErrNorvaneEnded);
}

}  // namespace
