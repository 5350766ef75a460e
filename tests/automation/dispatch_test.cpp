/*
 * Exercises calls by name on automation objects. The test classes declare their members in a table
 * of names, kinds and functions, and calls reach it through Invoke, InvokeByDispId or helpers such
 * as GetProperty and CallMethod. A call is matched by name and kind, its arguments are checked
 * against the declared counts, and then the function runs with the object and the argument list.
 * The list is passed by reference, so a member can hand values back through it. Failures are
 * compared by error number through ErrorOf, which gives 0 when nothing was raised.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "support/error_of.h"

namespace platform::automation {
namespace {

using nrvtest::ErrorOf;

// A second interface of the test object, reached through QueryInterface.
class IAudit {
 public:
  // Account::QueryInterface compares the requested id with this one to recognise the interface.
  static constexpr Guid kIid = Guid::Literal("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
  virtual int Checks() const = 0;

 protected:
  // Protected and not virtual, so nobody can delete the object through an IAudit pointer; its
  // lifetime stays with the shared pointers.
  ~IAudit() = default;
};

// Carries the member variants under test: a read-only default property, one with let, one with
// set, an optional argument, an argument written back, and a let with a parameter.
class Account : public AutomationObject, public IAudit {
 public:
  std::string name = "Meier";
  int balance = 100;
  // A strong reference, so an account that owns itself is never freed until this is cleared.
  ObjectRef owner;

  int Checks() const override { return 7; }
  // The cast must come before the conversion to void*, because the IAudit part of the object can
  // lie at another address than the object itself. Other ids are left to the base class.
  void* QueryInterface(const Guid& iid) override {
    return iid == IAudit::kIid ? static_cast<IAudit*>(this) : AutomationObject::QueryInterface(iid);
  }
  // Built on the first call and shared by all accounts, which works because the functions receive
  // the account as a parameter and capture nothing.
  const MemberTable& Members() const override {
    static const MemberTable table =
        MemberList<Account>("Account")
            .Get("Name", [](Account& a, Args&) { return Variant(a.name); })
            .Let("Name", [](Account& a, Args& args) { a.name = args.back().AsString(); })
            .Get("Balance", [](Account& a, Args&) { return Variant(a.balance); })
            .Default()
            .Get("Owner", [](Account& a, Args&) { return Variant(a.owner); })
            .Set("Owner", [](Account& a, Args& args) { a.owner = args.back().AsObject(); })
            // Deposit(amount, Optional times): answers the new balance.
            .Method("Deposit", {1, 1},
                    [](Account& a, Args& args) {
                      // An optional argument that was left out arrives as Missing, so args[1] can
                      // be read even when the caller gave one argument.
                      const int times = args[1].IsMissing() ? 1 : args[1].AsLong();
                      a.balance += args[0].AsLong() * times;
                      return Variant(a.balance);
                    })
            .DispId(12)
            // Withdraw(amount, ByRef refused): the refusal flag goes back to the caller.
            .Method("Withdraw", {2, 0},
                    [](Account& a, Args& args) {
                      const bool refuse = args[0].AsLong() > a.balance;
                      if (!refuse) a.balance -= args[0].AsLong();
                      // Writes into the caller's list, whether the withdrawal was refused or not.
                      // The balance is untouched on refusal.
                      args[1] = refuse;
                    })
            // Limit(currency) let: a property with a parameter.
            .Let("Limit", {1, 0}, [](Account& a, Args& args) {
              // Parameters come first and the assigned value last. Both are stored in the name so
              // that a test can read them back.
              a.name = args[0].AsString() + "=" + std::to_string(args[1].AsLong());
            });
    return table;
  }
};

// Has neither a default member nor a second interface, for the cases where those are asked for in
// vain.
class Plain : public AutomationObject {
 public:
  const MemberTable& Members() const override {
    static const MemberTable table =
        MemberList<Plain>("Plain").Method("Ping", [](Plain&, Args&) { return Variant("pong"); });
    return table;
  }
};

TEST(Members, NamesMatchWithoutRegardToCaseAndTypeNameComesFromTheTable) {
  auto account = std::make_shared<Account>();
  EXPECT_EQ(account->TypeName(), "Account");
  EXPECT_EQ(GetProperty(account, "nAME").AsString(), "Meier");
  SetProperty(account, "NAME", "Müller");
  EXPECT_EQ(account->name, "Müller");
  // With times left out the deposit counts once: 100 + 5.
  EXPECT_EQ(CallMethod(account, "deposit", 5).AsLong(), 105);
}

// Member names declared in other letters than ASCII are still found without regard to case.
class Gauge : public AutomationObject {
 public:
  const MemberTable& Members() const override {
    static const MemberTable table = MemberList<Gauge>("Gauge")
                                         .Get("Größe", [](Gauge&, Args&) { return Variant(1); })
                                         .Get("Länge", [](Gauge&, Args&) { return Variant(2); });
    return table;
  }
};

TEST(Members, NamesInAnyLettersAreFoundByTheirKind) {
  auto account = std::make_shared<Account>();
  auto gauge = std::make_shared<Gauge>();
  EXPECT_EQ(GetProperty(gauge, "GRößE").AsLong(), 1);
  // Ä and ä have to match here, so folding the case of ASCII letters alone would not find the
  // name.
  EXPECT_EQ(GetProperty(gauge, "LÄNGE").AsLong(), 2);
  // Just the case is ignored: ss does not stand for ß.
  EXPECT_EQ(ErrorOf([&] { GetProperty(gauge, "Grösse"); }), err::kObjectDoesNotSupportProperty);
  // A name with letters beyond ASCII on a table of ASCII names, and one longer than any name.
  EXPECT_EQ(ErrorOf([&] { GetProperty(account, "Näme"); }), err::kObjectDoesNotSupportProperty);
  EXPECT_EQ(ErrorOf([&] { GetProperty(account, std::string(100, 'n')); }),
            err::kObjectDoesNotSupportProperty);
  // Get, let and set of one name are told apart by the kind, whatever the case of the name.
  SetPropertyRef(account, "oWNER", gauge);
  EXPECT_EQ(GetProperty(account, "OWNER").AsObject(), gauge);
}

TEST(Members, UnknownMembersAndWrongKindsRaise438) {
  auto account = std::make_shared<Account>();
  EXPECT_EQ(ErrorOf([&] { GetProperty(account, "Nosuch"); }), err::kObjectDoesNotSupportProperty);
  // Balance has no let, Owner a set but no let, Name no set, Deposit is no property.
  EXPECT_EQ(ErrorOf([&] { SetProperty(account, "Balance", 1); }),
            err::kObjectDoesNotSupportProperty);
  EXPECT_EQ(ErrorOf([&] { SetProperty(account, "Owner", account); }),
            err::kObjectDoesNotSupportProperty);
  EXPECT_EQ(ErrorOf([&] { SetPropertyRef(account, "Name", account); }),
            err::kObjectDoesNotSupportProperty);
  EXPECT_EQ(ErrorOf([&] { GetProperty(account, "Deposit", 1); }),
            err::kObjectDoesNotSupportProperty);
  // The same name that failed as a let works as a set.
  SetPropertyRef(account, "Owner", account);
  EXPECT_EQ(GetProperty(account, "Owner").AsObject(), account);
  account->owner = nullptr;  // break the cycle
}

// Deposit takes one required and one optional argument. A list of the wrong length is reported as
// such, while a Missing in the place of the required argument has its own error.
TEST(Members, ArgumentCountsAndMissingArguments) {
  auto account = std::make_shared<Account>();
  struct Case {
    const char* what;
    Args args;
    int error;
  };
  const Case cases[] = {
      {"none", {}, err::kWrongNumberOfArguments},
      {"too many", {1, 2, 3}, err::kWrongNumberOfArguments},
      {"required missing", {Variant::Missing()}, err::kArgumentNotOptional},
      {"optional missing", {1, Variant::Missing()}, 0},
      {"optional omitted", {1}, 0},
      {"optional given", {1, 3}, 0},
  };
  for (const Case& c : cases) {
    // Invoke takes the list by reference and may change it, so it gets a copy of the constant
    // case.
    Args args = c.args;
    EXPECT_EQ(ErrorOf([&] { account->Invoke("Deposit", InvokeKind::Method, args); }), c.error)
        << c.what;
    EXPECT_EQ(args.size(), c.args.size()) << c.what << ": the caller's list keeps its length";
  }
  // The three accepted calls add 1, 1 and 3 to the 100; the rejected ones must not have reached
  // the function.
  EXPECT_EQ(account->balance, 105);
  // A let needs its value; with parameters the value comes last.
  Args noValue;
  EXPECT_EQ(ErrorOf([&] { account->Invoke("Name", InvokeKind::PropertyPut, noValue); }),
            err::kWrongNumberOfArguments);
  Args missingValue{Variant::Missing()};
  EXPECT_EQ(ErrorOf([&] { account->Invoke("Name", InvokeKind::PropertyPut, missingValue); }),
            err::kArgumentNotOptional);
  SetProperty(account, "Limit", "EUR", 500);
  EXPECT_EQ(account->name, "EUR=500");
  // A single argument is taken as the value, which leaves the parameter of Limit without one.
  EXPECT_EQ(ErrorOf([&] { SetProperty(account, "Limit", 500); }), err::kWrongNumberOfArguments);
}

// The flag starts out opposite to the expected answer in both calls, so the test fails if nothing
// is written back. 500 exceeds the balance of 100 and is refused, and 40 leaves 60.
TEST(Members, ByReferenceArgumentsAreWrittenBack) {
  auto account = std::make_shared<Account>();
  Args args{500, false};
  account->Invoke("Withdraw", InvokeKind::Method, args);
  EXPECT_TRUE(args[1].AsBool());
  EXPECT_EQ(account->balance, 100);
  args = {40, true};
  CallByName(account, "WITHDRAW", InvokeKind::Method, args);
  EXPECT_FALSE(args[1].AsBool());
  EXPECT_EQ(account->balance, 60);
}

TEST(Members, DefaultMemberAndDispatchIds) {
  auto account = std::make_shared<Account>();
  Args none;
  // An empty name asks for the default member, which is Balance here.
  EXPECT_EQ(account->Invoke("", InvokeKind::PropertyGet, none).AsLong(), 100);
  EXPECT_EQ(account->InvokeByDispId(kDispIdValue, InvokeKind::PropertyGet, none).AsLong(), 100);
  EXPECT_EQ(DefaultValue(Variant(ObjectRef(account))).AsLong(), 100);
  // A value that is not an object is its own default value.
  EXPECT_EQ(DefaultValue(Variant("text")).AsString(), "text");

  Args deposit{10};
  // 12 is the id given to Deposit in the table, and 13 is given to no member.
  EXPECT_EQ(account->InvokeByDispId(12, InvokeKind::Method, deposit).AsLong(), 110);
  EXPECT_EQ(ErrorOf([&] { account->InvokeByDispId(13, InvokeKind::Method, deposit); }),
            err::kObjectDoesNotSupportProperty);

  auto plain = std::make_shared<Plain>();
  EXPECT_EQ(ErrorOf([&] { DefaultValue(Variant(ObjectRef(plain))); }),
            err::kObjectDoesNotSupportProperty);
  // Nothing raises the error for an unset object variable, not the one for a member that was not
  // found.
  EXPECT_EQ(ErrorOf([&] { DefaultValue(Variant::Nothing()); }), err::kObjectVariableNotSet);
  EXPECT_EQ(ErrorOf([&] { CallMethod(nullptr, "Ping"); }), err::kObjectVariableNotSet);
  // An object without a member table answers every call with 438.
  auto bare = std::make_shared<Dispatch>();
  EXPECT_EQ(bare->TypeName(), "Object");
  EXPECT_EQ(ErrorOf([&] { CallMethod(bare, "Ping"); }), err::kObjectDoesNotSupportProperty);
}

TEST(Members, SecondInterfaceSharesTheObjectsLifetime) {
  std::shared_ptr<IAudit> audit;
  // Watches the account without keeping it alive, so the test can see when it is freed.
  std::weak_ptr<Dispatch> watch;
  {
    ObjectRef account = std::make_shared<Account>();
    watch = account;
    audit = Query<IAudit>(account);
    ASSERT_NE(audit, nullptr);
    // An object that does not know the interface gives a null pointer and raises no error, and so
    // does a null object.
    EXPECT_EQ(Query<IAudit>(std::make_shared<Plain>()), nullptr);
    EXPECT_EQ(Query<IAudit>(nullptr), nullptr);
  }
  // The block has ended and with it the account reference, so the interface pointer alone keeps
  // the object alive until it is reset.
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(audit->Checks(), 7);
  audit.reset();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace platform::automation
