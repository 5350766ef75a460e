// The configuration loop: the walk that wraps back to where it started, the handled list fetched
// once and handed back, an active configuration outside the list, a refused show, and ShowConfig
// with and without force.
#include <gtest/gtest.h>

#include "configs/configs_fixture.h"
#include "platform/sldworks/FailureInjection.h"

namespace nrvtest {
namespace {

using platform::automation::Variant;

class LoopTest : public ConfigsTest {
 protected:
  struct Start {
    bool inList = false;
    std::string active = "(unset)";
    std::int32_t index = 99, lower = 99, upper = 99, count = 99;
    bool isDerived = false;
    std::string parent;
  };
  Start Init(const ObjectRef& doc, Variant& names) {
    Start s;
    s.inList = nrvsw::InitConfigsLoop(doc, names, s.active, s.index, s.lower, s.upper, s.count,
                                      s.isDerived, s.parent);
    return s;
  }
  // Makes every further ShowConfiguration2 of the document raise: shows it whether one is made.
  void FailShows(const ObjectRef& doc) {
    platform::sldworks::InjectFailure({doc.get(), "", "ShowConfiguration2", 5, -1});
  }
};

TEST_F(LoopTest, TheWalkWrapsAndEndsWhereItStarted) {
  const ObjectRef flange = Open();
  Variant names = List({"Default", "Long", "Template"});
  const Start s = Init(flange, names);
  ASSERT_TRUE(s.inList);
  EXPECT_EQ(s.active, "Long");
  EXPECT_EQ(s.index, 1);
  EXPECT_EQ(s.lower, 0);
  EXPECT_EQ(s.upper, 2);
  EXPECT_EQ(s.count, 3);
  std::string name = s.active;
  std::int32_t index = s.index;
  std::vector<std::string> walked;
  for (int i = 0; i < s.count; ++i) {
    ASSERT_TRUE(nrvsw::NextConfig(flange, names, name, index));
    EXPECT_EQ(ActiveOf(flange), name);
    walked.push_back(name + "@" + std::to_string(index));
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"Template@2", "Default@0", "Long@1"}));
}

TEST_F(LoopTest, TheHandledListIsFetchedOnceAndHandedBack) {
  const ObjectRef flange = Open();
  Variant names;  // Empty: fetched, derived and excluded configurations left out
  const Start s = Init(flange, names);
  EXPECT_EQ(Strings(names), (std::vector<std::string>{"Default", "Long"}));
  EXPECT_TRUE(s.inList);
  EXPECT_EQ(s.index, 1);
  EXPECT_EQ(s.count, 2);
  // The walk reuses it: a changed option no longer matters.
  HandleDerivedConfigs();
  std::string name = s.active;
  std::int32_t index = s.index;
  EXPECT_TRUE(nrvsw::NextConfig(flange, names, name, index));
  EXPECT_EQ(name, "Default");
  EXPECT_EQ(Strings(names), (std::vector<std::string>{"Default", "Long"}));
}

TEST_F(LoopTest, AnActiveConfigurationOutsideTheListStartsAtItsParent) {
  const ObjectRef flange = Open();
  platform::automation::CallMethod(flange, "ShowConfiguration2", "Long-Light");
  Variant names;
  Start s = Init(flange, names);
  EXPECT_FALSE(s.inList);
  EXPECT_EQ(s.active, "");
  EXPECT_EQ(s.index, -1);
  EXPECT_EQ(s.count, 2);
  EXPECT_TRUE(s.isDerived);
  EXPECT_EQ(s.parent, "Long");
  // The callers' way on: show the parent by force, start again.
  std::int32_t index = 7, count = 7;
  Variant none;
  EXPECT_TRUE(nrvsw::ShowConfig(s.parent, flange, none, index, count, true));
  EXPECT_TRUE(none.IsEmpty());  // force looks at no list
  EXPECT_EQ(count, 0);
  EXPECT_EQ(index, 7);
  s = Init(flange, names);
  EXPECT_TRUE(s.inList);
  EXPECT_EQ(s.index, 1);
}

