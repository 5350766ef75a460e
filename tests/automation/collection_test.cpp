/*
 * Checks an ordered list whose entries are found by a position counted from 1 or by a text key in
 * any case. The fixture fills one list with four single letters, and Joined runs the items
 * together so that order and content compare as one text. Failing calls go through ErrorOf, which
 * yields the error number, and the list is then compared again to show that it did not change. The
 * last tests reach the list late bound, by member name, and store objects in it.
 */
#include "platform/automation/Collection.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/automation/Error.h"
#include "support/error_of.h"

namespace platform::automation {
namespace {

using nrvtest::ErrorOf;

std::string Joined(const Collection& c) {
  std::string out;
  for (const Variant& v : c.Items()) out += v.AsString();
  return out;
}

class CollectionTest : public ::testing::Test {
 protected:
  // "a" (key "Alpha"), "b" (no key), "c" (key "Ärger"), "d" (key "7")
  void SetUp() override {
    c->Add("a", "Alpha");
    c->Add("b");
    c->Add("c", "Ärger");
    c->Add("d", "7");
  }
  // Shared, because the late-bound test passes it on as an ObjectRef and expects the very same
  // pointer back from Query.
  std::shared_ptr<Collection> c = std::make_shared<Collection>();
};

TEST_F(CollectionTest, PositionsAndKeysInAnyCase) {
  EXPECT_EQ(c->Count(), 4);
  EXPECT_EQ(Joined(*c), "abcd");
  EXPECT_EQ(c->Item(1).AsString(), "a");
  EXPECT_EQ(c->Item(Variant::Integer(4)).AsString(), "d");
  // 2.5 becomes 2 and 3.5 becomes 4. Rounding half up would give 3 in the first case and return
  // "c".
  EXPECT_EQ(c->Item(2.5).AsString(), "b");  // rounded half to even
  EXPECT_EQ(c->Item(3.5).AsString(), "d");
  EXPECT_EQ(c->Item("ALPHA").AsString(), "a");
  EXPECT_EQ(c->Item("äRGER").AsString(), "c");  // Latin-1 letters fold too
  EXPECT_EQ(c->Item("7").AsString(), "d");      // a numeric text is a key, not position 7
  // Currency is held in ten-thousandths, so 20000 stands for 2.
  EXPECT_EQ(c->Item(Variant::CurrencyFromScaled(20000)).AsString(), "b");
}

TEST_F(CollectionTest, Errors) {
  struct Case {
    const char* what;
    std::function<void()> call;
    int error;
  };
  // A bad position gives a subscript error, an unknown key an invalid procedure call. In the case
  // with before and after, 1 and 2 are both valid positions, so the error comes from giving both.
  // Missing stands for an argument left out.
  const Case cases[] = {
      {"duplicate key in other case", [&] { c->Add("x", "alpha"); }, err::kKeyAlreadyAssociated},
      {"unknown key", [&] { c->Item("Beta"); }, err::kInvalidProcedureCall},
      {"position 0", [&] { c->Item(0); }, err::kSubscriptOutOfRange},
      {"position past the end", [&] { c->Item(5); }, err::kSubscriptOutOfRange},
      {"numeric text as key", [&] { c->Item("2"); }, err::kInvalidProcedureCall},
      {"remove unknown key", [&] { c->Remove("nope"); }, err::kInvalidProcedureCall},
      {"remove past the end", [&] { c->Remove(9); }, err::kSubscriptOutOfRange},
      {"key that is no text", [&] { c->Add("x", 12); }, err::kTypeMismatch},
      {"before and after", [&] { c->Add("x", Variant::Missing(), 1, 2); },
       err::kInvalidProcedureCall},
      {"before past the end", [&] { c->Add("x", "New", 5); }, err::kSubscriptOutOfRange},
      {"after unknown key", [&] { c->Add("x", "New", Variant::Missing(), "zz"); },
       err::kInvalidProcedureCall},
      {"null index", [&] { c->Item(Variant::Null()); }, err::kInvalidUseOfNull},
  };
  for (const Case& k : cases) EXPECT_EQ(ErrorOf(k.call), k.error) << k.what;
  // Nothing was added or removed by a failed call, and "New" is still free.
  EXPECT_EQ(Joined(*c), "abcd");
  c->Add("n", "New");
  EXPECT_EQ(c->Item("new").AsString(), "n");
}

TEST_F(CollectionTest, PositionsCloseUpAfterRemove) {
  c->Remove("alpha");
  EXPECT_EQ(Joined(*c), "bcd");
  EXPECT_EQ(c->Item(1).AsString(), "b");
  // After the first removal the list is "bcd", so position 2 is now "c".
  c->Remove(2);
  EXPECT_EQ(Joined(*c), "bd");
  EXPECT_EQ(ErrorOf([&] { c->Item("Ärger"); }), err::kInvalidProcedureCall);
  c->Add("c2", "ärger");  // the removed key is free again
  // The entry is added at the end, position 3, and not in the old place of its key.
  EXPECT_EQ(c->Item(3).AsString(), "c2");
}

TEST_F(CollectionTest, ReplaceKeepsPositionAndKeyAndCountsAsAChange) {
  // The number itself does not matter; the test asks only that it differs after a change.
  const std::uint64_t before = c->Revision();
  c->Replace(3, "C");
  EXPECT_EQ(Joined(*c), "abCd");
  EXPECT_EQ(c->Item("ärger").AsString(), "C");
  EXPECT_NE(c->Revision(), before);
  EXPECT_EQ(ErrorOf([&] { c->Replace(5, "x"); }), err::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { c->Replace(0, "x"); }), err::kSubscriptOutOfRange);
  EXPECT_EQ(Joined(*c), "abCd");
}

TEST_F(CollectionTest, AddBeforeAndAfter) {
  // The arguments are item, key, before and after. Step by step the list becomes "0abcd",
  // "0abcde", "0abxcde" and "0abxycde". Positions refer to the list as it stands at each call, so
  // the 5 in the second call means "d".
  c->Add("0", Variant::Missing(), 1);
  c->Add("e", Variant::Missing(), Variant::Missing(), 5);
  c->Add("x", "X", "ärger");
  c->Add("y", Variant::Missing(), Variant::Missing(), "X");
  EXPECT_EQ(Joined(*c), "0abxycde");
}

TEST_F(CollectionTest, LateBoundMembers) {
  ObjectRef object = c;
  EXPECT_EQ(object->TypeName(), "Collection");
  Args args{"e", "Echo"};
  // Member names are matched in any case, as keys are.
  object->Invoke("add", InvokeKind::Method, args);
  EXPECT_EQ(GetProperty(object, "Count").AsLong(), 5);
  // Count is a property, but a method call reaches it too.
  EXPECT_EQ(CallMethod(object, "COUNT").AsLong(), 5);
  EXPECT_EQ(CallMethod(object, "Item", "echo").AsString(), "e");
  Args position{2};
  // An empty name stands for the default member, which is Item here, so position 2 gives "b".
  EXPECT_EQ(object->Invoke("", InvokeKind::PropertyGet, position).AsString(), "b");
  CallMethod(object, "Remove", 1);
  EXPECT_EQ(GetProperty(object, "Item", 1).AsString(), "b");
  EXPECT_EQ(Query<Collection>(object), c);
  // Item cannot do without its index, and leaving it out has an error number of its own.
  EXPECT_EQ(ErrorOf([&] { CallMethod(object, "Item"); }), err::kWrongNumberOfArguments);
}

// An object whose default value is 2.
class Two : public AutomationObject {
 public:
  // The table is built at the first call and then shared by all objects of the class, so it can be
  // returned by reference. Default marks Value as the member that answers when the object itself
  // is used as a value.
  const MemberTable& Members() const override {
    static const MemberTable table =
        MemberList<Two>("Two").Get("Value", [](Two&, Args&) { return Variant(2); }).Default();
    return table;
  }
};

TEST(Collection, HoldsObjectsByReference) {
  auto inner = std::make_shared<Collection>();
  Collection outer;
  outer.Add(ObjectRef(inner), "Inner");
  // Added after the inner list was stored. The count of 1 read through the outer list shows that
  // it holds the object itself and not a copy.
  inner->Add("x");
  EXPECT_EQ(Query<Collection>(outer.Item("inner").AsObject())->Count(), 1);
  // An object as index stands for its default value.
  outer.Add("second");
  // The object gives 2 through its default member, and position 2 is the entry added just before.
  EXPECT_EQ(outer.Item(ObjectRef(std::make_shared<Two>())).AsString(), "second");
}

}  // namespace
}  // namespace platform::automation
