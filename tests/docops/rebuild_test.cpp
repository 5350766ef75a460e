// Rebuilding by the method that Norvane's configuration sets for the record, and redrawing.
#include <gtest/gtest.h>

#include <map>

#include "docops/cad_documents_fixture.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// Checks which CAD call SW_RebuildDoc makes for a record's settings, and that SW_GraphicsRedraw
// redraws without reading any. The settings are put into the connection's config, the document
// notes the rebuild calls it receives, and the journal notes which settings were read. The helper
// Rebuild empties the journal before each call, so ConfigReads covers the latest one. The
// document's own list of calls is not emptied there, and tests that compare it across several
// calls clear it themselves.
constexpr const char* kPart = "C:\\Work\\Welle.sldprt";

class RebuildTest : public ::testing::Test, protected nrvtest::world::CadDocumentsWorld {
 protected:
  RebuildTest() { doc = Open(kPart, Model(DocType::Part)); }
  // fullName is a copy, so a name the call fills in does not reach the test. It can be seen in the
  // exit text instead.
  bool Rebuild(const std::string& key, std::string fullName = "") {
    journal->clear();
    return SW_RebuildDoc(doc, fullName, key);
  }
  std::vector<std::string> ConfigReads() const {
    std::vector<std::string> reads;
    for (const auto& entry : *journal)
      if (entry.rfind("ConfigValue ", 0) == 0) reads.push_back(entry);
    return reads;
  }
  std::shared_ptr<platform::sldworks::ModelDoc2> doc;
};

TEST_F(RebuildTest, TheRecordsSettingsChooseTheMethod) {
  struct Case {
    std::string key;
    std::map<std::string, std::string> settings;
    std::vector<std::string> calls;
    bool success;
  };
  // Method 1 leads to ForceRebuild3 and method 2 to Rebuild, which gets RebuildOptions or 0 if
  // that is not set. No method setting means EditRebuild3. A method without a call of its own,
  // such as 3, rebuilds nothing and returns false.
  const std::vector<Case> cases = {
      // Without a record key nothing is read: what needs it is rebuilt.
      {"", {{"RebuildMethodToUse", "2"}}, {"EditRebuild3"}, true},
      {"K1", {}, {"EditRebuild3"}, true},
      {"K1",
       {{"RebuildMethodToUse", "1"}, {"ForceRebuildAllLevels", "1"}},
       {"ForceRebuild3(True)"},
       true},
      {"K1",
       {{"RebuildMethodToUse", "1"}, {"ForceRebuildAllLevels", "0"}},
       {"ForceRebuild3(False)"},
       true},
      {"K1", {{"RebuildMethodToUse", "1"}}, {"ForceRebuild3(False)"}, true},
      {"K1",
       {{"RebuildMethodToUse", "1"}, {"ForceRebuildAllLevels", "True"}},
       {"ForceRebuild3(True)"},
       true},
      {"K1", {{"RebuildMethodToUse", "2"}}, {"Rebuild(0)"}, true},
      {"K1", {{"RebuildMethodToUse", "2"}, {"RebuildOptions", "5"}}, {"Rebuild(5)"}, true},
      {"K1", {{"RebuildMethodToUse", "3"}}, {}, false},
      // Neither a number nor a truth word: a conversion error, and no rebuild.
      {"K1", {{"RebuildMethodToUse", "1"}, {"ForceRebuildAllLevels", "immer"}}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " " + (c.calls.empty() ? "none" : c.calls.front()));
    // Settings from the row before would otherwise carry over, for instance a
    // ForceRebuildAllLevels into the row that leaves it out.
    Connection().config.clear();
    for (const auto& [name, value] : c.settings) Connection().config[name] = Variant(value);
    doc->Rebuilds().calls.clear();
    EXPECT_EQ(Rebuild(c.key), c.success);
    EXPECT_EQ(doc->Rebuilds().calls, c.calls);
    // The row without a key does have a method setting in place. That nothing is read shows the
    // key is tested before the settings are.
    if (c.key.empty()) {
      EXPECT_TRUE(ConfigReads().empty());
    }
  }
  // Counted over all rows. The one error comes from the word that cannot be converted, so the
  // unknown method 3 fails without logging one.
  EXPECT_EQ(Errors("mdlswDocMainFuncs.SW_RebuildDoc"), 1u);
}

TEST_F(RebuildTest, SettingsAreReadAsDocumentKeysInTheRecordsContext) {
  Connection().config["RebuildMethodToUse"] = Variant("1");
  Connection().config["ForceRebuildAllLevels"] = Variant("-1");
  EXPECT_TRUE(Rebuild("K7"));
  // The method is read first and decides what else is needed: method 1 asks for the levels and
  // never for RebuildOptions, which therefore stands at 0 in the exit text. The part after @ is
  // the record's key.
  EXPECT_EQ(ConfigReads(), (std::vector<std::string>{"ConfigValue RebuildMethodToUse 1  @K7",
                                                     "ConfigValue ForceRebuildAllLevels 1  @K7"}));
  // The name is still empty on entry. The call takes it from the document, and the exit text has
  // the full path.
  EXPECT_EQ(Entries("SW_RebuildDoc"),
            std::vector<std::string>{"DocFullName=\"\"\r\nDocORXKEY=\"K7\""});
  EXPECT_EQ(
      Exits("SW_RebuildDoc"),
      std::vector<std::string>{"DocFullName=\"C:\\Work\\Welle.sldprt\"\r\nDocORXKEY=\"K7\"\r\n"
                               "RebuildMethodToUse=1\r\nTopLevelOnly=True\r\nRebuildOptions=0"});
}

TEST_F(RebuildTest, AFailedRebuildAndAMissingSessionReportFailure) {
  doc->Rebuilds().rebuildErrors = true;
  EXPECT_FALSE(Rebuild(""));
  // Emptied after the failed rebuild, so that the last check speaks for the calls without a
  // session alone.
  doc->Rebuilds().calls.clear();
  // SessionCadApp returns a reference, so this takes the application away from the session.
  // Rebuild and redraw must then fail before they touch the document.
  nrvsw::SessionCadApp() = nullptr;
  EXPECT_FALSE(Rebuild(""));
  std::string name;
  EXPECT_FALSE(SW_GraphicsRedraw(doc, name, ""));
  EXPECT_TRUE(doc->Rebuilds().calls.empty());
}

TEST_F(RebuildTest, RedrawTakesTheDocumentsNameAndOnlyLogsTheKey) {
  std::string name;
  EXPECT_TRUE(SW_GraphicsRedraw(doc, name, "K1"));
  EXPECT_EQ(name, kPart);
  EXPECT_EQ(doc->Rebuilds().calls, std::vector<std::string>{"GraphicsRedraw2"});
  EXPECT_EQ(Exits("SW_GraphicsRedraw").back(),
            "DocFullName=\"C:\\Work\\Welle.sldprt\"\r\nDocORXKEY=\"K1\"");
  // Rebuild was not called here, so the journal has not been emptied and this covers the whole
  // test.
  EXPECT_TRUE(ConfigReads().empty());
}

}  // namespace
}  // namespace nrvtest
