// The configuration manager wrapper: its members with and without a held manager, the
// configuration wrappers it makes (and drops), its end and calls by name.
#include <algorithm>

#include "docmgr/ISwDMConfiguration.h"
#include "docmgr/SwDMConfigurationMgr.h"
#include "docmgr/wrapper_fixture.h"
#include "support/dm_object_double.h"
#include "support/dm_parent_wrapper_doubles.h"

namespace dmtest {
namespace {

using nrvsw::SwDMConfigurationMgr;
using Lines = std::vector<std::string>;

class ConfigurationMgrTest : public WrapperTest {
 protected:
  // Sets the parents before the held manager and clears the log last, so the setters' lines stay
  // out of the tests. Both held and the application may be absent; the document is set in either
  // case.
  std::shared_ptr<SwDMConfigurationMgr> Wrapper(const ObjectRef& held,
                                                bool withApplication = true) {
    auto wrapper = SwDMConfigurationMgr::New();
    if (withApplication) wrapper->SetApplication(app);
    wrapper->SetDocument(doc);
    wrapper->SetHeldObject(held);
    ClearLog();
    return wrapper;
  }
  // The position of the first line that starts with `start`; the log's size when none does.
  static std::size_t Find(const Lines& log, const std::string& start) {
    return std::find_if(log.begin(), log.end(),
                        [&](const std::string& l) { return l.starts_with(start); }) -
           log.begin();
  }

