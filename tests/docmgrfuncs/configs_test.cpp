// The active configuration, the configuration lists and the loop over them.
#include "docmgrfuncs/docmgrfuncs_fixture.h"

namespace dmtest {
namespace {

using Lines = std::vector<std::string>;

// Wraps the names in an array Variant, the form in which the loop functions take a configuration
// list. The array starts at 0, so three names give the bounds 0 and 2 that the loop test checks.
Variant NameList(std::initializer_list<const char*> names) {
  std::vector<Variant> values;
  for (const char* name : names) values.emplace_back(name);
  return Variant(platform::automation::SafeArray::Of(values));
}

TEST_F(DocMgrFuncsTest, ActiveConfigurationOfADocumentAndOfAFileName) {
  // Both outputs start with values that differ from the expected ones, so a call that left them
  // untouched would fail the checks.
  bool isDerived = true;
  std::string parent = "old";
  EXPECT_EQ(nrvsw::SW_DocMgr_GetActiveConfigurationName(
                Variant(nrvsw::DmDocumentObject(Document("Frame.sldasm"))), isDerived, parent),
            "Default");
  EXPECT_FALSE(isDerived);
  EXPECT_EQ(parent, "");

  // Only the flag is set again, so the check after the second call shows that the file name route
  // writes it as well. parent is still empty from the first call.
  isDerived = true;
  EXPECT_EQ(nrvsw::SW_DocMgr_GetActiveConfigurationName(Variant("C:\\Work\\Frame.sldasm"),
                                                        isDerived, parent),
            "Default");
  EXPECT_FALSE(isDerived);
}

TEST_F(DocMgrFuncsTest, ActiveConfigurationIsEmptyWithoutDocumentManagerOrForOtherArguments) {
  // These values must survive all three calls. When no name can be given, the outputs stay as the
  // caller set them and only the returned string is empty.
  bool isDerived = true;
  std::string parent = "kept";
  EXPECT_EQ(nrvsw::SW_DocMgr_GetActiveConfigurationName(Variant(12), isDerived, parent), "");
  EXPECT_EQ(nrvsw::SW_DocMgr_GetActiveConfigurationName(Variant(""), isDerived, parent), "");
  // This step has to come last. The two calls above fail because of their arguments while the
  // Document Manager is still there, whereas this path is one that otherwise yields "Default", so
  // the empty result comes from the missing manager.
  session_->docMgr = nullptr;
  EXPECT_EQ(nrvsw::SW_DocMgr_GetActiveConfigurationName(Variant("C:\\Work\\Frame.sldasm"),
                                                        isDerived, parent),
            "");
  EXPECT_TRUE(isDerived);
  EXPECT_EQ(parent, "kept");
}

TEST_F(DocMgrFuncsTest, UnfilteredListIsTheDocumentManagersAndPassedListsAreCleared) {
  auto doc = Document("Frame.sldasm");
  // The stale texts show that the derived and parent lists are emptied even when no filtering
  // takes place. Without them, an ignored argument would look the same as a cleared one.
  Variant names, derived("stale"), parents("stale");
  EXPECT_EQ(nrvsw::SW_DocMgr_GetConfigurationCount(doc, false, &names, &derived, &parents), 2);
  EXPECT_EQ(Strings(names), (Lines{"Default", "Light"}));
  EXPECT_TRUE(derived.IsEmpty());
  EXPECT_TRUE(parents.IsEmpty());

  // 7 is a marker: with a null document the names come back Empty and the count argument is not
  // written. The counting function has no such argument and returns 0 instead.
  std::int32_t count = 7;
  EXPECT_TRUE(nrvsw::SW_DocMgr_GetConfigurationNames(nullptr, false, count).IsEmpty());
  EXPECT_EQ(count, 7);
  EXPECT_EQ(nrvsw::SW_DocMgr_GetConfigurationCount(nullptr, true), 0);
}

TEST_F(DocMgrFuncsTest, NextConfigWrapsAroundAndKeepsTheGivenOneWhenNoneIsTaken) {
  auto doc = Document("Frame.sldasm");
  // from is the index before the call, the other fields are what must come back. In a list of
  // three, 0 moves on to 1 ("B"), 2 runs past the end and wraps to 0 ("A"), and both -1 and -5
  // land on 0, so a start below the list needs no special care by the caller.
  struct Case {
    std::int32_t from;
    bool taken;
    const char* name;
    std::int32_t index;
  };
  for (const Case& c : {Case{0, true, "B", 1}, Case{2, true, "A", 0}, Case{-1, true, "A", 0},
                        Case{-5, true, "A", 0}}) {
    Variant list = NameList({"A", "B", "C"});
    std::string name = "given";
    std::int32_t index = c.from;
    EXPECT_EQ(nrvsw::SW_DocMgr_NextConfig(doc, list, name, index), c.taken) << c.from;
    EXPECT_EQ(name, c.name) << c.from;
    EXPECT_EQ(index, c.index) << c.from;
  }

  Variant empty(platform::automation::SafeArray(platform::automation::VarType::Variant, {{0, 0}}));
  std::string name = "given";
  std::int32_t index = 0;
  // This failure does write its outputs: the name is cleared and the index becomes -1. The null
  // document below fails too, but leaves both as given, so a caller cannot take false alone as a
  // sign that the name is still valid.
  EXPECT_FALSE(nrvsw::SW_DocMgr_NextConfig(doc, empty, name, index));
  EXPECT_EQ(name, "");
  EXPECT_EQ(index, -1);

  Variant list = NameList({"A"});
  name = "given";
  index = 0;
  EXPECT_FALSE(nrvsw::SW_DocMgr_NextConfig(nullptr, list, name, index));
  EXPECT_EQ(name, "given");
  EXPECT_EQ(index, 0);
}

TEST_F(DocMgrFuncsTest, LoopStartsAtTheActiveConfigurationWithoutRegardToCase) {
  auto doc = Document("Frame.sldasm");
  // The file calls its active configuration "Default", the list spells it "DEFAULT", so index 1 is
  // found only if case is ignored. Placing it in the middle forces the loop below to wrap.
  Variant list = NameList({"Light", "DEFAULT", "Other"});
  std::string active;
  std::int32_t index = 0, lower = 0, upper = 0, count = 0;
  bool isDerived = false;
  std::string parent;
  EXPECT_TRUE(nrvsw::SW_DocMgr_InitConfigsLoop(doc, list, active, index, lower, upper, count,
                                               isDerived, parent));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 2);

