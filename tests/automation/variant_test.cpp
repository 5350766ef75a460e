#include "platform/automation/Variant.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "support/pinned_runtime.h"
#include "support/allocations/allocation_count.h"
#include "support/error_of.h"

namespace {

using nrvtest::ErrorOf;

using namespace platform::automation;

class Named : public Dispatch {
 public:
  std::string TypeName() const override { return "clsDocument"; }
};

class Variants : public ::testing::Test {
  nrvtest::PinnedRuntime pinned_;  // German locale
};

TEST_F(Variants, KindsAnswerVarTypeAndTypeName) {
  struct Case {
    Variant value;
    int varType;
    const char* typeName;
  } cases[] = {
      {Variant(), 0, "Empty"},
      {Variant::Null(), 1, "Null"},
      {Variant::Integer(1), 2, "Integer"},
      {Variant(1), 3, "Long"},
      {Variant::Single(1), 4, "Single"},
      {Variant(1.0), 5, "Double"},
      {Variant(Currency{}), 6, "Currency"},
      {Variant::Date(1.0), 7, "Date"},
      {Variant("x"), 8, "String"},
      {Variant::Nothing(), 9, "Nothing"},
      {Variant(ObjectRef(std::make_shared<Named>())), 9, "clsDocument"},
      {Variant::Missing(), 10, "Error"},
      {Variant(true), 11, "Boolean"},
      {Variant(Decimal{}), 14, "Decimal"},
      {Variant::Byte(1), 17, "Byte"},
      {Variant(SafeArray::Of({1, "a"})), 8204, "Variant()"},
      {Variant(SafeArray(VarType::String)), 8200, "String()"},
      {Variant(SafeArray(VarType::Long, {{0, 2}})), 8195, "Long()"},
      {Variant(SafeArray(VarType::Object, {{0, 1}})), 8201, "Object()"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VarTypeOf(c.value), c.varType) << c.typeName;
    EXPECT_EQ(TypeName(c.value), c.typeName);
  }
}

TEST_F(Variants, PredicatesAndRawAccess) {
  EXPECT_TRUE(IsMissing(Variant::Missing()));
  EXPECT_FALSE(IsMissing(Variant(ErrorValue{5})));
  EXPECT_TRUE(Variant::Nothing().IsNothing());
  EXPECT_TRUE(IsObject(Variant::Nothing()));
  EXPECT_FALSE(Variant(true).IsNumericKind());
  EXPECT_TRUE(Variant::Byte(0).IsNumericKind());
  EXPECT_TRUE(IsArray(Variant(SafeArray(VarType::Variant))));
  // Raw access converts nothing.
  EXPECT_EQ(ErrorOf([] { Variant(1).AsInteger(); }), 13);
  EXPECT_EQ(ErrorOf([] { Variant("1").AsLong(); }), 13);
  EXPECT_EQ(ErrorOf([] { LBound(Variant(1)); }), 13);
}

TEST_F(Variants, BoundsInOneAndTwoDimensions) {
  SafeArray a(VarType::Variant, {{1, 3}, {0, 2}});  // (1 To 3, 0 To 1)
  Variant v(a);
  EXPECT_EQ(LBound(v), 1);
  EXPECT_EQ(UBound(v), 3);
  EXPECT_EQ(LBound(v, 2), 0);
  EXPECT_EQ(UBound(v, 2), 1);
  EXPECT_EQ(ErrorOf([&] { UBound(v, 3); }), 9);
  EXPECT_EQ(ErrorOf([&] { UBound(v, 0); }), 9);

  SafeArray& arr = v.AsArray();
  arr.Set(3, 1, "last");
  arr.Set(1, 0, "first");
  EXPECT_EQ(arr.At(3, 1).AsString(), "last");
  EXPECT_EQ(arr.Elements().front().AsString(), "first");
  EXPECT_EQ(arr.Elements().back().AsString(), "last");
  EXPECT_EQ(ErrorOf([&] { arr.At(0, 0); }), 9);
  EXPECT_EQ(ErrorOf([&] { arr.At(1, 2); }), 9);
  EXPECT_EQ(ErrorOf([&] { arr.At(1); }), 9);  // wrong number of subscripts

  SafeArray b = SafeArray::Of({"a", "b", "c"});
  EXPECT_EQ(b.LBound(), 0);
  EXPECT_EQ(b.UBound(), 2);
  EXPECT_EQ(b.At(2).AsString(), "c");
}

// Walks over lists read and write every element: by one or two subscripts that costs no heap
// block per element, in variant arrays, typed arrays and Double arrays alike.
TEST_F(Variants, ElementsByOneOrTwoSubscriptsAreReachedWithoutAllocating) {
  SafeArray list = SafeArray::Of({1, 2, 3});
  SafeArray grid(VarType::Variant, {{1, 3}, {0, 2}});
  SafeArray longs(VarType::Long, {{0, 2}});
  SafeArray doubles(VarType::Double, {{0, 2}});
  doubles.At(0);  // the Double array's view of its numbers, built once
  const Variant five(5);
  nrvtest::AllocationCount count;
  std::int32_t sum = 0;
  for (std::int32_t i = 0; i <= 2; ++i) sum += list.At(i).AsLong();
  list.Set(1, five);
  list.Ref(2) = five;
  grid.Set(3, 1, five);
  sum += grid.At(3, 1).AsLong();
  longs.Set(1, five);
  sum += longs.At(1).AsLong();
  doubles.Set(1, five);
  EXPECT_EQ(count.Allocations(), 0u);
  EXPECT_EQ(sum, 16);
  EXPECT_EQ(doubles.At(1).AsDouble(), 5.0);
}

// One or two dimensions keep their bounds inline, more keep them apart: copies, moves and ReDim
// Preserve of the last dimension work alike for both.
TEST_F(Variants, ThreeDimensionsCopyAndGrowAsTwoDo) {
  SafeArray a(VarType::Long, {{1, 2}, {0, 3}, {5, 2}});  // (1 To 2, 0 To 2, 5 To 6)
  a.Set({2, 2, 6}, Variant(7));
  EXPECT_EQ(a.Dimensions(), 3);
  EXPECT_EQ(a.UBound(3), 6);
  EXPECT_EQ(a.Elements().back().AsLong(), 7);
  EXPECT_EQ(ErrorOf([&] { a.At({2, 3, 6}); }), 9);

  Variant copy{a};
  a.ReDimPreserve({{1, 2}, {0, 3}, {5, 3}});
  EXPECT_EQ(a.At({2, 2, 6}).AsLong(), 7);
  EXPECT_EQ(a.UBound(3), 7);
  EXPECT_EQ(UBound(copy, 3), 6);
  EXPECT_EQ(copy.AsArray().At({2, 2, 6}).AsLong(), 7);

  SafeArray moved(std::move(a));
  EXPECT_EQ(moved.UBound(3), 7);
  EXPECT_FALSE(a.IsDimensioned());  // NOLINT: a moved-from array is undimensioned
  SafeArray small = SafeArray::Of({1, 2});
  moved = std::move(small);
  EXPECT_EQ(moved.Dimensions(), 1);
  EXPECT_EQ(moved.At(1).AsLong(), 2);
}

TEST_F(Variants, EmptyArrayDiffersFromUndimensioned) {
  Variant empty(SafeArray(VarType::Variant, {{0, 0}}));  // 0 To -1
  EXPECT_EQ(LBound(empty), 0);
  EXPECT_EQ(UBound(empty), -1);
  EXPECT_EQ(empty.AsArray().ElementCount(), 0u);
  EXPECT_EQ(UBound(Variant(SafeArray::Of({}))), -1);

  Variant undimensioned{SafeArray(VarType::String)};
  EXPECT_FALSE(undimensioned.AsArray().IsDimensioned());
  EXPECT_EQ(ErrorOf([&] { UBound(undimensioned); }), 9);
  EXPECT_EQ(ErrorOf([&] { LBound(undimensioned); }), 9);
  EXPECT_EQ(ErrorOf([] { SafeArray(VarType::Variant, {{0, -1}}); }), 9);
}

TEST_F(Variants, ReDimAndPreserve) {
  SafeArray a = SafeArray::Of({1, 2, 3});
  a.ReDimPreserve({{0, 5}});
  EXPECT_EQ(a.UBound(), 4);
  EXPECT_EQ(a.At(2).AsLong(), 3);
  EXPECT_TRUE(a.At(4).IsEmpty());
  a.ReDimPreserve({{0, 2}});
  EXPECT_EQ(a.At(1).AsLong(), 2);
  EXPECT_EQ(ErrorOf([&] { a.At(2); }), 9);

  a.ReDim({{1, 2}});
  EXPECT_EQ(a.LBound(), 1);
  EXPECT_TRUE(a.At(1).IsEmpty());  // ReDim resets every element

  // In two dimensions only the last may change; the kept elements keep their subscripts.
  SafeArray m(VarType::Long, {{0, 2}, {0, 2}});
  m.Set(1, 1, 11);
  m.Set(0, 1, 1);
  m.ReDimPreserve({{0, 2}, {0, 3}});
  EXPECT_EQ(m.At(1, 1).AsLong(), 11);
  EXPECT_EQ(m.At(0, 1).AsLong(), 1);
  EXPECT_EQ(m.At(1, 2).AsLong(), 0);
  EXPECT_EQ(ErrorOf([&] { m.ReDimPreserve({{0, 3}, {0, 3}}); }), 9);
  EXPECT_EQ(ErrorOf([&] { m.ReDimPreserve({{0, 2}}); }), 9);

  // An undimensioned array takes its first bounds with Preserve.
  SafeArray u(VarType::String);
  u.ReDimPreserve({{0, 1}});
  EXPECT_EQ(u.At(0).AsString(), "");

  m.Erase();
  EXPECT_FALSE(m.IsDimensioned());
  EXPECT_EQ(VarTypeOf(Variant(m)), 8195);  // Erase keeps the element type
}

TEST_F(Variants, ArraysAreValues) {
  Variant original(SafeArray::Of({1, 2}));
  Variant copy = original;
  copy.AsArray().Ref(0) = "changed";
  EXPECT_EQ(original.AsArray().At(0).AsLong(), 1);

  // An array inside an array is copied with it.
  Variant outer(SafeArray::Of({original}));
  Variant outerCopy = outer;
  outerCopy.AsArray().Ref(0).AsArray().Ref(1) = 99;
  EXPECT_EQ(outer.AsArray().At(0).AsArray().At(1).AsLong(), 2);

  Variant assigned;
  assigned = original;
  original.AsArray().Ref(1) = 7;
  EXPECT_EQ(assigned.AsArray().At(1).AsLong(), 2);
}

// An array of Doubles keeps its numbers in a block of its own; every access must still answer
// as a Double array of Variants does, before and after the first access and across copies.
TEST_F(Variants, DoubleArraysAnswerAsVariantsThroughCopiesAndChanges) {
  SafeArray numbers(VarType::Double, {{1, 3}});
  EXPECT_EQ(VarTypeOf(numbers.At(1)), 5);
  EXPECT_EQ(numbers.At(3).AsDouble(), 0.0);
  numbers.Set(1, "2,5");  // German locale
  numbers.Set(2, Variant::Integer(7));
  EXPECT_EQ(numbers.At(1).AsDouble(), 2.5);  // set after the elements were first read
  EXPECT_EQ(VarTypeOf(numbers.At(2)), 5);
  EXPECT_EQ(ErrorOf([&] { numbers.Set(3, "abc"); }), 13);
  EXPECT_EQ(ErrorOf([&] { numbers.Set(4, 1.0); }), 9);
  EXPECT_EQ(ErrorOf([&] { numbers.Ref(1); }), 13);

  Variant original(numbers);
  Variant copy = original;  // copied before its elements were read
  copy.AsArray().Set(1, 9.0);
  EXPECT_EQ(original.AsArray().At(1).AsDouble(), 2.5);
  ASSERT_EQ(copy.AsArray().Elements().size(), 3u);
  EXPECT_EQ(copy.AsArray().Elements()[0].AsDouble(), 9.0);
  EXPECT_EQ(copy.AsArray().Elements()[1].AsDouble(), 7.0);
  EXPECT_EQ(TypeName(copy), "Double()");
  EXPECT_EQ(VarTypeOf(copy), 8197);

  Variant assigned(SafeArray::Of({1}));
  assigned = copy;
  copy.AsArray().Set(3, -1.5);  // the view of copy is built: it follows the change
  EXPECT_EQ(copy.AsArray().At(3).AsDouble(), -1.5);
  EXPECT_EQ(assigned.AsArray().At(3).AsDouble(), 0.0);

  SafeArray grown(VarType::Double, {{0, 2}});
  grown.Set(1, 4.25);
  grown.ReDimPreserve({{0, 4}});  // before any read
  EXPECT_EQ(grown.At(1).AsDouble(), 4.25);
  EXPECT_EQ(grown.At(3).AsDouble(), 0.0);
  grown.ReDimPreserve({{0, 5}});  // after a read
  grown.Set(4, 1.0);
  EXPECT_EQ(grown.ElementCount(), 5u);
  EXPECT_EQ(grown.Elements()[4].AsDouble(), 1.0);
  grown.ReDim({{0, 2}});
  EXPECT_EQ(grown.At(1).AsDouble(), 0.0);
  grown.Erase();
  EXPECT_EQ(grown.ElementCount(), 0u);
  EXPECT_EQ(ErrorOf([&] { grown.At(0); }), 9);
}

TEST_F(Variants, TypedArraysCoerceTheirElements) {
  SafeArray longs(VarType::Long, {{0, 3}});
  EXPECT_EQ(VarTypeOf(longs.At(0)), 3);  // elements start as 0 of the element type
  longs.Set(0, "12");
  longs.Set(1, 2.5);
  longs.Set(2, true);
  EXPECT_EQ(VarTypeOf(longs.At(0)), 3);
  EXPECT_EQ(longs.At(0).AsLong(), 12);
  EXPECT_EQ(longs.At(1).AsLong(), 2);
  EXPECT_EQ(longs.At(2).AsLong(), -1);
  EXPECT_EQ(ErrorOf([&] { longs.Set(0, "abc"); }), 13);
  EXPECT_EQ(ErrorOf([&] { longs.Set(0, 1e10); }), 6);
  EXPECT_EQ(ErrorOf([&] { longs.Set(0, Variant::Null()); }), 94);
  EXPECT_EQ(ErrorOf([&] { longs.Ref(0); }), 13);

  SafeArray strings(VarType::String, {{0, 2}});
  EXPECT_EQ(strings.At(1).AsString(), "");
  strings.Set(0, 2.5);
  strings.Set(1, Variant());
  EXPECT_EQ(strings.At(0).AsString(), "2,5");
  EXPECT_EQ(strings.At(1).AsString(), "");

  SafeArray objects(VarType::Object, {{0, 1}});
  EXPECT_TRUE(objects.At(0).IsNothing());
  EXPECT_EQ(ErrorOf([&] { objects.Set(0, 5); }), 13);

  SafeArray dates(VarType::Date, {{0, 1}});
  dates.Set(0, "05.01.2026");
  EXPECT_EQ(VarTypeOf(dates.At(0)), 7);
  EXPECT_EQ(CStr(dates.At(0)), "05.01.2026");
}

}  // namespace