TEST_F(LoopTest, WithoutAHandledListThereIsNoWalk) {
  WritePartWith("C:\\Work\\None.sldprt", {"Template", "Light<Template"});
  const ObjectRef part = Open("C:\\Work\\None.sldprt");
  Variant names;
  const Start s = Init(part, names);
  EXPECT_FALSE(s.inList);
  EXPECT_EQ(s.active, "");
  EXPECT_EQ(s.index, -1);
  EXPECT_EQ(s.lower, 0);
  EXPECT_EQ(s.upper, -1);
  EXPECT_EQ(s.count, 0);
  std::string name = "Template";
  std::int32_t index = 0;
  EXPECT_FALSE(nrvsw::NextConfig(part, names, name, index));
  EXPECT_EQ(name, "");
  EXPECT_EQ(index, -1);
  Variant list;
  const Start none = Init(nullptr, list);
  EXPECT_FALSE(none.inList);
  EXPECT_EQ(none.count, 0);
  EXPECT_EQ(none.upper, -1);
}

TEST_F(LoopTest, ARefusedShowKeepsTheConfigurationShownLast) {
  const ObjectRef flange = Open();
  Variant names = List({"Default", "Long", "Gone"});
  std::string name = "Long";
  std::int32_t index = 1;
  EXPECT_FALSE(nrvsw::NextConfig(flange, names, name, index));
  EXPECT_EQ(name, "Long");
  EXPECT_EQ(index, 1);
  EXPECT_EQ(ActiveOf(flange), "Long");
  // An index outside the list is not kept.
  name = "Far";
  index = 9;
  EXPECT_FALSE(nrvsw::NextConfig(flange, names, name, index));
  EXPECT_EQ(name, "");
  EXPECT_EQ(index, -1);
}

TEST_F(LoopTest, ShowConfigShowsOnlyWhatIsNotActiveAndComparesTheActiveNameExactly) {
  const ObjectRef flange = Open();
  Variant names = List({"default", "LONG"});
  // The active name in the list's other letter case is found.
  EXPECT_EQ(Init(flange, names).index, 1);
  FailShows(flange);
  std::int32_t index = -5, count = 0;
  // Already active: no CAD call.
  EXPECT_TRUE(nrvsw::ShowConfig("Long", flange, names, index, count, false));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(count, 2);
  // The other letter case is in the list, but shown through the CAD system as given.
  EXPECT_FALSE(nrvsw::ShowConfig("LONG", flange, names, index, count, false));
  EXPECT_EQ(index, -1);
  platform::sldworks::ClearInjectedFailures();
  index = 0;
  EXPECT_TRUE(nrvsw::ShowConfig("LONG", flange, names, index, count, false));
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(nrvsw::ShowConfig("DEFAULT", flange, names, index, count, false));
  EXPECT_EQ(ActiveOf(flange), "Default");
  EXPECT_EQ(index, 0);
}

TEST_F(LoopTest, ShowConfigFailures) {
  const ObjectRef flange = Open();
  Variant names = List({"Default", "Long"});
  struct Case {
    const char* what;
    std::string name;
    ObjectRef doc;
    bool force;
  } cases[] = {
      {"empty name", "", flange, false},
      {"no document", "Long", nullptr, false},
      {"not in the list", "Template", flange, false},
      {"forced, unknown to the CAD system", "Gone", flange, true},
  };
  for (const Case& c : cases) {
    std::int32_t index = 3, count = 3;
    EXPECT_FALSE(nrvsw::ShowConfig(c.name, c.doc, names, index, count, c.force)) << c.what;
    EXPECT_EQ(index, -1) << c.what;
  }
  EXPECT_EQ(ActiveOf(flange), "Long");
}

}  // namespace
}  // namespace nrvtest
