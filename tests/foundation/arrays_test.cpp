// Lists: reset, append, join, the deep comparison, the search and the checked access by index.
#include <gtest/gtest.h>

#include "foundation/library_fixture.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Dispatch.h"
#include "support/allocations/allocation_count.h"

namespace {

using namespace nrvsw;
using nrvtest::kSep;
using platform::automation::ArrayBound;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

constexpr const char* kLog = "C:\\Logs\\log.txt";

// Builds a zero-based list of Variants, whose type number is 8204: 8192 for an array plus 12 for
// Variant.
Variant List(std::initializer_list<Variant> values) { return Variant(SafeArray::Of(values)); }

// The elements of a zero-based list as texts.
std::vector<std::string> Texts(const Variant& list) {
  std::vector<std::string> texts;
  // Elements() yields values without their indexes, so a list with another base would go unnoticed
  // if the bound were not checked here.
  EXPECT_EQ(list.AsArray().LBound(1), 0);
  for (const auto& element : list.AsArray().Elements()) texts.push_back(element.AsString());
  return texts;
}

// LibraryWorld supplies the workspace and the library state the tests run in; this fixture only
// adds opening and reading a log.
class ArraysTest : public ::testing::Test, protected nrvtest::world::LibraryWorld {
 protected:
  // The folder is made before the log is opened in it. Tests that read log lines call this first,
  // so that the calls under test are logged in the given mode.
  void OpenLogWith(std::int32_t mode) {
    workspace_.MakeFolders("C:\\Logs");
    App_SetLogMode(mode);
    OpenLog(kLog);
  }
  std::string Log() const { return FileText(kLog); }
};

TEST_F(ArraysTest, UnInitLeavesEachKindUnset) {
  // ArrayBound takes the lower bound and the number of elements, so {0, 2} covers the indexes 0
  // and 1.
  Variant strings(SafeArray(VarType::String, {ArrayBound{0, 2}}));
  UnInit(strings, "Caller");
  // 8200 is 8192 for an array plus 8 for String: the dimensions are gone but the element type is
  // kept.
  EXPECT_EQ(strings.VarTypeNumber(), 8200);
  EXPECT_FALSE(strings.AsArray().IsDimensioned());
  EXPECT_TRUE(IsEmptyOrUnDim(strings));

  Variant number(42);
  UnInit(number, "");
  EXPECT_TRUE(number.IsEmpty());

  // An object variable is reset to Nothing, not to Empty as the number above is.
  Variant object(std::make_shared<platform::automation::Dispatch>());
  UnInit(object, "");
  EXPECT_TRUE(object.IsNothing());

  // Decimal lists are the exception to keeping the type: 8204 = 8192 + 12 is a list of Variants.
  Variant decimals(SafeArray(VarType::Decimal, {ArrayBound{0, 1}}));
  UnInit(decimals, "");
  EXPECT_EQ(decimals.VarTypeNumber(), 8204);
}

TEST_F(ArraysTest, AddItemToArrayGrowsListsAndLeavesScalars) {
  // Empty, Null, a missing argument and a list without dimensions all count as a list yet to be
  // started, so the item lands at index 0.
  for (Variant start :
       {Variant(), Variant::Null(), Variant::Missing(), Variant(SafeArray(VarType::Variant))}) {
    AddItemToArray(start, Variant("x"));
    ASSERT_TRUE(start.IsArray());
    EXPECT_EQ(Texts(start), std::vector<std::string>{"x"});
  }
  Variant three = List({"a", "b", "c"});
  AddItemToArray(three, Variant("d"));
  EXPECT_EQ(Texts(three), (std::vector<std::string>{"a", "b", "c", "d"}));

  // A scalar that already holds a value is not turned into a list; the call leaves it as it was.
  Variant text("abc");
  AddItemToArray(text, Variant("d"));
  EXPECT_EQ(text.AsString(), "abc");

  // A typed list keeps its type; an item it cannot hold is reported and the list stays.
  Variant longs(SafeArray(VarType::Long, {ArrayBound{0, 1}}));
  // The list starts with one element at index 0, so the 7 lands at index 1; 8195 is 8192 plus 3
  // for Long.
  AddItemToArray(longs, Variant(7));
  EXPECT_EQ(longs.VarTypeNumber(), 8195);
  EXPECT_EQ(longs.AsArray().At(1).AsLong(), 7);
  AddItemToArray(longs, Variant("no number"));
  // The count is still 2, so the failed append left no extra slot behind.
  EXPECT_EQ(longs.AsArray().ElementCount(), 2u);
  EXPECT_EQ(Err().Number(), 0);  // the handler read and cleared it
}

// The list is re-dimensioned to 0 .. old upper bound + 1 with its elements kept in storage order:
// a list from 1 holds them at 0 and 1 afterwards, index 2 Empty. The item may be the list itself.
TEST_F(ArraysTest, AddItemToArrayRebasesAtZeroAndTakesTheListItself) {
  // Lower bound 1 with two elements gives the indexes 1 and 2. The new range 0 to 3 has four
  // places for three values, which is why one stays Empty.
  Variant fromOne(SafeArray(VarType::Variant, {ArrayBound{1, 2}}));
  fromOne.AsArray().Set(1, Variant("a"));
  fromOne.AsArray().Set(2, Variant("b"));
  AddItemToArray(fromOne, Variant("c"));
  const SafeArray& rebased = fromOne.AsArray();
  ASSERT_EQ(rebased.LBound(1), 0);
  ASSERT_EQ(rebased.UBound(1), 3);
  EXPECT_EQ(rebased.At(0).AsString(), "a");
  EXPECT_EQ(rebased.At(1).AsString(), "b");
  EXPECT_TRUE(rebased.At(2).IsEmpty());
  EXPECT_EQ(rebased.At(3).AsString(), "c");

  Variant list = List({"a"});
  // The nested item must be the list as it was before the call, holding just "a", although the
  // same variable is being enlarged.
  AddItemToArray(list, list);
  ASSERT_EQ(list.AsArray().UBound(1), 1);
  EXPECT_EQ(Texts(list.AsArray().At(1)), std::vector<std::string>{"a"});
}

// A list grows where it lies: appending copies none of the elements already in it (here nested
// lists), so that a list built item by item costs a step per item, not one per item kept.
TEST_F(ArraysTest, AddItemToArrayCopiesNoElementOfTheList) {
  Variant list;
  // Fills the indexes 0 to 199 with nested lists, each of which would need memory of its own if it
  // were copied.
  for (int i = 0; i < 200; ++i) AddItemToArray(list, List({"Key", i}));
  {
    // Only the append stands in the counting block with the check. A copy of the 200 nested lists
    // would go far beyond the limit of two allocations.
    nrvtest::AllocationCount count;
    AddItemToArray(list, Variant(7));
    // At most the new bounds and, now and then, a larger block for the elements.
    EXPECT_LE(count.Allocations(), 2u);
  }
  // 200 items before the measured append and one in it give an upper bound of 200; the last nested
  // list must still hold its own number.
  ASSERT_EQ(list.AsArray().UBound(1), 200);
  EXPECT_EQ(list.AsArray().At(199).AsArray().At(1).AsLong(), 199);
  EXPECT_EQ(list.AsArray().At(200).AsLong(), 7);
}

TEST_F(ArraysTest, JoinArrays) {
  // With no elements on either side the result is Empty, not a list without elements. The next
  // check shows that a scalar such as "a" contributes nothing either.
  EXPECT_TRUE(JoinArrays(Variant(), Variant()).IsEmpty());
  EXPECT_TRUE(JoinArrays(Variant("a"), Variant(SafeArray())).IsEmpty());
  // If only one side has elements, the result holds just those.
  EXPECT_EQ(Texts(JoinArrays(Variant(), List({"1", "2"}))), (std::vector<std::string>{"1", "2"}));
  const Variant first = List({"a"});
  EXPECT_EQ(Texts(JoinArrays(first, List({"b", "c"}))), (std::vector<std::string>{"a", "b", "c"}));
  // Joining builds a new list, so the first operand must still have its single element.
  EXPECT_EQ(Texts(first), std::vector<std::string>{"a"});
}

// Types count as well as values: Integer 1 differs from Long 1. With `inStr` the first value is
// sought in the second, and `inverted` swaps the two roles. Two error values are never identical
// here, even when both are Missing.
TEST_F(ArraysTest, FullVarCompare) {
  struct Case {
    const char* what;
    Variant a, b;
    bool ignoreCase, inStr, inverted, identical;
  } cases[] = {
      {"Integer and Long", Variant::Integer(1), Variant(1), false, false, false, false},
      {"case differs", Variant("abc"), Variant("ABC"), false, false, false, false},
      {"case ignored", Variant("abc"), Variant("ABC"), true, false, false, true},
      {"equal lists", List({"a", "b"}), List({"a", "b"}), false, false, false, true},
      {"lists of other length", List({"a"}), List({"a", "b"}), false, false, false, false},
      {"undimensioned", Variant(SafeArray()), Variant(SafeArray()), false, false, false, true},
      {"one without elements", Variant(SafeArray()), List({"a"}), false, false, false, false},
      {"Null", Variant::Null(), Variant::Null(), false, false, false, true},
      {"Empty", Variant(), Variant(), false, false, false, true},
      {"numbers", Variant(2.5), Variant(2.5), false, false, false, true},
      {"occurs in", Variant("sm"), Variant("asm.SLDASM"), false, true, false, true},
      {"occurs inverted", Variant("asm.SLDASM"), Variant("sm"), false, true, true, true},
      {"not inverted", Variant("asm.SLDASM"), Variant("sm"), false, true, false, false},
      {"empty occurs", Variant(""), Variant("x"), false, true, false, true},
      {"nothing occurs in empty", Variant(""), Variant(""), false, true, false, false},
      {"error values", Variant::Missing(), Variant::Missing(), false, false, false, false},
      {"nested lists", List({List({"a"}), "b"}), List({List({"A"}), "b"}), true, false, false,
       true},
  };
  // The third argument is the nesting level, which starts at 1 and appears in the exit line; the
  // case's name is printed if a check fails.
  for (const auto& c : cases) {
    EXPECT_EQ(FullVarCompare(c.a, c.b, 1, c.ignoreCase, c.inStr, c.inverted), c.identical)
        << c.what;
  }
}

TEST_F(ArraysTest, FullVarCompareExitLineShowsWhereListsDiffer) {
  OpenLogWith(NrvLogProcExit);
  // The lists agree at index 0 and differ at index 1, hence DiffItem=1. Each has two items, and
  // Item1 and Item2 stay blank because the operands are lists, not single values.
  EXPECT_FALSE(FullVarCompare(List({"a", "b"}), List({"a", "c"}), 1, false, false, false));
  const std::string expected = "Level=1" + kSep + "Identical=False" + kSep + "DiffItem=1" + kSep +
                               "ItemCount1=2" + kSep + "ItemCount2=2" + kSep + "Item1=" + kSep +
                               "Item2=" + kSep + "VarType1=8204" + kSep + "VarType2=8204";
  EXPECT_NE(Log().find(expected), std::string::npos) << Log();
  // Elements are compared by a nested call that writes its own line at level 2. Its operands are
  // single texts, so both counts and the differing index are -1.
  EXPECT_NE(Log().find("Level=2" + kSep + "Identical=False" + kSep + "DiffItem=-1" + kSep +
                       "ItemCount1=-1" + kSep + "ItemCount2=-1" + kSep + "Item1=\"b\"" + kSep +
                       "Item2=\"c\""),
            std::string::npos);
}

TEST_F(ArraysTest, IsItemInArray) {
  const Variant files = List({"part.sldprt", "asm.SLDASM"});
  // Starts at a value no result below can have, so the check of 1 proves that the call wrote the
  // index.
  std::int32_t index = 99;
  // Ignoring case and searching inside the element, "sldasm" is found in "asm.SLDASM" at index 1.
  // With all three switches off the same search fails and sets the index to -1.
  EXPECT_TRUE(IsItemInArray(Variant("sldasm"), files, index, true, true, false));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(IsItemInArray(Variant("sldasm"), files, index, false, false, false));
  EXPECT_EQ(index, -1);

  OpenLogWith(NrvLogProcExit);
  index = 5;
  // The second argument is no list, so even an equal text is not found; the count is logged as 0
  // and the old index 5 is replaced by -1.
  EXPECT_FALSE(IsItemInArray(Variant("x"), Variant("x"), index, false, false, false));
  EXPECT_EQ(index, -1);
  EXPECT_NE(Log().find("mdlCommonHelperFuncs.IsItemInArray[done <--]" + kSep + "ItemFound=False" +
                       kSep + "ItemIndex=-1" + kSep + "ItemCount=0"),
            std::string::npos)
      << Log();
}

TEST_F(ArraysTest, GetArrayItemChecksTheIndex) {
  OpenLogWith(NrvLogProcExit);
  const Variant numbers = List({10, 20});
  EXPECT_EQ(GetArrayItem(numbers, 1).AsLong(), 20);
  // The valid indexes are 0 and 1. An index just past the end gives Null and an error line,
  // whereas a value that is no list gives Empty.
  EXPECT_TRUE(GetArrayItem(numbers, 2).IsNull());
  EXPECT_TRUE(GetArrayItem(Variant(), 0).IsEmpty());
  const std::string log = Log();
  const std::string outOfRange = "mdlCommonHelperFuncs.GetArrayItem" + std::string("[Error -X-]") +
                                 kSep + "Index out of range!" + kSep + "ItemIndex=2" + kSep +
                                 "IndexBase=0" + kSep + "ItemCount=2" + kSep + "ItemVarType=-1";
  EXPECT_NE(log.find(outOfRange), std::string::npos) << log;
  // The first and the last occurrence coincide, so neither the valid index nor the Empty value may
  // have logged this error.
  EXPECT_EQ(log.find("Index out of range!"), log.rfind("Index out of range!"));  // once only
  // The successful access logs the type of the item it returned, 3 for Long; the failed one above
  // has -1, as there was no item.
  EXPECT_NE(log.find("ItemIndex=1" + kSep + "IndexBase=0" + kSep + "ItemCount=2" + kSep +
                     "ItemVarType=3"),
            std::string::npos);
}

}  // namespace
