// The configuration queries: the active configuration by document and by file name across the CAD
// revisions, the parent of a named configuration, the lists with derived and excluded
// configurations set apart, and the first-configuration element.
#include <gtest/gtest.h>

#include "configs/configs_fixture.h"

namespace nrvtest {
namespace {

using platform::automation::CStr;
using platform::automation::Variant;

class QueriesTest : public ConfigsTest {
 protected:
  struct Active {
    std::string name;
    bool isDerived;
    std::string parent;
  };
  // The session member with sentinels in the by-reference results, so that unwritten ones show.
  Active Ask(const Variant& document) {
    Active a{"", true, "(unset)"};
    a.name = gSldWorks4EDM->ActiveConfigurationName(document, a.isDerived, a.parent);
    return a;
  }
  std::shared_ptr<nrvsw::clsISldWorks4EDM>& gSldWorks4EDM = nrvsw::gSldWorks4EDM;
};

TEST_F(QueriesTest, ActiveConfigurationByDocumentAcrossTheRevisionBands) {
  const ObjectRef flange = Open();
  platform::automation::CallMethod(flange, "ShowConfiguration2", "Long-Light");
  struct Case {
    const char* revision;
    Active expected;
  } cases[] = {
      {"13.0.0", {"Long-Light", true, "Long"}},  // through the configuration manager
      {"12.0.0", {"Long-Light", true, "Long"}},  // as the document reports it
      {"11.1.0", {"Long-Light", true, "Long"}},
      {"11.0.0", {"Long-Light", true, "(unset)"}},  // derived flag and parent not read
      {"10.0.0", {"Long-Light", true, "(unset)"}},
      {"9.0.0", {"", true, "(unset)"}},
  };
  for (const Case& c : cases) {
    SetRevision(c.revision);
    const Active a = Ask(Variant(flange));
    EXPECT_EQ(a.name, c.expected.name) << c.revision;
    EXPECT_EQ(a.isDerived, c.expected.isDerived) << c.revision;
    EXPECT_EQ(a.parent, c.expected.parent) << c.revision;
  }
  // A configuration that is not derived writes false and leaves the parent.
  SetRevision("13.0.0");
  platform::automation::CallMethod(flange, "ShowConfiguration2", "Default");
  const Active plain = Ask(Variant(flange));
  EXPECT_EQ(plain.name, "Default");
  EXPECT_FALSE(plain.isDerived);
  EXPECT_EQ(plain.parent, "(unset)");
}

TEST_F(QueriesTest, ActiveConfigurationByFileName) {
  // Revision 12 on: the CAD application answers for the file, flags left as they were.
  SetRevision("12.0.0");
  Active a = Ask(Variant(kFlange));
  EXPECT_EQ(a.name, "Long");
  EXPECT_TRUE(a.isDerived);
  EXPECT_EQ(a.parent, "(unset)");
  EXPECT_TRUE(opened.empty());
  const auto hidden = Logged("mdlswConfigFuncs.SW_GetActiveConfigurationName");
  EXPECT_NE(std::find(hidden.begin(), hidden.end(),
                      "swApp.GetActiveConfigurationName(C:\\Work\\Flange.sldprt) [Do]"),
            hidden.end());
  EXPECT_NE(std::find(hidden.begin(), hidden.end(),
                      "swApp.GetActiveConfigurationName(C:\\Work\\Flange.sldprt) [Done]"),
            hidden.end());
  // Revisions 10 to 12: the document is looked up through the session, then asked.
  SetRevision("11.1.0");
  a = Ask(Variant(kFlange));
  EXPECT_EQ(a.name, "Long");
  EXPECT_FALSE(a.isDerived);
  EXPECT_EQ(opened, (std::vector<std::string>{"C:\\Work\\Flange.sldprt|2"}));
  // Below 10, without a name, or with a value that is no document: nothing.
  SetRevision("9.0.0");
  EXPECT_EQ(Ask(Variant(kFlange)).name, "");
  SetRevision("13.0.0");
  EXPECT_EQ(Ask(Variant("")).name, "");
  EXPECT_EQ(Ask(Variant(7)).name, "");
  // Without the CAD application object the file cannot be asked.
  nrvsw::gSwApp = nullptr;
  EXPECT_EQ(Ask(Variant(kFlange)).name, "");
}

TEST_F(QueriesTest, TheConfigurationManagerCallIsBracketedByHiddenLines) {
  Ask(Variant(Open()));
  const auto lines = Logged("mdlswConfigFuncs.SW_GetActiveConfigurationName");
  const std::vector<std::string> expected = {
      "ModelDoc.ConfigurationManager.ActiveConfiguration [Do]",
      "ModelDoc.ConfigurationManager.ActiveConfiguration [Done]"};
  std::vector<std::string> hidden;
  for (const auto& line : lines)
    if (line.find("ActiveConfiguration [D") != std::string::npos) hidden.push_back(line);
  EXPECT_EQ(hidden, expected);
}

TEST_F(QueriesTest, ParentOfANamedConfiguration) {
  const ObjectRef flange = Open();
  bool isDerived = false;
  EXPECT_EQ(nrvsw::SW_GetParentConfigurationName(flange, "Long-Light", isDerived), "Long");
  EXPECT_TRUE(isDerived);
  EXPECT_EQ(nrvsw::SW_GetParentConfigurationName(flange, "Default", isDerived), "");
  EXPECT_FALSE(isDerived);
  isDerived = true;
  EXPECT_EQ(nrvsw::SW_GetParentConfigurationName(flange, "Gone", isDerived), "");
  EXPECT_EQ(nrvsw::SW_GetParentConfigurationName(flange, "", isDerived), "");
  EXPECT_EQ(nrvsw::SW_GetParentConfigurationName(nullptr, "Long", isDerived), "");
  SetRevision("11.0.0");
  EXPECT_EQ(nrvsw::SW_GetParentConfigurationName(flange, "Long-Light", isDerived), "");
  EXPECT_TRUE(isDerived);  // unwritten below 11.1
}

TEST_F(QueriesTest, IgnoringDerivedConfigurationsSetsDerivedAndExcludedApart) {
  const ObjectRef flange = Open();
  Variant names, derived, parents, excluded;
  EXPECT_EQ(nrvsw::SW_GetConfigurationCount(flange, true, names, derived, parents, excluded), 2);
  EXPECT_EQ(Strings(names), (std::vector<std::string>{"Default", "Long"}));
  EXPECT_EQ(Strings(derived), (std::vector<std::string>{"Long-Light"}));
  EXPECT_EQ(Strings(parents), (std::vector<std::string>{"Long"}));
  EXPECT_EQ(Strings(excluded), (std::vector<std::string>{"Template"}));
  // Without the flag every configuration counts, and the given lists come back Empty.
  std::int32_t count = 0;
  names = nrvsw::SW_GetConfigurationNames(flange, false, count, derived, parents, excluded);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(Strings(names),
            (std::vector<std::string>{"Default", "Long", "Long-Light", "Template"}));
  EXPECT_TRUE(derived.IsEmpty());
  EXPECT_TRUE(parents.IsEmpty());
  EXPECT_TRUE(excluded.IsEmpty());
  // The session members answer the same.
  Variant list;
  EXPECT_EQ(gSldWorks4EDM->GetConfigurationCount(flange, true, list, derived, parents), 2);
  EXPECT_EQ(Strings(gSldWorks4EDM->GetConfigurationNames(flange, true, count, derived, parents)),
            (std::vector<std::string>{"Default", "Long"}));
  EXPECT_EQ(count, 2);
}

TEST_F(QueriesTest, FilteringNeedsTwoConfigurationsAndMayLeaveNone) {
  // A single configuration is the result even when the exclude list names it.
  WritePartWith("C:\\Work\\Single.sldprt", {"Template"});
  Variant names, derived, parents, excluded;
  EXPECT_EQ(nrvsw::SW_GetConfigurationCount(Open("C:\\Work\\Single.sldprt"), true, names, derived,
                                            parents, excluded),
            1);
  EXPECT_EQ(Strings(names), (std::vector<std::string>{"Template"}));
  // Excluded and derived only: count 0 and no list.
  WritePartWith("C:\\Work\\None.sldprt", {"Template", "Light<Template"});
  EXPECT_EQ(nrvsw::SW_GetConfigurationCount(Open("C:\\Work\\None.sldprt"), true, names, derived,
                                            parents, excluded),
            0);
  EXPECT_TRUE(names.IsEmpty());
  EXPECT_EQ(Strings(derived), (std::vector<std::string>{"Light"}));
  // No document: no configurations.
  std::int32_t count = 5;
  EXPECT_TRUE(
      nrvsw::SW_GetConfigurationNames(nullptr, true, count, derived, parents, excluded).IsEmpty());
  EXPECT_EQ(count, 0);
}

TEST_F(QueriesTest, FirstConfigurationElement) {
  const auto first = [&](const Variant& names, const std::string& second) {
    Variant list = names;
    return nrvsw::SW_GetFirstConfigInfo(Open(), second, list);
  };
  struct Case {
    const char* what;
    Variant names;
    const char* second;
    std::vector<std::string> expected;  // empty: the result is Empty
  } cases[] = {
      {"one configuration", List({"A"}), "", {"", "", "A"}},
      {"one configuration, the second itself", List({"A"}), "A", {}},
      {"two and a second name", List({"A", "B"}), "B", {"", "", "A"}},
      {"two without a second name", List({"A", "B"}), "", {}},
      {"three", List({"A", "B", "C"}), "C", {}},
      {"no list", Variant(), "", {}},
  };
  for (const Case& c : cases) {
    const Variant element = first(c.names, c.second);
    EXPECT_EQ(Strings(element), c.expected) << c.what;
    EXPECT_EQ(element.IsEmpty(), c.expected.empty()) << c.what;
  }
  // Missing: the handled list of the document is fetched and handed back.
  Variant fetched = Variant::Missing();
  EXPECT_EQ(Strings(gSldWorks4EDM->GetFirstConfigInfo(Open(), "Long", fetched)),
            (std::vector<std::string>{"", "", "Default"}));
  EXPECT_EQ(Strings(fetched), (std::vector<std::string>{"Default", "Long"}));
}

}  // namespace
}  // namespace nrvtest
