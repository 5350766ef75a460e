// The configuration handlers: which configuration changes are queued on the document for the next
// save, and when the configuration that was there before is registered as well.
#include <gtest/gtest.h>

#include "onevents/on_events_fixture.h"
#include "platform/automation/Variant.h"

namespace nrvtest {
namespace {

using Names = std::vector<std::string>;
using platform::automation::SafeArray;

// Selects the slot that Run calls. The first three values go to the handlers for plain
// configurations and the Derived ones to their counterparts, so a test can send a derived
// configuration down either path and compare what the session double records.
enum class Handler { Add, Rename, Delete, DerivedAdd, DerivedRename, DerivedDelete };

// "Export" is a configuration Norvane does not handle; "Lang-kurz" and "Lang-mittel" are derived
// from "Lang".
class ConfigHandlersTest : public OnEventsTest {
 protected:
  // The order of the additions matters: AddConfiguration looks the parent up among the
  // configurations already there, so "Lang" must exist before "Lang-kurz" and "Lang-mittel". Added
  // earlier, they would get a null parent and answer IsDerived with False.
  ConfigHandlersTest() {
    Setting("NumConfigurationHandlingExcludeNames", "1");
    Setting("ConfigurationHandlingExcludeName(1)", "Export");
    Options("1");
    for (const char* name : {"Default", "Lang", "Export"}) part->AddConfiguration(name);
    part->AddConfiguration("Lang-kurz", "Lang");
    part->AddConfiguration("Lang-mittel", "Lang");
  }

  // The configuration handling of every document type.
  void Options(const std::string& value) { Setting("ConfigurationHandlingOptions", value); }

  // Add reads only newName, Delete only oldName, and Rename both, so callers leave the unused one
  // empty. The result is the handler's own: -1 when a change was queued, 0 when not.
  std::int32_t Run(Handler handler, std::string oldName, std::string newName, bool withDoc = true) {
    ObjectRef model = withDoc ? ObjectRef(part) : nullptr;
    std::int32_t docType = 1;
    auto& slots = nrvsw::TheSessionFunctionSeams();
    switch (handler) {
      case Handler::Add: return slots.SW_OnConfigurationAdd(newName, model, docType);
      case Handler::Rename: return slots.SW_OnConfigurationRename(oldName, newName, model, docType);
      case Handler::Delete: return slots.SW_OnConfigurationDelete(oldName, model, docType);
      case Handler::DerivedAdd: return slots.SW_OnDerivedConfigurationAdd(newName, model, docType);
      case Handler::DerivedRename:
        return slots.SW_OnDerivedConfigurationRename(oldName, newName, model, docType);
      case Handler::DerivedDelete:
        return slots.SW_OnDerivedConfigurationDelete(oldName, model, docType);
    }
    // Reached only by a value outside the enumeration; 99 differs from the -1 and 0 that the tests
    // expect, so it cannot pass for an answer.
    return 99;
  }
  // The journal's entries that begin with one of the names.
  Names Starting(std::initializer_list<const char*> names) const {
    // Journal order is kept, which is how the tests see that the registration is asked before the
    // change is queued. An entry matching two of the names would be listed twice, so no name
    // passed here may be the beginning of another.
    Names found;
    for (const auto& entry : *journal) {
      for (const char* name : names) {
        // Searching backwards from position 0 can match only at the very start of the entry, so a
        // name appearing later among the arguments does not count.
        if (entry.rfind(name, 0) == 0) found.push_back(entry);
      }
    }
    return found;
  }
  // What went to the queue, with the registration asked before.
  Names Queued() const { return Starting({"DocConfigStoreSingleChange", "GetFirstConfigInfo"}); }
  Names Counted() const { return Starting({"GetConfigurationCount"}); }
  // The registration's answer: the one configuration there was before.
  static Variant FirstConfigInfo(const std::string& name) {
    // The configuration's name is the third element; the two before it are left empty.
    return Variant(SafeArray::Of({Variant(""), Variant(""), Variant(name)}));
  }
  // Must match character for character the text that EventSession::DocConfigStoreSingleChange
  // writes. An empty oldName stands for an addition, an empty newName for a removal.
  static std::string Q(const std::string& oldName, const std::string& newName,
                       const std::string& parent = "") {
    return "DocConfigStoreSingleChange(\"" + oldName + "\", \"" + newName + "\", \"" + parent +
           "\", doc)";
  }
  // The closing 2 is the number of names handed on from the count, so a test using this must first
  // put a two-element array into session->configNames.
  static std::string First(const std::string& skip) {
    return "GetFirstConfigInfo(doc, \"" + skip + "\", 2)";
  }

