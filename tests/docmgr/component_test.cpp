// The component wrapper: its members with and without a held component, its end, a failing
// Document Manager call, and the same answers through the interface, the class and by name.
#include <functional>

#include "docmgr/SwDMComponent.h"
#include "docmgr/wrapper_fixture.h"
#include "platform/automation/Convert.h"

namespace dmtest {
namespace {

using nrvsw::SwDMComponent;
using Lines = std::vector<std::string>;

class ComponentTest : public WrapperTest {
 protected:
  // The second component of the assembly's "Light" configuration: Bracket-2, suppressed and
  // hidden, in its configuration "Long".
  static ObjectRef DmComponent() {
    // The walk starts at the Document Manager's own configuration and not at a wrapper, so these
    // tests do not depend on the other wrapper classes. The array starts at 0, so At(1) is the
    // second component.
    const Variant components =
        CallMethod(DmConfiguration("Frame.sldasm", "Light"), "GetComponents");
    return components.AsArray().At(1).AsObject();
  }
  // A null object is allowed and gives the wrapper without a component. The log is cleared after
  // the setter, so the lines of making and filling the wrapper do not reach a test.
  std::shared_ptr<SwDMComponent> Wrapper(const ObjectRef& held) {
    auto wrapper = SwDMComponent::New();
    wrapper->SetHeldObject(held);
    ClearLog();
    return wrapper;
  }
};

TEST_F(ComponentTest, MembersWithAndWithoutComponent) {
  struct Case {
    std::function<Variant(nrvsw::ISwDMComponent&)> call;
    std::string proc;
    Variant without;
    std::string exitWithout;
    Variant with;
    std::string exitWith;
  };
  // Each row runs one member twice, on an empty wrapper and on one that holds Bracket-2. The held
  // component is hidden and suppressed, so its True answers cannot be mistaken for the default
  // False.
  const std::vector<Case> cases = {
      {[](auto& c) { return Variant(c.Name()); }, "Name[Property Get]", "", "Name=\"\"",
       "Bracket-2", "Name=\"Bracket-2\""},
      {[](auto& c) { return Variant(c.ConfigurationName()); }, "ConfigurationName[Property Get]",
       "", "ConfigurationName=\"\"", "Long", "ConfigurationName=\"Long\""},
      {[](auto& c) { return Variant(c.IsHidden()); }, "IsHidden", false, "IsHidden=False", true,
       "IsHidden=True"},
      {[](auto& c) { return Variant(c.IsSuppressed()); }, "IsSuppressed", false,
       "IsSuppressed=False", true, "IsSuppressed=True"},
  };
  auto without = Wrapper(nullptr);
  auto with = Wrapper(DmComponent());
  for (const Case& c : cases) {
    ClearLog();
    // Both sides are turned into text, so that strings and Booleans can share one comparison.
    EXPECT_EQ(platform::automation::CStr(c.call(*without)), platform::automation::CStr(c.without))
        << c.proc;
    EXPECT_EQ(Log(), (Lines{"8|SwDMComponent." + c.proc + "|",
                            "16|SwDMComponent." + c.proc + "|" + c.exitWithout}));
    ClearLog();
    EXPECT_EQ(platform::automation::CStr(c.call(*with)), platform::automation::CStr(c.with))
        << c.proc;
    EXPECT_EQ(Log(), (Lines{"8|SwDMComponent." + c.proc + "|",
                            "16|SwDMComponent." + c.proc + "|" + c.exitWith}));
  }

  // The transform is passed on as the Document Manager gives it; both messages stay empty.
  ClearLog();
  EXPECT_TRUE(without->Transform().IsEmpty());
  const Variant transform = with->Transform();
  ASSERT_TRUE(transform.IsArray());
  EXPECT_EQ(nrvsw::ArrayItemsCount(transform), 16);
  const Lines transformLines = {"8|SwDMComponent.Transform[Property Get]|",
                                "16|SwDMComponent.Transform[Property Get]|"};
  // The log covers both calls, first without and then with the component, and the two pairs of
  // lines are the same.
  EXPECT_EQ(Log(),
            (Lines{transformLines[0], transformLines[1], transformLines[0], transformLines[1]}));
}

TEST_F(ComponentTest, EndLogsTheHeldComponentThenNothing) {
  auto wrapper = Wrapper(DmComponent());
  wrapper.reset();
  // The component is released between the two lines, so only the entry line can still show it.
  EXPECT_EQ(Log(), (Lines{"8|SwDMComponent.Class_Terminate|MyComp=[SwDMComponent]",
                          "16|SwDMComponent.Class_Terminate|MyComp=[Nothing]"}));
}

TEST_F(ComponentTest, DocumentManagerFailureIsReportedThenTheExitLineFollows) {
  auto wrapper = Wrapper(DmComponent());
  FailMember("SwDMComponent", "IsHidden");
  // The component is hidden, so False can only be the default left by the failed call. The error
  // does not reach the caller: it is logged between the entry and exit lines.
  EXPECT_FALSE(wrapper->IsHidden());
  EXPECT_EQ(Log(), (Lines{"8|SwDMComponent.IsHidden|", "0|SwDMComponent.IsHidden|",
                          "16|SwDMComponent.IsHidden|IsHidden=False"}));
}

TEST_F(ComponentTest, HeldAsInterfaceAndHandedOnAsClassGivesTheSameName) {
  // Stored as a plain object reference, so the interface and the class below both have to be found
  // again from the same object.
  ObjectRef object = Wrapper(DmComponent());
  auto asInterface = platform::automation::Query<nrvsw::ISwDMComponent>(object);
  ASSERT_TRUE(asInterface);
  auto asClass = std::dynamic_pointer_cast<SwDMComponent>(object);
  ASSERT_TRUE(asClass);
  EXPECT_EQ(asInterface->Name(), "Bracket-2");
  EXPECT_EQ(asClass->Name(), "Bracket-2");
  EXPECT_EQ(GetProperty(object, "Name").AsString(), "Bracket-2");
  EXPECT_TRUE(CallMethod(object, "IsSuppressed").AsBool());
  // The slots that nothing calls give empty values.
  std::int32_t result = 7;
  EXPECT_FALSE(asInterface->GetDocument(true, result));
  EXPECT_EQ(result, 7);
  EXPECT_EQ(asInterface->ExcludeFromBOM(), 0);
}

}  // namespace
}  // namespace dmtest
