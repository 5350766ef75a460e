// ValueByName: which invoke kinds and argument shapes lead to a call, with which arguments in which
// order, what the caller gets back, and what the log shows.
#include "callstring/callstring_fixture.h"
#include "callstring/mdlswDocInfos_callstrings.h"

namespace cstest {
namespace {

using nrvsw::ValueByName;

// Checks ValueByName, which turns an invoke kind and one Variant of arguments into a member call
// on an object. The recording object answers from its answers map and keeps each call it gets, so
// the tests compare what the member received with what the caller got back. Reports and log lines
// tell a refused call from a failed one.
class ValueByNameTest : public CallStringTest {
 protected:
  ValueByNameTest() { object->answers["Member"] = Variant("answer"); }
};

struct Shape {
  const char* what;
  std::int32_t callType;
  Variant arguments;
  bool called;
  std::vector<Variant> passed;  // the arguments the member got
  bool answered;                // the caller gets the member's answer (else Empty)
};

// Both ends are included, so Range(0, 25) gives 26 values, the same as Numbers(0, 25) holds.
std::vector<Variant> Range(std::int32_t from, std::int32_t to) {
  std::vector<Variant> out;
  for (std::int32_t i = from; i <= to; ++i) out.emplace_back(i);
  return out;
}

TEST_F(ValueByNameTest, InvokeKindsAndArgumentShapes) {
  const Variant empty;
  const Variant emptyArray{SafeArray(VarType::Variant, {{0, 0}})};
  const Variant other{ObjectRef(std::make_shared<RecordingObject>())};
  // Elements are taken from index 0 up: of bounds -2..2 only 0, 1 and 2 are passed, and the two
  // negative ones are left out. Empty counts as one argument here, whereas GetReturnVarType passes
  // none for it. A let needs at least its value, so the omitted form makes no call.
  const std::vector<Shape> shapes{
      {"get, omitted", 2, Variant::Missing(), true, {}, true},
      {"method, one value", 1, Variant(7), true, {Variant(7)}, true},
      {"one-element array as one value", 1, Numbers(0, 0), true, {Variant(0)}, true},
      {"Empty is one argument", 2, empty, true, {empty}, true},
      {"Null is one argument", 2, Variant::Null(), true, {Variant::Null()}, true},
      {"26 elements in index order", 1, Numbers(0, 25), true, Range(0, 25), true},
      {"27 elements: no call", 1, Numbers(0, 26), false, {}, false},
      {"empty array: no call", 2, emptyArray, false, {}, false},
      {"bounds -2..2: elements 0 to 2", 1, Numbers(-2, 2), true, Range(0, 2), true},
      {"let, omitted: no call", 4, Variant::Missing(), false, {}, false},
      {"let, one value", 4, Variant(3), true, {Variant(3)}, false},
      {"let, parameter and value", 4, Numbers(0, 1), true, Range(0, 1), false},
      {"set, object", 8, other, true, {other}, false},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    object->calls.clear();
    const Variant result = ValueByName(object, "Member", shape.callType, 8, shape.arguments);
    ASSERT_EQ(object->calls.size(), shape.called ? 1u : 0u);
    if (shape.called) {
      EXPECT_EQ(static_cast<int>(object->calls[0].kind), shape.callType);
      // Stops the test on a wrong count, because the loop below indexes both lists by the expected
      // size.
      ASSERT_EQ(object->calls[0].args.size(), shape.passed.size());
      for (std::size_t i = 0; i < shape.passed.size(); ++i) {
        EXPECT_EQ(object->calls[0].args[i].VarTypeNumber(), shape.passed[i].VarTypeNumber()) << i;
        // Values are compared only for Longs (type 3); for other arguments the type code has to
        // match.
        if (shape.passed[i].VarTypeNumber() == 3) {
          EXPECT_EQ(object->calls[0].args[i].AsLong(), shape.passed[i].AsLong()) << i;
        }
      }
    }
    if (shape.answered) {
      EXPECT_EQ(result.AsString(), "answer");
    } else {
      // A let or set reaches the member, but its answer is not handed on.
      EXPECT_TRUE(result.IsEmpty());
    }
  }
}

TEST_F(ValueByNameTest, OtherInvokeKindsAndNothingCallNothingAndReportNothing) {
  // Kinds are matched as whole values, not as bits: 3 is 1 + 2 and 12 is 4 + 8, yet neither leads
  // to a call.
  for (std::int32_t kind : {0, 3, 5, 6, 7, 12, 16})
    EXPECT_TRUE(ValueByName(object, "Member", kind, 8).IsEmpty());
  EXPECT_TRUE(ValueByName(nullptr, "Member", 2, 8).IsEmpty());
  EXPECT_TRUE(object->calls.empty());
  EXPECT_EQ(Reports(), 0);
}

TEST_F(ValueByNameTest, LinesOfACallAndOfAFailedOne) {
  ValueByName(object, "Member", 2, 8);
  ValueByName(object, "Fail", 1, 3, Numbers(1, 3));  // no element 0: reported, no call
  const std::string message = "ProcName=\"Member\"\nCallType=2\nCallReturnVarType=8";
  const std::string failed = "ProcName=\"Fail\"\nCallType=1\nCallReturnVarType=3";
  // Entry and exit lines carry the same text, so the log does not show the result; the report in
  // between marks the failed call.
  EXPECT_EQ(Log(), (Lines{"8|mdlswDocInfos.ValueByName|" + message,
                          "16|mdlswDocInfos.ValueByName|" + message,
                          "8|mdlswDocInfos.ValueByName|" + failed, "0|mdlswDocInfos.ValueByName|",
                          "16|mdlswDocInfos.ValueByName|" + failed}));
  // The one call is that of "Member"; "Fail" was never reached, since its arguments could not be
  // read.
  EXPECT_EQ(object->calls.size(), 1u);
}

TEST_F(ValueByNameTest, FailingMembersAreReportedOnceAndGiveEmpty) {
  for (const char* name : {"Fail", "NoSuchMember", ""}) {
    SCOPED_TRACE(name);
    ClearLog();
    EXPECT_TRUE(ValueByName(object, name, 1, 8).IsEmpty());
    EXPECT_EQ(Reports(), 1);
    // The exit line is written after a failure too and stays the last one.
    EXPECT_TRUE(Log().back().starts_with("16|mdlswDocInfos.ValueByName|"));
  }
}

TEST_F(ValueByNameTest, ObjectResultsKeepTheReferenceAndNothingStaysNothing) {
  auto child = std::make_shared<RecordingObject>();
  object->answers["Child"] = Variant(ObjectRef(child));
  object->answers["None"] = Variant::Nothing();
  // Compares the pointer itself: the caller gets the same object, not a copy.
  EXPECT_EQ(ValueByName(object, "Child", 2, 9).AsObject(), child);
  const Variant none = ValueByName(object, "None", 2, 9);
  EXPECT_TRUE(none.IsNothing());
}

TEST_F(ValueByNameTest, WritesToArgumentsNeverReachTheCallersArray) {
  // Makes the object write to the arguments it receives.
  object->writeBack = true;
  const Variant arguments = Numbers(0, 1);
  ValueByName(object, "Member", 1, 8, arguments);
  // Without this an unchanged array would prove nothing, as the member might not have been called.
  EXPECT_EQ(object->calls.size(), 1u);
  EXPECT_EQ(arguments.AsArray().At(0).AsLong(), 0);
  EXPECT_EQ(arguments.AsArray().At(1).AsLong(), 1);
}

}  // namespace
}  // namespace cstest