  // One row of a table: count is what the session double answers to GetConfigurationCount, meaning
  // the number after the change has happened, and queued lists the expected entries in order.
  struct Case {
    const char* what;
    Handler handler;
    std::string oldName, newName;
    std::int32_t count;
    Names queued;
    std::int32_t result;
  };
  // The journal is emptied before each row, so afterwards it holds only the calls of the last one.
  // Failed expectations do not stop the loop, and the trace names the row they belong to.
  void RunCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      journal->clear();
      session->configCount = c.count;
      EXPECT_EQ(Run(c.handler, c.oldName, c.newName), c.result);
      EXPECT_EQ(Queued(), c.queued);
    }
  }
};

TEST_F(ConfigHandlersTest, PlainConfigurationChangesAreQueuedByTheCountAfterTheChange) {
  session->configNames = Variant(SafeArray::Of({Variant("Default"), Variant("Lang")}));
  session->firstConfigInfo = FirstConfigInfo("Default");
  // The same count means different things per handler. An addition with count 2 had one handled
  // configuration before it, so "Default" is registered first; at 3 that is no longer needed. A
  // rename from "Export" adds a handled name, yet here the registration comes at count 1. A
  // deletion is still queued with one left, but not with none.
  RunCases({
      {"second added: the first is registered before it",
       Handler::Add,
       "",
       "Lang",
       2,
       {First("Lang"), Q("", "Default"), Q("", "Lang")},
       -1},
      {"third added", Handler::Add, "", "Lang", 3, {Q("", "Lang")}, -1},
      {"added beside unhandled ones only", Handler::Add, "", "Lang", 1, {}, 0},
      {"unhandled added", Handler::Add, "", "Export", 3, {}, 0},
      {"renamed to unhandled, two left", Handler::Rename, "Lang", "Export", 2, {Q("Lang", "")}, -1},
      {"renamed to unhandled, one left", Handler::Rename, "Lang", "Export", 1, {}, 0},
      {"renamed from unhandled, the only one",
       Handler::Rename,
       "Export",
       "Lang",
       1,
       {First("Lang"), Q("", "Default"), Q("", "Lang")},
       -1},
      {"renamed from unhandled beside others",
       Handler::Rename,
       "Export",
       "Lang",
       2,
       {Q("", "Lang")},
       -1},
      {"renamed from unhandled, none counted", Handler::Rename, "Export", "Lang", 0, {}, 0},
      {"renamed, two handled", Handler::Rename, "Lang", "Default", 2, {Q("Lang", "Default")}, -1},
      {"renamed, one handled", Handler::Rename, "Lang", "Default", 1, {}, 0},
      {"neither name handled", Handler::Rename, "Export", "Export", 2, {}, 0},
      {"deleted, one handled left", Handler::Delete, "Lang", "", 1, {Q("Lang", "")}, -1},
      {"deleted, none left", Handler::Delete, "Lang", "", 0, {}, 0},
      {"unhandled deleted", Handler::Delete, "Export", "", 2, {}, 0},
  });
}

// With an Empty answer from GetFirstConfigInfo there is nothing to register beforehand, but the
// renamed configuration is still queued and the handler still answers -1.
TEST_F(ConfigHandlersTest, TheRegistrationFindsNoOtherConfigurationAndOnlyTheNewOneIsQueued) {
  session->firstConfigInfo = Variant();
  session->configCount = 1;
  EXPECT_EQ(Run(Handler::Rename, "Export", "Lang"), -1);
  // The 0 comes from configNames being left unset: the double logs zero elements for anything that
  // is not an array.
  EXPECT_EQ(Queued(), (Names{"GetFirstConfigInfo(doc, \"Lang\", 0)", Q("", "Lang")}));
}