  // A full loop visits every configuration once, the active one first.
  Lines visited{list.AsArray().At(index).AsString()};
  std::string name = active;
  // Counting starts at 1 because the active configuration is already in visited. With a count of 3
  // the index goes from 1 to 2 and then to 0, which yields "Other" and "Light". NextConfig never
  // signals the end of a round, so the caller has to stop by count.
  for (std::int32_t step = 1; step < count; ++step) {
    ASSERT_TRUE(nrvsw::SW_DocMgr_NextConfig(doc, list, name, index));
    visited.push_back(name);
  }
  EXPECT_EQ(visited, (Lines{"DEFAULT", "Other", "Light"}));
}

TEST_F(DocMgrFuncsTest, LoopStartWithoutTheActiveConfigurationInTheList) {
  auto doc = Document("Frame.sldasm");
  Variant list = NameList({"Light"});
  std::string active = "x";
  // The file's active configuration is missing from this list, so "x" and 5 must be replaced by an
  // empty name and -1. The count still describes the list, which lets a caller tell this case from
  // an empty list.
  std::int32_t index = 5, lower = 0, upper = 0, count = 0;
  bool isDerived = false;
  std::string parent;
  EXPECT_FALSE(nrvsw::SW_DocMgr_InitConfigsLoop(doc, list, active, index, lower, upper, count,
                                                isDerived, parent));
  EXPECT_EQ(active, "");
  EXPECT_EQ(index, -1);
  EXPECT_EQ(count, 1);

  Variant none;
  EXPECT_FALSE(nrvsw::SW_DocMgr_InitConfigsLoop(nullptr, none, active, index, lower, upper, count,
                                                isDerived, parent));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(upper, -1);
}

// A part family: B is derived from A, Norvane does not handle C.
class FilteredConfigsTest : public DocMgrFuncsTest {
 protected:
  // "B<A" writes B as derived from A, and the last argument names the active configuration. Family
  // is therefore active in a derived configuration, and the only configuration of Single is the
  // excluded one.
  FilteredConfigsTest() {
    WritePart("Family.sldprt", {"A", "B<A", "C", "D"}, "B");
    WritePart("Single.sldprt", {"C"}, "C");
    // The exclusion is a counted list under the file type: this entry gives the number of names,
    // and the names follow under indexes that start at 1. Adding a name means raising the number
    // too.
    connection_->config["SLDPRT|NumConfigurationHandlingExcludeNames"] = Variant("1");
    connection_->config["SLDPRT|ConfigurationHandlingExcludeName(1)"] = Variant("C");
  }
};

TEST_F(FilteredConfigsTest, DerivedAndExcludedConfigurationsAreSetApart) {
  auto doc = Document("Family.sldprt");
  // The four configurations split into A and D as names, B as derived and C as excluded. The
  // parent list runs alongside the derived one, so A there belongs to B. The returned 2 counts the
  // names only.
  Variant names, derived("stale"), parents("stale"), excluded("stale");
  EXPECT_EQ(
      nrvsw::SW_DocMgr_GetConfigurationCount(doc, true, &names, &derived, &parents, &excluded), 2);
  EXPECT_EQ(Strings(names), (Lines{"A", "D"}));
  EXPECT_EQ(Strings(derived), Lines{"B"});
  EXPECT_EQ(Strings(parents), Lines{"A"});
  EXPECT_EQ(Strings(excluded), Lines{"C"});

  // Only the lists passed are produced; the count comes back by reference.
  std::int32_t count = 0;
  derived = Variant("stale");
  EXPECT_EQ(Strings(nrvsw::SW_DocMgr_GetConfigurationNames(doc, true, count, &derived)),
            (Lines{"A", "D"}));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Strings(derived), Lines{"B"});

