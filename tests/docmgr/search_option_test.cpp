// The search option wrapper: its members with and without a held search option, the accessor,
// the end, a failing Document Manager call and calls by name.
#include <functional>

#include "docmgr/SwDMSearchOption.h"
#include "docmgr/wrapper_fixture.h"
#include "platform/automation/Convert.h"

namespace dmtest {
namespace {

using nrvsw::SwDMSearchOption;
using Lines = std::vector<std::string>;

class SearchOptionTest : public WrapperTest {
 protected:
  // Creating the wrapper and setting the held object both write log lines; clearing afterwards
  // lets a test expect just the lines of its own calls. A null held object is allowed.
  std::shared_ptr<SwDMSearchOption> Wrapper(const ObjectRef& held) {
    auto wrapper = SwDMSearchOption::New();
    wrapper->SetHeldObject(held);
    ClearLog();
    return wrapper;
  }
};

// With nothing held, a call still returns and writes its entry and exit line. The table pairs a
// call with the expected result type and the complete log it must leave.
TEST_F(SearchOptionTest, WithoutSearchOptionEveryMemberGivesItsDefaultAndLogsBothLines) {
  struct Case {
    std::function<Variant(nrvsw::ISwDMSearchOption&)> call;
    Variant result;
    Lines lines;
  };
  const std::string p = "SwDMSearchOption.";
  const std::vector<Case> cases = {
      {[](auto& o) {
         o.AddSearchPath("C:\\Lib");
         return Variant();
       },
       Variant(),
       {"8|" + p + "AddSearchPath|newPath=\"C:\\Lib\"", "16|" + p + "AddSearchPath|"}},
      {[](auto& o) {
         o.RemoveSearchPath("");
         return Variant();
       },
       Variant(),
       {"8|" + p + "RemoveSearchPath|remPath=\"\"", "16|" + p + "RemoveSearchPath|"}},
      {[](auto& o) { return o.GetAllSearchPaths(); },
       Variant(),
       {"8|" + p + "GetAllSearchPaths|",
        "16|" + p + "GetAllSearchPaths|IsArray(AllSearchPaths)=False"}},
      {[](auto& o) {
         o.ClearAllSearchPaths();
         return Variant();
       },
       Variant(),
       {"8|" + p + "ClearAllSearchPaths|", "16|" + p + "ClearAllSearchPaths|"}},
      {[](auto& o) { return Variant(o.SearchFilters()); },
       Variant(0),
       {"8|" + p + "SearchFilters[->Property Get]|",
        "16|" + p + "SearchFilters[->Property Get]|SearchFilters="}},
      {[](auto& o) {
         // The Let shows the new value on its entry line and the Get shows the value on its exit
         // line; with nothing held that exit value stays blank instead of 0.
         o.SetSearchFilters(48);
         return Variant();
       },
       Variant(),
       {"8|" + p + "SearchFilters[->Property Let]|SearchFilters=48",
        "16|" + p + "SearchFilters[->Property Let]|"}},
  };
  auto wrapper = Wrapper(nullptr);
  for (const Case& c : cases) {
    // The cases share one wrapper, so the lines of the previous case must go before the next call.
    ClearLog();
    const Variant result = c.call(*wrapper);
    // The comparison covers the Variant's type: methods without a result give Empty, and
    // SearchFilters gives the type of Variant(0).
    EXPECT_EQ(result.VarTypeNumber(), c.result.VarTypeNumber());
    EXPECT_EQ(Log(), c.lines);
  }
}

TEST_F(SearchOptionTest, WithSearchOptionTheDocumentManagerKeepsPathsAndFilters) {
  const ObjectRef held = DmSearchOption();
  auto wrapper = Wrapper(held);
  nrvsw::ISwDMSearchOption& option = *wrapper;

  option.SetSearchFilters(48);
  // Reading from the held object directly bypasses the wrapper, which proves that the value 48
  // arrived there and leaves the wrapper's log untouched.
  EXPECT_EQ(GetProperty(held, "SearchFilters").AsLong(), 48);
  EXPECT_EQ(option.SearchFilters(), 48);
  EXPECT_EQ(Log().back(), "16|SwDMSearchOption.SearchFilters[->Property Get]|SearchFilters=48");

  option.AddSearchPath("C:\\Lib");
  option.AddSearchPath("");  // an empty path is passed on as it is
  const Variant paths = option.GetAllSearchPaths();
  ASSERT_TRUE(paths.IsArray());
  EXPECT_EQ(dmtest::Strings(paths), (Lines{"C:\\Lib", ""}));
  EXPECT_EQ(Log().back(), "16|SwDMSearchOption.GetAllSearchPaths|IsArray(AllSearchPaths)=True");

  option.RemoveSearchPath("C:\\Lib");
  // Of the two stored paths the empty one remains, so the result is still an array, with one
  // element.
  EXPECT_EQ(dmtest::Strings(CallMethod(held, "GetAllSearchPaths")), Lines{""});
  option.ClearAllSearchPaths();
  EXPECT_TRUE(CallMethod(held, "GetAllSearchPaths").IsEmpty());
}

// A Set logs its parameter on entry and the field MyOpt on exit; a Get logs them the other way
// round. Two Sets and two Gets with two lines apiece make the eight expected lines, so an added
// HeldObject() call would change the list.
TEST_F(SearchOptionTest, AccessorHoldsAndGivesTheSearchOption) {
  const ObjectRef held = DmSearchOption();
  auto wrapper = Wrapper(nullptr);
  wrapper->SetHeldObject(held);
  EXPECT_EQ(wrapper->HeldObject(), held);
  wrapper->SetHeldObject(nullptr);
  EXPECT_FALSE(wrapper->HeldObject());
  const std::string set = "SwDMSearchOption.SwDMSearchOption[Property Set]|";
  const std::string get = "SwDMSearchOption.SwDMSearchOption[Property Get]|";
  EXPECT_EQ(
      Log(),
      (Lines{"8|" + set + "SwDMSearchOption=[SwDMSearchOption]",
             "16|" + set + "MyOpt=[SwDMSearchOption]", "8|" + get + "MyOpt=[SwDMSearchOption]",
             "16|" + get + "SwDMSearchOption=[SwDMSearchOption]",
             "8|" + set + "SwDMSearchOption=[Nothing]", "16|" + set + "MyOpt=[Nothing]",
             "8|" + get + "MyOpt=[Nothing]", "16|" + get + "SwDMSearchOption=[Nothing]"}));
}

TEST_F(SearchOptionTest, CreationAndEndLogTheHeldSearchOption) {
  auto wrapper = SwDMSearchOption::New();
  EXPECT_EQ(Log(), (Lines{"8|SwDMSearchOption.Class_Initialize|",
                          "16|SwDMSearchOption.Class_Initialize|"}));
  wrapper->SetHeldObject(DmSearchOption());
  ClearLog();
  // This is the last shared pointer, so the reset runs the end code at once. The entry line still
  // shows the held object and the exit line Nothing, so the reference is dropped between the two.
  wrapper.reset();
  EXPECT_EQ(Log(), (Lines{"8|SwDMSearchOption.Class_Terminate|MyOpt=[SwDMSearchOption]",
                          "16|SwDMSearchOption.Class_Terminate|MyOpt=[Nothing]"}));
}

TEST_F(SearchOptionTest, DocumentManagerFailureIsReportedThenTheExitLineFollows) {
  auto wrapper = Wrapper(DmSearchOption());
  // The injected failure hits the read inside the wrapper; the caller gets 0, and the error line
  // sits between entry and exit. The fixture's destructor clears injected failures, so they do not
  // reach the next test.
  FailMember("SwDMSearchOption", "SearchFilters");
  EXPECT_EQ(wrapper->SearchFilters(), 0);
  const std::string proc = "SwDMSearchOption.SearchFilters[->Property Get]|";
  EXPECT_EQ(Log(), (Lines{"8|" + proc, "0|" + proc, "16|" + proc + "SearchFilters="}));
  EXPECT_EQ(nrvsw::Err().Number(), 0);
}

TEST_F(SearchOptionTest, ByNameLikeThroughTheInterfaceAndToldApartFromTheHeldObject) {
  const ObjectRef held = DmSearchOption();
  auto wrapper = Wrapper(held);
  // Both objects answer with the same type name, so the name cannot tell them apart; the wrapper's
  // interface id can, because the held object refuses it.
  EXPECT_EQ(wrapper->TypeName(), held->TypeName());
  EXPECT_TRUE(wrapper->QueryInterface(nrvsw::wrapper_iid::kSearchOption));
  EXPECT_FALSE(held->QueryInterface(nrvsw::wrapper_iid::kSearchOption));

  Args filters{Variant(49)};
  // The lower-case name reaches SearchFilters, so the lookup by name ignores case; PropertyPut
  // selects the Let.
  CallByName(wrapper, "searchfilters", InvokeKind::PropertyPut, filters);
  EXPECT_EQ(GetProperty(held, "SearchFilters").AsLong(), 49);
  EXPECT_EQ(GetProperty(wrapper, "SearchFilters").AsLong(), 49);
  EXPECT_EQ(Log(), (Lines{"8|SwDMSearchOption.SearchFilters[->Property Let]|SearchFilters=49",
                          "16|SwDMSearchOption.SearchFilters[->Property Let]|",
                          "8|SwDMSearchOption.SearchFilters[->Property Get]|",
                          "16|SwDMSearchOption.SearchFilters[->Property Get]|SearchFilters=49"}));
}

}  // namespace
}  // namespace dmtest