// Count 3 keeps the registration out of the way, so exactly one call can be refused. The double
// logs the call before answering False, which is why the entry is there although the handler
// returns 0.
TEST_F(ConfigHandlersTest, AQueueThatRefusesAnswersZero) {
  session->storeChangeResult = false;
  session->configCount = 3;
  EXPECT_EQ(Run(Handler::Add, "", "Lang"), 0);
  EXPECT_EQ(Queued(), Names{Q("", "Lang")});
}

// The True in the count call is its ignoreDerived argument, which follows from the option "1" set
// in the constructor; the derived tests expect False there.
TEST_F(ConfigHandlersTest, TheCountLeavesDerivedConfigurationsOutUnlessTheOptionsTakeThemIn) {
  session->configCount = 3;
  Run(Handler::Add, "", "Lang");
  EXPECT_EQ(Counted(), Names{"GetConfigurationCount(doc, True, -)"});
  EXPECT_EQ(Exits("SW_OnConfigurationAdd"),
            Names{"Return=-1\r\nConfigName=\"Lang\"\r\nIsDerivedConfig=False\r\n"
                  "ParentConfigName=\"\"\r\nMustHandleConfig=True\r\nConfigCount=3"});
}

// The value 6 combines 2 and 4, so derived configurations are taken in, and still the plain
// handlers leave them alone. Otherwise one change could be queued by both kinds of handler.
TEST_F(ConfigHandlersTest, ADerivedConfigurationIsLeftToTheDerivedHandlers) {
  Options("6");
  session->configCount = 3;
  EXPECT_EQ(Run(Handler::Add, "", "Lang-kurz"), 0);
  EXPECT_EQ(Run(Handler::Rename, "Lang-kurz", "Lang-mittel"), 0);
  EXPECT_EQ(Run(Handler::Delete, "Lang-kurz", ""), 0);
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(Counted().empty());
  EXPECT_EQ(Entries("SW_OnConfigurationRename"),
            Names{"OldConfigName=\"Lang-kurz\"\r\nNewConfigName=\"Lang-mittel\""});
  // ConfigCount is 0 although the double would answer 3, because the handler stops before
  // counting. Both MustHandle values are False for the same reason, not because the names are
  // excluded.
  EXPECT_EQ(Exits("SW_OnConfigurationRename"),
            Names{"Return=0\r\nOldConfigName=\"Lang-kurz\"\r\nNewConfigName=\"Lang-mittel\"\r\n"
                  "IsDerivedConfig=True\r\nParentConfigName=\"Lang\"\r\n"
                  "MustHandleOldConfig=False\r\nMustHandleNewConfig=False\r\nConfigCount=0"});
}

// Either option value alone is enough, so the same rows run once with "2" and once with "4". The
// parent goes only with the derived configuration itself: "Default" is registered with an empty
// parent, then "Lang-kurz" with "Lang".
TEST_F(ConfigHandlersTest, DerivedHandlersQueueWithTheParentWhenTheOptionsTakeThemIn) {
  session->configNames = Variant(SafeArray::Of({Variant("Default"), Variant("Lang-kurz")}));
  session->firstConfigInfo = FirstConfigInfo("Default");
  for (const char* options : {"2", "4"}) {
    SCOPED_TRACE(options);
    Options(options);
    nrvsw::detail::AppMainFuncs().configs = {};  // the options are read once per type
    RunCases({
        {"second added: the first registered without parent",
         Handler::DerivedAdd,
         "",
         "Lang-kurz",
         2,
         {First("Lang-kurz"), Q("", "Default"), Q("", "Lang-kurz", "Lang")},
         -1},
        {"renamed",
         Handler::DerivedRename,
         "Lang-kurz",
         "Lang-mittel",
         2,
         {Q("Lang-kurz", "Lang-mittel", "Lang")},
         -1},
        {"deleted", Handler::DerivedDelete, "Lang-kurz", "", 1, {Q("Lang-kurz", "", "Lang")}, -1},
    });
  }
  EXPECT_EQ(Counted(), Names{"GetConfigurationCount(doc, False, -)"});  // of the last case
  // Both rounds end with a deletion; back() takes the one made with option "4".
  EXPECT_EQ(Exits("SW_OnDerivedConfigurationDelete").back(),
            "Return=-1\r\nConfigName=\"Lang-kurz\"\r\nParentConfigName=\"Lang\"\r\n"
            "IgnoreDerivedConfigs=False\r\nMustHandleConfig=True\r\nConfigCount=1");
}