  // Unfiltered, the Document Manager's list stands, Norvane's exclusion included.
  EXPECT_EQ(Strings(nrvsw::SW_DocMgr_GetConfigurationNames(doc, false, count, &derived)),
            (Lines{"A", "B", "C", "D"}));
  EXPECT_EQ(count, 4);
  EXPECT_TRUE(derived.IsEmpty());
}

TEST_F(FilteredConfigsTest, ASingleConfigurationCountsEvenWhenNorvaneExcludesIt) {
  Variant names, excluded("stale");
  // The lists for derived configurations and parents are skipped with null pointers. C is on the
  // exclusion list, yet it stays in the names and the excluded list comes back Empty, so a file
  // with one configuration is not left with none.
  EXPECT_EQ(nrvsw::SW_DocMgr_GetConfigurationCount(Document("Single.sldprt"), true, &names, nullptr,
                                                   nullptr, &excluded),
            1);
  EXPECT_EQ(Strings(names), Lines{"C"});
  EXPECT_TRUE(excluded.IsEmpty());
}

TEST_F(FilteredConfigsTest, ADerivedActiveConfigurationStartsTheLoopOnlyWhenDerivedOnesCount) {
  auto doc = Document("Family.sldprt");
  struct Case {
    const char* handling;
    bool found;
    const char* active;
    std::int32_t index;
    Lines list;
  };
  // With "0" the list is filtered to A and D, so the active B is not found and the index is -1.
  // With "2" and "4" all four names are listed, the excluded C among them, and B is found at 1.
  // The flag and the parent are filled in either way.
  for (const Case& c :
       {Case{"0", false, "", -1, {"A", "D"}}, Case{"2", true, "B", 1, {"A", "B", "C", "D"}},
        Case{"4", true, "B", 1, {"A", "B", "C", "D"}}}) {
    nrvsw::detail::AppMainFuncs() = nrvsw::detail::AppMainFuncsState();  // the option is read anew
    connection_->config["SLDPRT|ConfigurationHandlingOptions"] = Variant(c.handling);
    Variant list;
    std::string active = "x", parent;
    std::int32_t index = 7, lower = 0, upper = 0, count = 0;
    bool isDerived = false;
    EXPECT_EQ(nrvsw::SW_DocMgr_InitConfigsLoop(doc, list, active, index, lower, upper, count,
                                               isDerived, parent),
              c.found)
        << c.handling;
    EXPECT_EQ(Strings(list), c.list) << c.handling;
    EXPECT_EQ(active, c.active) << c.handling;
    EXPECT_EQ(index, c.index) << c.handling;
    EXPECT_EQ(count, static_cast<std::int32_t>(c.list.size())) << c.handling;
    EXPECT_EQ(upper, count - 1) << c.handling;
    // The caller can fall back on the parent of the derived active configuration.
    EXPECT_TRUE(isDerived) << c.handling;
    EXPECT_EQ(parent, "A") << c.handling;
  }
}

}  // namespace
}  // namespace dmtest
