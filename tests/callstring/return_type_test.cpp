// GetReturnVarType: the type codes of results, which calls are made, and the reports of failed
// ones.
#include "callstring/callstring_fixture.h"
#include "callstring/mdlswDocInfos_callstrings.h"

namespace cstest {
namespace {

using nrvsw::GetReturnVarType;

// Checks GetReturnVarType, which calls a member by name and gives back the type code of the
// result. The fixture's object plays the called side: its answers map sets what a member returns,
// and its calls list shows whether it was reached and with which arguments. The codes are read
// together with the calls and the report count, because a skipped call and a failed one both give
// 0.
class ReturnTypeTest : public CallStringTest {};

// An object that offers only IUnknown.
class BareUnknown : public platform::automation::Dispatch {
 public:
  std::string TypeName() const override { return "Unknown"; }
};

TEST_F(ReturnTypeTest, TypeCodesOfResults) {
  SafeArray strings(VarType::String, {{0, 2}});
  auto withDefault = std::make_shared<RecordingObject>();
  withDefault->defaultValue = Variant("value");
  // An array adds 8192 to the code of its element type, so the strings give 8192 + 8 = 8200.
  const std::vector<std::pair<Variant, std::int32_t>> cases{
      {Variant("text"), 8},
      {Variant(42), 3},
      {Variant(true), 11},
      {Variant::Date(46000.5), 7},
      {Variant(strings), 8200},
      {Variant(ObjectRef(std::make_shared<RecordingObject>())), 9},
      {Variant::Nothing(), 9},
      {Variant(ObjectRef(std::make_shared<BareUnknown>())), 13},
      {Variant(ObjectRef(withDefault)), 8},  // the default member's value decides
      {Variant::Null(), 1},
      {Variant(), 0},  // a method without a return value
  };
  for (const auto& [answer, code] : cases) {
    SCOPED_TRACE(code);
    object->answers["Member"] = answer;
    EXPECT_EQ(GetReturnVarType(Variant(ObjectRef(object)), "Member", 2), code);
  }
  EXPECT_EQ(Reports(), 0);
}

// Call types 4 and 8 stand for writes and 12 is their sum; like 0, they give 0 with neither a call
// nor a report.
TEST_F(ReturnTypeTest, OnlyMethodsAndPropertyGetsAreCalled) {
  object->answers["Member"] = Variant(1);
  for (std::int32_t callType : {0, 4, 8, 12})
    EXPECT_EQ(GetReturnVarType(Variant(ObjectRef(object)), "Member", callType), 0);
  EXPECT_EQ(GetReturnVarType(Variant::Nothing(), "Member", 2), 0);
  EXPECT_TRUE(object->calls.empty());
  EXPECT_EQ(Reports(), 0);
  EXPECT_EQ(
      Log().back(),
      "16|mdlswDocInfos.GetReturnVarType|ProcName=\"Member\"\nCallType=2\nGetReturnVarType=0");
}

TEST_F(ReturnTypeTest, ArgumentShapes) {
  object->answers["Member"] = Variant(1);
  const Variant self{ObjectRef(object)};
  struct Shape {
    const char* what;
    Variant arguments;
    int passed;  // -1: no call
    int reports;
  };
  // 26 arguments are the most that get through: Numbers(0, 26) holds 27 and is dropped without a
  // report. Bounds 1..3, which lack an element 0, and an array without dimensions are reported as
  // failures.
  const std::vector<Shape> shapes{
      {"omitted", Variant::Missing(), 0, 0},
      {"Empty passes none", Variant(), 0, 0},
      {"one value", Variant("x"), 1, 0},
      {"one-element array", Numbers(0, 0), 1, 0},
      {"26 elements", Numbers(0, 25), 26, 0},
      {"27 elements", Numbers(0, 26), -1, 0},
      {"empty array", Variant(SafeArray(VarType::Variant, {{0, 0}})), -1, 0},
      {"bounds 1..3", Numbers(1, 3), -1, 1},
      {"undimensioned array", Variant(SafeArray(VarType::Variant)), -1, 1},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    // Calls and reports add up over the loop, so both are emptied before each shape.
    object->calls.clear();
    ClearLog();
    const std::int32_t code = GetReturnVarType(self, "Member", 1, shape.arguments);
    EXPECT_EQ(code, shape.passed < 0 ? 0 : 3);
    ASSERT_EQ(object->calls.size(), shape.passed < 0 ? 0u : 1u);
    if (shape.passed >= 0) {
      EXPECT_EQ(object->calls[0].args.size(), static_cast<std::size_t>(shape.passed));
    }
    EXPECT_EQ(Reports(), shape.reports);
  }
  // 26 arguments arrive in element order.
  object->calls.clear();
  GetReturnVarType(self, "Member", 1, Numbers(0, 25));
  EXPECT_EQ(object->calls[0].args[25].AsLong(), 25);
}

TEST_F(ReturnTypeTest, FailedCallsAreReportedAndGiveZero) {
  EXPECT_EQ(GetReturnVarType(Variant(ObjectRef(object)), "Fail", 1), 0);
  EXPECT_EQ(GetReturnVarType(Variant(ObjectRef(object)), "", 2), 0);
  EXPECT_EQ(Reports(), 2);
  // A failed call still writes its exit line, with the report between entry and exit.
  EXPECT_EQ(
      Log(),
      (Lines{"8|mdlswDocInfos.GetReturnVarType|ProcName=\"Fail\"\nCallType=1",
             "0|mdlswDocInfos.GetReturnVarType|",
             "16|mdlswDocInfos.GetReturnVarType|ProcName=\"Fail\"\nCallType=1\nGetReturnVarType=0",
             "8|mdlswDocInfos.GetReturnVarType|ProcName=\"\"\nCallType=2",
             "0|mdlswDocInfos.GetReturnVarType|",
             "16|mdlswDocInfos.GetReturnVarType|ProcName=\"\"\nCallType=2\nGetReturnVarType=0"}));
}

TEST_F(ReturnTypeTest, AValueForTheCallObjectIsReportedForTheTestAndForTheCall) {
  EXPECT_EQ(GetReturnVarType(Variant("no object"), "Member", 2), 0);
  EXPECT_EQ(Reports(), 2);
  ClearLog();
  // Call type 4 makes no call, so only the test of the call object is left to fail: one report
  // where call type 2 gave two.
  EXPECT_EQ(GetReturnVarType(Variant("no object"), "Member", 4), 0);
  EXPECT_EQ(Reports(), 1);
}

TEST_F(ReturnTypeTest, TheCallerMayKeepWhatTheCallReturned) {
  object->answers["Count"] = Variant(3);
  Variant returned;
  EXPECT_EQ(GetReturnVarType(Variant(ObjectRef(object)), "Count", 1, Variant::Missing(), &returned),
            3);
  EXPECT_EQ(returned.AsLong(), 3);
  // A single call yields both the code and the value, so a caller that passes returned need not
  // invoke the member again.
  EXPECT_EQ(object->calls.size(), 1u);
}

}  // namespace
}  // namespace cstest