// The constructor's option "1" contains neither bit. The handlers then stop before reading the
// parent or the count, so the exit lines show an empty ParentConfigName for "Lang-kurz" and
// ConfigCount=0 despite the 3 set here.
TEST_F(ConfigHandlersTest, DerivedHandlersDoNothingWithoutBitTwoOrFour) {
  session->configCount = 3;
  EXPECT_EQ(Run(Handler::DerivedAdd, "", "Lang-kurz"), 0);
  EXPECT_EQ(Run(Handler::DerivedRename, "Lang-kurz", "Lang-mittel"), 0);
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(Counted().empty());
  EXPECT_EQ(Exits("SW_OnDerivedConfigurationAdd"),
            Names{"Return=0\r\nConfigName=\"Lang-kurz\"\r\nParentConfigName=\"\"\r\n"
                  "IgnoreDerivedConfigs=True\r\nMustHandleConfig=False\r\nConfigCount=0"});
  EXPECT_EQ(Exits("SW_OnDerivedConfigurationRename"),
            Names{"Return=0\r\nOldConfigName=\"Lang-kurz\"\r\nNewConfigName=\"Lang-mittel\"\r\n"
                  "ParentConfigName=\"\"\r\nIgnoreDerivedConfigs=True\r\n"
                  "MustHandleOldConfig=False\r\nMustHandleNewConfig=False\r\nConfigCount=0"});
}

// Each call lacks one thing: the document, the new name, or the only name it needs. The handlers
// must give up before any session member is called, yet still write their entry and exit lines,
// two of each for the two additions.
TEST_F(ConfigHandlersTest, WithoutDocumentOrNameOnlyTheLinesAreWritten) {
  session->configCount = 3;
  EXPECT_EQ(Run(Handler::Add, "", "Lang", false), 0);
  EXPECT_EQ(Run(Handler::Add, "", ""), 0);
  EXPECT_EQ(Run(Handler::Rename, "Lang", ""), 0);
  EXPECT_EQ(Run(Handler::DerivedDelete, "", ""), 0);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Entries("SW_OnConfigurationAdd").size(), 2u);
  EXPECT_EQ(Exits("SW_OnConfigurationAdd").size(), 2u);
  EXPECT_EQ(Exits("SW_OnConfigurationRename").size(), 1u);
}

TEST_F(ConfigHandlersTest, AnErrorIsReportedAndAnswersZero) {
  // A bare Dispatch is not null, so it passes the check for a missing document and fails only when
  // the handler asks it for something. Run can pass only the part or null, hence the direct call
  // to the slot.
  ObjectRef notADocument = std::make_shared<platform::automation::Dispatch>();
  std::string name = "Lang";
  std::int32_t docType = 1;
  EXPECT_EQ(nrvsw::TheSessionFunctionSeams().SW_OnConfigurationDelete(name, notADocument, docType),
            0);
  EXPECT_EQ(Errors("mdlswOnEvents.SW_OnConfigurationDelete"), 1u);
  // The exit line must be written on the error path too, so that each entry keeps its counterpart
  // in the log.
  EXPECT_EQ(Exits("SW_OnConfigurationDelete").size(), 1u);
  EXPECT_TRUE(Queued().empty());
}

}  // namespace
}  // namespace nrvtest