  // The fixture holds one reference to each parent. A use count of 1 therefore means that no
  // wrapper keeps it any longer.
  std::shared_ptr<nrvtest::ApplicationWrapperDouble> app =
      std::make_shared<nrvtest::ApplicationWrapperDouble>("SwDMApplication");
  std::shared_ptr<nrvtest::DocumentWrapperDouble> doc =
      std::make_shared<nrvtest::DocumentWrapperDouble>("SwDMDocument");
};

TEST_F(ConfigurationMgrTest, WithoutManagerTheMembersGiveTheirDefaults) {
  auto wrapper = Wrapper(nullptr);
  const std::string p = "SwDMConfigurationMgr.";
  EXPECT_EQ(wrapper->GetConfigurationCount(), 0);
  EXPECT_EQ(wrapper->GetActiveConfigurationName(), "");
  EXPECT_TRUE(wrapper->GetConfigurationNames().IsEmpty());
  // No error line appears here: these three members test for the manager first and give 0, "" and
  // Empty.
  EXPECT_EQ(Log(),
            (Lines{"8|" + p + "GetConfigurationCount|",
                   "16|" + p + "GetConfigurationCount|GetConfigurationCount=0",
                   "8|" + p + "GetActiveConfigurationName|",
                   "16|" + p + "GetActiveConfigurationName|GetActiveConfigurationName=\"\"",
                   "8|" + p + "GetConfigurationNames|",
                   "16|" + p + "GetConfigurationNames|GetConfigurationNames[Variant/Empty"}));
}

// Unlike the plain getters, this member fails without a manager. By then it has made the
// configuration wrapper and given it the application, and the wrapper goes only when the call is
// left, after the exit line.
TEST_F(ConfigurationMgrTest,
       WithoutManagerGetConfigurationByNameFailsAndTheMadeWrapperEndsAfterTheExitLine) {
  auto wrapper = Wrapper(nullptr);
  EXPECT_FALSE(wrapper->GetConfigurationByName("Default"));
  const Lines log = Log();
  const std::string proc = "SwDMConfigurationMgr.GetConfigurationByName|";
  EXPECT_EQ(log.front(), "8|" + proc + "ConfigurationName=\"Default\"");
  const std::size_t error = Find(log, "0|" + proc);
  const std::size_t exit = Find(log, "16|" + proc + "GetConfigurationByName=[Nothing]");
  const std::size_t end =
      Find(log, "8|SwDMConfiguration.Class_Terminate|MyCfg=[Nothing]\nMyApp=[SwDMApplication]");
  // If the error line were missing, its position would be the log's size and this comparison would
  // fail, so it checks presence as well as order.
  EXPECT_LT(error, exit);
  // The end of the made wrapper must follow the exit line directly. Its line still shows the
  // application, which was set before the failure.
  EXPECT_EQ(exit + 1, end);
  EXPECT_LT(end, log.size());
}

TEST_F(ConfigurationMgrTest, WithManagerTheConfigurationsAreCountedNamedAndHandedOut) {
  auto wrapper = Wrapper(DmConfigurationMgr("Frame.sldasm"));
  nrvsw::ISwDMConfigurationMgr& mgr = *wrapper;
  EXPECT_EQ(mgr.GetConfigurationCount(), 2);
  EXPECT_EQ(dmtest::Strings(mgr.GetConfigurationNames()), (Lines{"Default", "Light"}));
  EXPECT_EQ(Log().back(),
            "16|SwDMConfigurationMgr.GetConfigurationNames|GetConfigurationNames[Variant/String()");
  EXPECT_EQ(mgr.GetActiveConfigurationName(), "Default");

  auto light = mgr.GetConfigurationByName("Light");
  ASSERT_TRUE(light);
  // Checked before any property of light is read, since each read adds lines of its own to the
  // log.
  EXPECT_EQ(
      Log().back(),
      "16|SwDMConfigurationMgr.GetConfigurationByName|GetConfigurationByName=[SwDMConfiguration]");
  EXPECT_EQ(light->Name(), "Light");
  EXPECT_EQ(light->GetParentConfigurationName(), "Default");
  // The configuration gets the manager's own parents, so both pointers must be those of the
  // fixture's doubles.
  EXPECT_EQ(light->Application().get(), static_cast<nrvsw::ISwDMApplication*>(app.get()));
  EXPECT_EQ(light->Document().get(), static_cast<nrvsw::ISwDMDocument*>(doc.get()));
  auto again = mgr.GetConfigurationByName("Light");
  // A configuration wrapper is made for each call and is not kept. light is still alive here, so
  // two different addresses really mean two objects.
  EXPECT_NE(light, again);
  EXPECT_EQ(again->Name(), "Light");
}

TEST_F(ConfigurationMgrTest, AnUnknownNameDropsTheMadeWrapperBeforeTheExitLine) {
  auto wrapper = Wrapper(DmConfigurationMgr("Frame.sldasm"));
  EXPECT_FALSE(wrapper->GetConfigurationByName("Heavy"));
  const Lines log = Log();
  EXPECT_EQ(log.back(),
            "16|SwDMConfigurationMgr.GetConfigurationByName|GetConfigurationByName=[Nothing]");
  // The last line but one is the exit line of the wrapper's end, so here the wrapper is dropped
  // inside the call, before the exit line. Compare the case without a manager, where it goes
  // afterwards.
  EXPECT_EQ(log[log.size() - 2],
            "16|SwDMConfiguration.Class_Terminate|MyCfg=[Nothing]\nMyApp=[Nothing]");
  // Find gives the log's size when nothing matches, so this says that an unknown name is answered
  // with Nothing and writes no error line.
  EXPECT_EQ(Find(log, "0|"), log.size());
}

TEST_F(ConfigurationMgrTest, WithoutApplicationNoConfigurationIsAskedFor) {
  // This double records its calls, so an empty list proves that the manager was there but was not
  // asked.
  auto held = std::make_shared<nrvtest::DmObjectDouble>("SwDMConfigurationMgr",
                                                        std::vector{dm::iid::kConfigurationMgr});
  auto wrapper = Wrapper(held, false);
  EXPECT_FALSE(wrapper->GetConfigurationByName("Default"));
  EXPECT_TRUE(held->calls.empty());
  // With just these two lines in the log, no configuration wrapper was made either, as its end
  // would have left lines of its own.
  EXPECT_EQ(
      Log(),
      (Lines{"8|SwDMConfigurationMgr.GetConfigurationByName|ConfigurationName=\"Default\"",
             "16|SwDMConfigurationMgr.GetConfigurationByName|GetConfigurationByName=[Nothing]"}));
}

TEST_F(ConfigurationMgrTest, EndShowsNothingTwiceAroundTheParentSetters) {
  auto wrapper = SwDMConfigurationMgr::New();
  ClearLog();
  wrapper.reset();
  const std::string end = "SwDMConfigurationMgr.Class_Terminate|MyMgr=[Nothing]\nMyApp=[Nothing]";
  // The end clears its parents through the property setters, so their four lines stand inside its
  // own pair. Nothing was set on this wrapper, so the entry and exit lines carry the same text.
  EXPECT_EQ(
      Log(),
      (Lines{"8|" + end, "8|SwDMConfigurationMgr.Application[Property Set]|Application=[Nothing]",
             "16|SwDMConfigurationMgr.Application[Property Set]|MyApp=[Nothing]",
             "8|SwDMConfigurationMgr.Document[Property Set]|Document=[Nothing]",
             "16|SwDMConfigurationMgr.Document[Property Set]|MyDoc=[Nothing]", "16|" + end}));

  // Two wrappers over one document: ending one leaves the other working; ending both lets go
  // of the parents.
  auto first = Wrapper(DmConfigurationMgr("Frame.sldasm"));
  auto second = Wrapper(DmConfigurationMgr("Frame.sldasm"));
  first.reset();
  // The managers come from separate calls, and ending the first wrapper must not close or empty
  // what the second one holds.
  EXPECT_EQ(second->GetConfigurationCount(), 2);
  second.reset();
  EXPECT_EQ(app.use_count(), 1);
  EXPECT_EQ(doc.use_count(), 1);
}

TEST_F(ConfigurationMgrTest, NamesLineOnlyWhileExitLinesAreWritten) {
  auto wrapper = Wrapper(DmConfigurationMgr("Frame.sldasm"));
  // Only entry lines are switched on. The names must still come back as an array, so leaving out
  // the exit line must not leave out the result.
  nrvsw::App_SetLogMode(nrvsw::NrvLogProcEntry | nrvsw::LogModeWriteFile);
  EXPECT_TRUE(wrapper->GetConfigurationNames().IsArray());
  EXPECT_EQ(Log(), Lines{"8|SwDMConfigurationMgr.GetConfigurationNames|"});
}

TEST_F(ConfigurationMgrTest, ByNameGivesAConfigurationWrapperToldApartFromTheDocumentManagers) {
  const ObjectRef held = DmConfigurationMgr("Frame.sldasm");
  auto wrapper = Wrapper(held);
  const ObjectRef config = CallMethod(wrapper, "GetConfigurationByName", "Default").AsObject();
  const ObjectRef dmConfig = CallMethod(held, "GetConfigurationByName", "Default").AsObject();
  ASSERT_TRUE(config);
  // The type names are equal, so the name cannot tell a wrapper from the Document Manager's
  // object. Only the wrapper answers to the wrapper interface id, which makes that query the way
  // to distinguish them.
  EXPECT_EQ(config->TypeName(), dmConfig->TypeName());
  EXPECT_TRUE(config->QueryInterface(nrvsw::wrapper_iid::kConfiguration));
  EXPECT_FALSE(dmConfig->QueryInterface(nrvsw::wrapper_iid::kConfiguration));
  EXPECT_EQ(GetProperty(config, "Name").AsString(), "Default");
  EXPECT_EQ(CallMethod(wrapper, "GetConfigurationCount").AsLong(), 2);
  // By name the parent comes back as the very object that was set, not as a copy.
  EXPECT_EQ(GetProperty(wrapper, "Application").AsObject(), app);
}

}  // namespace
}  // namespace dmtest
